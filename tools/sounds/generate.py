#!/usr/bin/env python3
"""Renders every sound of tools/sounds/recipes.tsv into assets/ as MP3.

Usage: generate.py [--only SUBSTRING ...] [--jobs N] [--keep-wav DIR]
Running it twice gives byte-identical files."""

import argparse
import fnmatch
import os
import random
import shutil
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import dsp  # noqa: E402
import finish  # noqa: E402
from kinds import KINDS  # noqa: E402
from recipe import RecipeError, read_table  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
TABLE = os.path.join(HERE, "recipes.tsv")
ASSETS = os.path.join(ROOT, "assets")


def render_row(row, tmp):
    what = f"{TABLE}:{row.line} ({row.path})"
    mixed = []
    for layer in row.layers:
        make = KINDS.get(layer.kind)
        if make is None:
            raise RecipeError(f"{what}: unknown kind '{layer.kind}' (known: {', '.join(sorted(KINDS))})")
        samples = make(layer.params, random.Random(layer.seed))
        extra = layer.params.unused()
        if extra:
            raise RecipeError(f"{what}: kind '{layer.kind}' has no parameter {', '.join(extra)}")
        if layer.fx:
            samples = finish.apply_fx(samples, layer.fx, tmp, what)
        dsp.mix_into(mixed, samples, dsp.count(layer.at), dsp.db(layer.gain_db))
    return mixed


def build(row, keep_wav):
    with tempfile.TemporaryDirectory(prefix="lumo-sound-") as tmp:
        samples = finish.deliver(render_row(row, tmp), "loop" in row.options,
                                 os.path.join(ASSETS, row.path), tmp,
                                 f"{TABLE}:{row.line} ({row.path})")
        if keep_wav:
            name = row.path.replace("/", "_")[:-4] + ".wav"
            shutil.copy(os.path.join(tmp, "master.wav"), os.path.join(keep_wav, name))
    return row.path, len(samples) / dsp.SR


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--only", nargs="*", default=[],
                    help="render only paths matching these shell patterns")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--keep-wav", metavar="DIR", help="also keep the mastered WAVs here")
    args = ap.parse_args()
    for tool in ("sox", "lame"):
        if shutil.which(tool) is None:
            sys.exit(f"generate.py: '{tool}' is not installed (apt-get install sox lame)")
    try:
        rows = read_table(TABLE)
    except (OSError, RecipeError) as err:
        sys.exit(f"generate.py: {err}")
    if args.only:
        rows = [r for r in rows if any(fnmatch.fnmatch(r.path, p) or p in r.path for p in args.only)]
    if args.keep_wav:
        os.makedirs(args.keep_wav, exist_ok=True)
    started = time.monotonic()
    failures = []
    total = 0.0
    with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        futures = {pool.submit(build, row, args.keep_wav): row for row in rows}
        for fut, row in futures.items():
            try:
                _, seconds = fut.result()
                total += seconds
            except Exception as err:  # every failure is reported, by file
                failures.append(f"{row.path}: {err}")
    for line in failures:
        print(line, file=sys.stderr)
    print(f"{len(rows) - len(failures)} of {len(rows)} files, {total:.1f} s of sound, "
          f"in {time.monotonic() - started:.1f} s")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
