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

import pages
from . import page01, page01cd, page02, page03, page04, page05, page06, scenery

PAGES = [page01, page01cd, page02, page03, page04, page05, page06]
# the second clip of page 1 has a first and a final state of its own, spelled so
LABELS = (["histoire04page01_A", "histoire04page01_B", "histoire04page01_C", "histoire04Page01_D"]
          + ["histoire04page%02d_%s" % (n, state) for n in range(2, 7) for state in ("A", "B")])


def shared_art(lib):
    lib.art("s4DayValley", scenery.day_valley())
    lib.art("s4Nest", scenery.nest())
    lib.art("s4Shadow", scenery.shadow())


def build(lib, moods):
    return pages.build_story(lib, moods, 4, PAGES, LABELS, shared_art, scenery.dino_moods)
