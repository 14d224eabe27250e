"""Story 4, "Lumo the little dinosaur": seven page clips, frames 1 to 7 of the
story clip.

In the valley of the volcanoes an egg cracks under three taps (page 1) and
out comes Lumo, a baby dinosaur, who is freed of his shell (page 1, second
clip). He eats four big leaves (2), finds the rabbit and the pig hiding (3),
rolls in the mud with them (4), bathes in the pond (5) and stacks a tower of
pebbles before falling asleep (6).

build(lib, moods) adds the story's text, art and pages to a library and
returns the id of the story clip. Text: text/story4.tsv, one row per text
state label."""

import common
from content import Clip, read_table
import pages
from . import page01, page01cd, page02, page03, page04, page05, page06, scenery

PAGES = [page01, page01cd, page02, page03, page04, page05, page06]
STORY_CLIP = "histoire004Story"


def labels():
    out = ["histoire04page01_A", "histoire04page01_B",
           # the second clip of page 1 has a first and a final state of its own, spelled so
           "histoire04page01_C", "histoire04Page01_D"]
    for n in range(2, 7):
        out += ["histoire04page%02d_%s" % (n, state) for state in ("A", "B")]
    return out


def strings():
    table = read_table("story4")
    wanted = labels()
    missing = [label for label in wanted if label not in table]
    extra = [key for key in table if key not in wanted]
    if missing or extra:
        raise SystemExit("text/story4.tsv: rows missing: %s; rows not used: %s" % (missing, extra))
    return {label: table[label] for label in wanted}


def shared_art(lib):
    lib.art("s4DayValley", scenery.day_valley())
    lib.art("s4Nest", scenery.nest())
    lib.art("s4Shadow", scenery.shadow())


def build(lib, moods):
    table = strings()
    texts = common.make_texts(lib, table, size=pages.TEXT_SIZE, bold=True, color=common.TEXT_COLOR,
                              width=pages.TEXT_W, line_spacing=1.0)
    text_ids = pages.text_state_clips(lib, 4, labels(), texts, table)
    template = pages.Template(lib, 4, text_ids)
    shared_art(lib)
    dino = scenery.dino_moods(lib, moods)
    page_ids = [page.build(lib, dino, template) for page in PAGES]
    clip = Clip(STORY_CLIP, frames=len(page_ids), stops=range(1, len(page_ids) + 1))
    lay = clip.layer("page")
    for frame, page in enumerate(page_ids, start=1):
        lay.key(frame, page)
    lib.clip(clip)
    return clip.id
