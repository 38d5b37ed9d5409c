#!/usr/bin/env bash
# The browser build's test (tests/web/play.test.js) in Debian's Chromium,
# headless, through playwright-core from npm. Installs Chromium when missing;
# where it cannot be installed the test is skipped and says so. Expects the
# browser build in build-web (scripts/web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v chromium >/dev/null 2>&1; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo -n); fi
  echo "Installing Debian's chromium for the browser test"
  if ! { DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends chromium ||
         { "${sudo_cmd[@]}" apt-get update -q && DEBIAN_FRONTEND=noninteractive \
           "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends chromium; }; }; then
    echo "SKIPPED: the browser test: Chromium could not be installed on this machine"
    exit 0
  fi
fi
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
FIVESTACK_SITE="$PWD/build-web/site" FIVESTACK_SHOTS="$PWD/build-web/screens" \
  node --test tests/web/
