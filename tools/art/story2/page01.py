"""Page 1: out at sea, the island on the horizon. Three touches on the rabbit,
three strokes of the oar; after the last one the rabbit is worn out and Lumo
cheers, the island close."""

from characters import fill
from content import Clip
import pages
import props
from props import STAGE_H, STAGE_W
from vec import circle, ellipse, linear, rrect, shape
from . import scenery

SEA_TOP = 420          # the horizon on the open sea

BOAT = (600, 616)
BOAT_S = 1.3
LUMO = (470, 572)          # in the boat's bow, the hull hides his feet
LUMO_S = 1.0
RABBIT = (742, 520)        # the rowing clip's place: the oar's and the touch areas' origin
RABBIT_S = 0.95
SINK = 28                  # the rabbit sits this far below it, in the boat, the near side hiding his feet
OAR = (36, -28)            # his right paw, where he holds the oar, from the clip's origin
RIM = -17                  # the shipped oar lying on the gunwale, from the clip's origin
REST, BACK, PULL = 24, -34, 52   # the oar's turn at rest, reaching back and at the end of a pull
FRAMES = 123


def open_sea():
    """The open sea, the island small on the horizon."""
    out = [props.sky("#8FD3F7", "#E6F7FF")]
    out += props.sun(1130, 230, 40)
    out += [props.cloud(260, 230, 0.9), props.cloud(700, 200, 0.7)]
    out.append(fill(ellipse(1040, SEA_TOP + 4, 150, 24), "#F6D58E", 3.5))
    out += scenery.palm(1050, SEA_TOP, 0.45)
    out += scenery.palm(990, SEA_TOP + 6, 0.35, -1)
    out.append(shape(rrect(0, SEA_TOP, STAGE_W, STAGE_H - SEA_TOP, 0),
                     fill=linear(0, SEA_TOP, 0, STAGE_H, [(0, "#58BDF0"), (1, "#1F78B8")])))
    out.append(scenery.waves(SEA_TOP + 40, 6))
    return out


def boat_side(x0, x1, bottom, s=1.0):
    """A piece of the boat's near side, from x0 to x1 and down to y = bottom, drawn exactly over boat(s) so
    whoever sits behind it is in the boat while what they hold stays in front. x0 to x1 lie within the hull."""
    return [shape(rrect(x0, -70 * s, x1 - x0, bottom + 70 * s, 0), fill=scenery.hull_paint(s)),
            scenery.boat_plank(x0, x1, s, cap="butt"), scenery.boat_rim(s)]


def oar(length=170, grip=0.35):
    """An oar held at (0, 0), grip of its length from its handle's end, pointing down; the blade at its far
    end."""
    return [fill(rrect(-6, -length * grip, 12, length, 6), "#C98246", 3),
            fill(ellipse(0, length * (1.03 - grip), 16, 34), "#E0A060", 3)]


def splash(s=1.0):
    out = []
    for i, (dx, dy, r) in enumerate([(-26, -20, 9), (0, -38, 11), (24, -22, 8), (-12, -6, 6), (14, -8, 7)]):
        out.append(shape(circle(dx * s, dy * s, r * s), fill="#FFFFFF", stroke="#7CC8F2", width=2.5))
    return out


def build(lib, moods, template):
    lib.art("s2p1Sky", open_sea())
    lib.art("s2Boat", scenery.boat(BOAT_S))
    side = RABBIT[0] - BOAT[0]
    lib.art("s2p1BoatSide", boat_side(side - 70, side + 70, -42, BOAT_S))
    lib.art("s2Oar", oar(210, grip=0.14))
    lib.art("s2Splash", splash(1.2))
    lib.art("s2p1Waves", [scenery.waves(-40, 3, seed=1)] +
            [shape(rrect(-720, -30, 1440, 250, 0), fill="#2E8FCF", opacity=0.55)])

    boat = Clip("s2p1BoatImg")
    boat.put("boat", "s2Boat")
    lib.clip(boat)

    sea = Clip("s2p1SeaImg", frames=30, stops=[1, 30])
    sea.layer("waves").key(1, "s2p1Waves").key(2, "s2p1Waves", tween=True).key(
        15, "s2p1Waves", x=-60, y=-14, scaleY=1.08, tween=True).key(30, "s2p1Waves")
    lib.clip(sea)

    pages.mood_img(lib, moods, "s2p1LumoImg", "lumo", LUMO_S, ["Etonne", "Rire"])
    rowing(lib, moods)

    page = Clip("hist02Page01", cls="hist02Page01")
    page.put("background", "s2p1Sky")
    page.put("lumoImg", "s2p1LumoImg", "ACTlumoHist02Page01_img", x=LUMO[0], y=LUMO[1])
    page.put("boatImg", boat.id, "ACTbateauHist02Page01_img", x=BOAT[0], y=BOAT[1])
    page.put("seaImg", sea.id, "ACTmerHist02Page01_img", x=640, y=640)
    page.put("rabbitImg", "ACTlapinHist02Page01", "ACTlapinHist02Page01_img", x=RABBIT[0], y=RABBIT[1])
    page.put("seaActor", pages.tap_actor(lib, "ACTmerHist02Page01", rrect(-640, 40, 1280, 120, 0)),
             "ACTmerHist02Page01_mer", x=640, y=640)
    page.put("boatActor", pages.tap_actor(lib, "ACTbateauHist02Page01", rrect(-250, -100, 210, 120, 30)),
             "ACTbateauHist02Page01_bateau", x=BOAT[0], y=BOAT[1])
    page.put("lumoActor", pages.tap_actor(lib, "ACTlumoHist02Page01", pages.body_hit(LUMO_S, 96, 110)),
             "ACTlumoHist02Page01_lumoContent", x=LUMO[0], y=LUMO[1])
    # the three strokes' touch areas lie one over the other on the rabbit and his oar
    rabbit_hit = ellipse(20, -110, 110, 130)
    for layer, name in (("stroke1", "ACTlapinHist02Page01"), ("stroke2", "ACTlapin22Hist02Page01"),
                        ("stroke3", "ACTlapin3Hist02Page01")):
        zone = Clip("s2p1RowZone_" + name)
        zone.put("hit", pages.hit_area(lib, "s2p1RowZoneArt", rabbit_hit))
        lib.clip(zone)
        page.put(layer, zone.id, name, x=RABBIT[0], y=RABBIT[1])
    page.put("rabbitActor", pages.tap_actor(lib, "ACTlapin2Hist02Page01", rabbit_hit),
             "ACTlapinHist02Page01_lapinMecontent", x=RABBIT[0], y=RABBIT[1])
    template.finish(page)
    lib.clip(page)
    return page.id


def rowing(lib, moods):
    """The rowing clip: frame 1 at rest; "lapinRame" one stroke (back to rest on 41); "lapinRame3" the last,
    longer stroke, "endRame" as it ends; 123 the rabbit worn out, the oar shipped."""
    labels = {"lapinRame": 2, "lapinRame3": 42, "endRame": 108}
    c = Clip("ACTlapinHist02Page01", frames=FRAMES, cls="ACTlapinHist02Page01", stops=[1, FRAMES], labels=labels)
    body = c.layer("rabbit")
    for f, mood in ((1, "Normal"), (2, "Content"), (41, "Normal"), (42, "Content"), (100, "Mecontent")):
        body.key(f, moods["lapin"][mood], y=SINK, scale=RABBIT_S)   # 100: tired and grumpy
    # the boat's near side in front of him, behind his oar
    c.put("boatSide", "s2p1BoatSide", x=BOAT[0] - RABBIT[0], y=BOAT[1] - RABBIT[1])
    oar_clip = c.layer("oar")
    ox, oy = OAR
    for f, turn, tween in [(1, REST, False), (2, REST, True), (10, BACK, True), (24, PULL, True), (40, REST, False),
                           (41, REST, False), (42, REST, True), (56, BACK, True), (70, BACK, True), (88, PULL, True),
                           (104, PULL + 10, True), (116, 88, False)]:
        # the last pull ends with the oar shipped, lying along the gunwale
        oar_clip.key(f, "s2Oar", x=ox, y=RIM if f == 116 else oy, rotation=turn, tween=tween)
    # the blade's splash as it bites the water: with the first cue's sound and with the last stroke's
    water = BOAT[1] - RABBIT[1] + 10
    for name, start, dx in (("splash1", 6, 70), ("splash2", 84, -70)):
        lay = c.layer(name)
        lay.key(start, "s2Splash", x=ox + dx, y=water, scale=0.5, tween=True)
        lay.key(start + 10, "s2Splash", x=ox + dx * 1.2, y=water - 20, scale=1.2, alpha=0).empty(start + 11)
    lib.clip(c)
