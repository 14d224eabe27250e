"""Story 2, "Treasure Island": six pages, frames 1 to 6 of the story clip.

Lumo and the rabbit row out to an island (page 1), jump ashore (2), follow
the treasure map (3), dig in the sand until they strike the chest (4), find
the key that opens it (5) and share the sweets inside (6).

build(lib, moods) adds the story's text, art and pages to a library and
returns the id of the story clip. Text: text/story2.tsv, one row per text
state label."""

import common
from content import Clip, read_table
import pages
from . import page01, page02, page03, page04, page05, page06

PAGES = [page01, page02, page03, page04, page05, page06]
# text states of each page beyond A and B
A2 = {2}
STORY_CLIP = "histoire002Story"


def labels():
    out = []
    for n in range(1, len(PAGES) + 1):
        states = ["A", "A2", "B"] if n in A2 else ["A", "B"]
        out += ["histoire02page%02d_%s" % (n, state) for state in states]
    return out


def strings():
    table = read_table("story2")
    wanted = labels()
    missing = [label for label in wanted if label not in table]
    extra = [key for key in table if key not in wanted]
    if missing or extra:
        raise SystemExit("text/story2.tsv: rows missing: %s; rows not used: %s" % (missing, extra))
    return {label: table[label] for label in wanted}


def build(lib, moods):
    table = strings()
    texts = common.make_texts(lib, table, size=pages.TEXT_SIZE, bold=True, color=common.TEXT_COLOR,
                              width=pages.TEXT_W, line_spacing=1.0)
    text_ids = pages.text_state_clips(lib, 2, labels(), texts, table)
    template = pages.Template(lib, 2, text_ids)
    page_ids = [page.build(lib, moods, template) for page in PAGES]
    clip = Clip(STORY_CLIP, frames=len(page_ids), stops=range(1, len(page_ids) + 1))
    lay = clip.layer("page")
    for frame, page in enumerate(page_ids, start=1):
        lay.key(frame, page)
    lib.clip(clip)
    return clip.id
