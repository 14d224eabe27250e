"""Page 1: a big egg lies in its nest in the valley of the volcanoes. Three
taps crack it; then it wobbles: someone is coming out."""

from content import Clip
from vec import ellipse
import pages
from . import scenery
from pages import GROUND

EGG = (640, GROUND)
S = 1.15
WOBBLE = [(5, 0), (9, -9), (13, 9), (17, -7), (21, 7), (25, -3), (29, 0)]


def build(lib, moods, template):
    for n in range(4):
        lib.art("s4p1Egg%d" % n, scenery.egg_body() + scenery.crack_art(n))
    # frames 1 to 4: one more crack each; from "oeufBouge" the cracked egg wobbles on its base and rests
    egg = Clip("s4p1EggImg", frames=WOBBLE[-1][0], stops=[1, 2, 3, 4, WOBBLE[-1][0]], labels={"oeufBouge": 5})
    lay = egg.layer("egg")
    for n in range(4):
        lay.key(n + 1, "s4p1Egg%d" % n, scale=S)
    for i, (frame, turn) in enumerate(WOBBLE):
        lay.key(frame, "s4p1Egg3", scale=S, rotation=turn, tween=i < len(WOBBLE) - 1)
    lib.clip(egg)

    touch = Clip("s4p1EggTouch")
    touch.put("hit", pages.hit_area(lib, "s4p1EggHit", ellipse(0, scenery.EGG_CY * S, scenery.EGG_RX * S + 10,
                                                                scenery.EGG_RY * S + 10)))
    lib.clip(touch)

    page = Clip("hist04Page01", cls="hist04Page01")
    page.put("background", "s4DayValley")
    page.put("nest", "s4Nest", x=EGG[0], y=EGG[1] + 12, scale=S)
    page.put("eggImg", egg.id, "ACToeufHist04Page01_img", x=EGG[0], y=EGG[1])
    page.put("egg", touch.id, "ACToeufHist04Page01", x=EGG[0], y=EGG[1])
    template.finish(page)
    lib.clip(page)
    return page.id
