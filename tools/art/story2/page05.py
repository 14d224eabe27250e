"""Page 5: the chest is locked with a big padlock. Four keys lie on the sand;
the child tries them in the lock, and the yellow one, the third, opens it."""

from characters import OUT, W, fill
from content import Clip
import pages
from vec import circle, rrect, shape, star
from . import scenery

KEY_COLOURS = ["#B0B7C3", "#7CC8F2", "#F2C94C", "#E0675A"]

CHEST = (640, 600)
KEYHOLE = (640, 464)
KEYS = [(300, 740), (510, 752), (720, 740), (895, 752)]
LUMO = (220, 690)
RABBIT = (960, 690)
S = 1.05


def key(n, s=1.0):
    """Key n (1 to 4) lying flat, its bow at the left; each has its own bow and bit."""
    color = KEY_COLOURS[n - 1]
    bow = [circle(-52 * s, 0, 26 * s), star(-52 * s, 0, 6, 30 * s, 20 * s, round_=0.6),
           rrect(-78 * s, -24 * s, 50 * s, 48 * s, 12 * s), star(-52 * s, 0, 4, 34 * s, 18 * s, round_=0.5)][n - 1]
    bits = [[(30, 8, 16), (48, 8, 10)], [(36, 8, 22)], [(28, 8, 14), (44, 8, 20), (58, 6, 12)], [(40, 12, 26)]][n - 1]
    out = [fill(bow, color, W), shape(circle(-52 * s, 0, 10 * s), fill="#FFF8E8", stroke=OUT, width=3),
           fill(rrect(-30 * s, -8 * s, 100 * s, 16 * s, 6 * s), color, W)]
    for x, w, h in bits:
        out.append(fill(rrect(x * s, 4 * s, w * s, h * s, 2 * s), color, 3))
    return out


def build(lib, moods, template):
    lib.art("s2p5Beach", scenery.beach() + scenery.palm(70, 520, 0.8) + scenery.starfish(1180, 610, 0.9, 15))
    lib.art("s2ChestClosed", scenery.chest_closed(1.0))
    lib.art("s2ChestOpen", scenery.chest_open(1.0))

    chest = Clip("s2p5ChestImg", frames=2, stops=[1, 2])
    chest.layer("chest").key(1, "s2ChestClosed").key(2, "s2ChestOpen")
    lib.clip(chest)
    hole = Clip("s2p5Keyhole")
    hole.put("area", pages.box_area(lib, "s2p5KeyholeArea", rrect(-34, -40, 68, 80, 14)))
    lib.clip(hole)
    pages.mood_img(lib, moods, "s2p5LumoImg", "lumo", S, ["Mecontent", "Content"])
    pages.mood_img(lib, moods, "s2p5RabbitImg", "lapin", S, ["Normal", "Content"])

    page = Clip("hist02Page05", cls="hist02Page05")
    page.put("background", "s2p5Beach")
    page.put("chestImg", chest.id, "ACTcoffreHist02Page05_img", x=CHEST[0], y=CHEST[1])
    page.put("chestActor", pages.tap_actor(lib, "ACTcoffreHist02Page05", rrect(-150, -270, 300, 270, 30)),
             "ACTcoffreHist02Page05_tresor", x=CHEST[0], y=CHEST[1])
    page.put("keyhole", hole.id, "ACTtrouClef", x=KEYHOLE[0], y=KEYHOLE[1])
    page.put("lumoImg", "s2p5LumoImg", "ACTlumoHist02Page05_img", x=LUMO[0], y=LUMO[1])
    lumo_hit = pages.body_hit(S)
    page.put("lumoSad", pages.tap_actor(lib, "ACTlumoHist02Page05", lumo_hit), "ACTlumoHist02Page05_lumoMecontent",
             x=LUMO[0], y=LUMO[1])
    page.put("lumoGlad", pages.tap_actor(lib, "ACTlumo02Hist02Page05", lumo_hit), "ACTlumoHist02Page05_lumoContent",
             x=LUMO[0], y=LUMO[1])
    page.put("rabbitImg", "s2p5RabbitImg", "ACTlapinHist02Page05_img", x=RABBIT[0], y=RABBIT[1])
    page.put("rabbitCalm", pages.tap_actor(lib, "ACTlapinHist02Page05", lumo_hit),
             "ACTlapinHist02Page05_lapinNormal", x=RABBIT[0], y=RABBIT[1])
    page.put("rabbitGlad", pages.tap_actor(lib, "ACTlapin02Hist02Page05", lumo_hit),
             "ACTlapinHist02Page05_lapinContent", x=RABBIT[0], y=RABBIT[1])
    for n, (x, y) in enumerate(KEYS, start=1):
        cls = "ACTclef%02dA" % n
        actor = pages.ActorClip(cls, base="DragAndDropClef", cls=cls)
        actor.put("key", lib.art("s2Key%d" % n, key(n)))
        actor.put("hit", pages.hit_area(lib, "s2p5KeyHit", rrect(-85, -45, 165, 90, 24)))
        lib.clip(actor)
        page.put("key%d" % n, cls, "ACTclef%02d" % n, x=x, y=y, rotation=(-8, 6, -4, 9)[n - 1])
    template.finish(page)
    lib.clip(page)
    return page.id
