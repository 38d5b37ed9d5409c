#!/usr/bin/env bash
# The browser build's first frame and hub frame against the desktop build's,
# as ratios (tests/web/bench.js). Builds both first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh
scripts/deps.sh nodejs npm chromium
export PATH="/usr/bin:/bin${PATH:+:$PATH}"
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DFIVESTACK_WERROR=ON >/dev/null
cmake --build build-release -j"$(nproc)" --target fivestack_bench
(cd tests/web && npm ci --no-audit --no-fund >/dev/null)
CHROMIUM="${CHROMIUM:-/usr/bin/chromium}" node tests/web/bench.js build-release/bench/fivestack_bench
