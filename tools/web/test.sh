#!/usr/bin/env bash
# Plays the web book built in BUILD_DIR (tools/web/build.sh) in headless
# Chromium, driven by playwright-core from the npm registry, installed into
# BUILD_DIR/node; with --bench, measures its frames instead (docs/web.md).
# Usage: tools/web/test.sh BUILD_DIR [--bench]
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
build=$(realpath -m "$1")
mkdir -p "$build/node"
cp "$root/tests/web/package.json" "$root/tests/web/package-lock.json" "$build/node/"
(cd "$build/node" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
export LUMO_WEB_SITE=$build/site LUMO_WEB_OUT=$build/test-output NODE_PATH=$build/node/node_modules
if [ "${2:-}" = --bench ]; then
  exec node "$root/tests/web/frames.bench.cjs"
fi
node --test --test-timeout=120000 "$root/tests/web/"
