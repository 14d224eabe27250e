"""Story 3, "Halloween night": six pages, frames 1 to 6 of the story clip.

On Halloween night the rabbit lights his lantern in the dark wood and finds a
ghost behind the oak (page 1); under the sheet is the fox, laughing (2); the
pig jumps out of the bushes (3) and loses a wobbly tooth to the pine cones (4);
at the witch's cottage the door opens on Lumo dressed as a witch (5), whose
cauldron, given five potions, bursts into sweets for everyone (6).

build(lib, moods) adds the story's text, art and pages to a library and
returns the id of the story clip. Text: text/story3.tsv, one row per text
state label."""

from content import Clip
import pages
from . import page01, page02, page03, page04, page05, page06, scenery

PAGES = [page01, page02, page03, page04, page05, page06]


def shared_art(lib):
    lib.art("s3NightWood", scenery.night_wood())
    lib.art("s3LanternLit", scenery.lantern(True))
    lib.art("s3LanternUnlit", scenery.lantern(False))
    lib.art("s3Ghost", scenery.ghost(0.9))
    lib.art("s3Rock", scenery.rock())
    lib.art("s3PineTree", scenery.pine_tree())
    lib.art("s3PineCone", scenery.pine_cone())
    # a hanging cone sways on its stalk, asking to be tapped
    sway = Clip("s3ConeSway", frames=48, stops=[])
    sway.layer("cone").key(1, "s3PineCone", rotation=-6, tween=True).key(24, "s3PineCone", rotation=6, tween=True).key(
        48, "s3PineCone", rotation=-6)
    lib.clip(sway)
    lib.art("s3Sparkle", scenery.sparkle())
    lib.art("s3Fright", scenery.fright_marks())
    lib.art("s3WitchHat", scenery.witch_hat_art(1.0))
    # the lantern the friends carry from page to page: frame 2 shines brighter once a puzzle is solved
    lantern = Clip("s3LanternImg", frames=2, stops=[1, 2])
    lantern.layer("lantern").key(1, "s3LanternLit").key(2, "s3LanternLit", scale=1.08)
    lantern.layer("sparkle").key(2, "s3Sparkle", x=34, y=-120)
    lib.clip(lantern)


def build(lib, moods):
    return pages.build_story(lib, moods, 3, PAGES, pages.story_labels(3, len(PAGES)), shared_art)
