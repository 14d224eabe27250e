#!/usr/bin/env bash
# Fetches the Debian 12 source packages that the web build compiles to
# WebAssembly, through an apt configuration of the build's own (the
# system's apt sources are left as they are). Usage: fetch-sources.sh BUILD_DIR
set -euo pipefail
build=$(realpath -m "$1")
here=$(dirname "$(realpath "$0")")
apt=$build/apt
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial" "$build/src"
cat >"$apt/sources.list" <<'LIST'
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm main
LIST
opts=(-o "Dir::Etc::SourceList=$apt/sources.list" -o "Dir::Etc::SourceParts=/dev/null"
      -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache"
      -o "APT::Sandbox::User=$(id -un)" -o "Debug::NoLocking=1" -q)
apt-get "${opts[@]}" update >/dev/null
cd "$build/src"
for package in $(grep -v '^#' "$here/sources.txt"); do
  [ -d "$package" ] && continue
  rm -rf "$package.part"
  if apt-get "${opts[@]}" source --download-only "$package" >/dev/null 2>&1; then
    # apt has checked each file against the archive's signed lists.
    dpkg-source --no-check -x "$package"_*.dsc "$package.part" >/dev/null
  else
    # Some mirrors lack an old-style package's .diff.gz: the upstream
    # tarball alone, which apt did fetch, builds the same library.
    echo "$package: building the upstream source without Debian's changes" >&2
    mkdir "$package.part"
    tar -xf "$package"_*.orig.tar.* -C "$package.part" --strip-components=1
  fi
  mv "$package.part" "$package"
done
