#!/usr/bin/env bash
# Plays a scenario with a font that the font cache lists but whose file was
# overwritten since: the damage a disk or a careless copy does.
# Usage: damaged-font.sh LUMOBOOK-PLAY OUT-DIR SCENARIO
set -euo pipefail
play=$1 out=$2 scenario=$3
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/fonts"
cp /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf "$dir/fonts/"
cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$dir/fonts</dir><cachedir>$dir/cache</cachedir></fontconfig>
CONF
export FONTCONFIG_FILE=$dir/fonts.conf
fc-cache "$dir/fonts"
# Overwritten in place: the folder does not change, so the cache is trusted.
size=$(stat -c %s "$dir/fonts/ComicNeue-Regular.otf")
head -c "$size" /dev/zero | dd of="$dir/fonts/ComicNeue-Regular.otf" conv=notrunc status=none
exec "$play" --out "$out" "$scenario"
