"""Story 1, "Lumo's bedtime": eight pages, frames 1 to 8 of the story clip.

Lumo cannot sleep; he spins awake (page 1), flies up to the squirrel crying
in its tree (2), finds the rabbit's lost cuddly toy in the grass with his
x-ray eyes (3), catches the mouse that upset the fox (4), pulls the pig out of
the pantry door (5), hears his tummy rumble (6), shakes the fridge empty (7)
and shares a midnight feast with the pig before bed (8).

build(lib, moods) adds the story's text, art and pages to a library and
returns the id of the story clip. Text: text/story1.tsv, one row per text
state label."""

from content import Clip
import pages
from . import page01, page02, page03, page04, page05, page06, page07, page08, scenery

PAGES = [page01, page02, page03, page04, page05, page06, page07, page08]
# text states of each page beyond A and B
EXTRA_STATES = {1: ["A2"], 2: ["A2"], 7: ["A2"]}


def shared_art(lib):
    lib.art("s1Sparkle", scenery.sparkle_art())
    lib.art("s1SparkleGold", scenery.sparkle_art("#FFE066", "#F2A93B", 20))
    lib.art("s1Heart", scenery.heart_art())
    lib.art("s1FridgeClosed", scenery.fridge_closed())
    fridge = Clip("s1FridgeImg")
    fridge.put("fridge", "s1FridgeClosed")
    lib.clip(fridge)
    lib.art("s1FridgeInside", scenery.fridge_inside())
    lib.art("s1FridgeShadow", scenery.fridge_shadow())
    lib.art("s1FridgeDoor", scenery.fridge_door())
    lib.art("s1FridgeEmptied", scenery.fridge_emptied())
    for n in range(1, 11):
        lib.art("s1Food%d" % n, scenery.food(n, 0, 0))
    # the scenes several pages share
    lib.art("s1NightGarden", scenery.night_garden())
    lib.art("s1Kitchen", scenery.kitchen())


def build(lib, moods):
    return pages.build_story(lib, moods, 1, PAGES, pages.story_labels(1, len(PAGES), EXTRA_STATES), shared_art)
