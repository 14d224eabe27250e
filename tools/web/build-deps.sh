#!/usr/bin/env bash
# Builds the libraries the web book links (fetched by fetch-sources.sh) with
# Debian's emscripten into BUILD_DIR/prefix. Each is built once: its stamp in
# the prefix says so. Usage: build-deps.sh BUILD_DIR [JOBS]
set -euo pipefail
build=$(realpath -m "$1")
jobs=${2:-4}
here=$(dirname "$(realpath "$0")")
source "$here/emscripten-env.sh" "$build"
prefix=$build/prefix
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include" "$build/work" "$build/logs"
# emconfigure sets pkg-config to look in its own sysroot and here.
export EM_PKG_CONFIG_PATH=$prefix/lib/pkgconfig
export CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" CFLAGS="-O2" CXXFLAGS="-O2"
autotools=(--prefix="$prefix" --host=wasm32-unknown-emscripten --disable-shared --enable-static)

zlib() {
  CHOST= emconfigure ./configure --prefix="$prefix" --static
  emmake make -j "$jobs" install
}

libpng1.6() {
  emconfigure ./configure "${autotools[@]}" --disable-hardware-optimizations --disable-tools
  emmake make -j "$jobs" install
}

# The family's readings are kept as Ogg Vorbis, as on the desktop. Their
# config.sub predates emscripten: pixman's knows it.
libogg() {
  cp "$build/src/pixman/config.sub" config.sub
  emconfigure ./configure "${autotools[@]}"
  emmake make -j "$jobs" install
}

libvorbis() {
  cp "$build/src/pixman/config.sub" config.sub
  emconfigure ./configure "${autotools[@]}" --disable-docs --disable-examples --disable-oggtest
  emmake make -j "$jobs" -C lib install
  emmake make -C include install
  emmake make install-pkgconfigDATA
}

pixman() {
  emconfigure ./configure "${autotools[@]}" --disable-openmp --disable-gtk --disable-libpng --disable-mmx \
    --disable-sse2 --disable-ssse3 --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-iwmmxt \
    --disable-mips-dspr2 --disable-gcc-inline-asm
  emmake make -j "$jobs" -C pixman install
  emmake make install-pkgconfigDATA
}

# The one-file form of harfbuzz, which reads, shapes and draws the fonts by
# itself: no build system needed.
harfbuzz() {
  em++ $CXXFLAGS -std=c++11 -fno-exceptions -fno-rtti -c src/harfbuzz.cc -o harfbuzz.o
  emar rcs "$prefix/lib/libharfbuzz.a" harfbuzz.o
  mkdir -p "$prefix/include/harfbuzz"
  cp src/hb.h src/hb-*.h "$prefix/include/harfbuzz/"
  local version
  version=$(sed -n 's/^  version: .\([0-9.]*\).,$/\1/p' meson.build | head -1)
  cat >"$prefix/lib/pkgconfig/harfbuzz.pc" <<PC
prefix=$prefix
Name: harfbuzz
Description: text shaping
Version: $version
Cflags: -I\${prefix}/include/harfbuzz
Libs: -L\${prefix}/lib -lharfbuzz
PC
}

# Text is laid out and drawn by the engine through harfbuzz: cairo needs no
# font backend. Its config.sub predates emscripten: pixman's knows it.
# Debian's patches leave its autotools files older than their inputs: make
# would remake them, with an automake this machine lacks.
# WebAssembly traps a call through a pointer of another function type:
# cairo-function-types.patch gives the few functions cairo calls that way
# (a spline's points handed to a line's function, the null surface's
# drawing calls) the type they are called through.
cairo() {
  patch -p1 <"$here/cairo-function-types.patch"
  cp "$build/src/pixman/config.sub" build/config.sub
  touch aclocal.m4 && touch configure config.h.in && find . -name Makefile.in -exec touch {} +
  ax_cv_c_float_words_bigendian=no emconfigure ./configure "${autotools[@]}" --disable-ft --disable-fc \
    --enable-png --disable-xlib --disable-xcb --disable-gl --disable-glesv2 --disable-quartz --disable-win32 \
    --disable-ps --disable-pdf --disable-svg --disable-script --disable-interpreter --disable-trace \
    --disable-gobject --disable-valgrind --disable-full-testing --disable-symbol-lookup \
    pixman_CFLAGS="-I$prefix/include/pixman-1" pixman_LIBS="-L$prefix/lib -lpixman-1"
  emmake make -j "$jobs" -C src install
  emmake make install-pkgconfigDATA -C src
}

# JSON is read with the header-only library the desktop build uses, from its
# Debian package.
mkdir -p "$prefix/share/cmake"
cp -r /usr/include/nlohmann "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"

# A stamp holds the recipe's checksum: a changed recipe or patch rebuilds.
recipe=$(cat "$here/build-deps.sh" "$here"/*.patch | sha256sum | cut -c1-16)
library() {
  local package=$1 start=$SECONDS failed
  [ "$(cat "$prefix/.built-$package" 2>/dev/null)" = "$recipe" ] && return 0
  echo "building $package"
  rm -rf "$build/work/$package"
  cp -a "$build/src/$package" "$build/work/$package"
  set +e
  (set -e; cd "$build/work/$package"; "$package") >"$build/logs/$package.log" 2>&1
  failed=$?
  set -e
  if [ $failed != 0 ]; then
    tail -20 "$build/logs/$package.log" >&2
    echo "$package failed: $build/logs/$package.log" >&2
    return 1
  fi
  echo "$recipe" >"$prefix/.built-$package"
  echo "built $package in $((SECONDS - start)) s"
}

# The libraries of one line build side by side: their configure scripts
# run on one core each.
grep -v '^#' "$here/sources.txt" | while read -r line; do
  pids=()
  for package in $line; do
    library "$package" &
    pids+=($!)
  done
  failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  [ $failed = 0 ] || exit 1
done
