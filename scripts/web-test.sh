#!/usr/bin/env bash
# The browser build's test (tests/web/play.test.js) in Debian's Chromium,
# headless, through playwright-core from npm. Installs Debian's nodejs, npm and
# chromium when missing; where Chromium cannot be installed the test is
# skipped and says so. Expects the browser build in build-web (scripts/web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh nodejs npm
# Debian's node, npm and Chromium, before any from elsewhere on the PATH.
export PATH="/usr/bin:/bin${PATH:+:$PATH}"
if ! scripts/deps.sh chromium; then
  echo "SKIPPED: the browser test: Chromium could not be installed on this machine"
  exit 0
fi
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
CHROMIUM="${CHROMIUM:-/usr/bin/chromium}" FIVESTACK_SITE="$PWD/build-web/site" \
  FIVESTACK_SHOTS="$PWD/build-web/screens" node --test tests/web/
