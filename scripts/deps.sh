#!/usr/bin/env bash
# Installs the Debian packages Fivestack builds with, when any is missing;
# with package names, those instead (scripts/web.sh names the browser
# build's). Does nothing when everything is already installed.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsqlite3-dev nlohmann-json3-dev libfontconfig-dev fonts-wqy-microhei python3-fonttools
  libgtest-dev libgmock-dev googletest libbenchmark-dev
)
if [ $# -gt 0 ]; then packages=("$@"); fi
# A package counts as installed when it is, or when an installed package
# provides it (a Node.js package that carries its own npm provides npm).
provided=$(dpkg-query -W -f='${Status}|${Provides}\n' 2>/dev/null |
  sed -n 's/^install ok installed|//p' | tr ',' '\n' | sed 's/(.*//; s/ //g')
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" &&
     ! grep -qx -- "$p" <<<"$provided"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
