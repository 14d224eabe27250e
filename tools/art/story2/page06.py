"""Page 6, the last: the open chest brims with sweets. The child hands six of
them out, three to Lumo and three to the rabbit; then both munch happily."""

from content import Clip
import pages
from vec import circle, rrect
from . import scenery

# the chest as it opened on page 5, the same size in the same place
CHEST = (640, 600)
LUMO = (230, 690)
RABBIT = (960, 690)
S = 1.1
# where the sweets rest in the chest, and their places in the page's stacking order (kept by the page's code)
HOMES = [(654, 339), (654, 321), (675, 297), (561, 350), (634, 305), (583, 335)]
REST_INDEX = [36, 41, 39, 40, 37, 38]
# where each sweet is drawn at rest: two rows of three over the open lid, apart enough to count, the rows
# already saying "three and three"; each sweet clip draws its sweet this far from its home
SHOWN = [(540, 300), (640, 300), (740, 300), (540, 392), (640, 392), (740, 392)]
SWEET_S = 1.0
# the sweets lying at each one's feet once given: any three of the six spots show, close enough to read as
# one little heap whichever three they are
AT_FEET = [(70, 8), (120, 2), (170, 8), (90, 42), (140, 36), (190, 42)]
BEFORE_LUMO = [(LUMO[0] + dx, LUMO[1] + dy) for dx, dy in AT_FEET]
BEFORE_RABBIT = [(RABBIT[0] - dx, RABBIT[1] + dy) for dx, dy in AT_FEET]
# the sweet each one munches once shared, and the two still at its feet
LUMO_SWEETS = (1, (2, 3))
RABBIT_SWEETS = (4, (5, 6))
DECORATION = [("starfish", 60, 570), ("shell", 470, 650), ("starfish", 820, 620), ("shell", 560, 760),
              ("starfish", 700, 775), ("shell", 1210, 560), ("starfish", 1100, 600), ("shell", 420, 540),
              ("starfish", 860, 545), ("shell", 1060, 520), ("starfish", 330, 520)]


def build(lib, moods, template):
    lib.art("s2p6Beach", scenery.beach() + scenery.palm(70, 520, 0.8))
    lib.art("s2p6Chest", scenery.chest_open(1.0))
    lib.art("s2p6Shell", scenery.shell(0, 0, 1.1))
    lib.art("s2p6Starfish", scenery.starfish(0, 0, 0.9, 12))
    for n, colour in enumerate(scenery.SWEET_COLOURS, start=1):
        lib.art("s2Sweet%d" % n, scenery.sweet(colour, SWEET_S, outline=True))
        lib.art("s2SweetSmall%d" % n, scenery.sweet(colour, 0.7, rot=(n * 37) % 60 - 30))

    chest = Clip("s2p6ChestImg")
    chest.put("chest", "s2p6Chest")
    lib.clip(chest)
    # once shared, each has three: one in the mouth (the munch) and two at the feet
    for sid, name, (_, left), side in (("s2p6LumoImg", "lumo", LUMO_SWEETS, 1),
                                       ("s2p6RabbitImg", "lapin", RABBIT_SWEETS, -1)):
        pair = lib.art(sid + "Pair", scenery.sweet(scenery.SWEET_COLOURS[left[0] - 1], 0.7, -22, 0, rot=-14)
                       + scenery.sweet(scenery.SWEET_COLOURS[left[1] - 1], 0.7, 30, 4, rot=18))
        pages.mood_img(lib, moods, sid, name, S, ["Mecontent", "Rire"],
                       extras={"sweets": [(2, pair, {"x": side * 110, "y": 14, "scaleX": side})]})
    mx, my = pages.mouth("lumo", "Rire", S)
    # both munch: one sweet at Lumo's mouth, one at the rabbit's, half a bite apart
    munch = Clip("s2p6Munch", frames=36, stops=[])
    rx, ry = pages.mouth("lapin", "Rire", S)
    for name, sweet, (ox, oy), side, delay in (("lumo", "s2SweetSmall%d" % LUMO_SWEETS[0], (mx, my), 1, 0),
                                                ("rabbit", "s2SweetSmall%d" % RABBIT_SWEETS[0],
                                                 (RABBIT[0] - LUMO[0] + rx, ry), -1, 6)):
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
        dx, dy = SHOWN[n - 1][0] - HOMES[n - 1][0], SHOWN[n - 1][1] - HOMES[n - 1][1]
        sweet = Clip("s2p6Sweet%d" % n)
        sweet.put("sweet", "s2Sweet%d" % n, x=dx, y=dy)
        sweet.put("hit", pages.hit_area(lib, "s2p6SweetHit%d" % n, circle(dx, dy, 44)))
        lib.clip(sweet)
        page.put("sweet%d" % n, sweet.id, "bonbon%02d" % n, x=HOMES[n - 1][0], y=HOMES[n - 1][1])
    template.finish(page)
    lib.clip(page)
    return page.id
