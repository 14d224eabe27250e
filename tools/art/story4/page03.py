"""Page 3: Lumo is sad all alone. Two long ears stick out of the bush, two
pink ears over the rock: one tap on each and out come the rabbit and the pig."""

from characters import fill, soft
from content import Clip
import pages
from pages import GROUND
from vec import Path, blob, circle, ellipse, line_shape, polygon, rrect, shape
from . import scenery

S = 1.15
LUMO = (640, GROUND)
BUSH = (225, GROUND)
ROCK = (1030, GROUND)
RABBIT = (430, GROUND)
PIG = (850, GROUND)
TUFTS = [(520, 770), (770, 775)]
VOLCANO = (960, 470)


def bush():
    """A round bush standing on (0, 0), about 300 wide and 200 high."""
    out = [shape(ellipse(0, -4, 160, 20), fill="#000000", opacity=0.15)]
    for x, y, r, seed in [(-90, -80, 80, 1), (90, -84, 84, 2), (0, -130, 100, 3), (-20, -70, 100, 4)]:
        out.append(soft(blob(x, y, r, r * 0.85, n=9, jitter=0.1, seed=seed), "#4FA552", "#7CCB7A", "#2F7A3E", x,
                        y - 20, r))
    for x, y in [(-90, -120), (60, -160), (110, -70), (-20, -60)]:
        out.append(fill(circle(x, y, 9), "#FF7F9A", 2.5))
    return out


def big_rock():
    """A big grey rock standing on (0, 0), about 320 wide and 230 high."""
    out = [shape(ellipse(0, -4, 170, 20), fill="#000000", opacity=0.15)]
    rock = Path().move(-160, 0).quad(-176, -120, -90, -190).quad(-10, -240, 80, -200).quad(170, -150, 164, 0).close()
    out.append(soft(rock, "#A9A29A", "#D6D0C8", "#77706A", -40, -150, 200))
    out.append(line_shape(Path().move(-60, -150).quad(-30, -120, -40, -80).move(70, -160).quad(90, -120, 120, -110),
                          "#77706A", 4))
    out.append(shape(blob(-100, -40, 30, 14, seed=3) + blob(110, -30, 26, 12, seed=4), fill="#7CB95A"))
    return out


def build(lib, moods, template):
    lib.art("s4p3Background", scenery.valley(big_volcano=False))
    lib.art("s4p3Volcano", scenery.volcano(0, 0, 0.9))
    volcano = Clip("s4p3VolcanoImg")
    volcano.put("volcano", "s4p3Volcano")
    lib.clip(volcano)
    lib.art("s4p3Bush", bush())
    lib.art("s4p3Rock", big_rock())
    # what peeks out of the hiding places, in the coordinates of the friend's place beside it
    bx = BUSH[0] - RABBIT[0]
    lib.art("s4p3Ears", [fill(ellipse(bx - 24, -236, 16, 44, -10), "#F5F0EB"),
                         fill(ellipse(bx + 24, -240, 16, 44, 12), "#F5F0EB"),
                         fill(ellipse(bx - 24, -232, 7, 30, -10), "#FFB7C5", 0),
                         fill(ellipse(bx + 24, -236, 7, 30, 12), "#FFB7C5", 0)])
    rx = ROCK[0] - PIG[0]
    lib.art("s4p3PigEars", [fill(polygon([(rx - 50, -226), (rx - 30, -262), (rx - 12, -224)]), "#F7A8B8"),
                            fill(polygon([(rx + 12, -224), (rx + 30, -262), (rx + 50, -226)]), "#F7A8B8")])
    rabbit = Clip("s4p3LapinImg", frames=2, stops=[1, 2])
    rabbit.layer("pose").key(1, "s4p3Ears").key(2, moods["lapin"]["Content"], scale=S)
    lib.clip(rabbit)
    pig = Clip("s4p3CochonImg", frames=2, stops=[1, 2])
    pig.layer("pose").key(1, "s4p3PigEars").key(2, moods["cochon"]["Rire"], scale=S)
    lib.clip(pig)
    pages.mood_img(lib, moods, "s4p3LumoImg", "lumo", S, ["Triste", "Rire"])
    lib.art("s4p3Tuft", scenery.grass_tuft())

    page = Clip("hist04Page03", cls="hist04Page03")
    page.put("background", "s4p3Background")
    page.put("volcanoImg", volcano.id, "ACTvolcanHist04Page03_img", x=VOLCANO[0], y=VOLCANO[1])
    page.put("volcanoActor", pages.tap_actor(lib, "ACTvolcanHist04Page03", rrect(-150, -240, 300, 200, 40)),
             "ACTvolcanHist04Page03_touiller", x=VOLCANO[0], y=VOLCANO[1])
    page.put("rabbitImg", rabbit.id, "ACTlapinHist04Page03_img", x=RABBIT[0], y=RABBIT[1])
    page.put("bush", "s4p3Bush", x=BUSH[0], y=BUSH[1])
    page.put("pigImg", pig.id, "ACTcochonHist04Page03_img", x=PIG[0], y=PIG[1])
    page.put("rock", "s4p3Rock", x=ROCK[0], y=ROCK[1])
    # the hiding places, with what peeks out of them
    page.put("bushZone", touch_clip(lib, "s4p3BushZone", rrect(-165, -290, 330, 290, 60)),
             "ACTlapinZoneHist04Page03", x=BUSH[0], y=BUSH[1])
    page.put("rockZone", touch_clip(lib, "s4p3RockZone", rrect(-170, -275, 340, 275, 60)),
             "ACTcochonZoneHist04Page03", x=ROCK[0], y=ROCK[1])
    page.put("rabbitActor", pages.tap_actor(lib, "ACTlapin02Hist04Page03", pages.body_hit(S)),
             "ACTlapinHist04Page03_lapinContent", x=RABBIT[0], y=RABBIT[1], visible=False)
    page.put("pigActor", pages.tap_actor(lib, "ACTcochonHist04Page03", pages.body_hit(S, 100, 122)),
             "ACTcochonHist04Page03_cochonContent", x=PIG[0], y=PIG[1], visible=False)
    page.put("shadow", "s4Shadow", x=LUMO[0], y=LUMO[1])
    page.put("lumoImg", "s4p3LumoImg", "ACTlumoHist04Page03_img", x=LUMO[0], y=LUMO[1])
    lumo_hit = pages.tap_actor(lib, "ACTlumo2Hist04Page03", pages.body_hit(S))
    page.put("lumoSad", lumo_hit, "ACTlumoHist04Page03_lumoTriste", x=LUMO[0], y=LUMO[1])
    page.put("lumoGlad", pages.tap_actor(lib, "ACTlumoHist04Page03", pages.body_hit(S)),
             "ACTlumoHist04Page03_lumoRire", x=LUMO[0], y=LUMO[1], visible=False)
    for n, (x, y) in enumerate(TUFTS, start=1):
        cls = "ACTherbe%02dHist04Page03" % n
        img = Clip("s4p3Tuft%dImg" % n)
        img.put("tuft", "s4p3Tuft")
        lib.clip(img)
        page.put("tuftImg%d" % n, img.id, "ACTherbe%02dHist04Page03_img" % n, x=x, y=y)
        page.put("tuftActor%d" % n, pages.tap_actor(lib, cls, rrect(-50, -105, 100, 105, 30)),
                 "ACTherbe%02dHist04Page03_feuilleTas" % n, x=x, y=y)
    template.finish(page)
    lib.clip(page)
    return page.id


def touch_clip(lib, sid, path):
    """A plain clip that takes the page's own touches: an invisible area inside it."""
    c = Clip(sid)
    c.put("hit", pages.hit_area(lib, sid + "Hit", path))
    lib.clip(c)
    return sid
