"""Story 2's scenery and props: the open sea, the island's beach, the
treasure map and what is drawn on it, the boat and its oar, sand mounds and
holes, the chest, the keys and the sweets. Props are drawn around their own
origin, most of them standing on it."""

import math

import props
from characters import OUT, W, fill, soft
from props import STAGE_H, STAGE_W
from vec import Path, blob, circle, drop, ellipse, line_shape, linear, mix, polygon, radial, rrect, shape, smooth, star

SEA_TOP = 420          # the horizon on the open sea
SAND_TOP = 500         # where the beach begins on the island's pages
SWEET_COLOURS = ["#FF6F91", "#FFC75F", "#7CC8F2", "#9BDE7E", "#B28DFF", "#FF9671"]


def palm(cx, ground, s=1.0, lean=1):
    """A palm tree standing on (cx, ground), its crown leaning right (lean 1) or left (-1)."""
    top = (cx + 40 * s * lean, ground - 250 * s)
    trunk = Path().move(cx - 13 * s, ground).quad(cx - 6 * s, ground - 150 * s, top[0] - 8 * s * lean, top[1])
    trunk.line(top[0] + 8 * s * lean, top[1] + 6 * s).quad(cx + 12 * s, ground - 140 * s, cx + 13 * s, ground).close()
    out = [fill(trunk, "#B07A4A", W)]
    for i in range(5):
        y = ground - 40 * s - i * 42 * s
        x = cx + (lean * 6 * s * i)
        out.append(line_shape(Path().move(x - 10 * s, y).quad(x, y + 6 * s, x + 11 * s, y), "#8A5A34", 3))
    for a in (-170, -135, -95, -50, -10, 25, 200):
        rad = math.radians(a)
        lx, ly = top[0] + math.cos(rad) * 62 * s, top[1] + math.sin(rad) * 30 * s
        out.append(fill(ellipse(lx, ly, 70 * s, 17 * s, rot=a), "#5DB85A", 3.5))
    out.append(shape(circle(top[0] - 8 * s, top[1] + 10 * s, 11 * s) + circle(top[0] + 10 * s, top[1] + 12 * s,
                                                                               11 * s),
                     fill="#8A5A34", stroke=OUT, width=3))
    return out


def waves(y0, rows, color="#BFE8FF", seed=0):
    p = Path()
    for r in range(rows):
        for i in range(9):
            x = 60 + i * 150 + ((r + seed) % 2) * 70
            y = y0 + r * 60 + (i % 2) * 10
            p = p + Path().move(x - 26, y).quad(x, y - 14, x + 26, y)
    return shape(p, fill="none", stroke=color, width=5, cap="round")


def open_sea():
    """The open sea, the island small on the horizon."""
    out = [props.sky("#8FD3F7", "#E6F7FF")]
    out += props.sun(1130, 230, 40)
    out += [props.cloud(260, 230, 0.9), props.cloud(700, 200, 0.7)]
    out.append(fill(ellipse(1040, SEA_TOP + 4, 150, 24), "#F6D58E", 3.5))
    out += palm(1050, SEA_TOP, 0.45)
    out += palm(990, SEA_TOP + 6, 0.35, -1)
    out.append(shape(rrect(0, SEA_TOP, STAGE_W, STAGE_H - SEA_TOP, 0),
                     fill=linear(0, SEA_TOP, 0, STAGE_H, [(0, "#58BDF0"), (1, "#1F78B8")])))
    out.append(waves(SEA_TOP + 40, 6))
    return out


def beach(sea=True):
    """The island's beach: the sea behind, palm trees, the sand in front."""
    out = [props.sky("#8FD3F7", "#E6F7FF")]
    out += props.sun(1160, 240, 38)
    out += [props.cloud(360, 220, 0.8), props.cloud(860, 250, 0.6)]
    if sea:
        out.append(shape(rrect(0, 380, STAGE_W, 200, 0),
                         fill=linear(0, 380, 0, 580, [(0, "#58BDF0"), (1, "#2E8FCF")])))
        out.append(waves(420, 2))
    out.append(shape(smooth([(0, SAND_TOP + 20), (320, SAND_TOP - 6), (700, SAND_TOP + 14), (1000, SAND_TOP - 4),
                             (1280, SAND_TOP + 12)], closed=False).line(1280, STAGE_H).line(0, STAGE_H).close(),
                     fill=linear(0, SAND_TOP, 0, STAGE_H, [(0, "#FBE3A6"), (1, "#EFC46E")])))
    out.append(shape(smooth([(0, SAND_TOP + 22), (320, SAND_TOP - 4), (700, SAND_TOP + 16), (1000, SAND_TOP - 2),
                             (1280, SAND_TOP + 14)], closed=False), fill="none", stroke="#FFFFFF", width=6,
                     opacity=0.7))
    return out


def shell(cx, cy, s=1.0, color="#FFB8A8"):
    p = Path().move(cx - 14 * s, cy).quad(cx, cy - 24 * s, cx + 14 * s, cy).close()
    ribs = Path()
    for dx in (-7, 0, 7):
        ribs = ribs + Path().move(cx, cy - 2 * s).line(cx + dx * s, cy - 15 * s)
    return [fill(p, color, 2.5), line_shape(ribs, mix(color, OUT, 0.4), 2)]


def starfish(cx, cy, s=1.0, rot=0):
    return [fill(star(cx, cy, 5, 18 * s, 8 * s, rot=-90 + rot, round_=0.8), "#FF9E7A", 3)]


# ---- the boat and its oar ------------------------------------------------------

def hull_paint(s):
    return linear(0, -70 * s, 0, 18 * s, [(0, "#D98B4A"), (1, "#A85E2C")])


def boat_rim(s):
    return shape(rrect(-196 * s, -82 * s, 392 * s, 18 * s, 8 * s), fill="#8A4F25", stroke=OUT, width=3.5)


def boat_plank(x0, x1, s, cap="round"):
    return shape(Path().move(x0, -34 * s).line(x1, -34 * s), fill="none", stroke="#8A4F25", width=3, cap=cap)


def boat(s=1.0):
    """A rowing boat seen from the side, its waterline at y = 0."""
    hull = Path().move(-190 * s, -70 * s).line(190 * s, -70 * s).quad(170 * s, 10 * s, 110 * s, 18 * s)
    hull.line(-110 * s, 18 * s).quad(-170 * s, 10 * s, -190 * s, -70 * s).close()
    out = [fill(hull, hull_paint(s), W), boat_rim(s), boat_plank(-160 * s, 160 * s, s)]
    out.append(shape(circle(0, -44 * s, 14 * s), fill="#FFE066", stroke=OUT, width=3))
    return out


def boat_side(x0, x1, bottom, s=1.0):
    """A piece of the boat's near side, from x0 to x1 and down to y = bottom, drawn exactly over boat(s) so
    whoever sits behind it is in the boat while what they hold stays in front. x0 to x1 lie within the hull."""
    return [shape(rrect(x0, -70 * s, x1 - x0, bottom + 70 * s, 0), fill=hull_paint(s)),
            boat_plank(x0, x1, s, cap="butt"), boat_rim(s)]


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


# ---- the map -------------------------------------------------------------------

MAP_BOX = (150, 170, 980, 610)     # x, y, width, height of the parchment on page 3


def parchment():
    x, y, w, h = MAP_BOX
    edge = Path().move(x + 20, y).quad(x + w / 2, y - 12, x + w - 20, y + 6).quad(x + w + 10, y + h / 2, x + w - 6,
                                                                                   y + h - 10)
    edge.quad(x + w / 2, y + h + 10, x + 10, y + h - 4).quad(x - 12, y + h / 2, x + 20, y).close()
    out = [shape(edge.translate(8, 10), fill="#000000", opacity=0.15),
           fill(edge, radial(x + w / 2, y + h / 2, w * 0.62, [(0, "#FFF3D2"), (0.75, "#F3DDA4"), (1, "#DDB870")]), W)]
    # the sea around the island, then the island itself
    island = blob(x + w / 2, y + h / 2 + 10, w * 0.42, h * 0.4, n=11, jitter=0.08, seed=4)
    out.append(shape(island.scale(1.12, 1.16, x + w / 2, y + h / 2 + 10), fill="#BFE3EE", opacity=0.8))
    out.append(fill(island, "#F2D48E", 3.5))
    # a compass rose in the corner
    cx, cy = x + w - 90, y + h - 90
    out.append(shape(star(cx, cy, 4, 46, 12, rot=-90), fill="#E0675A", stroke=OUT, width=2.5))
    out.append(shape(star(cx, cy, 4, 30, 8, rot=-45), fill="#F5E2B0", stroke=OUT, width=2))
    return out


def parchment_found():
    """The map once the treasure is found: golden rays round the X."""
    out = parchment()
    tx, ty = TREASURE
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line_shape(Path().move(tx + math.cos(a) * 70, ty + math.sin(a) * 70).line(
            tx + math.cos(a) * 110, ty + math.sin(a) * 110), "#F2A93B", 7))
    return out


# The path on the map, from little Lumo to the treasure's X.
PATH_POINTS = [(250, 640), (360, 600), (420, 520), (540, 500), (640, 560), (760, 590), (880, 540), (900, 440),
               (820, 370), (880, 300), (1000, 300)]
TREASURE = (1010, 300)
PATH_WIDTH = 30


def trail_path():
    return smooth(PATH_POINTS, closed=False, tension=0.9)


def trail(color, dashed=False):
    if dashed:
        # grey dots along the way, for the finger to follow
        return [shape(trail_path(), fill="none", stroke="#B9A27A", width=PATH_WIDTH, cap="round"),
                shape(trail_path(), fill="none", stroke="#E9DCBC", width=PATH_WIDTH - 14, cap="round")]
    return [shape(trail_path(), fill="none", stroke=color, width=PATH_WIDTH, cap="round"),
            shape(trail_path(), fill="none", stroke="#FF8F80", width=8, cap="round")]


def checkpoint_spots(n=10):
    """n points spread evenly along the path, the last on the treasure."""
    pts = PATH_POINTS
    lengths = [math.dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1)]
    total = sum(lengths)
    out = []
    for k in range(1, n + 1):
        want = total * k / n
        i = 0
        while i < len(lengths) - 1 and want > lengths[i]:
            want -= lengths[i]
            i += 1
        t = min(1.0, want / lengths[i])
        out.append((pts[i][0] + (pts[i + 1][0] - pts[i][0]) * t, pts[i][1] + (pts[i + 1][1] - pts[i][1]) * t))
    return out


def x_mark(s=1.0):
    p = Path().move(-26 * s, -26 * s).line(26 * s, 26 * s).move(26 * s, -26 * s).line(-26 * s, 26 * s)
    return [line_shape(p, OUT, 20 * s), line_shape(p, "#E0675A", 12 * s)]


def little_lumo():
    return [shape(circle(0, -34, 38), fill=radial(0, -34, 46, [(0, "#FFF6B0", 0.9), (1, "#FFE066", 0)])),
            fill(drop(0, -66, 9), "#FFB43A", 2.5),
            fill(ellipse(0, -30, 24, 28), "#FFE066", 3.5),
            shape(circle(-8, -36, 4) + circle(8, -36, 4), fill=OUT),
            line_shape(Path().move(-8, -22).quad(0, -14, 8, -22), OUT, 3)]


def octopus():
    out = []
    for i in range(6):
        a = -150 + i * 24
        x = math.cos(math.radians(-a)) * 30
        out.append(line_shape(Path().move(x * 0.5, -10).quad(x * 1.3, 10, x * 1.1, 26), "#B28DFF", 10))
    out.append(fill(ellipse(0, -30, 34, 30), "#B28DFF", 3.5))
    out.append(shape(circle(-11, -32, 6) + circle(11, -32, 6), fill="#FFFFFF", stroke=OUT, width=2))
    out.append(shape(circle(-10, -31, 3) + circle(12, -31, 3), fill=OUT))
    return out


def skull():
    return [fill(Path().move(-30, -20).curve(-36, -70, 36, -70, 30, -20).line(16, -8).line(16, 4).line(
        -16, 4).line(-16, -8).close(), "#FFFFFF", 3.5),
            shape(circle(-12, -32, 8) + circle(12, -32, 8), fill=OUT),
            shape(polygon([(0, -22), (-5, -14), (5, -14)]), fill=OUT),
            line_shape(Path().move(-34, 16).line(34, 40).move(34, 16).line(-34, 40), "#FFFFFF", 9),
            line_shape(Path().move(-8, 4).line(-8, -2).move(0, 4).line(0, -2).move(8, 4).line(8, -2), OUT, 2)]


def crocodile():
    body = Path().move(-70, 0).quad(-60, -30, -10, -28).line(60, -22).quad(80, -18, 80, -8).line(20, -6).quad(
        -20, 4, -70, 0).close()
    out = [fill(body, "#6DBE5A", 3.5)]
    out.append(fill(ellipse(-32, -34, 10, 9), "#6DBE5A", 3))
    out.append(shape(circle(-32, -36, 4), fill=OUT))
    teeth = Path()
    for x in range(30, 76, 12):
        teeth = teeth + polygon([(x, -12), (x + 5, -12), (x + 2, -6)])
    out.append(shape(teeth, fill="#FFFFFF", stroke=OUT, width=1.5))
    out.append(shape(Path().move(-70, 0).quad(-110, 6, -120, -14).quad(-100, -4, -68, -10).close(),
                     fill="#6DBE5A", stroke=OUT, width=3))
    return out


# ---- sand, chest, keys, sweets ---------------------------------------------------

def sand_mound():
    """An untouched dig spot: a little mound with a sparkle, to invite a finger."""
    return [shape(ellipse(0, 4, 62, 18), fill="#000000", opacity=0.08),
            fill(Path().move(-58, 6).quad(-30, -30, 0, -30).quad(30, -30, 58, 6).close(), "#F6D58E", 3.5),
            shape(star(-12, -16, 4, 9, 3), fill="#FFFFFF", opacity=0.9),
            shape(star(18, -6, 4, 6, 2), fill="#FFFFFF", opacity=0.8)]


def sand_hole():
    return [fill(ellipse(0, 0, 60, 22), "#F6D58E", 3.5),
            shape(ellipse(0, 2, 44, 14), fill=linear(0, -12, 0, 16, [(0, "#7A5232"), (1, "#B88A57")])),
            fill(ellipse(-58, -4, 16, 9), "#F6D58E", 2.5), fill(ellipse(56, -2, 14, 8), "#F6D58E", 2.5)]


def sand_grain(r):
    return [shape(circle(0, 0, r), fill="#EFC46E", stroke="#C99A4A", width=1.5)]


def chest_closed(s=1.0):
    """A treasure chest standing on (0, 0), locked: a big padlock in front."""
    out = [shape(ellipse(0, 4, 150 * s, 22 * s), fill="#000000", opacity=0.15)]
    out.append(fill(rrect(-140 * s, -150 * s, 280 * s, 150 * s, 14 * s),
                    linear(0, -150 * s, 0, 0, [(0, "#C98246"), (1, "#9A5A2A")]), W))
    out.append(fill(Path().move(-146 * s, -146 * s).line(-146 * s, -196 * s).curve(-146 * s, -280 * s, 146 * s,
                                                                                     -280 * s, 146 * s, -196 * s)
                    .line(146 * s, -146 * s).close(), linear(0, -270 * s, 0, -146 * s, [(0, "#D99A5A"),
                                                                                          (1, "#B0703C")]), W))
    for x in (-100, 100):
        out.append(fill(rrect((x - 14) * s, -270 * s, 28 * s, 270 * s, 6 * s), "#F2C94C", 3.5))
    out.append(fill(rrect(-40 * s, -176 * s, 80 * s, 76 * s, 14 * s), "#F2C94C", W))
    out.append(shape(circle(0, -148 * s, 12 * s) + rrect(-6 * s, -148 * s, 12 * s, 30 * s, 4 * s), fill=OUT))
    return out


def chest_open(s=1.0):
    """The chest open: the lid thrown back, sweets heaped inside, a glow."""
    out = [shape(circle(0, -200 * s, 260 * s), fill=radial(0, -200 * s, 260 * s, [(0, "#FFF3B0", 0.8),
                                                                                (1, "#FFF3B0", 0)]))]
    out.append(fill(Path().move(-146 * s, -150 * s).line(-150 * s, -300 * s).curve(-150 * s, -350 * s, 150 * s,
                                                                                     -350 * s, 150 * s, -300 * s)
                    .line(146 * s, -150 * s).close(), "#7A4A24", W))
    out += sweet_heap(0, -150 * s, s)
    out.append(shape(ellipse(0, 4, 150 * s, 22 * s), fill="#000000", opacity=0.15))
    out.append(fill(rrect(-140 * s, -150 * s, 280 * s, 150 * s, 14 * s),
                    linear(0, -150 * s, 0, 0, [(0, "#C98246"), (1, "#9A5A2A")]), W))
    for x in (-100, 100):
        out.append(fill(rrect((x - 14) * s, -150 * s, 28 * s, 150 * s, 6 * s), "#F2C94C", 3.5))
    out.append(fill(rrect(-30 * s, -150 * s, 60 * s, 40 * s, 10 * s), "#F2C94C", W))
    return out


def sweet_heap(cx, top, s=1.0):
    out = []
    for i in range(14):
        x = cx + ((i * 53) % 240 - 120) * s
        y = top - (20 + (i * 37) % 50) * s
        out += sweet(SWEET_COLOURS[i % 6], 0.7 * s, x, y, rot=(i * 41) % 90 - 45)
    return out


def sweet(color, s=1.0, cx=0, cy=0, rot=0, outline=False):
    """A wrapped sweet: a round middle and two twisted ends; with outline, a white rim that lifts it off a heap."""
    def at(path):
        return path.rotate(rot).translate(cx, cy)
    rim = []
    if outline:
        rim = [shape(at(circle(0, 0, 30 * s)), fill="#FFFFFF", stroke="#FFFFFF", width=8),
               shape(at(Path().move(-22 * s, 0).line(-46 * s, -20 * s).line(-46 * s, 20 * s).close() +
                        Path().move(22 * s, 0).line(46 * s, -20 * s).line(46 * s, 20 * s).close()),
                     fill="#FFFFFF", stroke="#FFFFFF", width=8)]
    ends = Path().move(-22 * s, 0).line(-42 * s, -16 * s).line(-42 * s, 16 * s).close()
    ends = ends + Path().move(22 * s, 0).line(42 * s, -16 * s).line(42 * s, 16 * s).close()
    stripes = Path().move(-10 * s, -18 * s).quad(-2 * s, 0, -10 * s, 18 * s).move(8 * s, -18 * s).quad(
        16 * s, 0, 8 * s, 18 * s)
    return rim + [fill(at(ends), mix(color, "#FFFFFF", 0.25), 3),
            fill(at(circle(0, 0, 24 * s)), color, 3.5),
            line_shape(at(stripes), "#FFFFFF", 4 * s),
            shape(at(circle(-8 * s, -9 * s, 5 * s)), fill="#FFFFFF", opacity=0.7)]


KEY_COLOURS = ["#B0B7C3", "#7CC8F2", "#F2C94C", "#E0675A"]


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


def sandcastle():
    """A little sandcastle standing on (0, 0): three towers and a shell on the door."""
    sand, dark = "#F2C879", "#C99A4A"
    out = [shape(ellipse(0, 0, 110, 18), fill="#000000", opacity=0.1)]
    for x, w, h in ((-62, 44, 80), (62, 44, 80), (0, 60, 112)):
        top = -h
        p = Path().move(x - w / 2, 0).line(x - w / 2, top)
        step = w / 5
        for i in range(5):
            y = top - 12 if i % 2 == 0 else top
            p.line(x - w / 2 + i * step, y).line(x - w / 2 + (i + 1) * step, y)
        p.line(x + w / 2, top).line(x + w / 2, 0).close()
        out.append(fill(p, sand, 3.5))
    out.append(fill(rrect(-70, -54, 140, 54, 4), sand, 3.5))
    out.append(shape(Path().move(-14, 0).line(-14, -24).quad(0, -40, 14, -24).line(14, 0).close(), fill=dark))
    out.append(line_shape(Path().move(0, -112).line(0, -150), OUT, 3))
    out.append(fill(polygon([(0, -150), (30, -140), (0, -130)]), "#E0675A", 2.5))
    out += shell(0, -62, 0.8, "#FFB8A8")
    return out


def crate(s=1.0):
    """A plain wooden crate standing on (0, 0), planks and a cross brace."""
    out = [fill(rrect(-45 * s, -80 * s, 90 * s, 80 * s, 6 * s), "#C99A5A", W)]
    out.append(line_shape(Path().move(-45 * s, -40 * s).line(45 * s, -40 * s), "#8A5A34", 3))
    out.append(line_shape(Path().move(-40 * s, -76 * s).line(40 * s, -4 * s), "#8A5A34", 5))
    out.append(shape(rrect(-45 * s, -80 * s, 90 * s, 80 * s, 6 * s), fill="none", stroke=OUT, width=W))
    return out
