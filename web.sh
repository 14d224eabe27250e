#!/usr/bin/env bash
# Installs what the web book needs (with sudo when not root), builds it into
# build-web/site/ and serves it on loopback; --build-only stops after the
# build. docs/web.md tells what is built and how.
set -euo pipefail
cd "$(dirname "$0")"
build_only=false
case "${1:-}" in
  --build-only) build_only=true ;;
  "") ;;
  *) echo "usage: ./web.sh [--build-only]" >&2; exit 2 ;;
esac
SUDO=""
if [ "$(id -u)" != 0 ]; then SUDO=sudo; fi
missing=()
for pkg in $(grep -hv '^#' tools/debian-packages.txt tools/web/debian-packages.txt); do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
done
command -v npm >/dev/null || missing+=(npm)
if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
tools/web/build.sh build-web "$(nproc)"
$build_only && exit 0
exec node tests/web/serve.cjs build-web/site 8080
