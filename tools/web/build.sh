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
book() {
  PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig PKG_CONFIG_PATH= emcmake cmake -S "$root" -B "$build/book" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DLUMO_TEXT=shaped -DLUMO_WERROR="${LUMO_WERROR:-OFF}" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
  cmake --build "$build/book" -j "$jobs"
}
step book
cat "$build/timings.txt"
