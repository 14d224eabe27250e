"""Page 1, second clip: out of the egg comes Lumo, a baby dinosaur, still
covered in bits of shell. The child pulls the four pieces off him."""

from characters import soft
from content import Clip
import pages
from pages import GROUND
from vec import Path, circle, polygon, rrect, shape

S = 1.3
LUMO = (640, GROUND - 34)        # his feet, inside the lower half of the shell
# each piece: its place, drawn around its own middle
PIECES = [
    ((640, 392), [(-74, 40), (-60, -10), (-20, -44), (30, -44), (66, -10), (76, 40), (44, 22), (18, 46), (-10, 22),
                  (-40, 46)]),
    ((566, 478), [(-52, -56), (-14, -40), (8, -62), (46, -30), (30, 0), (52, 32), (10, 60), (-46, 56), (-60, 0)]),
    ((714, 478), [(52, -56), (14, -40), (-8, -62), (-46, -30), (-30, 0), (-52, 32), (-10, 60), (46, 56), (60, 0)]),
    ((640, 556), [(-72, -30), (-40, -50), (-14, -30), (14, -52), (42, -30), (72, -48), (70, 30), (0, 46),
                  (-70, 30)]),
]


def shell_piece(points):
    """A piece of the white spotted shell with a zigzag edge, points around its own middle."""
    p = polygon(points)
    return [soft(p, "#F4F0DC", "#FFFFFF", "#CFC6A0", 0, -10, 80, 5),
            shape(circle(points[0][0] * 0.3, points[0][1] * 0.3 + 6, 12), fill="#9FDDB0")]


def egg_bottom():
    """The lower half of the hatched egg, open at the top, round at the bottom (origin at the base)."""
    zig = [(-104, -96), (-76, -118), (-52, -94), (-26, -120), (0, -94), (26, -120), (52, -94), (78, -118),
           (104, -96)]
    p = Path().move(*zig[0])
    for q in zig[1:]:
        p.line(*q)
    p.curve(104, -30, 60, 0, 0, 0).curve(-60, 0, -104, -30, -104, -96).close()
    return [soft(p, "#F4F0DC", "#FFFFFF", "#CFC6A0", -20, -60, 120, 5),
            shape(circle(-46, -48, 14) + circle(40, -36, 18), fill="#9FDDB0")]


def build(lib, moods, template):
    lib.art("s4pCDEggBottom", egg_bottom())
    pages.mood_img(lib, moods, "s4pCDLumoImg", "lumo", S, ["Etonne", "Rire"])
    page = Clip("hist04Page01C_D", cls="hist04Page01C_D")
    page.put("background", "s4DayValley")
    page.put("nest", "s4Nest", x=640, y=GROUND + 12, scale=1.15)
    # the hatchling's head and body: only tested against the pieces
    page.put("zone", pages.box_area(lib, "s4pCDZoneArt", rrect(-62, -210, 124, 150)), "ACTzoneLumosaure",
             x=LUMO[0], y=LUMO[1])
    page.put("lumoImg", "s4pCDLumoImg", "ACTlumoHist04Page01CD_img", x=LUMO[0], y=LUMO[1])
    page.put("eggBottom", "s4pCDEggBottom", x=640, y=GROUND + 4, scale=1.15)
    # the touch area over the shell that hides his feet, so all of him answers
    page.put("lumoActor", pages.tap_actor(lib, "ACTlumoHist04Page01C_D", pages.body_hit(S)),
             "ACTlumoHist04Page01CD_lumoContent", x=LUMO[0], y=LUMO[1])
    for n, ((x, y), points) in enumerate(PIECES, start=1):
        cls = "ACTcoquilleOeuf%02d" % n
        piece = pages.ActorClip(cls, base="DragAndDrop", cls=cls)
        piece.put("shell", lib.art("s4pCDShell%d" % n, shell_piece(points)))
        piece.put("hit", pages.hit_area(lib, "s4pCDShellHit%d" % n, rrect(-62, -54, 124, 108, 30)))
        lib.clip(piece)
        page.put("piece%d" % n, cls, "ACTcoquilleOeufs%02d_persoDrag" % n, x=x, y=y)
    template.finish(page)
    lib.clip(page)
    return page.id
