"""Page 5: so much mud! The child drags the three muddy friends from the bank
into the pond: Lumo and the rabbit laugh in the water, the pig sulks."""

from content import Clip
from vec import ellipse, rrect
import pages
from . import scenery
from pages import GROUND

S = 0.95
BANK = [("lumo", "Lumo", 165, "Rire"), ("lapin", "Lapin", 300, "Content"), ("cochon", "Cochon", 440, "Rire")]
IN_WATER = {"lumo": (690, 650, "Rire"), "lapin": (840, 636, "Rire"), "cochon": (990, 650, "Mecontent")}
SOUNDS = {"lumo": "lumoRire", "lapin": "lapinRire", "cochon": "cochonMecontent"}
STONE = (560, 760)
REEDS = [(610, 520, "ACTroseau01Hist04Page05", "chapeau", 200), (1200, 540, "ACTroseau02Hist04Page05",
                                                                 "chaussette", 230)]


def build(lib, moods, template):
    lib.art("s4p5Pond", scenery.pond())
    lib.art("s4p5Ripple", scenery.ripple())
    lib.art("s4p5WaterFront", scenery.water_front())
    ripple = Clip("s4p5RippleImg")
    ripple.put("ripple", "s4p5Ripple")
    lib.clip(ripple)
    cx, cy, rx, ry = scenery.POND

    page = Clip("hist04Page05", cls="hist04Page05")
    page.put("background", "s4DayValley")
    page.put("pond", "s4p5Pond")
    for n, (x, y, cls, sound, h) in enumerate(REEDS, start=1):
        reed = pages.ActorClip(cls, base="ClickableObjectsSimple", cls=cls)
        reed.put("reed", lib.art("s4p5Reed%d" % n, scenery.reed(h, 6 if n == 1 else -8)))
        reed.put("hit", pages.hit_area(lib, "s4p5ReedHit%d" % n, rrect(-48, -h - 64, 96, h + 66, 30)))
        lib.clip(reed)
        page.put("reed%d" % n, cls, "%s_%s" % (cls, sound), x=x, y=y)
    # the water: only tested against the three on the bank, under everything that takes a touch
    page.put("water", pages.hit_area(lib, "s4p5WaterZone", ellipse(cx, cy + 10, rx - 70, ry - 20)), "ACTdansEau")
    page.put("rippleImg", ripple.id, "ACTeauHist04Page05_img", x=cx - 150, y=cy + 40)
    page.put("waterActor", pages.tap_actor(lib, "ACTeauHist04Page05", ellipse(0, 0, 150, 70)),
             "ACTeauHist04Page05_flaque", x=cx - 150, y=cy + 40)
    stone = pages.ActorClip("ACTcaillouHist04Page05", base="ClickableObjectsSimple", cls="ACTcaillouHist04Page05")
    stone.put("stone", lib.art("s4p5Stone", scenery.stone(70, 42, 6)))
    stone.put("hit", pages.hit_area(lib, "s4p5StoneHit", rrect(-72, -90, 144, 92, 30)))
    lib.clip(stone)
    page.put("stone", stone.id, "ACTcaillouHist04Page05_rocher", x=STONE[0], y=STONE[1])
    for name, who, x, mood in BANK:
        wx, wy, wmood = IN_WATER[name]
        img = Clip("s4p5%sBathImg" % who)
        img.put("pose", moods[name][wmood], scale=S)
        img.put("water", "s4p5WaterFront")
        lib.clip(img)
        page.put(name + "BathImg", img.id, "ACT%s02Hist04Page05_img" % name, x=wx, y=wy, visible=False)
        page.put(name + "Bath", pages.tap_actor(lib, "ACT%s02Hist04Page05" % name,
                                                rrect(-70, -HEAD[name], 140, HEAD[name] - 110, 40)),
                 "ACT%s02Hist04Page05_%s" % (name, SOUNDS[name]), x=wx, y=wy, visible=False)
    for name, who, x, mood in BANK:
        cls = "ACT%sHist04Page05" % name
        bank = pages.ActorClip(cls, base="DragAndDrop", cls=cls)
        bank.put("pose", moods[name][mood], scale=S)
        bank.put("mud", lib.art("s4p5%sMud" % who, muddy(name)))
        bank.put("hit", pages.hit_area(lib, "s4p5BankHit" + who, pages.body_hit(S, 100, 124)))
        lib.clip(bank)
        page.put(name + "Bank", cls, cls + "_persoDrag", x=x, y=GROUND - 8)
    template.finish(page)
    lib.clip(page)
    return page.id


# how high the bathing ones stand out of the water, feet at (0, 0); their touch areas end at the
# water line, clear of the corner where the hint arrow comes
HEAD = {"lumo": 250, "lapin": 250, "cochon": 240}


def muddy(name):
    """The mud they bring from the mud hole, over a standing character of scale S."""
    return scenery.mud_splats(8, 46 * S, 70 * S, seed=len(name) * 10, cy=-100 * S)
