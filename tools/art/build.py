#!/usr/bin/env python3
"""Writes the book's shell content from the drawing code and the translation
tables in text/:

  assets/book/*.json              the book's library (root scene RootScene)
  assets/scenes/quit-50fps/*.json the quit question, a library of its own

The output is the same on every run: keys sorted, numbers rounded, symbols
in the order they are made. Run from anywhere: python3 tools/art/build.py
(--check tells whether the committed files are up to date).
"""

import argparse
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source tree clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import bonus as bonus_screen  # noqa: E402
import characters  # noqa: E402
import common  # noqa: E402
import menu  # noqa: E402
import panels  # noqa: E402
import quit as quit_scene  # noqa: E402
import stories  # noqa: E402
import voices  # noqa: E402
from content import Library  # noqa: E402

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def book():
    kit = Library("characters.json")
    moods = characters.build(kit)
    shared = Library("common.json")
    common.build(shared)
    menu_lib = Library("menu.json")
    options = Library("options.json")
    bonus = Library("bonus.json")
    promo = Library("promo.json")
    root = Library("root.json")
    voices_lib = Library("voices.json")
    voices.build(voices_lib)
    story_ids, story_libs = stories.build(moods)
    ids = {
        "menu": menu.build(menu_lib, moods),
        "options": panels.build_options(options),
        "bonus": bonus_screen.build(bonus),
        "promo": panels.build_promo(promo),
        "stories": story_ids,
        "logo": panels.build_logo(root, moods),
    }
    panels.build_root(root, ids)
    return [kit, shared, menu_lib, options, bonus, promo, voices_lib] + story_libs + [root]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(REPO, "assets"), help="the assets folder to write into")
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail if the files in the assets folder differ from what the tool makes")
    args = parser.parse_args()
    if args.check:
        with tempfile.TemporaryDirectory() as tmp:
            made = write_all(tmp, quiet=True)
            stale = [rel for rel in made if not same_file(os.path.join(tmp, rel), os.path.join(args.out, rel))]
            stale += ["%s (no longer made)" % rel for rel in written_before(args.out) if rel not in made]
        for rel in stale:
            print("out of date: %s (run tools/art/build.py; remove what it no longer makes)" % os.path.join(args.out, rel))
        sys.exit(1 if stale else 0)
    write_all(args.out)


def write_all(out, quiet=False):
    """Writes every file; returns their paths relative to `out`."""
    made = []
    total = 0
    for folder, libs in (("book", book()), (os.path.join("scenes", "quit-50fps"), [quit_lib()])):
        for lib in libs:
            path, size = lib.write(os.path.join(out, folder))
            made.append(os.path.relpath(path, out))
            total += size
            if not quiet:
                print("%8d  %s" % (size, made[-1]))
    if not quiet:
        print("%8d  bytes in all" % total)
    return made


def written_before(out):
    """The content files in the assets folder, relative to it."""
    found = []
    for folder in ("book", os.path.join("scenes", "quit-50fps")):
        where = os.path.join(out, folder)
        if os.path.isdir(where):
            found += [os.path.join(folder, name) for name in sorted(os.listdir(where)) if name.endswith(".json")]
    return found


def same_file(a, b):
    if not os.path.isfile(b):
        return False
    with open(a, "rb") as fa, open(b, "rb") as fb:
        return fa.read() == fb.read()


def quit_lib():
    lib = Library("quit.json")
    quit_scene.build(lib)
    return lib


if __name__ == "__main__":
    main()
