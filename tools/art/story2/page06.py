"""Page 6, the last: the open chest brims with sweets. The child hands six of
them out, three to Lumo and three to the rabbit; then both munch happily."""

from content import Clip
import pages
from vec import circle, rrect
from . import scenery

CHEST = (618, 520)
CHEST_S = 0.85
LUMO = (230, 690)
RABBIT = (960, 690)
S = 1.1
# where the sweets rest in the chest, and their places in the page's stacking order (kept by the page's code)
HOMES = [(654, 339), (654, 321), (675, 297), (561, 350), (634, 305), (583, 335)]
REST_INDEX = [36, 41, 39, 40, 37, 38]
# the sweets lying before each one once given
BEFORE_LUMO = [(318, 742), (372, 752), (426, 740), (344, 778), (398, 784), (452, 774)]
BEFORE_RABBIT = [(800, 742), (854, 752), (908, 740), (826, 778), (880, 784), (934, 774)]
DECORATION = [("shell", 330, 775), ("starfish", 560, 760), ("shell", 720, 745), ("starfish", 1060, 775),
              ("shell", 1150, 790), ("starfish", 60, 640), ("shell", 500, 600), ("starfish", 760, 610),
              ("shell", 1240, 640), ("starfish", 1180, 560), ("shell", 40, 560)]


def build(lib, moods, template):
    lib.art("s2p6Beach", scenery.beach() + scenery.palm(1230, 500, 0.7, -1))
    lib.art("s2p6Chest", scenery.chest_open(CHEST_S))
    lib.art("s2p6Shell", scenery.shell(0, 0, 1.1))
    lib.art("s2p6Starfish", scenery.starfish(0, 0, 0.9, 12))
    for n, colour in enumerate(scenery.SWEET_COLOURS, start=1):
        lib.art("s2Sweet%d" % n, scenery.sweet(colour, 1.15, outline=True))
        lib.art("s2SweetSmall%d" % n, scenery.sweet(colour, 0.7, rot=(n * 37) % 60 - 30))

    chest = Clip("s2p6ChestImg")
    chest.put("chest", "s2p6Chest")
    lib.clip(chest)
    pages.mood_img(lib, moods, "s2p6LumoImg", "lumo", S, ["Mecontent", "Rire"])
    pages.mood_img(lib, moods, "s2p6RabbitImg", "lapin", S, ["Mecontent", "Rire"])
    mx, my = pages.mouth("lumo", "Rire", S)
    # both munch: one sweet at Lumo's mouth, one at the rabbit's, half a bite apart
    munch = Clip("s2p6Munch", frames=36, stops=[])
    rx, ry = pages.mouth("lapin", "Rire", S)
    for name, sweet, (ox, oy), side, delay in (("lumo", "s2SweetSmall1", (mx, my), 1, 0),
                                                ("rabbit", "s2SweetSmall4", (RABBIT[0] - LUMO[0] + rx, ry), -1, 6)):
        lay = munch.layer(name)
        lay.key(1 + delay, sweet, x=ox + 34 * side, y=oy + 20, rotation=-20 * side, tween=True)
        lay.key(12 + delay, sweet, x=ox + 14 * side, y=oy + 4, rotation=-10 * side, scale=0.8, tween=True)
        lay.key(18 + delay, sweet, x=ox + 10 * side, y=oy + 2, scale=0.55, alpha=0.6, tween=True)
        lay.key(24 + delay, sweet, x=ox + 34 * side, y=oy + 20, rotation=-20 * side, scale=0.2, alpha=0,
                tween=delay == 0)
        if delay == 0:
            lay.key(36, sweet, x=ox + 34 * side, y=oy + 20, rotation=-20 * side)
    lib.clip(munch)

    page = Clip("hist02Page06", cls="hist02Page06")
    page.put("background", "s2p6Beach")
    for i, (kind, x, y) in enumerate(DECORATION):
        page.put("deco%d" % i, "s2p6Shell" if kind == "shell" else "s2p6Starfish", x=x, y=y)
    page.put("chestImg", chest.id, "ACTcoffreHist02Page06_img", x=CHEST[0], y=CHEST[1])
    page.put("chestActor", pages.tap_actor(lib, "ACTcoffreHist02Page06", rrect(-125, -125, 250, 125, 20)),
             "ACTcoffreHist02Page06_boiteTombe", x=CHEST[0], y=CHEST[1])
    page.put("lumoImg", "s2p6LumoImg", "ACTlumoHist02Page06_img", x=LUMO[0], y=LUMO[1])
    hit = pages.body_hit(S)
    page.put("lumoSad", pages.tap_actor(lib, "ACTlumoHist02Page06", hit), "ACTlumoHist02Page06_lumoMecontent",
             x=LUMO[0], y=LUMO[1])
    page.put("lumoGlad", pages.tap_actor(lib, "ACTlumo2Hist02Page06", hit), "ACTlumoHist02Page06_lumoContent",
             x=LUMO[0], y=LUMO[1])
    page.put("rabbitImg", "s2p6RabbitImg", "ACTlapinHist02Page06_img", x=RABBIT[0], y=RABBIT[1])
    page.put("rabbitSad", pages.tap_actor(lib, "ACTlapinHist02Page06", hit), "ACTlapinHist02Page06_lapinMecontent",
             x=RABBIT[0], y=RABBIT[1])
    page.put("rabbitGlad", pages.tap_actor(lib, "ACTlapin2Hist02Page06", hit), "ACTlapinHist02Page06_lapinContent",
             x=RABBIT[0], y=RABBIT[1])
    # each character's zone: a sweet brought over them is theirs
    for layer, name, (x, y) in (("lumoZone", "ACTzoneLumoHist02Page06", LUMO),
                                ("rabbitZone", "ACTzoneLapinHist02Page06", RABBIT)):
        zone = Clip("s2p6Zone_" + name)
        zone.put("area", pages.box_area(lib, "s2p6ZoneArea", rrect(-95, -250, 190, 250, 40)))
        lib.clip(zone)
        page.put(layer, zone.id, name, x=x, y=y)
    for who, spots in (("Lumo", BEFORE_LUMO), ("Lapin", BEFORE_RABBIT)):
        for n, (x, y) in enumerate(spots, start=1):
            cls = "bonbon%02dSol" % n
            lying = pages.ActorClip(cls, base="ClickableObjectsSimple", cls=cls)
            lying.put("sweet", "s2SweetSmall%d" % n)
            lying.put("hit", pages.hit_area(lib, "s2p6LyingHit", circle(0, 0, 30)))
            pages.once(lib, lying)
            page.put("pos%s%d" % (who, n), cls, "pos%sBonbon%02d_bonbon" % (who, n), x=x, y=y)
    page.put("munchImg", munch.id, "ACTbonbonMangerHist02Page06_img", x=LUMO[0], y=LUMO[1])
    page.put("munchActor", pages.tap_actor(lib, "ACTbonbonMangerHist02Page06", circle(mx + 30, my + 16, 46)),
             "ACTbonbonMangerHist02Page06_bonbon", x=LUMO[0], y=LUMO[1])
    # the sweets to hand out, in the chest: their layers stand in the page's resting order
    first = len(page.layers)
    if first != min(REST_INDEX):
        raise SystemExit("hist02Page06: the sweets must rest from stacking position %d, not %d"
                         % (min(REST_INDEX), first))
    for index in sorted(REST_INDEX):
        n = REST_INDEX.index(index) + 1
        sweet = Clip("s2p6Sweet%d" % n)
        sweet.put("sweet", "s2Sweet%d" % n)
        sweet.put("hit", pages.hit_area(lib, "s2p6SweetHit", circle(0, 0, 48)))
        lib.clip(sweet)
        page.put("sweet%d" % n, sweet.id, "bonbon%02d" % n, x=HOMES[n - 1][0], y=HOMES[n - 1][1])
    template.finish(page)
    lib.clip(page)
    return page.id
