"""Page 7: the child grabs the fridge and shakes it; one snack after another
tumbles out onto the floor until the fridge is empty."""

import characters as kit
from content import Clip
import pages
from pages import GROUND
from vec import circle, radial, rrect, shape
from . import scenery

# where each of the ten snacks sits in the open fridge (x, y from the fridge's feet): three shelves of three,
# the tenth in the door; SNACK_SCALE is their size there
SHELF_SPOTS = [(-52, -226), (0, -226), (52, -226), (-52, -148), (0, -148), (52, -148), (-52, -72), (0, -72),
               (52, -72), (-136, -150)]
SNACK_SCALE = 0.6   # the snacks on the shelves, against their size on the floor

LUMO = (210, GROUND)
PIG = (1070, GROUND)
S = 1.2
FRIDGE = (640, GROUND - scenery.FRIDGE_H / 2)   # the middle of the fridge, the point it turns about
ITEMS = 10


def build(lib, moods, template):
    lib.art("s1p7Background", scenery.kitchen())
    lib.art("s1p7MagicGlow", [shape(circle(0, 0, 290), fill=radial(
        0, 0, 290, [(0, "#FFFFFF", 0.95), (0.55, "#FFD6F5", 0.7), (1, "#FFD6F5", 0)]))])

    # the fridge, drawn around its middle: frame 1 full, snack n gone from frame n + 1, frame 12 after the tenth
    fridge = Clip("s1p7FridgeClip", frames=12, stops=range(1, 13))
    mid = scenery.FRIDGE_H / 2
    fridge.put("inside", "s1FridgeInside", y=mid)
    fridge.put("door", "s1FridgeDoor", y=mid)
    for n, (x, y) in enumerate(SHELF_SPOTS, start=1):
        fridge.layer("snack%d" % n).key(1, "s1Food%d" % n, x=x, y=y + mid, scale=SNACK_SCALE).empty(n + 1)
    fridge.put("emptied", "s1FridgeEmptied", frame=ITEMS + 1, y=mid)
    fridge.put("hit", pages.hit_area(lib, "s1hit_fridgeOpen", rrect(-180, -mid, 280, 2 * mid, 30)))
    lib.clip(fridge)

    # the ten snacks that fall out, one drawing per frame; each stands on its origin to land on the floor
    items = Clip("DropedItems", cls="DropedItems", frames=ITEMS, stops=range(1, ITEMS + 1))
    lay = items.layer("item")
    for n in range(1, ITEMS + 1):
        lay.key(n, "s1Food%d" % n, y=-40)
    lib.clip(items)

    magic = Clip("s1p7Magic", frames=40, stops=[])
    glow = magic.layer("glow")
    glow.key(1, "s1p7MagicGlow", scale=0.92, alpha=0.7, tween=True)
    glow.key(20, "s1p7MagicGlow", scale=1.06, alpha=1, tween=True)
    glow.key(40, "s1p7MagicGlow", scale=0.92, alpha=0.7)
    for i in range(6):
        sp = magic.layer("sparkle%d" % i)
        sym = "s1SparkleGold" if i % 2 else "s1Sparkle"
        pts = [(-170, -150), (150, -190), (190, 60), (-60, 200), (-200, 40)]
        for j in range(5):
            x, y = pts[(i + j) % 5]
            sp.key(1 + j * 8 + (i % 2) * 4, sym, x=x, y=y,
                   scale=0.7 + (j % 2) * 1.0, rotation=j * 40, tween=True)
    lib.clip(magic)

    pages.mood_img(lib, moods, "s1p7PigImg", "cochon", S, ["Content", "Etonne"])
    # Lumo reaches out for all the yummy things
    pages.mood_img(lib, moods, "s1p7LumoImg", "lumo", S, [kit.pose(lib, "lumo", "Content", arms=(60, -112))])
    pages.mood_img(lib, moods, "s1p7Lumo2Img", "lumo", S, ["Triste"])

    page = Clip("page07", cls="page07")
    page.put("background", "s1p7Background")
    page.put("magic", magic.id, "magieAnim", x=FRIDGE[0] - 40, y=FRIDGE[1])
    page.put("pigImg", "s1p7PigImg", "ACTcochonHist01Page07_img", x=PIG[0], y=PIG[1])
    # the pig's two sounds: the body laughs, the head is amazed
    page.put("pigGlad", pages.tap_actor(lib, "ACTcochonHist01Page07", rrect(-100, -150, 200, 150, 50)),
             "ACTcochonHist01Page07_cochonContent", x=PIG[0], y=PIG[1])
    page.put("pigAmazed", pages.tap_actor(lib, "ACTcochon2Hist01Page07", rrect(-100, -290, 200, 140, 60)),
             "ACTcochonHist01Page07_cochonEtonne", x=PIG[0], y=PIG[1])
    page.put("lumoImg", "s1p7LumoImg", "ACTlumoHist01Page07_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoActor", pages.tap_actor(lib, "ACTlumoHist01Page07", pages.body_hit(S)),
             "ACTlumoHist01Page07_lumoMecontent", x=LUMO[0], y=LUMO[1])
    page.put("lumo2Img", "s1p7Lumo2Img", "ACTlumo2Hist01Page07_img", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("lumo2Actor", pages.tap_actor(lib, "ACTlumo2Hist01Page07", pages.body_hit(S)),
             "ACTlumo2Hist01Page07_lumoTriste", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("fridge", fridge.id, "ACTfrigoPage07", x=FRIDGE[0], y=FRIDGE[1])
    template.finish(page)
    lib.clip(page)
    return page.id
