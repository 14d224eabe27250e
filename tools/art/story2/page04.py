"""Page 4: the beach where the map's X lies. Eight little mounds of sand to
dig; sand flies at every dig, and under the fifth is the treasure chest."""

from characters import fill
from content import Clip
import pages
import props
from vec import Path, circle, ellipse, linear, rrect, shape, star
from . import scenery

SPOTS = [(380, 585), (540, 565), (700, 585), (825, 612), (650, 728), (340, 725), (490, 748), (800, 738)]
LUMO = (215, 700)
RABBIT = (975, 690)
S = 1.05
PALM = (110, 560)
MAP = (1150, 612)


def sand_mound():
    """An untouched dig spot: a little mound with a sparkle, to invite a finger."""
    return [shape(ellipse(0, 4, 62, 18), fill="#000000", opacity=0.08),
            fill(Path().move(-58, 6).quad(-30, -30, 0, -30).quad(30, -30, 58, 6).close(), "#F6D58E", 3.5),
            shape(star(-12, -16, 4, 9, 3), fill="#FFFFFF", opacity=0.9),
            shape(star(18, -6, 4, 6, 2), fill="#FFFFFF", opacity=0.8)]


def sand_hole():
    return [fill(ellipse(0, 0, 60, 22), "#F6D58E", 3.5),
            shape(ellipse(0, 2, 44, 14), fill=linear(0, -12, 0, 16, [(0, "#7A5232"), (1, "#B88A57")])),
            fill(ellipse(-58, -4, 16, 9), "#F6D58E", 2.5), fill(ellipse(56, -2, 14, 8), "#F6D58E", 2.5)]


def sand_grain(r):
    return [shape(circle(0, 0, r), fill="#EFC46E", stroke="#C99A4A", width=1.5)]


def build(lib, moods, template):
    lib.art("s2p4Beach", scenery.beach() + scenery.starfish(300, 780, 0.9, 30) + scenery.shell(1250, 600, 1.1))
    lib.art("s2p4Mound", sand_mound())
    lib.art("s2p4Hole", sand_hole())
    lib.art("s2p4Palm", scenery.palm(0, 0, 1.05))
    lib.art("s2p4Map", props.treasure_map(0, -30, 1.2))
    lib.art("s2p4Chest", scenery.chest_closed(0.42))
    for r in (5, 7, 9):
        lib.art("s2Grain%d" % r, sand_grain(r))

    spot = Clip("s2p4Spot", frames=2, stops=[1, 2])
    spot.layer("sand").key(1, "s2p4Mound").key(2, "s2p4Hole")
    spot.put("hit", pages.hit_area(lib, "s2p4SpotHit", ellipse(0, -6, 72, 46)))
    lib.clip(spot)

    # the sand a dig throws up: frame 1 nothing; from frame 2 grains fly out and fall, then nothing again
    earth = Clip("AnimTerreTrou", cls="AnimTerreTrou", frames=22, stops=[1, 22])
    for i, (dx, top, r) in enumerate([(-70, -110, 9), (-40, -150, 7), (-10, -170, 9), (20, -140, 5), (50, -160, 7),
                                      (80, -100, 9), (-90, -60, 5), (100, -70, 7)]):
        lay = earth.layer("grain%d" % i)
        sym = "s2Grain%d" % r
        lay.key(2, sym, x=dx * 0.2, y=-10, tween=True)
        lay.key(10, sym, x=dx * 0.8, y=top, tween=True)
        lay.key(20, sym, x=dx, y=-4, alpha=0.4)
        lay.empty(21)
    lib.clip(earth)

    palm = Clip("s2p4PalmImg")
    palm.put("palm", "s2p4Palm")
    lib.clip(palm)
    chest = pages.ActorClip("Creuse05Hist02Page04", base="ClickableObjectsSimple", cls="Creuse05Hist02Page04")
    chest.put("chest", "s2p4Chest", y=8)
    chest.put("hit", pages.hit_area(lib, "s2p4ChestHit", rrect(-70, -110, 140, 120, 20)))
    lib.clip(chest)
    paper = pages.ActorClip("ACTcarteHist02Page04", base="ClickableObjectsSimple", cls="ACTcarteHist02Page04")
    paper.put("map", "s2p4Map")
    paper.put("hit", pages.hit_area(lib, "s2p4MapHit", rrect(-60, -75, 120, 90, 16)))
    lib.clip(paper)
    pages.mood_img(lib, moods, "s2p4LumoImg", "lumo", S, ["Normal", "Rire"])
    pages.mood_img(lib, moods, "s2p4RabbitImg", "lapin", S, ["Normal", "Etonne"])

    page = Clip("hist02Page04", cls="hist02Page04")
    page.put("background", "s2p4Beach")
    page.put("palmImg", palm.id, "ACTpalmierHist02Page04_img", x=PALM[0], y=PALM[1])
    page.put("palmActor", pages.tap_actor(lib, "ACTpalmierHist02Page04", rrect(-40, -330, 180, 330, 40)),
             "ACTpalmierHist02Page04_arbre", x=PALM[0], y=PALM[1])
    for n, (x, y) in enumerate(SPOTS, start=1):
        page.put("spot%d" % n, spot.id, "creuse%02d" % n, x=x, y=y)
    x5, y5 = SPOTS[4]
    page.put("treasure", chest.id, "Creuse05Hist02Page04_tresor", x=x5, y=y5)
    page.put("map", paper.id, "ACTcarteHist02Page04_papier", x=MAP[0], y=MAP[1])
    page.put("lumoImg", "s2p4LumoImg", "ACTlumoHist02Page04_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoActor", pages.tap_actor(lib, "ACTlumoHist02Page04", pages.body_hit(S)),
             "ACTlumoHist02Page04_lumoNormal", x=LUMO[0], y=LUMO[1])
    page.put("rabbitImg", "s2p4RabbitImg", "ACTlapinHist02Page04_img", x=RABBIT[0], y=RABBIT[1])
    page.put("rabbitActor", pages.tap_actor(lib, "ACTlapinHist02Page04", pages.body_hit(S)),
             "ACTlapinHist02Page04_lapinEtonne", x=RABBIT[0], y=RABBIT[1])
    template.finish(page)
    lib.clip(page)
    return page.id
