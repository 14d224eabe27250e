"""Page 1: a big egg lies in its nest in the valley of the volcanoes. Three
taps crack it; then it wobbles: someone is coming out."""

from characters import soft
from content import Clip
import pages
from pages import GROUND
from vec import Path, circle, ellipse, line_shape, shape

EGG_RX, EGG_RY = 100, 128
EGG_CY = -EGG_RY - 6
# each crack ends inside the shell's outline
CRACKS = [
    [(-70, -200), (-44, -176), (-56, -150), (-26, -130)],
    [(40, -240), (22, -206), (50, -186), (30, -156), (54, -132)],
    [(-88, -112), (-60, -100), (-40, -76), (0, -88), (30, -70), (60, -86), (84, -94)],
]

EGG = (640, GROUND)
S = 1.15
WOBBLE = [(5, 0), (9, -9), (13, 9), (17, -7), (21, 7), (25, -3), (29, 0)]


def egg_body():
    e = ellipse(0, EGG_CY, EGG_RX, EGG_RY)
    return [soft(e, "#F4F0DC", "#FFFFFF", "#CFC6A0", -30, EGG_CY - 40, 150, 5),
            shape(circle(-40, EGG_CY - 60, 16) + circle(46, EGG_CY - 10, 20) + circle(-30, EGG_CY + 60, 14) +
                  circle(30, EGG_CY + 84, 10) + circle(10, EGG_CY - 100, 10), fill="#9FDDB0")]


def crack_art(n):
    out = []
    for pts in CRACKS[:n]:
        p = Path().move(*pts[0])
        for q in pts[1:]:
            p.line(*q)
        out.append(line_shape(p, "#5B3A29", 6))
    return out


def build(lib, moods, template):
    for n in range(4):
        lib.art("s4p1Egg%d" % n, egg_body() + crack_art(n))
    # frames 1 to 4: one more crack each; from "oeufBouge" the cracked egg wobbles on its base and rests
    egg = Clip("s4p1EggImg", frames=WOBBLE[-1][0], stops=[1, 2, 3, 4, WOBBLE[-1][0]], labels={"oeufBouge": 5})
    lay = egg.layer("egg")
    for n in range(4):
        lay.key(n + 1, "s4p1Egg%d" % n, scale=S)
    for i, (frame, turn) in enumerate(WOBBLE):
        lay.key(frame, "s4p1Egg3", scale=S, rotation=turn, tween=i < len(WOBBLE) - 1)
    lib.clip(egg)

    touch = Clip("s4p1EggTouch")
    touch.put("hit", pages.hit_area(lib, "s4p1EggHit", ellipse(0, EGG_CY * S, EGG_RX * S + 10,
                                                                EGG_RY * S + 10)))
    lib.clip(touch)

    page = Clip("hist04Page01", cls="hist04Page01")
    page.put("background", "s4DayValley")
    page.put("nest", "s4Nest", x=EGG[0], y=EGG[1] + 12, scale=S)
    page.put("eggImg", egg.id, "ACToeufHist04Page01_img", x=EGG[0], y=EGG[1])
    page.put("egg", touch.id, "ACToeufHist04Page01", x=EGG[0], y=EGG[1])
    template.finish(page)
    lib.clip(page)
    return page.id
