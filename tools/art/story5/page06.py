"""Page 6, the end of the book: in her room the princess wants to thank her
brave knight. A touch on her brings a big kiss and a burst of hearts; Lumo
goes all red, shy and flustered. Every later touch on her sends hearts again."""

import characters as kit
from characters import OUT, W, fill
from content import Clip
import pages
from pages import GROUND
from vec import Path, ellipse, heart, linear, rrect, shape
from . import knight, scenery

LUMO = (470, GROUND + 24)
S = 1.2
PRINCESS = (740, GROUND + 24)
PRINCESS_S = 1.2
BED = (1010, 620)
WINDOW = (230, 330)
HEARTS = ((LUMO[0] + PRINCESS[0]) / 2, 450)     # between their faces, rising clear of her crown
STAR = ((LUMO[0] + PRINCESS[0]) / 2, 190)      # high enough that no star of the burst lands on a face


def princess_room():
    out = scenery.stone_wall(top="#FFD9E2", bottom="#F7BFCD", floor_y=600, floor="#E8B58C", floor_dark="#C98E62")
    out.append(shape(ellipse(640, 700, 380, 50), fill="#FFF6EA", opacity=0.9))
    out.append(shape(ellipse(640, 700, 330, 36), fill="none", stroke="#FF8FA3", width=5))
    return out


def stained_glass(w=170, h=240):
    """A tall arched window of coloured panes, its middle at (0, 0)."""
    outline = Path().move(-w / 2, h / 2).line(-w / 2, -h / 2 + w / 2).curve(-w / 2, -h / 2 - w * 0.15, w / 2,
                                                                           -h / 2 - w * 0.15, w / 2,
                                                                           -h / 2 + w / 2).line(w / 2, h / 2).close()
    out = [fill(outline.scale(1.1), "#B5A898", W), fill(outline, "#7CC8F2", W)]
    panes = [(-w / 4, -h / 6, "#FF8FA3"), (w / 4, -h / 6, "#FFD166"), (-w / 4, h / 5, "#9B8CFF"),
             (w / 4, h / 5, "#6CC870")]
    for x, y, c in panes:
        out.append(shape(rrect(x - w / 4 + 6, y - h / 6 + 6, w / 2 - 12, h / 3 - 6, 6), fill=c, opacity=0.9))
    out.append(shape(heart(0, -h / 2 + 30, 22), fill="#E0475A", stroke=OUT, width=3))
    out.append(shape(Path().move(0, -h / 2 + 60).line(0, h / 2).move(-w / 2, 0).line(w / 2, 0), fill="none",
                     stroke=OUT, width=4))
    return out


def canopy_bed():
    """A princess's bed standing on (0, 0), 320 wide."""
    out = [shape(ellipse(0, 4, 180, 16), fill="#000000", opacity=0.14)]
    for x in (-150, 150):
        out.append(fill(rrect(x - 10, -330, 20, 330, 6), scenery.WOOD_LIGHT, 3.5))
    out.append(fill(Path().move(-176, -330).quad(0, -390, 176, -330).line(160, -300).quad(0, -340, -160, -300).close(),
                    "#FF8FA3", W))
    curtain = Path().move(-150, -310).quad(-110, -200, -150, -80).line(-126, -80).quad(-100, -200, -120, -310).close()
    out.append(fill(curtain, "#FFC2CF", 3))
    out.append(fill(curtain.mirror(0), "#FFC2CF", 3))
    out.append(fill(rrect(-150, -190, 300, 70, 24), scenery.WOOD, W))
    out.append(fill(rrect(-160, -120, 320, 90, 22), "#FFFFFF", W))
    out.append(fill(rrect(-160, -100, 320, 70, 20), linear(0, -100, 0, -30, [(0, "#B7A6FF"), (1, "#9B8CFF")]), W))
    out.append(fill(rrect(-130, -150, 110, 46, 22), "#FFF6EA", W))
    for x in (-150, 150):
        out.append(fill(rrect(x - 12, -34, 24, 34, 6), scenery.WOOD, 3.5))
    return out


def flush():
    """A face gone all red below the eyes, centred on the cheeks: a warm wash that leaves the eyes clear."""
    return [shape(ellipse(0, 6, 52, 18), fill="#FF3D5A", opacity=0.22)]


def build(lib, moods, template):
    lib.art("s5p6Background", princess_room())
    lib.art("s5p6Bed", canopy_bed())
    lib.art("s5p6Window", stained_glass())

    bed = Clip("s5p6BedImg")
    bed.put("bed", "s5p6Bed")
    lib.clip(bed)
    window = Clip("s5p6WindowImg")
    window.put("window", "s5p6Window")
    lib.clip(window)

    lumo_cheeks = pages.face_point("lumo", "Content", S, 0, kit.PARTS["lumo"]()[0].cheek_y)
    # frame 1 she waits, smiling; frame 2 she has kissed him and laughs, pink cheeks
    swing, tilt, _ = kit.POSE["Rire"]
    kissed = kit.pose(lib, "princesse", "Rougit", arms=(swing, -swing), tilt=tilt)
    princess = pages.mood_img(lib, moods, "s5p6PrincessImg", "princesse", PRINCESS_S, ["Content", kissed])
    # frame 2: the kiss has made him shy and flustered, all red
    lib.art("s5p6Flush", flush())
    # his head turned away from her, as shy children do
    flustered = kit.pose(lib, "lumo", "Gene", arms=(-6, 6))
    # each turns the head towards the other: he to his left, she to her right
    waiting = kit.pose(lib, "lumo", "Content", tilt=-kit.POSE["Content"][1])
    lumo = knight.knight_img(lib, moods, "s5p6LumoImg", S, [waiting, flustered],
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
    template.finish(page, star_at=STAR)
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
