"""Story 5, "Lumo the knight": six pages, frames 1 to 6 of the story clip.

Lumo puts on a suit of armour (page 1), pulls a magic sword out of a rock
(2), lowers the castle's drawbridge (3), tickles the feet of a dragon that
turns out to be the fox, the rabbit and the squirrel in a costume (4), finds
the princess behind one of three doors (5) and gets a kiss that ends the
book (6).

build(lib, moods) adds the story's text, art and pages to a library and
returns the id of the story clip. Text: text/story5.tsv, one row per text
state label."""

import common
from content import Clip, read_table
import pages
from . import knight, page01, page02, page03, page04, page05, page06

PAGES = [page01, page02, page03, page04, page05, page06]
# text states of each page beyond A and B
C = {5}
STORY_CLIP = "histoire005Story"


def labels():
    out = []
    for n in range(1, len(PAGES) + 1):
        states = ["A", "C", "B"] if n in C else ["A", "B"]
        out += ["histoire05page%02d_%s" % (n, state) for state in states]
    return out


def strings():
    table = read_table("story5")
    wanted = labels()
    missing = [label for label in wanted if label not in table]
    extra = [key for key in table if key not in wanted]
    if missing or extra:
        raise SystemExit("text/story5.tsv: rows missing: %s; rows not used: %s" % (missing, extra))
    return {label: table[label] for label in wanted}


def build(lib, moods):
    table = strings()
    texts = common.make_texts(lib, table, size=pages.TEXT_SIZE, bold=True, color=common.TEXT_COLOR,
                              width=pages.TEXT_W, line_spacing=1.0)
    text_ids = pages.text_state_clips(lib, 5, labels(), texts, table)
    template = pages.Template(lib, 5, text_ids)
    knight.shared_art(lib)
    page_ids = [page.build(lib, moods, template) for page in PAGES]
    clip = Clip(STORY_CLIP, frames=len(page_ids), stops=range(1, len(page_ids) + 1))
    lay = clip.layer("page")
    for frame, page in enumerate(page_ids, start=1):
        lay.key(frame, page)
    lib.clip(clip)
    return clip.id
