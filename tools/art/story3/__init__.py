"""Story 3, "Halloween night": six pages, frames 1 to 6 of the story clip.

On Halloween night the rabbit lights his lantern in the dark wood and finds a
ghost behind the oak (page 1); under the sheet is the fox, laughing (2); the
pig jumps out of the bushes (3) and loses a wobbly tooth to the pine cones (4);
at the witch's cottage the door opens on Lumo dressed as a witch (5), whose
cauldron, given five potions, bursts into sweets for everyone (6).

build(lib, moods) adds the story's text, art and pages to a library and
returns the id of the story clip. Text: text/story3.tsv, one row per text
state label."""

import common
from content import Clip, read_table
import pages
from . import page01, page02, page03, page04, page05, page06, scenery

PAGES = [page01, page02, page03, page04, page05, page06]
STORY_CLIP = "histoire003Story"


def labels():
    return ["histoire03page%02d_%s" % (n, state) for n in range(1, len(PAGES) + 1) for state in ("A", "B")]


def strings():
    table = read_table("story3")
    wanted = labels()
    missing = [label for label in wanted if label not in table]
    extra = [key for key in table if key not in wanted]
    if missing or extra:
        raise SystemExit("text/story3.tsv: rows missing: %s; rows not used: %s" % (missing, extra))
    return {label: table[label] for label in wanted}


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
    table = strings()
    texts = common.make_texts(lib, table, size=pages.TEXT_SIZE, bold=True, color=common.TEXT_COLOR,
                              width=pages.TEXT_W, line_spacing=1.0)
    text_ids = pages.text_state_clips(lib, 3, labels(), texts, table)
    template = pages.Template(lib, 3, text_ids)
    shared_art(lib)
    page_ids = [page.build(lib, moods, template) for page in PAGES]
    clip = Clip(STORY_CLIP, frames=len(page_ids), stops=range(1, len(page_ids) + 1))
    lay = clip.layer("page")
    for frame, page in enumerate(page_ids, start=1):
        lay.key(frame, page)
    lib.clip(clip)
    return clip.id
