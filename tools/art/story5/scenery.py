"""Story 5's scenery and props: the meadow below the castle, the rocky
clearing, the moat, the great hall, the corridor of doors and the princess's
room; Lumo's armour and sword, the rock, the drawbridge and its wheel, the
dragon costume and the feet under it, the doors, the crown and the hearts.
Props are drawn around their own origin, most of them standing on it."""

import math

import props
from characters import OUT, W, fill, soft
from props import FULL, STAGE_H, STAGE_W
from vec import (Path, blob, capsule, circle, ellipse, heart, line_shape, linear, mix, polygon, radial, rrect,
                 shape, smooth, star)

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


# ---- the sword and the rock ------------------------------------------------------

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


def rock():
    """A big mossy boulder standing on (0, 0), its top at about y -170."""
    body = smooth([(-210, 0), (-200, -70), (-150, -130), (-60, -168), (30, -172), (120, -150), (190, -96),
                   (214, -30), (206, 0)])
    out = [shape(ellipse(0, 4, 230, 22), fill="#000000", opacity=0.15),
           soft(body, "#A9A39C", "#D6D1CA", "#7C766F", -40, -110, 200, W)]
    out.append(shape(smooth([(-150, -124), (-70, -162), (30, -166), (110, -146), (40, -150), (-60, -146)]),
                     fill="#8CCB6E", opacity=0.9))
    for x, y, r in [(-120, -50, 16), (100, -70, 12), (150, -30, 9), (-40, -30, 10)]:
        out.append(shape(blob(x, y, r, r * 0.7, seed=x + 40), fill="#8E8882", opacity=0.7))
    out.append(shape(Path().move(-20, -168).line(-8, -150).line(-16, -130).move(24, -170).line(14, -150), fill="none",
                     stroke="#6E6862", width=3))
    return out


def sparkle(r=22, color="#FFFFFF", edge="#FFC23D"):
    return [shape(star(0, 0, 4, r, r * 0.32, rot=-90, round_=0.3), fill=color, stroke=edge, width=2.5)]


# ---- the castle and its drawbridge ---------------------------------------------

def castle_front():
    """The castle seen across the moat, its gate's sill at (0, 0): the wall, two towers and the gate's arch."""
    out = []
    x0, x1, top = -260, 260, -280
    out.append(soft(rrect(x0, top, x1 - x0, -top, 4), STONE, STONE_LIGHT, STONE_DARK, 0, top / 2, 280, W))
    crenels = Path()
    for i in range(9):
        crenels = crenels + rrect(x0 + 6 + i * 58, top - 30, 34, 34, 4)
    out.append(fill(crenels, STONE, 4))
    bricks = Path()
    for j, y in enumerate(range(top + 40, -10, 46)):
        for x in range(x0 + 30 + (j % 2) * 40, x1 - 30, 84):
            bricks = bricks + Path().move(x, y).line(x + 44, y)
    out.append(shape(bricks, fill="none", stroke=STONE_DARK, width=3))
    # the gate: a dark arch
    arch = Path().move(-90, 0).line(-90, -140).curve(-90, -200, 90, -200, 90, -140).line(90, 0).close()
    out.append(fill(arch, linear(0, -200, 0, 0, [(0, "#3A2A33"), (1, "#5C4450")]), W))
    out.append(shape(Path().move(-100, 0).line(-100, -142).curve(-100, -214, 100, -214, 100, -142).line(100, 0),
                     fill="none", stroke=STONE_DARK, width=6))
    for side in (-1, 1):
        out.append(fill(circle(side * 112, -214, 10), "#6A5B5A", 3))
    for cx in (-330, 330):
        out += tower(cx, -350)
    return out


def tower(cx, top, w=130):
    out = [soft(rrect(cx - w / 2, top, w, -top, 6), STONE, STONE_LIGHT, STONE_DARK, cx, top / 2, 200, W)]
    out.append(fill(polygon([(cx - w * 0.62, top), (cx, top - 96), (cx + w * 0.62, top)]),
                    linear(0, top - 96, 0, top, [(0, "#FF8E7E"), (1, "#D9534A")]), W))
    out.append(line_shape(Path().move(cx, top - 96).line(cx, top - 124), OUT, 3.5))
    out.append(fill(polygon([(cx, top - 124), (cx + 30, top - 115), (cx, top - 106)]), GOLD, 3))
    return out


def tower_window(r=30):
    return [fill(circle(0, 0, r), linear(0, -r, 0, r, [(0, "#7CC8F2"), (1, "#3C8DC4")]), W),
            shape(Path().move(-r, 0).line(r, 0).move(0, -r).line(0, r), fill="none", stroke=OUT, width=3.5),
            shape(circle(-r * 0.35, -r * 0.35, r * 0.18), fill="#FFFFFF", opacity=0.8)]


def moat_scene():
    out = [props.sky("#A8DDF7", "#FFF4DA")]
    out += props.sun(1170, 250, 36)
    out += [props.cloud(250, 230, 0.9), props.cloud(1000, 205, 0.6)]
    out.append(props.hill([(0, 520), (400, 470), (900, 500), (1280, 460)], "#8CCB6E", "#B5E08F"))
    # the moat, then the near bank where Lumo stands
    out.append(shape(rrect(0, 560, STAGE_W, 150, 0), fill=linear(0, 560, 0, 710, [(0, "#5DA9E9"), (1, "#3C8DC4")])))
    ripples = Path()
    for x, y in [(120, 600), (330, 650), (560, 615), (1000, 640), (1180, 600), (880, 680), (220, 690)]:
        ripples = ripples + Path().move(x - 30, y).quad(x - 15, y - 8, x, y).quad(x + 15, y + 8, x + 30, y)
    out.append(shape(ripples, fill="none", stroke="#BFE8FF", width=4))
    bank = smooth([(0, 700), (320, 692), (640, 706), (960, 694), (1280, 702)], closed=False).line(1280, 800).line(
        0, 800).close()
    out.append(shape(bank, fill=linear(0, 690, 0, 800, [(0, "#9ED47B"), (1, "#76B558")])))
    out.append(props.grass_tufts(706, 20, 1270, 64, "#6AAE4F", seed=2))
    # the winch's post on the near bank
    out.append(fill(rrect(462, 640, 36, 110, 8), WOOD, W))
    out.append(fill(rrect(440, 738, 80, 18, 8), WOOD_DARK, 3.5))
    return out


def wheel(r=72):
    """The winch's wheel: a rim, eight spokes and handles, around (0, 0)."""
    spokes = Path()
    handles = Path()
    for i in range(8):
        a = math.radians(i * 45)
        spokes = spokes + capsule(0, 0, math.cos(a) * r * 0.86, math.sin(a) * r * 0.86, 5)
        handles = handles + capsule(math.cos(a) * r, math.sin(a) * r, math.cos(a) * (r + 18), math.sin(a) * (r + 18),
                                    7)
    return [fill(handles, WOOD_LIGHT, 3),
            shape(circle(0, 0, r) + circle(0, 0, r - 14), fill=linear(0, -r, 0, r, [(0, WOOD_LIGHT), (1, WOOD)]),
                  stroke=OUT, width=W, even_odd=True),
            fill(spokes, WOOD, 3),
            fill(circle(0, 0, 16), GOLD, 3.5)]


def bridge_planks(w=180, h=200):
    """The drawbridge raised: planks from its hinge at (0, 0) up to y -h."""
    out = [fill(rrect(-w / 2, -h, w, h, 6), linear(0, -h, 0, 0, [(0, WOOD_LIGHT), (1, WOOD)]), W)]
    seams = Path()
    for x in range(int(-w / 2) + 36, int(w / 2), 36):
        seams = seams + Path().move(x, -h + 6).line(x, -6)
    out.append(shape(seams, fill="none", stroke=WOOD_DARK, width=3))
    out.append(fill(rrect(-w / 2 + 4, -h + 26, w - 8, 14, 4) + rrect(-w / 2 + 4, -40, w - 8, 14, 4), "#7C8694", 3))
    return out


def chain(length=100):
    """A chain hanging from (0, 0) down to (0, length)."""
    links = Path()
    for y in range(0, length, 12):
        links = links + ellipse(0, y + 6, 4, 7)
    return [shape(links, fill="none", stroke="#5B6878", width=3)]


# ---- rooms of the castle ---------------------------------------------------------

def meadow():
    """Below the castle: a meadow with a striped tent and the armour's table."""
    out = props.landscape()
    out += props.castle(1010, 430, 0.55)
    tent = Path().move(40, 560).line(170, 300).line(300, 560).close()
    out.append(fill(tent, "#FFF6EA", W))
    stripes = Path()
    for x in (100, 170, 240):
        stripes = stripes + polygon([(170, 300), (x - 18, 560), (x + 18, 560)])
    out.append(shape(stripes, fill="#E0675A", stroke=OUT, width=3))
    out.append(fill(polygon([(150, 560), (170, 470), (190, 560)]), "#5C4450", 3))
    out.append(line_shape(Path().move(170, 300).line(170, 262), OUT, 4))
    out.append(fill(polygon([(170, 262), (206, 272), (170, 284)]), "#5DA9E9", 3))
    # the armour's table, on the right
    out.append(shape(ellipse(960, 690, 260, 18), fill="#000000", opacity=0.12))
    out.append(fill(rrect(730, 548, 460, 26, 10), WOOD_LIGHT, W))
    for x in (760, 1160):
        out.append(fill(rrect(x - 12, 570, 24, 118, 6), WOOD, W))
    return out


def clearing():
    """A sunny clearing in the wood."""
    out = [props.sky("#BFE8FF", "#FFF6DE")]
    out += [props.cloud(300, 230, 0.8), props.cloud(1050, 250, 0.7)]
    out.append(props.hill([(0, 470), (300, 420), (700, 460), (1100, 410), (1280, 440)], "#7DBE5C", "#A4D97C"))
    for x, s in [(70, 1.3), (200, 1.0), (1100, 1.2), (1230, 1.5), (980, 0.9)]:
        out += props.tree(x, 500, s)
    out.append(shape(rrect(0, 540, STAGE_W, 260, 0), fill=linear(0, 540, 0, 800, [(0, "#9ED47B"), (1, "#76B558")])))
    out.append(props.grass_tufts(548, 10, 1270, 60, "#6AAE4F", seed=4))
    for i, x in enumerate([140, 420, 1120, 1230]):
        out += props.flower(x, 700 + (i % 2) * 36, ["#FF8FA3", "#FFD166", "#9B8CFF", "#7CC8F2"][i])
    out.append(shape(circle(760, 420, 300), fill=radial(760, 420, 300, [(0, "#FFF6C8", 0.55), (1, "#FFF6C8", 0)])))
    return out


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


def great_hall():
    out = stone_wall()
    out += banner(330, 190, "#9B8CFF") + banner(950, 190, "#5DA9E9")
    out += torch(160, 380) + torch(640, 330) + torch(1120, 380)
    out.append(shape(ellipse(640, 700, 520, 60), fill="#E0675A", opacity=0.85))
    out.append(shape(ellipse(640, 700, 470, 44), fill="none", stroke=GOLD, width=5))
    return out


def corridor():
    out = stone_wall(floor_y=550, floor="#C9A27A", floor_dark="#9C7148")
    out += torch(630, 250) + torch(865, 250) + torch(395, 250)
    out.append(shape(rrect(0, 640, STAGE_W, 60, 0), fill="#E0675A", opacity=0.8))
    return out


def princess_room():
    out = stone_wall(top="#FFD9E2", bottom="#F7BFCD", floor_y=600, floor="#E8B58C", floor_dark="#C98E62")
    out.append(shape(ellipse(640, 700, 380, 50), fill="#FFF6EA", opacity=0.9))
    out.append(shape(ellipse(640, 700, 330, 36), fill="none", stroke="#FF8FA3", width=5))
    out += banner(560, 190, "#FF8FA3", 0.8)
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
        out.append(fill(rrect(x - 10, -330, 20, 330, 6), WOOD_LIGHT, 3.5))
    out.append(fill(Path().move(-176, -330).quad(0, -390, 176, -330).line(160, -300).quad(0, -340, -160, -300).close(),
                    "#FF8FA3", W))
    curtain = Path().move(-150, -310).quad(-110, -200, -150, -80).line(-126, -80).quad(-100, -200, -120, -310).close()
    out.append(fill(curtain, "#FFC2CF", 3))
    out.append(fill(curtain.mirror(0), "#FFC2CF", 3))
    out.append(fill(rrect(-150, -190, 300, 70, 24), WOOD, W))
    out.append(fill(rrect(-160, -120, 320, 90, 22), "#FFFFFF", W))
    out.append(fill(rrect(-160, -100, 320, 70, 20), linear(0, -100, 0, -30, [(0, "#B7A6FF"), (1, "#9B8CFF")]), W))
    out.append(fill(rrect(-130, -150, 110, 46, 22), "#FFF6EA", W))
    for x in (-150, 150):
        out.append(fill(rrect(x - 12, -34, 24, 34, 6), WOOD, 3.5))
    return out


def crown(s=1.0):
    """A small golden crown sitting on (0, 0)."""
    p = Path().move(-30 * s, 0).line(-34 * s, -34 * s).line(-16 * s, -18 * s).line(0, -42 * s).line(
        16 * s, -18 * s).line(34 * s, -34 * s).line(30 * s, 0).close()
    return [fill(p, linear(0, -42 * s, 0, 0, [(0, "#FFE9A0"), (1, GOLD_DARK)]), 3.5),
            shape(circle(0, -12 * s, 5 * s), fill="#E0475A", stroke=OUT, width=2),
            shape(circle(-34 * s, -34 * s, 4 * s) + circle(0, -42 * s, 4 * s) + circle(34 * s, -34 * s, 4 * s),
                  fill="#FFFFFF", stroke=OUT, width=2)]


def heart_art(s=30, color="#FF7F9A"):
    return [shape(heart(0, 0, s), fill=color, stroke="#C94C6A", width=3),
            shape(ellipse(-s * 0.4, -s * 0.3, s * 0.2, s * 0.13, rot=-30), fill="#FFFFFF", opacity=0.7)]


def blush():
    return [shape(ellipse(-36, 0, 16, 9) + ellipse(36, 0, 16, 9), fill="#FF5C7A", opacity=0.55)]


def flush():
    """A face gone all red, centred on the cheeks: a red wash over the lower face and burning cheeks."""
    return [shape(ellipse(0, -4, 54, 30), fill="#FF3D3D", opacity=0.3),
            shape(ellipse(-36, 0, 20, 12) + ellipse(36, 0, 20, 12), fill="#FF2E55", opacity=0.7)]


# ---- the dragon costume and the feet under it -------------------------------------

DRAGON, DRAGON_LIGHT, DRAGON_DARK = "#6CC870", "#B8EDB0", "#3F9A4F"


def dragon_costume():
    """The dragon, a costume of cloth standing on (0, 0) with its head to the left, about 460 wide."""
    out = [shape(ellipse(0, 6, 250, 22), fill="#000000", opacity=0.15)]
    tail = Path().move(150, -60).curve(250, -60, 290, -140, 250, -200).curve(240, -160, 220, -110, 150, -110).close()
    out.append(soft(tail, DRAGON, DRAGON_LIGHT, DRAGON_DARK, 220, -130, 80))
    out.append(fill(polygon([(250, -200), (280, -236), (262, -184)]), "#FFB43A", 3))
    spikes = Path()
    for i in range(6):
        a = math.radians(200 + i * 26)
        x, y = 20 + math.cos(a) * 190, -150 + math.sin(a) * 150
        spikes = spikes + polygon([(x - 18, y + 10), (x + math.cos(a) * 40, y + math.sin(a) * 40), (x + 18, y + 10)])
    out.append(fill(spikes, "#FFB43A", 3.5))
    body = smooth([(-200, -10), (-214, -120), (-150, -260), (0, -310), (150, -260), (210, -130), (200, -10)])
    body.line(-200, -10)
    out.append(soft(body, DRAGON, DRAGON_LIGHT, DRAGON_DARK, -30, -170, 240))
    out.append(shape(ellipse(0, -120, 110, 90), fill="#DDF7C4", opacity=0.9))
    # the hem of the cloth, wavy, where the feet come out
    hem = Path().move(-206, -26)
    for i in range(8):
        x = -206 + i * 52
        hem.quad(x + 26, -2, x + 52, -26)
    hem.line(210, -10).line(-206, -10).close()
    out.append(fill(hem, DRAGON_DARK, 3.5))
    # the big head, a mask with googly eyes
    head = smooth([(-330, -300), (-300, -370), (-210, -390), (-150, -350), (-140, -270), (-190, -230), (-300, -230)])
    out.append(soft(head, DRAGON, DRAGON_LIGHT, DRAGON_DARK, -240, -310, 110))
    out.append(fill(ellipse(-330, -262, 44, 30), DRAGON_LIGHT, 3.5))
    out.append(shape(circle(-350, -268, 5) + circle(-322, -268, 5), fill=OUT))
    teeth = Path()
    for x in (-340, -312, -284):
        teeth = teeth + polygon([(x, -234), (x + 10, -212), (x + 20, -234)])
    out.append(fill(teeth, "#FFFFFF", 2.5))
    for x in (-250, -190):
        out.append(fill(circle(x, -366, 26), "#FFFFFF", 3.5))
        out.append(shape(circle(x + 6, -360, 11), fill=OUT))
    out.append(fill(polygon([(-236, -390), (-224, -430), (-206, -388)]), "#FFB43A", 3))
    out.append(fill(polygon([(-176, -372), (-150, -404), (-150, -360)]), "#FFB43A", 3))
    # stitches: it is only cloth
    stitches = Path()
    for x in range(-170, 180, 26):
        stitches = stitches + Path().move(x, -56).line(x + 12, -56)
    out.append(shape(stitches, fill="none", stroke="#2F7A3C", width=3))
    return out


def costume_heap():
    """The costume fallen on the floor, an empty heap of green cloth, with the head mask lying in front."""
    out = [shape(ellipse(0, 6, 260, 18), fill="#000000", opacity=0.15)]
    heap = smooth([(-250, 0), (-200, -60), (-80, -90), (60, -80), (190, -70), (250, -10)], closed=False).line(-250, 0)
    out.append(soft(heap.close(), DRAGON, DRAGON_LIGHT, DRAGON_DARK, 0, -50, 200))
    out.append(fill(polygon([(-60, -86), (-40, -118), (-20, -84)]) + polygon([(40, -80), (64, -110), (80, -76)]),
                    "#FFB43A", 3))
    out.append(shape(Path().move(-180, -30).quad(-100, -60, 0, -30).move(40, -40).quad(120, -60, 200, -30),
                     fill="none", stroke=DRAGON_DARK, width=4))
    mask = smooth([(-300, -60), (-280, -120), (-200, -130), (-160, -90), (-170, -30), (-260, -20)])
    out.append(soft(mask, DRAGON, DRAGON_LIGHT, DRAGON_DARK, -230, -80, 90))
    for x in (-250, -200):
        out.append(fill(circle(x, -104, 18), "#FFFFFF", 3))
        out.append(shape(circle(x + 8, -96, 8), fill=OUT))
    out.append(shape(Path().move(-270, -44).quad(-230, -30, -190, -44), fill="none", stroke=OUT, width=4))
    return out


FOOT = {
    "renard": ("#6B4532", "#A5745A", "#3F2618", "#F2A27A"),
    "lapin": ("#F5F0EB", "#FFFFFF", "#D6C8BE", "#F9B6C6"),
    "ecureuil": ("#D98541", "#F4B46E", "#AF5F27", "#8A4A1E"),
}


def foot(name):
    """A paw sticking out from under the costume towards us, toes down, standing on (0, 0)."""
    base, light, dark, pad = FOOT[name]
    long_ = 1.25 if name == "lapin" else 1.0
    out = [soft(ellipse(0, -26 * long_, 34, 26 * long_), base, light, dark, 0, -26, 36)]
    toes = Path()
    for x, y in [(-21, -8), (0, -3), (21, -8)]:
        toes = toes + circle(x, y, 11)
    out.append(soft(toes, base, light, dark, 0, -6, 30, 3.5))
    beans = Path()
    for x, y in [(-21, -7), (0, -2), (21, -7)]:
        beans = beans + ellipse(x, y, 5, 4)
    out.append(shape(beans, fill=pad, opacity=0.9))
    out.append(shape(ellipse(0, -24 * long_, 13, 10 * long_), fill=pad, opacity=0.85))
    return out


def giggle_marks():
    return [shape(Path().move(-16, -10).line(-26, -24).move(0, -14).line(0, -30).move(16, -10).line(26, -24),
                  fill="none", stroke=OUT, width=4)]


# ---- the doors ------------------------------------------------------------------

DOOR_W, DOOR_H = 150, 270


def door_arch(w=DOOR_W, h=DOOR_H):
    return Path().move(-w / 2, 0).line(-w / 2, -h + w / 2).curve(-w / 2, -h - w * 0.15, w / 2, -h - w * 0.15,
                                                                   w / 2, -h + w / 2).line(w / 2, 0).close()


def door_closed(color="#A0703F"):
    """A closed arched wooden door standing on (0, 0)."""
    arch = door_arch()
    out = [fill(door_arch(DOOR_W + 24, DOOR_H + 14), STONE_DARK, W),
           fill(arch, linear(0, -DOOR_H, 0, 0, [(0, mix(color, "#FFFFFF", 0.25)), (1, color)]), W)]
    planks = Path()
    for x in (-37, 0, 37):
        planks = planks + Path().move(x, -DOOR_H + 30).line(x, -6)
    out.append(shape(planks, fill="none", stroke=mix(color, "#000000", 0.35), width=3))
    out.append(fill(rrect(-DOOR_W / 2 + 4, -200, DOOR_W - 8, 14, 4) + rrect(-DOOR_W / 2 + 4, -60, DOOR_W - 8, 14, 4),
                    "#7C8694", 3))
    out.append(shape(circle(44, -124, 14), fill="none", stroke="#FFD166", width=5))
    out.append(fill(circle(44, -138, 6), GOLD, 2.5))
    return out


def doorway():
    """An open door's dark doorway, standing on (0, 0)."""
    return [fill(door_arch(DOOR_W + 24, DOOR_H + 14), STONE_DARK, W),
            fill(door_arch(), linear(0, -DOOR_H, 0, 0, [(0, "#2E2430"), (1, "#4A3A44")]), W)]


def door_leaf():
    """The leaf of an open door, swung out to the left of its doorway."""
    leaf = polygon([(-DOOR_W / 2, 0), (-DOOR_W / 2, -DOOR_H + 40), (-DOOR_W / 2 - 40, -DOOR_H + 10),
                    (-DOOR_W / 2 - 40, 24)])
    return [fill(leaf, WOOD, W),
            line_shape(Path().move(-DOOR_W / 2 - 20, -DOOR_H + 30).line(-DOOR_W / 2 - 20, 8), WOOD_DARK, 3)]


def broom_and_bucket():
    bucket = Path().move(-10, -70).line(50, -70).line(42, -6).line(-2, -6).close()
    return [line_shape(Path().move(-40, -8).line(-10, -220), "#C99262", 8),
            fill(polygon([(-56, -6), (-24, -6), (-30, -60), (-46, -60)]), "#FFD166", 3),
            fill(bucket, "#7CC8F2", 3.5),
            shape(Path().move(-6, -70).quad(20, -110, 46, -70), fill="none", stroke=OUT, width=3),
            shape(Path().move(30, -240).line(64, -200).move(48, -240).line(54, -196).move(20, -214).line(66, -214),
                  fill="none", stroke="#BDB6C8", width=2)]


def sleepy_bat():
    return [line_shape(Path().move(0, -250).line(0, -214), "#BDB6C8", 2)] + props.bat(0, -190, 1.3) + [
        shape(Path().move(-10, -192).line(-4, -190).move(4, -190).line(10, -192), fill="none", stroke="#FFFFFF",
              width=2.5)]
