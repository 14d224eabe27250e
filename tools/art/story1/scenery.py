"""What several of story 1's pages (or the menu) show: the garden by
moonlight, the kitchen, the rug, the cuddly toy, the fridge and the ten
snacks, the sparkles and the heart. What one page alone shows is drawn in
that page's file. Props are drawn around their own origin, most of them
standing on it."""

from characters import OUT, W, fill, soft
import props
from props import FULL, STAGE_H, STAGE_W
from vec import Path, blob, circle, ellipse, heart, line_shape, linear, mix, polygon, radial, rrect, shape, smooth, star

NIGHT_TOP, NIGHT_BOTTOM = "#25306E", "#6A63B8"
STAR = "#FFF1A8"


def night_sky():
    out = [shape(FULL, fill=linear(0, 0, 0, STAGE_H, [(0, NIGHT_TOP), (0.6, NIGHT_BOTTOM), (1, "#9C87C9")]))]
    for i, (x, y, r) in enumerate([(90, 200, 9), (260, 250, 6), (420, 190, 7), (560, 260, 5), (720, 215, 8),
                                   (1210, 300, 6), (1150, 200, 5), (40, 330, 5), (640, 330, 4), (330, 340, 4)]):
        out.append(shape(star(x, y, 5, r, r * 0.45, rot=-90 + i * 7, round_=0.5), fill=STAR, opacity=0.9))
    out.append(shape(circle(1060, 230, 62), fill=radial(1060, 230, 130, [(0, "#FFF6C8", 0.5), (1, "#FFF6C8", 0)])))
    out.append(shape(circle(1060, 230, 44), fill=radial(1045, 215, 60, [(0, "#FFFBE0"), (1, "#FFE58A")]),
                     stroke="#F2C94C", width=3))
    out.append(shape(circle(1046, 220, 7) + circle(1074, 246, 9) + circle(1068, 212, 4), fill="#F5D872",
                     opacity=0.7))
    return out


def night_garden(fence=True):
    out = night_sky()
    out.append(props.hill([(0, 470), (320, 420), (700, 455), (1000, 410), (1280, 450)], "#2E6B4F", "#3F8A62"))
    if fence:
        pickets = Path()
        for x in range(10, 1280, 56):
            pickets = pickets + polygon([(x, 590), (x, 488), (x + 18, 472), (x + 36, 488), (x + 36, 590)])
        out.append(shape(pickets, fill="#C9C3E8", stroke="#3A3370", width=3.5))
        out.append(shape(rrect(0, 512, STAGE_W, 14, 6) + rrect(0, 552, STAGE_W, 14, 6), fill="#B3ACDA",
                         stroke="#3A3370", width=3))
    out.append(shape(rrect(0, 580, STAGE_W, 220, 0), fill=linear(0, 580, 0, 800, [(0, "#4C9A5E"), (1, "#2F7548")])))
    out.append(shape(smooth([(0, 584), (320, 574), (640, 588), (960, 574), (1280, 586)], closed=False).line(
        1280, 600).line(0, 600).close(), fill="#4C9A5E"))
    out.append(props.grass_tufts(600, 20, 1270, 70, color="#3E8A52", seed=5))
    for x, c in [(470, "#FF9FB8"), (1060, "#FFD166"), (640, "#B7A6FF")]:
        out += props.flower(x, 640, c, 0.9)
    # fireflies
    for x, y in [(150, 420), (520, 380), (880, 440), (1190, 520), (330, 540)]:
        out.append(shape(circle(x, y, 10), fill=radial(x, y, 10, [(0, "#FFF6A0", 0.9), (1, "#FFF6A0", 0)])))
        out.append(shape(circle(x, y, 3), fill="#FFFBD0"))
    return out


def kitchen(window=True, door=False):
    out = [shape(FULL, fill=linear(0, 0, 0, STAGE_H, [(0, "#FFE7B8"), (1, "#FFD28F")]))]
    # tiles behind the worktop
    tiles = Path()
    for x in range(0, STAGE_W, 64):
        for y in range(360, 540, 64):
            tiles = tiles + rrect(x + 4, y + 4, 56, 56, 8)
    out.append(shape(tiles, fill="#FFF6E4", opacity=0.75))
    out.append(shape(rrect(0, 540, STAGE_W, 260, 0), fill=linear(0, 540, 0, 800, [(0, "#D9A06A"), (1, "#B97B48")])))
    boards = Path()
    for y in (600, 660, 720, 780):
        boards.move(0, y).line(STAGE_W, y)
    out.append(line_shape(boards, "#A46A3C", 3))
    out.append(shape(rrect(0, 532, STAGE_W, 16, 0), fill="#9A6338"))
    if window:
        out.append(fill(rrect(520, 180, 240, 190, 26), linear(0, 180, 0, 370, [(0, "#25306E"), (1, "#4B56A8")]), 7))
        out.append(shape(circle(600, 240, 26), fill=STAR))
        out.append(shape(circle(614, 232, 22), fill="#2B3778"))
        out += [shape(star(700, 230, 5, 9, 4, round_=0.5), fill=STAR), shape(star(660, 320, 5, 7, 3, round_=0.5),
                                                                              fill=STAR)]
        out.append(line_shape(Path().move(640, 180).line(640, 370).move(520, 275).line(760, 275), OUT, 6))
        out.append(fill(Path().move(500, 176).line(780, 176).line(760, 206).line(520, 206).close(), "#FF8FA3", 4))
    # a shelf with jars and a clock (moved along when the pantry door takes the right of the wall)
    sx = -80 if door else 0
    out.append(fill(rrect(860 + sx, 250, 300 + sx, 18, 6), "#C0824F", 3.5))
    for i, (x, c) in enumerate([(900, "#FF8FA3"), (960, "#9BD77A"), (1020, "#7CC8F2")][:2 if door else 3]):
        out.append(fill(rrect(x + sx - 22, 194, 44, 56, 10), c, 3.5))
        out.append(fill(rrect(x + sx - 24, 186, 48, 14, 5), "#FFFFFF", 3))
    cx = 1100 + 2 * sx
    out.append(fill(circle(cx, 212, 34), "#FFFFFF", 4))
    out.append(line_shape(Path().move(cx, 212).line(cx, 190).move(cx, 212).line(cx + 16, 220), OUT, 4))
    out.append(fill(rrect(80, 250, 220, 18, 6), "#C0824F", 3.5))
    out.append(fill(Path().move(110, 250).line(120, 205).line(170, 205).line(180, 250).close(), "#E0675A", 3.5))
    out.append(fill(ellipse(245, 232, 36, 18), "#F7B267", 3.5))
    if door:
        # the doorway ends on the floor short of the corner where the page's hint arrow comes
        out.append(shape(rrect(1040, 200, 260, 460, 0), fill=linear(0, 200, 0, 660, [(0, "#6B4A8A"),
                                                                                     (1, "#3F2C5C")])))
    return out


def rug(cx, cy, rx=170, ry=40, color="#7CC8F2", edge="#3C8DC4"):
    return [shape(ellipse(cx, cy + 6, rx + 6, ry + 4), fill="#000000", opacity=0.12),
            fill(ellipse(cx, cy, rx, ry), linear(0, cy - ry, 0, cy + ry, [(0, mix(color, "#FFFFFF", 0.3)),
                                                                       (1, color)]), W),
            shape(ellipse(cx, cy, rx * 0.72, ry * 0.62), fill="none", stroke=mix(edge, "#FFFFFF", 0.6), width=5,
                  opacity=0.9)]


# ---- the cuddly toy, on page 3 and the menu -----------------------------------------


def cuddly_toy(s=1.0):
    """The rabbit's cuddly toy, a little blue bear with a star on its tummy, standing on (0, 0)."""
    b, l, d = "#8EC9F0", "#C8E8FF", "#5A9BCF"
    out = []
    for side in (-1, 1):
        out.append(soft(circle(side * 22 * s, -62 * s, 12 * s), b, l, d, side * 22 * s, -62 * s, 12 * s, 3))
        out.append(shape(circle(side * 22 * s, -62 * s, 6 * s), fill="#FFC9D6"))
    out.append(soft(ellipse(0, -18 * s, 28 * s, 24 * s), b, l, d, 0, -18 * s, 28 * s, 3))
    for side in (-1, 1):
        out.append(soft(ellipse(side * 20 * s, -4 * s, 11 * s, 8 * s), b, l, d, side * 20 * s, -4 * s, 10 * s, 3))
    out.append(soft(circle(0, -46 * s, 26 * s), b, l, d, 0, -46 * s, 26 * s, 3))
    out.append(shape(ellipse(0, -38 * s, 11 * s, 8 * s), fill="#EAF6FF"))
    out.append(shape(circle(-9 * s, -50 * s, 3.2 * s) + circle(9 * s, -50 * s, 3.2 * s), fill=OUT))
    out.append(shape(ellipse(0, -41 * s, 4 * s, 3 * s), fill=OUT))
    out.append(shape(star(0, -18 * s, 5, 10 * s, 4.5 * s, round_=0.5), fill="#FFE066", stroke="#F2A93B",
                     width=2))
    out.append(shape(Path().move(-14 * s, -30 * s).line(0, -24 * s).line(14 * s, -30 * s).line(14 * s, -20 * s).line(
        0, -26 * s).line(-14 * s, -20 * s).close(), fill="#FF7F9A", stroke=OUT, width=2))
    return out


# ---- the fridge and the ten snacks ---------------------------------------------------

FRIDGE_W, FRIDGE_H = 200, 320


def fridge_closed(s=1.0):
    """A rounded fridge standing on (0, 0)."""
    w, h = FRIDGE_W * s, FRIDGE_H * s
    body = rrect(-w / 2, -h, w, h, 34 * s)
    out = [shape(ellipse(0, 2, w * 0.62, 14 * s), fill="#000000", opacity=0.15),
           fill(body, linear(-w / 2, 0, w / 2, 0, [(0, "#F4FBFF"), (1, "#BFDDF0")]), W)]
    out.append(line_shape(Path().move(-w / 2, -h * 0.64).line(w / 2, -h * 0.64), OUT, 4))
    out.append(fill(rrect(w / 2 - 34 * s, -h * 0.92, 14 * s, 52 * s, 7 * s), "#9FB8C8", 3))
    out.append(fill(rrect(w / 2 - 34 * s, -h * 0.56, 14 * s, 70 * s, 7 * s), "#9FB8C8", 3))
    out.append(shape(heart(-30 * s, -h * 0.82, 14 * s), fill="#FF7F9A", stroke=OUT, width=2.5))
    out.append(shape(star(10 * s, -h * 0.4, 5, 16 * s, 7 * s, round_=0.6), fill="#FFE066", stroke="#F2A93B",
                     width=2.5))
    out.append(fill(circle(-40 * s, -h * 0.3, 11 * s), "#9BD77A", 2.5))
    return out


def fridge_inside():
    """The open fridge without its door: body, lit inside and shelves, standing on (0, 0). Its shadow is apart
    (fridge_shadow), since a fridge that is turned over leaves its shadow on the floor."""
    w, h = FRIDGE_W, FRIDGE_H
    out = [fill(rrect(-w / 2, -h, w, h, 34), "#DCEFFA", W),
           fill(rrect(-w / 2 + 14, -h + 16, w - 28, h - 30, 24),
                radial(0, -h * 0.7, h * 0.9, [(0, "#FFFDF0"), (1, "#CFE6F5")]), 3.5)]
    shelves = Path()
    for y in (-200, -122, -46):
        shelves = shelves + rrect(-w / 2 + 16, y, w - 32, 8, 4)
    out.append(shape(shelves, fill="#A9CDE3", stroke=OUT, width=2.5))
    return out


def fridge_shadow():
    """The open fridge's shadow on the floor, under its feet at (0, 0)."""
    return [shape(ellipse(-30, 2, FRIDGE_W * 0.8, 14), fill="#000000", opacity=0.15)]


def fridge_door():
    """The fridge's door, swung open towards the viewer's left, with its rack."""
    w, h = FRIDGE_W, FRIDGE_H
    door = Path().move(-w / 2, -h + 10).line(-w / 2 - 70, -h + 40).line(-w / 2 - 70, -30).line(-w / 2, -4).close()
    return [fill(door, linear(-w / 2 - 70, 0, -w / 2, 0, [(0, "#BFDDF0"), (1, "#F4FBFF")]), W),
            shape(rrect(-w / 2 - 64, -120, 58, 7, 3), fill="#A9CDE3", stroke=OUT, width=2.5)]


def fridge_emptied():
    """What an emptied fridge still holds: a few crumbs and puffs of cold air."""
    out = [shape(circle(-20, -56, 3) + circle(24, -134, 2.5) + circle(4, -212, 3), fill="#C98B55")]
    for y in (-260, -180, -100):
        out.append(line_shape(Path().move(-40, y).quad(-10, y - 14, 20, y).quad(40, y + 12, 60, y), "#FFFFFF", 5))
    return out


def food(n, cx, cy, s=1.0):
    """Snack n (1 to 10), about 80 units across at s = 1, centred on (cx, cy)."""
    def P(x, y):
        return cx + x * s, cy + y * s

    def R(v):
        return v * s

    out = []
    if n == 1:    # a red apple
        out.append(soft(blob(*P(0, 6), R(34), R(32), n=8, jitter=0.05, seed=2), "#E8453C", "#FF8A7A", "#B8322B",
                        *P(0, 6), R(34), 4))
        out.append(line_shape(Path().move(*P(0, -24)).quad(*P(2, -36), *P(8, -42)), "#6B3B22", 5 * s))
        out.append(fill(ellipse(*P(18, -34), R(14), R(7), rot=-25), "#6CC870", 3))
        out.append(shape(ellipse(*P(-14, -6), R(7), R(11), rot=20), fill="#FFFFFF", opacity=0.5))
    elif n == 2:  # a wedge of cheese
        out.append(fill(polygon([P(-40, 26), P(40, 26), P(40, -10), P(-30, -26)]), "#FFD54A", 4))
        out.append(fill(polygon([P(-30, -26), P(40, -10), P(-40, 2)]), "#FFE58A", 3.5))
        out.append(shape(circle(*P(-8, 10), R(7)) + circle(*P(20, 4), R(5)) + circle(*P(26, 18), R(4)),
                         fill="#E8B630"))
    elif n == 3:  # a carrot
        body = Path().move(*P(-12, -22)).quad(*P(0, -30), *P(14, -22)).line(*P(2, 40)).quad(*P(0, 44), *P(-2, 40))
        body.close()
        out.append(fill(body.rotate(-30, cx, cy), "#FF8A3D", 4))
        for a in (-25, 0, 25):
            out.append(fill(ellipse(*P(-14, -34), R(6), R(16), rot=a - 30), "#5DB85A", 2.5))
    elif n == 4:  # a banana
        b = Path().move(*P(-40, -22)).quad(*P(-16, 22), *P(40, -8)).quad(*P(44, 4), *P(36, 10)).quad(
            *P(-22, 44), *P(-46, -14)).close()
        out.append(fill(b, "#FFE066", 4))
        out.append(shape(circle(*P(-43, -19), R(4)), fill="#6B3B22"))
        out.append(line_shape(Path().move(*P(-30, 0)).quad(*P(-6, 26), *P(26, 6)), "#E8B630", 3 * s))
    elif n == 5:  # a cupcake with a cherry
        out.append(fill(polygon([P(-28, 36), P(28, 36), P(36, 0), P(-36, 0)]), "#7CC8F2", 4))
        out.append(line_shape(Path().move(*P(-14, 4)).line(*P(-12, 34)).move(*P(0, 4)).line(*P(0, 34)).move(
            *P(14, 4)).line(*P(12, 34)), "#4FA0D6", 3 * s))
        out.append(fill(smooth([P(-40, 2), P(-30, -20), P(-6, -30), P(14, -26), P(36, -14), P(40, 2)]), "#FFB3C8", 4))
        out.append(fill(circle(*P(0, -36), R(9)), "#E8453C", 3))
    elif n == 6:  # a bottle of milk
        out.append(fill(Path().move(*P(-18, 40)).line(*P(-18, -8)).line(*P(-10, -24)).line(*P(-10, -36)).line(
            *P(10, -36)).line(*P(10, -24)).line(*P(18, -8)).line(*P(18, 40)).close(), "#FFFFFF", 4))
        out.append(fill(rrect(*P(-12, -46), R(24), R(12), R(4)), "#5DA9E9", 3))
        out.append(shape(rrect(*P(-18, 4), R(36), R(20), R(2)), fill="#7CC8F2"))
        out.append(shape(heart(*P(0, 14), R(6)), fill="#FFFFFF"))
    elif n == 7:  # a sandwich
        out.append(fill(polygon([P(-42, 20), P(42, 20), P(0, -34)]), "#F2C27A", 4))
        out.append(shape(Path().move(*P(-38, 18)).quad(*P(0, 30), *P(38, 18)).line(*P(38, 10)).line(
            *P(-38, 10)).close(), fill="#6CC870", stroke=OUT, width=3))
        out.append(fill(polygon([P(-44, 30), P(44, 30), P(42, 20), P(-42, 20)]), "#FF8A7A", 3))
        out.append(fill(polygon([P(-44, 30), P(44, 30), P(0, 38)]), "#F2C27A", 3.5))
    elif n == 8:  # a strawberry
        out.append(fill(Path().move(*P(0, 36)).curve(*P(-44, 10), *P(-34, -28), *P(0, -20)).curve(
            *P(34, -28), *P(44, 10), *P(0, 36)).close(), "#F2504A", 4))
        seeds = Path()
        for x, y in [(-14, -6), (8, -8), (-4, 8), (16, 6), (-18, 12), (4, 22)]:
            seeds = seeds + ellipse(*P(x, y), R(2.5), R(3.5))
        out.append(shape(seeds, fill="#FFE066"))
        out.append(fill(star(*P(0, -24), 5, R(16), R(6), round_=0.4), "#5DB85A", 3))
    elif n == 9:  # a croissant
        out.append(fill(smooth([P(-44, 14), P(-30, -14), P(0, -26), P(30, -14), P(44, 14), P(24, 4), P(0, 0),
                                P(-24, 4)]), "#E8A44C", 4))
        out.append(line_shape(Path().move(*P(-20, -14)).line(*P(-14, 2)).move(*P(0, -22)).line(*P(0, -2)).move(
            *P(20, -14)).line(*P(14, 2)), "#B8722E", 3.5 * s))
    else:         # a big cookie
        out.append(soft(blob(*P(0, 0), R(38), R(36), n=10, jitter=0.06, seed=7), "#D9A15C", "#F2C78A", "#B07A3A",
                        *P(0, 0), R(38), 4))
        chips = Path()
        for x, y in [(-14, -12), (12, -16), (-4, 4), (18, 8), (-18, 16), (4, 22)]:
            chips = chips + circle(*P(x, y), R(5))
        out.append(shape(chips, fill="#5B3A29"))
    return out


def sparkle_art(color="#FFFFFF", edge="#FFC23D", r=16):
    return [shape(star(0, 0, 4, r, r * 0.3, rot=0, round_=0.5), fill=color, stroke=edge, width=2.5)]


def heart_art(color="#FF7F9A", s=18):
    return [shape(heart(0, 0, s), fill=color, stroke=OUT, width=3)]
