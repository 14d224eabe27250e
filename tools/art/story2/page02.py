"""Page 2: the boat has run up on the beach. The child lifts Lumo and the
rabbit out, each onto a ring of shells on the sand, where they land."""

import math

from characters import OUT, fill
from content import Clip
import pages
from vec import Path, ellipse, line_shape, linear, polygon, rrect, shape
from . import scenery

BOAT = (290, 600)
BOAT_S = 1.05
LUMO = (215, 526)          # standing in the boat
RABBIT = (362, 526)
S = 1.0
LUMO_SPOT = (690, 700)     # the rings of shells where each one lands
RABBIT_SPOT = (900, 700)
SAND = (470, 800)


def sandcastle():
    """A little sandcastle standing on (0, 0): three towers and a shell on the door, in wet sand, darker than the
    dry beach it stands on."""
    sand, dark = "#D9A05B", "#9C6A34"
    out = [shape(ellipse(0, 0, 110, 18), fill="#000000", opacity=0.1)]
    for x, w, h in ((-62, 44, 80), (62, 44, 80), (0, 60, 112)):
        top = -h
        p = Path().move(x - w / 2, 0).line(x - w / 2, top)
        step = w / 5
        for i in range(5):
            y = top - 12 if i % 2 == 0 else top
            p.line(x - w / 2 + i * step, y).line(x - w / 2 + (i + 1) * step, y)
        p.line(x + w / 2, top).line(x + w / 2, 0).close()
        out.append(fill(p, linear(0, top, 0, 0, [(0, "#E6B26C"), (1, sand)]), 3.5))
    out.append(fill(rrect(-70, -54, 140, 54, 4), linear(0, -54, 0, 0, [(0, "#E6B26C"), (1, sand)]), 3.5))
    # windows in the towers
    out.append(shape(rrect(-68, -62, 12, 16, 5) + rrect(56, -62, 12, 16, 5) + rrect(-6, -96, 12, 18, 5), fill=dark))
    out.append(shape(Path().move(-14, 0).line(-14, -24).quad(0, -40, 14, -24).line(14, 0).close(), fill=dark))
    out.append(line_shape(Path().move(0, -112).line(0, -150), OUT, 3))
    out.append(fill(polygon([(0, -150), (30, -140), (0, -130)]), "#E0675A", 2.5))
    out += scenery.shell(0, -62, 0.8, "#FFB8A8")
    return out


def shell_ring(color):
    """Where one of them lands: a ring of shells round a patch tinted their colour, plain to see on the sand."""
    out = [shape(ellipse(0, 4, 90, 28), fill=color, opacity=0.3, stroke=color, width=5)]
    for i in range(10):
        a = math.radians(i * 36)
        out += scenery.shell(math.cos(a) * 86, math.sin(a) * 24 + 6, 0.95, color)
    return out


def build(lib, moods, template):
    lib.art("s2p2Beach", scenery.beach() + scenery.palm(1180, 560, 1.0, -1) + scenery.starfish(560, 620, 1.1, 20) +
            scenery.shell(780, 772, 1.2) + scenery.starfish(250, 760, 0.9))
    lib.art("s2p2LumoRing", shell_ring("#FFC928"))
    lib.art("s2p2RabbitRing", shell_ring("#FF8FA8"))
    lib.art("s2p2Heap", sandcastle())
    lib.art("s2BoatSmall", scenery.boat(BOAT_S))

    boat = Clip("s2p2BoatImg")
    boat.put("boat", "s2BoatSmall")
    lib.clip(boat)
    sand = Clip("s2p2SandImg")
    sand.put("heap", "s2p2Heap")
    lib.clip(sand)

    def drag_actor(cls, name, mood):
        c = pages.ActorClip(cls, base="DragAndDrop", cls=cls)
        c.put("pose", moods[name][mood], scale=S)
        c.put("hit", pages.hit_area(lib, "s2hit_drag_" + name, pages.body_hit(S, 100, 130)))
        return pages.once(lib, c)

    pages.mood_img(lib, moods, "s2p2LumoLanded", "lumo", S, ["Content"])
    pages.mood_img(lib, moods, "s2p2RabbitLanded", "lapin", S, ["Content"])

    page = Clip("hist02Page02", cls="hist02Page02")
    page.put("background", "s2p2Beach")
    page.put("lumoRing", "s2p2LumoRing", x=LUMO_SPOT[0], y=LUMO_SPOT[1])
    page.put("rabbitRing", "s2p2RabbitRing", x=RABBIT_SPOT[0], y=RABBIT_SPOT[1])
    page.put("sandImg", sand.id, "ACTsableHist02Page02_img", x=SAND[0], y=SAND[1] - 30)
    page.put("boatImg", boat.id, "ACTbateauHist02Page02_img", x=BOAT[0], y=BOAT[1])
    page.put("seaActor", pages.tap_actor(lib, "ACTmerHist02Page02", rrect(0, 400, 1280, 90, 0)),
             "ACTmerHist02Page02_mer")
    page.put("boatActor", pages.tap_actor(lib, "ACTbateauHist02Page02", rrect(-200, -70, 400, 90, 30)),
             "ACTbateauHist02Page02_bateau", x=BOAT[0], y=BOAT[1])
    page.put("sandActor", pages.tap_actor(lib, "ACTsableHist02Page02", rrect(-100, -130, 200, 140, 30)),
             "ACTsableHist02Page02_nuage", x=SAND[0], y=SAND[1] - 30)
    # the landing places: invisible, on the rings of shells
    zone = pages.box_area(lib, "s2p2LandingZone", ellipse(0, -20, 80, 40))
    for layer, name, at in (("lumoZone", "ACTdestinationFinalHist02Page02", LUMO_SPOT),
                            ("rabbitZone", "ACTdestinationFinalLapinHist02Page02", RABBIT_SPOT)):
        c = Clip("s2p2Zone_" + name)
        c.put("area", zone)
        lib.clip(c)
        page.put(layer, c.id, name, x=at[0], y=at[1])
    page.put("lumoLanded", "s2p2LumoLanded", "ACTlumo02Hist02Page02_img", x=LUMO_SPOT[0], y=LUMO_SPOT[1])
    page.put("lumoLandedActor", pages.tap_actor(lib, "ACTlumo02Hist02Page02", pages.body_hit(S)),
             "ACTlumo02Hist02Page02_lumoNormal", x=LUMO_SPOT[0], y=LUMO_SPOT[1])
    page.put("rabbitLanded", "s2p2RabbitLanded", "ACTlapin02Hist02Page02_img", x=RABBIT_SPOT[0], y=RABBIT_SPOT[1])
    page.put("rabbitLandedActor", pages.tap_actor(lib, "ACTlapin02Hist02Page02", pages.body_hit(S)),
             "ACTlapin02Hist02Page02_lapinContent", x=RABBIT_SPOT[0], y=RABBIT_SPOT[1])
    page.put("lumoDrag", drag_actor("ACTlumoHist02Page02", "lumo", "Etonne"), "ACTlumoHist02Page02_persoDrag",
             x=LUMO[0], y=LUMO[1])
    page.put("rabbitDrag", drag_actor("ACTlapinHist02Page02", "lapin", "Content"), "ACTlapinHist02Page02_persoDrag",
             x=RABBIT[0], y=RABBIT[1])
    template.finish(page)
    lib.clip(page)
    return page.id
