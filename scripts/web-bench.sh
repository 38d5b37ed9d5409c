#!/usr/bin/env bash
# The browser build's first load on a slow mobile connection against the page
# before it was made light, and its first frame and hub frame against the
# desktop build's, as ratios (tests/web/bench.js). Builds all three first:
# the page, the desktop bench and the page before, from the commit before the
# light first load (FIVESTACK_PAGE_BEFORE names another), kept in
# build-web-before once built.
#   scripts/web-bench.sh
set -euo pipefail
cd "$(dirname "$0")/.."
before_commit="${FIVESTACK_PAGE_BEFORE:-0160fe353c0c787fc90807b45729261fb79f930f}"
jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
scripts/web.sh
scripts/deps.sh nodejs npm chromium
export PATH="/usr/bin:/bin${PATH:+:$PATH}"

# The page before, built as its own scripts/web.sh built it, with the same
# Emscripten and its settings (scripts/web.sh).
before=build-web-before
if [ "$(cat "$before/commit" 2>/dev/null)" != "$before_commit" ]; then
  echo "Building the page before the light first load ($before_commit) into $before/site"
  rm -rf "$before"
  mkdir -p "$before/src"
  git archive "$before_commit" | tar -x -C "$before/src"
  (
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
    if [ ! -w /usr/share/emscripten/cache ]; then
      export EM_CACHE="$PWD/build-web/emscripten-cache"
    fi
    emcmake cmake -S "$before/src" -B "$before/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$before/build" -j"$jobs" >/dev/null
  )
  ln -s build/site "$before/site"
  echo "$before_commit" >"$before/commit"
fi

cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DFIVESTACK_WERROR=ON >/dev/null
cmake --build build-release -j"$jobs" --target fivestack_bench
(cd tests/web && npm ci --no-audit --no-fund >/dev/null)
CHROMIUM="${CHROMIUM:-/usr/bin/chromium}" node tests/web/bench.js build-release/bench/fivestack_bench \
  "$before/site"
