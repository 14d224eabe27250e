#!/usr/bin/env bash
# Checks the Debian package a Release build made: lintian with every tag it
# knows, the desktop entry, and that the copyright file holds the notice of
# every library compiled into the program. The tags left out are explained in
# docs/packaging.md.
set -euo pipefail
deb=${1:?usage: tools/package/check.sh PACKAGE.deb}
lintian --info --display-info --pedantic --fail-on error,warning,info,pedantic \
  --suppress-tags binary-has-unneeded-section,spelling-error-in-binary "$deb"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
dpkg-deb -x "$deb" "$dir"
# Errors, warnings and hints alike.
complaints=$(desktop-file-validate "$dir/usr/share/applications/lumobook.desktop" 2>&1 || true)
if [ -n "$complaints" ]; then
  echo "$complaints"
  exit 1
fi
here=$(cd "$(dirname "$0")" && pwd)
"$here/copyright-notices.py" "$dir/usr/games/lumobook" "$dir/usr/share/doc/lumobook/copyright"
# The same program wherever it was built: no path of the tree in it.
source=$(cd "$here/../.." && pwd)
if grep -qF "$source" "$dir/usr/games/lumobook"; then
  echo "usr/games/lumobook holds the path it was built at ($source)"
  exit 1
fi
echo "The package $deb is clean."
