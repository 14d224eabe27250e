#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds the book and starts it. It says
# what it installs and that it builds; the tools' own output goes to a log,
# shown only when something fails.
set -euo pipefail
cd "$(dirname "$0")"
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
log=$(mktemp)
trap 'rm -f "$log"' EXIT
quietly() {
  if ! "$@" >>"$log" 2>&1; then
    tail -n 40 "$log"
    echo "setup.sh: failed: $*" >&2
    exit 1
  fi
}
missing=()
for pkg in $(grep -v '^#' tools/debian-packages.txt); do
  dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing ${missing[*]}"
  quietly $SUDO apt-get update -qq
  quietly $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
echo "Building the book in ./build"
quietly cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_WERROR=OFF
quietly cmake --build build -j "$(nproc)"
# Opens the book in a window; without a display it plays the headless tour
# and says where the screenshots went.
echo "Starting build/app/lumobook"
exec ./build/app/lumobook "$@"
