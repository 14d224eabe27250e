#!/usr/bin/env bash
# Builds the web book into BUILD_DIR: the Debian sources it needs, fetched
# and compiled with emscripten into BUILD_DIR/prefix, then the engine and
# the book on them. Usage: tools/web/build.sh BUILD_DIR [JOBS]
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
build=$(realpath -m "$1")
jobs=${2:-4}
here=$root/tools/web
prefix=$build/prefix
source "$here/emscripten-env.sh" "$build"

step() {
  local start=$SECONDS
  "$@"
  echo "$1: $((SECONDS - start)) s" >>"$build/timings.txt"
}

mkdir -p "$build"
: >"$build/timings.txt"
step "$here/fetch-sources.sh" "$build"
step "$here/build-deps.sh" "$build" "$jobs"
step "$here/make-fonts.sh" "$build/fonts"
book() {
  PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH= emcmake cmake -S "$root" -B "$build/book" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DLUMO_TEXT=shaped -DLUMO_WERROR="${LUMO_WERROR:-OFF}" \
    -DLUMO_WEB_FONTS="$build/fonts" -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$build/book" -j "$jobs"
}
step book

# The site: the page, the program and its packed content, and the sounds as
# the desktop ships them.
site() {
  local site=$build/site
  rm -rf "$site.part"
  mkdir -p "$site.part/assets"
  cp "$root/app/web/index.html" "$build/book/app/web/lumobook."{js,wasm,data} "$site.part/"
  cp -r "$root/assets/soundAS" "$root/assets/AS" "$site.part/assets/"
  rm -rf "$site"
  mv "$site.part" "$site"
  local raw zipped
  raw=$(du -cb "$site"/lumobook.* "$site"/index.html | tail -1 | cut -f1)
  zipped=$(cat "$site"/lumobook.* "$site"/index.html | gzip -9 | wc -c)
  echo "first visit: $((raw / 1024)) KiB, $((zipped / 1024)) KiB compressed, then the sounds: $(du -sk "$site/assets" | cut -f1) KiB" \
    >"$build/site-size.txt"
}
step site
cat "$build/timings.txt" "$build/site-size.txt"
