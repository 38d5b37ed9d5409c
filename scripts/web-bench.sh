#!/usr/bin/env bash
# The browser build's first frame and hub frame against the desktop build's,
# as ratios (tests/web/bench.js). Builds both first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DFIVESTACK_WERROR=ON >/dev/null
cmake --build build-release -j"$(nproc)" --target fivestack_bench
(cd tests/web && npm ci --no-audit --no-fund >/dev/null)
node tests/web/bench.js build-release/bench/fivestack_bench
