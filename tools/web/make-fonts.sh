#!/usr/bin/env bash
# Cuts the fonts of tools/web/fonts.txt down to the characters of the book's
# content (and printable Latin), into OUT_DIR with the list the web book
# reads at start (fonts.txt: family, weight, file). Usage: make-fonts.sh OUT_DIR
set -euo pipefail
root=$(realpath "$(dirname "$0")/../..")
out=$(realpath -m "$1")
mkdir -p "$out"
python3 - "$root/assets" "$out/characters.txt" <<'PY'
import json, pathlib, sys
chars = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x180)} | set("‘’“”…–—«»€")
def walk(node):
    if isinstance(node, str):
        chars.update(node)
    elif isinstance(node, dict):
        for value in node.values(): walk(value)
    elif isinstance(node, list):
        for value in node: walk(value)
for path in sorted(pathlib.Path(sys.argv[1]).rglob("*.json")):
    walk(json.loads(path.read_text(encoding="utf-8")))
pathlib.Path(sys.argv[2]).write_text("".join(sorted(c for c in chars if c >= " ")), encoding="utf-8")
PY
: >"$out/fonts.txt.part"
grep -v '^#' "$root/tools/web/fonts.txt" | while IFS=$'\t' read -r family weight file; do
  name=$(basename "${file%.*}").${file##*.}
  hb-subset --text-file="$out/characters.txt" --output-file="$out/$name" "$file"
  printf '%s\t%s\t%s\n' "$family" "$weight" "$name" >>"$out/fonts.txt.part"
done
mv "$out/fonts.txt.part" "$out/fonts.txt"
rm "$out/characters.txt"
