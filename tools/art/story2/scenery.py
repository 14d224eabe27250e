"""What several of story 2's pages show: the island's beach and its palm,
waves, shells and starfish, the boat, the chest and the sweets. What one page
alone shows is drawn in that page's file. Props are drawn around their own
origin, most of them standing on it."""

import math

from characters import OUT, W, fill
import props
from props import STAGE_H, STAGE_W
from vec import Path, circle, ellipse, line_shape, linear, mix, radial, rrect, shape, smooth, star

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


# ---- the boat --------------------------------------------------------------------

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


# ---- the chest and the sweets ---------------------------------------------------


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
