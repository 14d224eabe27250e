#!/usr/bin/env bash
# Builds the book three times (optimised, with address and undefined-behaviour
# sanitizers, and as a release is built) and runs every test in each build;
# then makes the Debian package from the release build and checks it.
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

build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
build build-asan -DCMAKE_BUILD_TYPE=Debug -DLUMO_SANITIZE=ON -DLUMO_BUILD_BENCH=OFF
build build-release -DCMAKE_BUILD_TYPE=Release -DLUMO_BUILD_BENCH=OFF
(cd build-release && cpack >/dev/null)
tools/package/check.sh build-release/lumobook_*.deb
echo "All tests passed (optimised, sanitized and release builds)."
