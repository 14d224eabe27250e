"""What several of story 5's pages show: Lumo's armour and sword, the
sparkles and the hearts, the colours of stone, steel, gold and wood, and the
walls, banners and torches of the castle's rooms. What one page alone shows
is drawn in that page's file. Props are drawn around their own origin, most
of them standing on it."""

from characters import OUT, fill, soft
from props import FULL, STAGE_H, STAGE_W
from vec import Path, circle, ellipse, heart, line_shape, linear, mix, radial, rrect, shape, star

STONE, STONE_LIGHT, STONE_DARK = "#D9CFC4", "#F2ECE4", "#B5A898"
STEEL, STEEL_LIGHT, STEEL_DARK = "#C9D3DE", "#F6F9FC", "#8594A6"
GOLD, GOLD_DARK = "#FFD166", "#E0A43A"
WOOD, WOOD_LIGHT, WOOD_DARK = "#A0703F", "#C99262", "#6E4726"


def steel(path, cx, cy, r, width=3.5):
    return soft(path, STEEL, STEEL_LIGHT, STEEL_DARK, cx, cy, r, width)


# ---- Lumo's armour, in the kit's units around each piece's own middle --------
# Where each piece sits on Lumo, in the kit's units (feet at 0, 0).
ARMOUR_AT = {
    "casque": (0, -212),
    "torse": (0, -54),
    "epauletteD": (-40, -88),
    "epauletteG": (40, -88),
    "bouclier": (52, -44),
}


def helmet():
    dome = Path().move(-67, 26).curve(-68, -22, -38, -40, 0, -40).curve(38, -40, 68, -22, 67, 26).close()
    out = [steel(dome, -20, -10, 60)]
    out.append(fill(rrect(-70, 16, 140, 18, 9), STEEL_DARK, 3))
    out.append(fill(rrect(-7, 20, 14, 30, 6), STEEL_DARK, 3))
    for x in (-44, -22, 22, 44):
        out.append(shape(circle(x, 25, 3), fill="#5B6878"))
    plume = Path().move(8, -38).curve(20, -80, 60, -92, 76, -70).curve(58, -72, 36, -62, 24, -36).close()
    out.append(fill(plume, linear(0, -90, 0, -36, [(0, "#FF8FA3"), (1, "#E0675A")]), 3))
    out.append(shape(ellipse(-26, -14, 10, 6, rot=-30), fill="#FFFFFF", opacity=0.7))
    return out


def breastplate():
    plate = Path().move(-40, -34).quad(0, -46, 40, -34).line(37, 8).quad(0, 48, -37, 8).close()
    out = [steel(plate, -10, -20, 50)]
    out.append(line_shape(Path().move(0, -40).line(0, 36), STEEL_DARK, 2.5))
    out.append(shape(star(0, -4, 5, 15, 7, round_=0.6), fill=GOLD, stroke=OUT, width=2.5))
    return out


def pauldron(side):
    """side -1 for Lumo's right shoulder (the viewer's left), 1 for his left."""
    out = []
    for w, h, dy in [(26, 18, 0), (22, 12, 12)]:
        cap = Path().move(-w, dy).curve(-w, dy - h * 1.3, w, dy - h * 1.3, w, dy).quad(0, dy + 8, -w, dy).close()
        out.append(steel(cap if side < 0 else cap.mirror(0), -6 * side, dy - 8, 24, 3))
    out.append(shape(circle(-8 * side, -8, 3.5), fill="#5B6878"))
    return out


def shield_art():
    p = Path().move(-32, -38).line(32, -38).line(32, 0).quad(28, 32, 0, 46).quad(-28, 32, -32, 0).close()
    return [soft(p, "#5DA9E9", "#BFE8FF", "#3C8DC4", -8, -10, 44, 3.5),
            shape(Path().move(-22, -30).line(22, -30).line(22, 0).quad(19, 24, 0, 35).quad(-19, 24, -22, 0).close(),
                  fill="none", stroke=GOLD, width=4),
            shape(star(0, -2, 5, 16, 7, round_=0.6), fill="#FFE066", stroke=OUT, width=2.5)]


ARMOUR_ART = {"casque": helmet, "torse": breastplate, "epauletteD": lambda: pauldron(-1),
              "epauletteG": lambda: pauldron(1), "bouclier": shield_art}


# ---- the sword and the sparkles -------------------------------------------------

def sword():
    """The guard at (0, 0), the blade down to y 200, the grip and pommel up to y -84."""
    blade = Path().move(-12, 0).line(12, 0).line(12, 176).line(0, 204).line(-12, 176).close()
    return [soft(blade, STEEL, "#FFFFFF", STEEL_DARK, -4, 60, 120, 3.5),
            line_shape(Path().move(0, 8).line(0, 180), "#FFFFFF", 3),
            fill(rrect(-10, -64, 20, 60, 8), "#8A5A3A", 3.5),
            shape(Path().move(-10, -50).line(10, -42).move(-10, -36).line(10, -28).move(-10, -22).line(10, -14),
                  fill="none", stroke="#5E3B24", width=3),
            fill(rrect(-50, -8, 100, 16, 8), linear(0, -8, 0, 8, [(0, "#FFE9A0"), (1, GOLD_DARK)]), 3.5),
            fill(circle(0, -72, 13), linear(0, -85, 0, -59, [(0, "#FFE9A0"), (1, GOLD_DARK)]), 3.5),
            shape(circle(0, -72, 5.5), fill="#E0475A")]


def sparkle(r=22, color="#FFFFFF", edge="#FFC23D"):
    return [shape(star(0, 0, 4, r, r * 0.32, rot=-90, round_=0.3), fill=color, stroke=edge, width=2.5)]


# ---- rooms of the castle ---------------------------------------------------------


def stone_wall(top="#CFC3B6", bottom="#B9AB9C", floor_y=560, floor="#C9A27A", floor_dark="#A67C52"):
    out = [shape(FULL, fill=linear(0, 0, 0, floor_y, [(0, top), (1, bottom)]))]
    bricks = Path()
    for j, y in enumerate(range(170, floor_y, 56)):
        bricks = bricks + Path().move(0, y).line(STAGE_W, y)
        for x in range(40 + (j % 2) * 60, STAGE_W, 120):
            bricks = bricks + Path().move(x, y).line(x, y + 56)
    out.append(shape(bricks, fill="none", stroke=mix(bottom, "#000000", 0.12), width=3))
    out.append(shape(rrect(0, floor_y, STAGE_W, STAGE_H - floor_y, 0),
                     fill=linear(0, floor_y, 0, STAGE_H, [(0, floor), (1, floor_dark)])))
    out.append(shape(rrect(0, floor_y - 6, STAGE_W, 14, 0), fill=mix(floor_dark, "#000000", 0.2)))
    return out


def banner(cx, top, color, s=1.0):
    p = Path().move(cx - 40 * s, top).line(cx + 40 * s, top).line(cx + 40 * s, top + 150 * s).line(
        cx, top + 120 * s).line(cx - 40 * s, top + 150 * s).close()
    return [fill(rrect(cx - 52 * s, top - 8 * s, 104 * s, 12 * s, 6 * s), WOOD, 3),
            fill(p, color, 4), shape(star(cx, top + 60 * s, 5, 20 * s, 9 * s, round_=0.6), fill=GOLD, stroke=OUT,
                                     width=2.5)]


def torch(cx, cy):
    return [fill(rrect(cx - 8, cy - 10, 16, 50, 5), WOOD_DARK, 3),
            shape(circle(cx, cy - 24, 46), fill=radial(cx, cy - 24, 46, [(0, "#FFE58A", 0.6), (1, "#FFE58A", 0)])),
            fill(Path().move(cx, cy - 52).curve(cx + 22, cy - 30, cx + 16, cy - 8, cx, cy - 8).curve(
                cx - 16, cy - 8, cx - 22, cy - 30, cx, cy - 52).close(), "#FFB43A", 3),
            shape(circle(cx, cy - 20, 7), fill="#FFF3B0")]


def heart_art(s=30, color="#FF7F9A"):
    return [shape(heart(0, 0, s), fill=color, stroke="#C94C6A", width=3),
            shape(ellipse(-s * 0.4, -s * 0.3, s * 0.2, s * 0.13, rot=-30), fill="#FFFFFF", opacity=0.7)]
