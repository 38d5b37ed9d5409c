#!/usr/bin/env bash
# Installs what is missing, builds everything from nothing and runs every test:
# once in a plain build, once under AddressSanitizer and UndefinedBehaviorSanitizer.
# It also builds Release, whose stronger optimisation brings warnings of its own.
# Every build here treats warnings as errors. Then the browser build and its
# test in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFIVESTACK_WERROR=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DFIVESTACK_WERROR=ON
cmake --build build-release -j"$jobs"
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DFIVESTACK_SANITIZE=ON -DFIVESTACK_BENCH=OFF \
  -DFIVESTACK_WERROR=ON
cmake --build build-san -j"$jobs"
(cd build-san && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j"$jobs")
# The browser build, and the game played in it by touch in headless Chromium.
scripts/web.sh
scripts/web-test.sh
