#!/usr/bin/env bash
# Builds the book three times (optimised, with address and undefined-behaviour
# sanitizers, and as a release is built) and runs every test in each build;
# then makes the Debian package from the release build and checks it, and,
# when clang is there, builds the libraries on libc++ and runs each fuzz
# target briefly; where the web tools are, builds the web book and plays it
# in headless Chromium.
# Warnings are errors here, as they are not for a user's own build.
set -euo pipefail
cd "$(dirname "$0")"
jobs=$(nproc)
# Leak reports from libraries outside the book are left out; any other
# sanitizer report fails its test.
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DLUMO_WERROR=ON "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
}

# With the web tools installed (tools/web/debian-packages.txt), the web book
# is built and played in headless Chromium (docs/web.md). It builds
# meanwhile, in a session of its own and on half the cores: its libraries'
# configure scripts keep about one core busy for minutes.
web=false
if command -v emcc >/dev/null && command -v chromium >/dev/null && command -v npm >/dev/null; then
  web=true
  mkdir -p build-web
  LUMO_WERROR=ON setsid tools/web/build.sh build-web $(((jobs + 1) / 2)) >build-web/build.log 2>&1 &
  webBuild=$!
  trap 'kill -- -$webBuild 2>/dev/null || true' EXIT
fi

build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
build build-asan -DCMAKE_BUILD_TYPE=Debug -DLUMO_SANITIZE=ON -DLUMO_BUILD_BENCH=OFF
build build-release -DCMAKE_BUILD_TYPE=Release -DLUMO_BUILD_BENCH=OFF
(cd build-release && cpack >/dev/null)
tools/package/check.sh build-release/lumobook_*.deb

# The libraries compile on another standard library too (libc++), so no
# code leans on what only glibc or libstdc++ gives.
if command -v clang++ >/dev/null && echo '#include <version>' | clang++ -stdlib=libc++ -x c++ -E - >/dev/null 2>&1; then
  CC=clang CXX=clang++ cmake -S . -B build-libcxx -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLUMO_WERROR=ON \
    -DLUMO_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS=-stdlib=libc++ -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ >/dev/null
  cmake --build build-libcxx -j "$jobs" --target lumo_engine lumo_headless lumo_book lumo_tour lumo_play lumo_desktop
fi

# With clang at hand, the fuzz targets run as libFuzzer targets for a few
# seconds each from their seed corpus (docs/fuzzing.md: running them for hours).
if command -v clang++ >/dev/null; then
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMO_FUZZ=ON \
    -DLUMO_WERROR=OFF -DLUMO_BUILD_BENCH=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target feed_fuzz picture_fuzz
  for target in feed_fuzz picture_fuzz; do
    found=$(mktemp -d)
    build-fuzz/fuzz/$target -max_total_time=5 -artifact_prefix=build-fuzz/$target- "$found" "fuzz/corpus/${target%_fuzz}"
    rm -rf "$found"
  done
fi
if $web; then
  if ! wait "$webBuild"; then
    tail -30 build-web/build.log >&2
    exit 1
  fi
  cat build-web/timings.txt build-web/site-size.txt
  # The desktop's headless tour in every language, to compare the web book's screens with.
  rm -rf build-web/desktop-tour
  printf '%s\n' fr en de es it ja ko zh-CN |
    xargs -P "$jobs" -I{} build/tools/play/lumobook-play --tour build-web/desktop-tour/{} --language {} >/dev/null
  LUMO_DESKTOP_TOUR=build-web/desktop-tour LUMO_PLAY=build/tools/play/lumobook-play tools/web/test.sh build-web
fi
echo "All tests passed (optimised, sanitized and release builds, the package, with clang the libc++ build and the fuzz targets, and the web book where its tools are)."
