"""Page 6, the end of the book: in her room the princess wants to thank her
brave knight. A touch on her brings a big kiss and a burst of hearts; Lumo
pulls a face, all red. Every later touch on her sends hearts again."""

import characters as kit
from content import Clip
from vec import rrect
import pages
from pages import GROUND
from . import knight, scenery

LUMO = (470, GROUND + 24)
S = 1.2
PRINCESS = (760, GROUND + 24)
PRINCESS_S = 1.2
BED = (1010, 620)
WINDOW = (230, 330)
HEARTS = ((LUMO[0] + PRINCESS[0]) / 2, 380)


def build(lib, moods, template):
    lib.art("s5p6Background", scenery.princess_room())
    lib.art("s5p6Bed", scenery.canopy_bed())
    lib.art("s5p6Window", scenery.stained_glass())

    bed = Clip("s5p6BedImg")
    bed.put("bed", "s5p6Bed")
    lib.clip(bed)
    window = Clip("s5p6WindowImg")
    window.put("window", "s5p6Window")
    lib.clip(window)

    crown_y = -pages.HEIGHT * PRINCESS_S + 18
    pig_cheeks = pages.face_point("cochon", "Rire", PRINCESS_S, 0, kit.PARTS["cochon"]()[0].cheek_y)
    lumo_cheeks = pages.face_point("lumo", "Mecontent", S, 0, kit.PARTS["lumo"]()[0].cheek_y)
    # frame 1 she waits, smiling; frame 2 she has kissed him and laughs, pink cheeks
    princess = pages.mood_img(lib, moods, "s5p6PrincessImg", "cochon", PRINCESS_S, ["Content", "Rire"], extras={
        "crown": [(1, "s5Crown", {"y": crown_y, "scale": 1.1})],
        "blush": [(2, "s5Blush", {"x": pig_cheeks[0], "y": pig_cheeks[1], "scale": PRINCESS_S})]})
    # frame 2: the kiss has made him pull a face, all red
    lib.art("s5p6Flush", scenery.flush())
    lumo = knight.knight_img(lib, moods, "s5p6LumoImg", S, ["Content", "Mecontent"],
                             more={"blush": [(2, "s5p6Flush", {"x": lumo_cheeks[0], "y": lumo_cheeks[1],
                                                             "scale": S})]})

    page = Clip("hist05Page06", cls="hist05Page06")
    page.put("background", "s5p6Background")
    page.put("windowImg", window.id, "ACTvitrailHist05page06_img", x=WINDOW[0], y=WINDOW[1])
    page.put("bedImg", bed.id, "ACTlitHist05page06_img", x=BED[0], y=BED[1])
    page.put("lumoImg", lumo, "ACTlumoHist05Page06_img", x=LUMO[0], y=LUMO[1])
    page.put("princessImg", princess, "ACTprincesseHist05Page06_img", x=PRINCESS[0], y=PRINCESS[1])
    page.put("hearts", hearts_clip(lib), "animCoeur", x=HEARTS[0], y=HEARTS[1])
    page.put("windowActor", pages.tap_actor(lib, "ACTvitrailHist05Page06", rrect(-95, -150, 190, 290, 40)),
             "ACTvitrailHist05page06_accrocher", x=WINDOW[0], y=WINDOW[1])
    # the bed answers on its canopy and pillows, clear of the arrow by the Next button
    page.put("bedActor", pages.tap_actor(lib, "ACTlitHist05Page06", rrect(-170, -390, 340, 300, 40)),
             "ACTlitHist05page06_lit", x=BED[0], y=BED[1])
    lumo_actor = pages.tap_actor(lib, "ACTlumoHist05Page06", pages.body_hit(S, 100, 130))
    page.put("lumoGlad", lumo_actor, "ACTlumoHist05Page06_lumoContent", x=LUMO[0], y=LUMO[1])
    page.put("lumoCross", lumo_actor, "ACTlumoHist05Page06_lumoMecontent", x=LUMO[0], y=LUMO[1], visible=False)
    princess_hit = pages.body_hit(PRINCESS_S, 104, 130)
    page.put("princessWaiting", pages.touch_area(lib, "s5p6PrincessArea", princess_hit), "ACTprincesse2Hist05Page06",
             x=PRINCESS[0], y=PRINCESS[1])
    page.put("princessKissed", pages.tap_actor(lib, "ACTprincesseHist05Page06", princess_hit),
             "ACTprincesseHist05Page06_bisou", x=PRINCESS[0], y=PRINCESS[1], visible=False)
    template.finish(page)
    lib.clip(page)
    return page.id


def hearts_clip(lib):
    """Frame 1 nothing; from frame 2 a burst of hearts rises between them and fades, gone on frame 60."""
    c = Clip("s5p6Hearts", frames=60, stops=[1, 60])
    for i, (dx, dy, s, f0) in enumerate([(0, 0, 1.6, 2), (-90, 30, 1.1, 4), (90, 20, 1.2, 5), (-40, -40, 0.9, 7),
                                         (50, -50, 1.0, 8), (-130, -20, 0.8, 10), (130, -30, 0.8, 11)]):
        lay = c.layer("heart%d" % i)
        lay.key(f0, "s5Heart", x=dx * 0.3, y=40, scale=0.2, tween=True)
        lay.key(f0 + 10, "s5Heart", x=dx, y=dy, scale=s, rotation=(i % 3 - 1) * 12, tween=True)
        lay.key(f0 + 36, "s5Heart", x=dx * 1.1, y=dy - 70, scale=s * 0.9, rotation=-(i % 3 - 1) * 12, tween=True)
        lay.key(min(59, f0 + 46), "s5Heart", x=dx * 1.2, y=dy - 110, scale=s * 0.8, alpha=0)
        lay.empty(min(60, f0 + 47))
    lib.clip(c)
    return c.id
