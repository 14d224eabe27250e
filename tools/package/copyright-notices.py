#!/usr/bin/env python3
"""Checks that the copyright file accounts for all code compiled into the
program: the libraries are found by the namespaces of the C++ types the
program carries (their type names stay in a stripped program), and each one
not the book's own nor the compiler's needs its holder and licence named,
with the licence's text."""
import re
import sys

OURS = {"engine", "book", "desktop", "backends", "headless", "tour", "play", "support", "demo", "cli", "app",
        "_GLOBAL__N_1"}
COMPILER = {"__gnu_cxx", "__cxxabiv1", "__pstl"}
# namespace: (a holder the notice names, its licence)
LIBRARIES = {
    "nlohmann": ("Niels Lohmann", "Expat"),
    "CLI": ("University of Cincinnati", "BSD-3-clause"),
}


def namespaces(program):
    found = set()
    for m in re.finditer(rb"\0N(\d+)([A-Za-z0-9_]+)E\0", open(program, "rb").read()):
        n, name = int(m.group(1)), m.group(2)[: int(m.group(1))]
        if len(name) == n:
            found.add(name.decode())
    return found


def paragraphs(copyright):
    text = open(copyright, encoding="utf-8").read()
    return [p for p in re.split(r"\n\s*\n", text) if p.strip()]


def main(program, copyright):
    paras = paragraphs(copyright)
    faults = []
    found = namespaces(program)
    if "book" not in found:
        faults.append(f"{program}: no type names found; the check would see nothing")
    for ns in sorted(found - OURS - COMPILER):
        if ns not in LIBRARIES:
            faults.append(f"{program} carries code of namespace {ns}, which {copyright} does not account for")
            continue
        holder, licence = LIBRARIES[ns]
        if not any(p.startswith("Files:") and holder in p and re.search(rf"^License: {re.escape(licence)}$", p, re.M)
                   for p in paras):
            faults.append(f"{copyright}: no Files paragraph names {holder} under {licence} ({ns})")
        if not any(p.startswith(f"License: {licence}\n") and len(p.splitlines()) > 3 for p in paras):
            faults.append(f"{copyright}: no text of the {licence} licence")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
