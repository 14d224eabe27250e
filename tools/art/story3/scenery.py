"""Story 3's scenery and props: the wood on Halloween night, its darkness,
the lantern, the sheet ghost, the bushes, the pine tree and its cones, the
witch's cottage and its door, the cauldron, the potions and the sweets.
Props are drawn around their own origin, most of them standing on it."""

import math

import props
from characters import OUT, W, fill, soft
from props import FULL, STAGE_H, STAGE_W
from vec import Path, blob, circle, ellipse, line_shape, linear, mix, polygon, radial, rrect, shape, smooth, star

GROUND = 657
SKY_TOP, SKY_BOTTOM = "#1E1A4D", "#5B4A9A"
MOON = (1130, 250)


def night_sky():
    out = [shape(FULL, fill=linear(0, 0, 0, STAGE_H, [(0, SKY_TOP), (0.55, SKY_BOTTOM), (1, "#8C73C2")]))]
    for i, (x, y, r) in enumerate([(80, 210, 8), (250, 260, 5), (430, 200, 7), (600, 250, 5), (760, 205, 8),
                                   (900, 270, 5), (40, 330, 4), (680, 320, 4), (980, 190, 6)]):
        out.append(shape(star(x, y, 5, r, r * 0.45, rot=-90 + i * 9, round_=0.5), fill="#FFF1A8", opacity=0.9))
    mx, my = MOON
    out.append(shape(circle(mx, my, 120), fill=radial(mx, my, 120, [(0, "#FFF6C8", 0.45), (1, "#FFF6C8", 0)])))
    out.append(shape(circle(mx, my, 56), fill=radial(mx - 14, my - 14, 70, [(0, "#FFFBE0"), (1, "#FFE58A")]),
                     stroke="#F2C94C", width=3))
    out += props.bat(980, 330, 0.9) + props.bat(1230, 380, 0.6)
    return out


def far_trees():
    out = []
    for i, x in enumerate(range(-20, 1320, 150)):
        h = 150 + (i * 37) % 70
        out.append(shape(polygon([(x - 60, 520), (x, 520 - h), (x + 60, 520)]), fill="#2E2A63"))
    return out


def ground(top="#3E6B4E", bottom="#23452F"):
    out = [shape(rrect(0, 560, STAGE_W, 240, 0), fill=linear(0, 560, 0, 800, [(0, top), (1, bottom)]))]
    out.append(shape(smooth([(0, 566), (320, 552), (640, 570), (960, 552), (1280, 566)], closed=False).line(
        1280, 590).line(0, 590).close(), fill=top))
    out.append(props.grass_tufts(600, 20, 1270, 80, color="#2F5A3E", seed=4))
    return out


def oak(x, s=1.0):
    """A knotty oak trunk standing on (x, GROUND), its crown high up."""
    trunk = smooth([(x - 58 * s, GROUND), (x - 40 * s, GROUND - 140 * s), (x - 46 * s, GROUND - 300 * s),
                    (x - 20 * s, GROUND - 380 * s), (x + 26 * s, GROUND - 380 * s), (x + 40 * s, GROUND - 280 * s),
                    (x + 38 * s, GROUND - 130 * s), (x + 62 * s, GROUND)])
    out = [soft(trunk, "#6E4A3A", "#93684F", "#4A2E22", x, GROUND - 200 * s, 180 * s)]
    out.append(shape(ellipse(x, GROUND - 230 * s, 16 * s, 24 * s), fill="#2C1A12"))
    crown = blob(x, GROUND - 440 * s, 200 * s, 110 * s, n=11, jitter=0.1, seed=int(x))
    out.append(soft(crown, "#35576B", "#4F7A8A", "#243E52", x, GROUND - 440 * s, 200 * s))
    return out


def night_wood():
    """The wood by moonlight: what the lantern's beam shows, and the whole scene once the ghost is found."""
    out = night_sky() + far_trees() + ground()
    out += oak(250, 1.0)
    for x, y in ((470, 700), (760, 690), (1190, 600)):
        out += props.pumpkin(x, y, 0.55)
    return out


def darkness():
    """The night before the lantern shines: the wood sunk in the dark, the moon still faintly there."""
    mx, my = MOON
    return [shape(FULL, fill="#0B0920", opacity=0.86),
            shape(circle(mx, my, 50), fill="#FFF6C8", opacity=0.25)]


def rock():
    """A round grey boulder standing on (0, 0)."""
    return [shape(ellipse(0, 0, 74, 10), fill="#000000", opacity=0.18),
            soft(blob(0, -34, 70, 40, n=9, jitter=0.1, seed=5), "#8A8AA8", "#B5B5CC", "#5E5E7A", -20, -50, 70),
            shape(ellipse(-22, -52, 22, 8), fill="#D0D0E0", opacity=0.6)]


def beam_glow(r):
    """The lantern's light around the beam: a soft warm halo."""
    return [shape(circle(0, 0, r + 40), fill=radial(0, 0, r + 40, [(0, "#FFF3B0", 0), (0.7, "#FFE27A", 0.1),
                                                                    (0.85, "#FFD24D", 0.25), (1, "#FFD24D", 0)]))]


def lantern(lit):
    """A lantern standing on (0, 0): a ring handle, a cap, a glass with its flame and a base."""
    glass = "#FFE27A" if lit else "#6E7890"
    out = []
    if lit:
        out.append(shape(circle(0, -52, 80), fill=radial(0, -52, 80, [(0, "#FFF3B0", 0.8), (1, "#FFE27A", 0)])))
    out.append(shape(circle(0, -112, 14), fill="none", stroke=OUT, width=6))
    out.append(fill(rrect(-34, -104, 68, 18, 8), "#C0473A", 4))
    out.append(fill(rrect(-28, -88, 56, 72, 10), glass, 4))
    if lit:
        out.append(shape(Path().move(0, -72).quad(14, -52, 0, -34).quad(-14, -52, 0, -72).close(),
                         fill="#FF9A3C", stroke="#E07020", width=2))
    else:
        out.append(shape(rrect(-18, -80, 10, 50, 5), fill="#FFFFFF", opacity=0.35))
    for dx in (-28, 28):
        out.append(line_shape(Path().move(dx, -88).line(dx, -16), OUT, 5))
    out.append(fill(rrect(-38, -18, 76, 18, 8), "#C0473A", 4))
    return out


def ghost(s=1.0, holes=True):
    """A child-sized sheet ghost standing on (0, 0), its eye holes dark."""
    body = Path().move(-100 * s, 0).line(-92 * s, -150 * s).curve(-88 * s, -290 * s, 88 * s, -290 * s, 92 * s, -150 * s)
    body.line(100 * s, 0)
    for i in range(5):
        x0 = 100 * s - i * 40 * s
        body.quad(x0 - 20 * s, -26 * s, x0 - 40 * s, 0)
    body.close()
    out = [shape(ellipse(0, 0, 100 * s, 14 * s), fill="#000000", opacity=0.18),
           shape(body, fill=linear(0, -290 * s, 0, 0, [(0, "#FFFFFF"), (1, "#DCD6F2")]), stroke="#8A7AB8", width=5),
           shape(Path().move(-50 * s, -120 * s).quad(-40 * s, -60 * s, -56 * s, -10 * s), fill="none",
                 stroke="#C9C0E6", width=4)]
    if holes:
        out.append(shape(ellipse(-34 * s, -196 * s, 22 * s, 26 * s) + ellipse(34 * s, -196 * s, 22 * s, 26 * s),
                         fill="#2B2150"))
        out.append(shape(ellipse(0, -140 * s, 16 * s, 20 * s), fill="#2B2150"))
    return out


def ghost_eyes(s=1.0, color="#FFB43A"):
    """Two eyes glinting out of the ghost's holes, around (0, 0)."""
    return [shape(circle(-34 * s, 0, 13 * s) + circle(34 * s, 0, 13 * s), fill=color),
            shape(circle(-30 * s, -4 * s, 5 * s) + circle(38 * s, -4 * s, 5 * s), fill="#FFFFFF")]


def sheet_heap(s=1.0):
    """The sheet lying crumpled on the ground, on (0, 0)."""
    p = smooth([(-110 * s, 0), (-90 * s, -40 * s), (-40 * s, -64 * s), (10 * s, -48 * s), (60 * s, -70 * s),
                (104 * s, -30 * s), (116 * s, 0)])
    return [shape(ellipse(0, 0, 116 * s, 12 * s), fill="#000000", opacity=0.16),
            shape(p, fill=linear(0, -70 * s, 0, 0, [(0, "#FFFFFF"), (1, "#DCD6F2")]), stroke="#8A7AB8", width=4),
            shape(ellipse(-30 * s, -28 * s, 14 * s, 10 * s), fill="#2B2150", opacity=0.7)]


def sheet_flying(s=1.0):
    """The sheet in the air, a little crumpled, around (0, 0)."""
    p = smooth([(-100 * s, 20 * s), (-60 * s, -50 * s), (0, -70 * s), (70 * s, -40 * s), (100 * s, 30 * s),
                (40 * s, 10 * s), (-20 * s, 40 * s)])
    return [shape(p, fill="#F4F1FF", stroke="#8A7AB8", width=4)]


def clump(side, s=1.0):
    """A tall clump of foliage standing on (0, 0), drawn to the left (side -1) or the right (side 1) of it."""
    out = []
    spots = [(0.25, -60, 70), (0.6, -70, 78), (0.4, -150, 74), (0.75, -140, 62), (0.3, -210, 54), (0.6, -220, 50),
             (0.85, -70, 60)]
    for i, (f, y, r) in enumerate(spots):
        x = side * f * 240 * s
        out.append(soft(blob(x, y * s, r * s, r * 0.85 * s, n=8, seed=i + 70 + side), "#3F8F4E", "#6CC26E",
                        "#285E34", x, y * s, r * s, 4))
    for i, (f, y) in enumerate([(0.3, -90), (0.55, -180), (0.7, -100), (0.45, -40)]):
        x = side * f * 240 * s
        out.append(line_shape(Path().move(x, y * s).quad(x + 10 * s, (y - 12) * s, x + 22 * s, (y - 8) * s),
                              "#A8E69A", 4))
    return out


def pine_tree():
    """A tall pine standing on (0, 0), its branches in four tiers."""
    out = [soft(rrect(-22, -200, 44, 200, 10), "#7A4E34", "#9A6B4A", "#55331F", 0, -100, 100)]
    for i, (y, w) in enumerate([(-120, 210), (-230, 175), (-330, 140), (-420, 100)]):
        tier = Path().move(-w, y).quad(-w * 0.5, y - 40, 0, y - 150).quad(w * 0.5, y - 40, w, y).quad(
            0, y + 26, -w, y).close()
        out.append(soft(tier, "#2F6B4F", "#4F9A6E", "#1E4A36", 0, y - 60, w))
    return out


def pine_cone(s=1.0):
    """A pine cone hanging from (0, 0) by a short stalk."""
    out = [line_shape(Path().move(0, 0).line(0, 14 * s), "#55331F", 4 * s)]
    out.append(soft(ellipse(0, 40 * s, 22 * s, 30 * s), "#A0653A", "#C98A55", "#6E3F20", 0, 40 * s, 30 * s, 3.5))
    for y in (26, 40, 54):
        out.append(shape(Path().move(-18 * s, y * s).quad(0, (y + 10) * s, 18 * s, y * s), fill="none",
                         stroke="#6E3F20", width=3))
    return out


def tooth(s=1.0):
    """A little white milk tooth lying on (0, 0)."""
    p = Path().move(-14 * s, -30 * s).quad(0, -40 * s, 14 * s, -30 * s).quad(18 * s, -12 * s, 10 * s, 0).quad(
        6 * s, -10 * s, 0, -10 * s).quad(-6 * s, -10 * s, -10 * s, 0).quad(-18 * s, -12 * s, -14 * s, -30 * s).close()
    return [shape(ellipse(0, 0, 18 * s, 4 * s), fill="#000000", opacity=0.2),
            shape(p, fill="#FFFFFF", stroke=OUT, width=3),
            shape(star(16 * s, -36 * s, 4, 8 * s, 3 * s, round_=0.3), fill="#FFF1A8")]


def pine_branch():
    """A small pine branch fallen on the ground, on (0, 0)."""
    out = [shape(ellipse(0, 0, 70, 8), fill="#000000", opacity=0.15),
           line_shape(Path().move(-60, -6).quad(0, -16, 60, -10), "#7A4E34", 7)]
    for i in range(9):
        x = -52 + i * 13
        out.append(line_shape(Path().move(x, -10).line(x - 10, -30), "#4E9A6B", 5))
        out.append(line_shape(Path().move(x, -10).line(x - 8, 8), "#5DAE79", 5))
    return out


def cottage():
    """The witch's cottage on the right: its front stands on GROUND, the doorway at x 1110."""
    out = [fill(rrect(930, 330, 330, 327, 12), "#8A6AAE", 5)]
    out.append(fill(polygon([(900, 345), (1060, 190), (1290, 345)]), "#4B3B73", 5))
    out.append(fill(rrect(1170, 200, 40, 90, 6), "#4B3B73", 4))
    out.append(shape(circle(1200, 180, 16) + circle(1214, 150, 12), fill="#C9C0E6", opacity=0.6))
    for x in (960,):
        out.append(fill(rrect(x, 390, 80, 90, 40), "#FFD966", 4))
        out.append(line_shape(Path().move(x + 40, 390).line(x + 40, 480).move(x, 440).line(x + 80, 440), OUT, 4))
    out.append(fill(rrect(1040, 400, 140, 257, (70, 70, 4, 4)), "#3A2A4A", 5))  # the dark doorway
    out.append(fill(rrect(1030, 640, 160, 20, 6), "#6E5A8A", 4))
    return out


def door():
    """The cottage door, its hinge side on (0, 0), the knocker near the middle."""
    out = [fill(rrect(0, -250, 130, 250, (64, 64, 4, 4)), "#B0703E", 5)]
    for x in (32, 65, 98):
        out.append(line_shape(Path().move(x, -228).line(x, -8), "#8A5230", 4))
    out.append(shape(circle(100, -120, 9), fill="#F2C94C", stroke=OUT, width=3))
    out.append(shape(circle(65, -160, 16), fill="none", stroke="#F2C94C", width=6))
    return out


def witch_room():
    """Inside the cottage: a purple wall, a window on the night, a potion shelf and a stone floor."""
    out = [shape(FULL, fill=linear(0, 0, 0, STAGE_H, [(0, "#4A3A7A"), (1, "#6A56A0")]))]
    out.append(fill(rrect(930, 200, 220, 200, 100), "#1E1A4D", 6))
    out.append(shape(circle(1080, 270, 30), fill="#FFE58A"))
    out.append(line_shape(Path().move(1040, 200).line(1040, 400).move(930, 300).line(1150, 300), "#7A5AA8", 8))
    out.append(fill(rrect(40, 330, 560, 24, 8), "#8A5A3A", 4))
    for x in (70, 570):
        out.append(fill(polygon([(x - 10, 354), (x + 20, 354), (x + 5, 390)]), "#6E4A3A", 3))
    out.append(shape(rrect(0, 580, STAGE_W, 220, 0), fill=linear(0, 580, 0, 800, [(0, "#5A4A6A"), (1, "#3E3250")])))
    for i, x in enumerate(range(0, 1280, 120)):
        out.append(shape(rrect(x + (i % 2) * 40, 620 + (i % 3) * 50, 100, 36, 12), fill="#6A5A7E", opacity=0.6))
    out += props.candle(660, 330, 1.2) + props.candle(1200, 560, 1.0)
    return out


def cauldron_body():
    """The cauldron on its fire, its mouth at (0, 0)."""
    out = [shape(ellipse(0, 150, 170, 20), fill="#000000", opacity=0.2)]
    for dx in (-80, 0, 80):
        out.append(shape(Path().move(dx - 30, 160).quad(dx - 20, 110, dx, 90).quad(dx + 20, 110, dx + 30, 160).close(),
                         fill="#FF9A3C", stroke="#E07020", width=3))
    pot = Path().move(-150, 0).curve(-170, 110, -90, 150, 0, 150).curve(90, 150, 170, 110, 150, 0).close()
    out.append(soft(pot, "#3A3450", "#5A5478", "#221E33", -40, 60, 160))
    out.append(shape(ellipse(0, 0, 150, 34), fill="#6A3A7A"))
    out.append(shape(ellipse(0, 0, 130, 24), fill=radial(0, 0, 130, [(0, "#D9A0E0"), (1, "#A05AB0")])))
    for x, y, r in [(-60, -2, 12), (20, 4, 9), (70, -4, 14)]:
        out.append(shape(circle(x, y, r), fill="none", stroke="#F4D8F8", width=3))
    return out


def cauldron_rim():
    """The cauldron's thick rim, over the bubbles rising out of it, around (0, 0)."""
    return [shape(ellipse(0, 0, 160, 38) + ellipse(0, 0, 140, 26), fill="#4A4466", stroke="#221E33", width=4,
                  even_odd=True)]


def potion(color, kind):
    """A potion bottle standing on (0, 0): round, tall or square, with a cork and a label."""
    if kind == 0:
        body = circle(0, -42, 38)
    elif kind == 1:
        body = rrect(-26, -96, 52, 96, 18)
    else:
        body = rrect(-34, -76, 68, 76, 12)
    top = -80 if kind == 0 else (-96 if kind == 1 else -76)
    return [shape(ellipse(0, 0, 40, 6), fill="#000000", opacity=0.2),
            fill(rrect(-12, top - 34, 24, 40, 6), "#CFE8F0", 3.5),
            fill(rrect(-14, top - 46, 28, 16, 5), "#B07A52", 3),
            soft(body, color, mix(color, "#FFFFFF", 0.5), mix(color, "#000000", 0.3), -8, top / 2, 50, 4),
            shape(rrect(-8, top / 2 - 30, 8, 30, 4), fill="#FFFFFF", opacity=0.5),
            shape(star(6, top / 2 + 10, 5, 12, 5, round_=0.5), fill="#FFFFFF", opacity=0.8)]


SWEET_COLOURS = ["#FF5A8A", "#FFD23F", "#5AD1FF", "#8AE05A", "#C77DFF", "#FF8A3C"]


def sweet(i, cx=0, cy=0, s=1.0):
    """One wrapped sweet, a lollipop or a round candy, around (cx, cy)."""
    c = SWEET_COLOURS[i % len(SWEET_COLOURS)]
    kind = i % 3
    if kind == 0:
        return [fill(polygon([(cx - 34 * s, cy - 12 * s), (cx - 18 * s, cy), (cx - 34 * s, cy + 12 * s)]),
                     mix(c, "#FFFFFF", 0.3), 3),
                fill(polygon([(cx + 34 * s, cy - 12 * s), (cx + 18 * s, cy), (cx + 34 * s, cy + 12 * s)]),
                     mix(c, "#FFFFFF", 0.3), 3),
                fill(ellipse(cx, cy, 20 * s, 15 * s), c, 3),
                shape(ellipse(cx - 6 * s, cy - 5 * s, 6 * s, 3 * s), fill="#FFFFFF", opacity=0.7)]
    if kind == 1:
        return [line_shape(Path().move(cx, cy).line(cx, cy + 40 * s), "#FFFFFF", 5 * s),
                fill(circle(cx, cy, 20 * s), c, 3),
                shape(Path().move(cx - 12 * s, cy).quad(cx, cy - 16 * s, cx + 12 * s, cy).quad(
                    cx, cy + 12 * s, cx - 6 * s, cy + 2 * s), fill="none", stroke="#FFFFFF", width=4)]
    return [fill(circle(cx, cy, 15 * s), c, 3),
            shape(circle(cx - 5 * s, cy - 5 * s, 5 * s), fill="#FFFFFF", opacity=0.7)]


PILE = [(-140, 10), (-90, 16), (-40, 20), (10, 18), (60, 16), (110, 12), (150, 8), (-110, -16), (-60, -14),
        (-10, -20), (40, -16), (90, -14), (-70, -44), (-20, -50), (30, -46), (-40, -76), (10, -80)]


def sweet_pile():
    """A heap of sweets on the floor, around (0, 0)."""
    out = [shape(ellipse(0, 20, 190, 26), fill="#000000", opacity=0.18)]
    for i, (x, y) in enumerate(PILE):
        out += sweet(i, x, y)
    return out


def bubble():
    """A bubble, drawn white so a tint colours it whole: a pale body, a rim and a glint."""
    return [shape(circle(0, 0, 22), fill="#FFFFFF", opacity=0.45),
            shape(circle(0, 0, 22), fill="none", stroke="#FFFFFF", width=4),
            shape(circle(-7, -8, 6), fill="#FFFFFF")]


def splash_drop():
    return [shape(circle(0, 0, 11), fill="#FFFFFF"), shape(circle(0, 0, 11), fill="none", stroke="#FFFFFF",
                                                          width=2, opacity=0.6)]


def sparkle():
    return [shape(star(0, 0, 4, 18, 6, round_=0.3), fill="#FFF6C0", stroke="#FFC23D", width=2.5)]


def fright_marks():
    """Three short strokes of a fright, around (0, 0)."""
    return [line_shape(Path().move(-26, 0).line(-40, -24).move(0, -6).line(0, -34).move(26, 0).line(40, -24),
                       "#FFE066", 6)]


def question_mark():
    return [shape(circle(0, 0, 22), fill="#FFFFFF", opacity=0.85, stroke=OUT, width=3),
            line_shape(Path().move(-7, -8).quad(-6, -16, 1, -16).quad(8, -15, 7, -8).quad(6, -2, 0, 2).line(0, 6),
                       OUT, 4), shape(circle(0, 12, 2.5), fill=OUT)]


def laugh_tears():
    """Two little tears of laughter, around the eyes' line (0, 0)."""
    return [shape(circle(-38, 8, 6) + circle(38, 8, 6), fill="#9EDCFF", stroke="#4FA6D6", width=2)]


def witch_hat_art(s=1.0):
    return props.witch_hat(0, 0, s)


def stool():
    """A wooden stool standing on (0, 0), its seat 70 up."""
    return [shape(ellipse(0, 0, 70, 10), fill="#000000", opacity=0.2),
            fill(polygon([(-52, 0), (-40, -62), (-28, -62), (-38, 0)]), "#8A5A3A", 3.5),
            fill(polygon([(52, 0), (40, -62), (28, -62), (38, 0)]), "#8A5A3A", 3.5),
            fill(rrect(-66, -80, 132, 20, 8), "#B07A52", 4)]


def spoon():
    """A big wooden spoon, its handle end at (0, 0) and its bowl down."""
    return [line_shape(Path().move(0, 0).line(0, 150), "#B07A52", 10),
            fill(ellipse(0, 160, 16, 22), "#B07A52", 3)]
