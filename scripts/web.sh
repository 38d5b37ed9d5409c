#!/usr/bin/env bash
# Builds the browser build into build-web/site (index.html, the game and its
# font, each beside its compressed forms) and, with --serve, serves it on a
# local port for phones on the same network (README: "On a phone") with the
# site's own server (platform/web/serve.py). Installs what it needs from
# Debian's packages when missing: Emscripten, nlohmann-json, the game's font
# and fonttools with Brotli, which cut it to the game's texts.
#   scripts/web.sh [--serve] [--port N]
set -euo pipefail
cd "$(dirname "$0")/.."
serve=0
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --serve) serve=1 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: scripts/web.sh [--serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

scripts/deps.sh emscripten cmake make python3 nlohmann-json3-dev fonts-wqy-microhei \
  python3-fonttools python3-brotli
# Debian's python3 and node for Emscripten's tools, before any from elsewhere on the PATH.
export PATH="/usr/bin:/bin${PATH:+:$PATH}"

# Debian's Emscripten runs its JavaScript tools with Debian's node modules
# (acorn), which a Node.js from elsewhere does not look for by itself.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
# Emscripten keeps the C and C++ libraries it builds on first use in a cache;
# where Debian's cache folder cannot be written, one of the build's own.
if [ ! -w /usr/share/emscripten/cache ]; then
  export EM_CACHE="$PWD/build-web/emscripten-cache"
fi

emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DFIVESTACK_WERROR=ON >/dev/null
# Eight jobs at the most: the build machine is shared.
cmake --build build-web -j"$(( $(nproc) < 8 ? $(nproc) : 8 ))"
echo "The page: build-web/site/index.html"

if [ "$serve" -eq 1 ]; then
  echo "Serving on port $port. On a phone on the same network open http://<this computer's address>:$port/"
  exec python3 platform/web/serve.py --port "$port" build-web/site
fi
