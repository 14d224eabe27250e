#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the book and starts it.
set -euo pipefail
cd "$(dirname "$0")"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
missing=()
for pkg in $(grep -v '^#' tools/debian-packages.txt); do
  dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_WERROR=OFF >/dev/null
cmake --build build -j "$(nproc)"
# Opens the book in a window; without a display it plays the headless tour
# and says where the screenshots went.
exec ./build/app/lumobook "$@"
