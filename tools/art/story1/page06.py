"""Page 6: a loud rumble: Lumo's tummy is hungry. Each tap on it makes it
growl; the pig has an idea: the fridge!"""

import characters as kit
from characters import fill
from content import Clip
import pages
from pages import GROUND
from vec import Path, circle, ellipse, line_shape, radial, rrect, shape

LUMO = (500, GROUND)
LUMO_S = 1.25                 # his size on the pages before and after
PIG = (880, GROUND)
PIG_S = 1.15
FRIDGE = (pages.FRIDGE_X, GROUND)


def rumble_lines():
    out = []
    for i, (x, y) in enumerate([(0, 0), (16, 30), (-4, 58)]):
        p = Path().move(x, y)
        for k in range(3):
            p.quad(x + 8 + k * 16, y - 10 if k % 2 == 0 else y + 10, x + 16 + k * 16, y)
        out.append(line_shape(p, "#E0675A", 5))
    return out


def idea_bulb():
    """A glowing light bulb: a bright idea, its foot on (0, 0)."""
    out = [shape(circle(0, -44, 46), fill=radial(0, -44, 46, [(0, "#FFF6B0", 0.9), (1, "#FFF6B0", 0)]))]
    out.append(fill(circle(0, -46, 24), radial(-6, -54, 30, [(0, "#FFFFFF"), (1, "#FFE066")]), 4))
    out.append(fill(rrect(-11, -24, 22, 20, 5), "#B8C2CC", 3.5))
    out.append(line_shape(Path().move(-9, -50).quad(0, -40, 9, -50), "#F2A93B", 3))
    rays = Path()
    for x0, y0, x1, y1 in [(-40, -70, -52, -82), (0, -82, 0, -98), (40, -70, 52, -82), (-44, -40, -60, -40),
                           (44, -40, 60, -40)]:
        rays.move(x0, y0).line(x1, y1)
    out.append(line_shape(rays, "#F2A93B", 5))
    return out


def build(lib, moods, template):
    lib.art("s1Rumble", rumble_lines())

    # the tummy: a touch area over Lumo's belly with growl lines that beckon
    belly_x, belly_y = 0, -0.86 * 52 * LUMO_S
    tummy = Clip("s1p6Tummy", frames=30, stops=[])
    tummy.put("hit", pages.hit_area(lib, "s1hit_tummy", ellipse(0, 0, 64, 62)))
    lines = tummy.layer("lines")
    lines.key(1, "s1Rumble", x=76, y=-30, scale=0.6, alpha=0, tween=True)
    lines.key(10, "s1Rumble", x=84, y=-30, scale=0.9, alpha=0.9, tween=True)
    lines.key(20, "s1Rumble", x=92, y=-30, scale=1, alpha=0)
    lib.clip(tummy)

    # both hands rubbing his rumbling tummy
    tummy_pose = kit.pose(lib, "lumo", "Etonne", arms=(-16, 16), rub=True)
    lumo = Clip("s1p6LumoImg", frames=32, stops=[1, 32])
    lay = lumo.layer("pose")
    lay.key(1, tummy_pose, scale=LUMO_S)
    growl = [(2, 1.08, 0.92, -4), (6, 0.94, 1.06, 4), (10, 1.06, 0.95, -3), (14, 0.96, 1.04, 3), (18, 1.04, 0.97, -2),
             (22, 0.98, 1.02, 1)]
    for f, sx, sy, r in growl:
        lay.key(f, tummy_pose, scaleX=LUMO_S * sx, scaleY=LUMO_S * sy, rotation=r, tween=True)
    lay.key(26, tummy_pose, scale=LUMO_S, rotation=0)
    grr = lumo.layer("growl")
    grr.key(2, "s1Rumble", x=belly_x + 90, y=belly_y - 20, scale=0.8, tween=True)
    grr.key(14, "s1Rumble", x=belly_x + 110, y=belly_y - 30, scale=1.3, tween=True)
    grr.key(24, "s1Rumble", x=belly_x + 120, y=belly_y - 36, scale=1.2, alpha=0)
    grr.empty(25)
    grr2 = lumo.layer("growl2")
    grr2.key(4, "s1Rumble", x=belly_x - 150, y=belly_y - 10, scaleX=-0.8, scaleY=0.8, tween=True)
    grr2.key(16, "s1Rumble", x=belly_x - 170, y=belly_y - 20, scaleX=-1.2, scaleY=1.2, alpha=0)
    grr2.empty(17)
    lib.clip(lumo)

    lib.art("s1p6Idea", idea_bulb())
    # frame 2: the pig has an idea
    pages.mood_img(lib, moods, "s1p6PigImg", "cochon", PIG_S, ["Etonne", "Content"],
                   extras={"idea": [(2, "s1p6Idea", {"x": 70, "y": -pages.HEIGHT * PIG_S - 10})]})

    page = Clip("page06", cls="page06")
    page.put("background", "s1Kitchen")
    page.put("fridgeImg", "s1FridgeImg", "ACTfrigoHist01Page06_img", x=FRIDGE[0], y=FRIDGE[1])
    page.put("fridgeActor", pages.tap_actor(lib, "ACTfrigoHist01Page06", rrect(-100, -320, 200, 320, 30)),
             "ACTfrigoHist01Page06_panier", x=FRIDGE[0], y=FRIDGE[1])
    page.put("pigImg", "s1p6PigImg", "ACTcochonHist01Page06_img", x=PIG[0], y=PIG[1])
    page.put("pigSurprised", pages.tap_actor(lib, "ACTcochonHist01Page06", pages.body_hit(PIG_S, 100, 122)),
             "ACTcochonHist01Page06_cochonEtonne", x=PIG[0], y=PIG[1])
    page.put("pigGlad", pages.tap_actor(lib, "ACTcochon2Hist01Page06", pages.body_hit(PIG_S, 100, 122)),
             "ACTcochonHist01Page06_cochonContent", x=PIG[0], y=PIG[1], visible=False)
    page.put("lumoImg", lumo.id, "ACTlumoHist01Page06_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoActor", pages.tap_actor(lib, "ACTlumoHist01Page06", pages.body_hit(LUMO_S)),
             "ACTlumoHist01Page06_lumoMecontent", x=LUMO[0], y=LUMO[1])
    page.put("tummy", tummy.id, "ACTlumoVentreHist01Page06", x=LUMO[0] + belly_x, y=LUMO[1] + belly_y)
    template.finish(page)
    lib.clip(page)
    return page.id
