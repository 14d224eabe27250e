"""The character kit: Lumo, the rabbit, the squirrel, the fox, the pig and the
princess of story 5 in six moods each. A character is a body, two arms, a head and a face per mood;
moods also bend the arms, tilt the head and stretch the body a little.

Every character stands with its feet at (0, 0) and is about 220 units tall."""

import os

from content import Clip
from vec import (arc_points, capsule, circle, drop, ellipse, line_shape, linear, mix, polygon, radial, rrect, shade,
                 shape, smooth, star, Path)

OUT = "#5B3A29"      # soft brown outline of every character
W = 4.5              # outline width
EYE = "#3A2618"
MOUTH = "#9A3B32"
TONGUE = "#FF8E8E"
CHEEK = "#FF7F9A"
TEAR = "#7CC8F2"

# Drawing scale per character, so that all of them stand about 220 units tall.
SIZE = {"lumo": 0.86, "ecureuil": 1.06, "lapin": 0.96}

MOODS = ["Normal", "Etonne", "Content", "Mecontent", "Triste", "Rire"]
NAMES = ["lumo", "lapin", "ecureuil", "renard", "cochon"]   # Lumo and his friends, who meet on the menu
CAST = NAMES + ["princesse"]                                 # everyone the kit draws

# Per mood: arm swing (degrees, outward), head tilt, body stretch.
POSE = {
    "Normal": (12, 0, 1.0),
    "Etonne": (120, 0, 1.04),
    "Content": (38, -5, 1.0),
    "Mecontent": (-28, 0, 0.98),
    "Triste": (3, 8, 0.96),
    "Rire": (150, -9, 1.02),
}


class Kit:
    """What differs between characters."""

    def __init__(self, name, base, light, dark, pivot, shoulder, arm_len, arm_r, eye_x, eye_y, eye_r, mouth_y,
                 mouth_w, cheek_x, cheek_y, lid=None):
        self.name = name
        self.base, self.light, self.dark = base, light, dark
        self.pivot = pivot              # neck: where the head turns, in body units
        self.shoulder = shoulder        # (x, y) of the viewer's left shoulder
        self.arm_len, self.arm_r = arm_len, arm_r
        self.eye_x, self.eye_y, self.eye_r = eye_x, eye_y, eye_r
        self.mouth_y, self.mouth_w = mouth_y, mouth_w
        self.cheek_x, self.cheek_y = cheek_x, cheek_y
        self.lid = lid or base          # colour of the eyelids (the fur round the eyes)


def fill(path, paint, width=W):
    return shape(path, fill=paint, stroke=OUT, width=width)


def soft(path, base, light, dark, cx, cy, r, width=W):
    return fill(path, shade(base, light, dark, cx, cy, r), width)


def feet_pair(dx, y, rx, ry, color, dark):
    return [soft(ellipse(-dx, y, rx, ry), color, mix(color, "#FFFFFF", 0.35), dark, -dx, y, rx),
            soft(ellipse(dx, y, rx, ry), color, mix(color, "#FFFFFF", 0.35), dark, dx, y, rx)]


# ---- bodies and heads ------------------------------------------------------
# Bodies are in character units (feet at 0, 0); heads are relative to the
# neck pivot so a tilt turns them about the neck.

def lumo_parts():
    b, l, d = "#FFC845", "#FFEBA3", "#F29A2E"
    k = Kit("lumo", b, l, d, pivot=(0, -96), shoulder=(-34, -84), arm_len=30, arm_r=11,
            eye_x=22, eye_y=-62, eye_r=14, mouth_y=-30, mouth_w=26, cheek_x=40, cheek_y=-40)
    glow = [shape(circle(0, -128, 108), fill=radial(0, -128, 108, [(0, "#FFF6C8", 0.75), (0.6, "#FFE58A", 0.3),
                                                                 (1, "#FFE58A", 0)]))]
    body = feet_pair(22, -9, 21, 11, "#F7A43B", "#D9791F")
    body.append(soft(ellipse(0, -52, 44, 46), b, l, d, 0, -52, 46))
    body.append(shape(ellipse(0, -44, 28, 28), fill="#FFF1BF"))
    body.append(shape(star(0, -46, 5, 15, 7, round_=0.6), fill="#FFFFFF", stroke="#F5B53A", width=3))
    head = [
        # a flame-like tuft of light on top
        fill(drop(0, -128, 20).rotate(14, 0, -120), radial(-4, -122, 44, [(0, "#FFFBE0"), (0.5, "#FFE27A"),
                                                                          (1, "#FFA63A")])),
        shape(drop(-1, -124, 9).rotate(14, 0, -120), fill="#FFFDF0", opacity=0.9),
        soft(circle(0, -58, 60), b, l, d, 0, -58, 60),
    ]
    return k, glow, body, head


def lapin_parts():
    b, l, d = "#F5F0EB", "#FFFFFF", "#D6C8BE"
    k = Kit("lapin", b, l, d, pivot=(0, -92), shoulder=(-32, -80), arm_len=32, arm_r=10,
            eye_x=20, eye_y=-50, eye_r=12, mouth_y=-22, mouth_w=22, cheek_x=36, cheek_y=-30)
    body = [soft(circle(38, -38, 15), "#FFFFFF", "#FFFFFF", "#E3D9D1", 38, -38, 15)]  # tail puff
    body += feet_pair(24, -9, 27, 12, b, d)
    body.append(soft(ellipse(0, -50, 42, 44), b, l, d, 0, -50, 44))
    body.append(shape(ellipse(0, -42, 26, 28), fill="#FFF6F2"))
    ears = []
    for side in (-1, 1):
        ear = ellipse(side * 22, -100, 16, 42, rot=side * 12)
        inner = ellipse(side * 22, -96, 8, 30, rot=side * 12)
        ears += [soft(ear, b, l, d, side * 22, -100, 42), shape(inner, fill="#F9B6C6")]
    head = ears + [
        soft(ellipse(0, -44, 54, 48), b, l, d, 0, -44, 50),
        shape(ellipse(0, -28, 20, 13), fill="#FFFFFF"),
        fill(smooth([(-7, -37), (7, -37), (0, -30)]), "#F48BA6", 3),
    ]
    return k, [], body, head


def ecureuil_parts():
    b, l, d = "#D98541", "#F4B46E", "#AF5F27"
    k = Kit("ecureuil", b, l, d, pivot=(0, -88), shoulder=(-30, -76), arm_len=30, arm_r=10,
            eye_x=20, eye_y=-54, eye_r=12, mouth_y=-22, mouth_w=20, cheek_x=36, cheek_y=-32)
    tail_pts = [(20, -20), (58, -30), (86, -70), (92, -130), (80, -186), (48, -206), (22, -190), (30, -160),
                (52, -150), (56, -112), (42, -70), (16, -50)]
    body = [soft(smooth(tail_pts), b, "#F7C688", d, 70, -130, 80),
            shape(smooth([(60, -170), (70, -140), (66, -110), (58, -150)]), fill="none", stroke="#F7C688",
                  width=5)]
    body += feet_pair(20, -8, 20, 10, "#C4702F", "#9A5320")
    body.append(soft(ellipse(0, -48, 40, 42), b, l, d, 0, -48, 42))
    body.append(shape(ellipse(0, -40, 25, 28), fill="#F9DDB3"))
    ears = []
    for side in (-1, 1):
        ears.append(soft(smooth([(side * 20, -78), (side * 34, -112), (side * 48, -80)]), b, l, d,
                         side * 34, -90, 24))
        ears.append(shape(smooth([(side * 27, -82), (side * 35, -100), (side * 42, -83)]), fill="#F6C9A8"))
    head = ears + [
        soft(ellipse(0, -46, 52, 45), b, l, d, 0, -46, 48),
        shape(ellipse(0, -26, 30, 20), fill="#F9DDB3"),
        fill(ellipse(0, -36, 7, 5), "#4A2A1A", 2.5),
    ]
    return k, [], body, head


def renard_parts():
    b, l, d = "#F07F2E", "#FFB067", "#C45A1B"
    white = "#FFF6EA"
    k = Kit("renard", b, l, d, pivot=(0, -92), shoulder=(-31, -80), arm_len=30, arm_r=10,
            eye_x=22, eye_y=-54, eye_r=11, mouth_y=-16, mouth_w=20, cheek_x=38, cheek_y=-30)
    tail = smooth([(24, -24), (70, -26), (108, -60), (124, -108), (110, -128), (84, -112), (66, -76), (34, -52)])
    tip = smooth([(108, -60), (124, -108), (110, -128), (94, -118), (96, -84)])
    body = [soft(tail, b, l, d, 80, -80, 60), fill(tip, white, 3.5)]
    body += feet_pair(20, -8, 20, 10, "#6B3B22", "#4A2614")
    body.append(soft(ellipse(0, -50, 40, 44), b, l, d, 0, -50, 44))
    body.append(shape(smooth([(-18, -82), (18, -82), (24, -46), (0, -20), (-24, -46)]), fill=white))
    ears = []
    for side in (-1, 1):
        ears.append(soft(smooth([(side * 14, -78), (side * 40, -126), (side * 56, -66)], tension=0.6), b, l, d,
                         side * 36, -90, 30))
        ears.append(shape(smooth([(side * 26, -82), (side * 40, -112), (side * 48, -76)], tension=0.6),
                          fill="#5A3020"))
    face = smooth([(-60, -40), (-44, -78), (0, -92), (44, -78), (60, -40), (40, -14), (0, -4), (-40, -14)])
    muzzle = smooth([(-50, -34), (-24, -40), (0, -32), (24, -40), (50, -34), (34, -12), (0, -4), (-34, -12)])
    head = ears + [
        soft(face, b, l, d, 0, -48, 56),
        shape(muzzle, fill=white),
        fill(ellipse(0, -28, 8, 6), "#3A2618", 2.5),
    ]
    return k, [], body, head


def cochon_parts():
    b, l, d = "#F7A9B8", "#FFD6DE", "#DE7E95"
    k = Kit("cochon", b, l, d, pivot=(0, -98), shoulder=(-42, -80), arm_len=28, arm_r=11,
            eye_x=25, eye_y=-62, eye_r=11, mouth_y=-12, mouth_w=24, cheek_x=42, cheek_y=-34)
    curl = Path().move(46, -44).curve(66, -40, 70, -62, 58, -66).curve(46, -70, 46, -52, 60, -52).curve(
        72, -52, 76, -44, 74, -36)
    body = [line_shape(curl, OUT, 10), line_shape(curl, b, 5)]
    body += feet_pair(24, -8, 19, 10, "#E48AA0", "#C56A82")
    body.append(soft(ellipse(0, -54, 52, 50), b, l, d, 0, -54, 52))
    body.append(shape(ellipse(0, -46, 32, 30), fill="#FFD9E0"))
    ears = []
    for side in (-1, 1):
        ears.append(soft(smooth([(side * 26, -84), (side * 52, -118), (side * 62, -76)], tension=0.7), b, l, d,
                         side * 46, -94, 24))
    head = ears + [
        soft(ellipse(0, -50, 60, 52), b, l, d, 0, -50, 54),
        soft(ellipse(0, -36, 23, 16), "#F28BA3", "#F9B3C3", "#D9708A", 0, -36, 20, 3.5),
        shape(ellipse(-8, -36, 4, 6), fill="#9E4A60"),
        shape(ellipse(8, -36, 4, 6), fill="#9E4A60"),
    ]
    return k, [], body, head


# violet and chestnut: no friend of Lumo wears them
PRINCESS_GOWN = ("#B07CE0", "#DDBDF8", "#8453BE")
PRINCESS_HAIR = ("#8E5236", "#BE7E55", "#663821")
GOLD = "#FFD24A"


def princesse_parts():
    """A little princess: a violet gown to the ground, long chestnut hair and a crown of her own."""
    b, l, d = "#FFD9BE", "#FFEEDF", "#EDB793"          # skin, for the head, the arms and the blink
    k = Kit("princesse", b, l, d, pivot=(0, -108), shoulder=(-27, -94), arm_len=26, arm_r=8,
            eye_x=18, eye_y=-40, eye_r=11, mouth_y=-17, mouth_w=18, cheek_x=31, cheek_y=-24)
    gown, gown_l, gown_d = PRINCESS_GOWN
    hair, hair_l, hair_d = PRINCESS_HAIR
    # the hair falling down her back, seen on both sides of the gown
    body = [soft(smooth([(-44, -190), (-64, -130), (-62, -80), (-50, -58), (0, -66), (50, -58), (62, -80),
                         (64, -130), (44, -190)]), hair, hair_l, hair_d, 0, -130, 80)]
    body += feet_pair(17, -7, 16, 8, "#7A4AB0", "#5A3290")
    skirt = smooth([(-22, -84), (-38, -56), (-64, -20), (-34, -9), (0, -13), (34, -9), (64, -20), (38, -56),
                    (22, -84)], tension=0.8)
    body.append(soft(skirt, gown, gown_l, gown_d, -10, -60, 70))
    # a frill along the hem
    body.append(shape(Path().move(-56, -22).quad(-28, -12, 0, -17).quad(28, -12, 56, -22), fill="none",
                      stroke=gown_l, width=6))
    body.append(soft(ellipse(0, -96, 24, 20), gown, gown_l, gown_d, -6, -100, 26))
    for side in (-1, 1):  # puffed sleeves
        body.append(soft(circle(side * 25, -96, 13), gown_l, "#FFFFFF", gown, side * 22, -100, 14, 3.5))
    body.append(fill(rrect(-26, -82, 52, 9, 4.5), GOLD, 3))
    body.append(fill(circle(0, -78, 6), "#5CC8D8", 2.5))
    head = [
        soft(ellipse(0, -52, 58, 56), hair, hair_l, hair_d, 0, -60, 60),
        soft(circle(0, -46, 47), b, l, d, 0, -46, 48),
    ]
    for side in (-1, 1):  # locks framing her face, down to where her back hair goes on
        head.append(soft(smooth([(side * 40, -72), (side * 60, -34), (side * 60, 4), (side * 50, 18),
                                 (side * 40, 2), (side * 40, -20), (side * 34, -46)], tension=0.8),
                         hair, hair_l, hair_d, side * 48, -20, 44))
    # the fringe over the forehead, in three soft waves
    fringe = Path().move(-47, -46).curve(-52, -86, -24, -100, 0, -100).curve(24, -100, 52, -86, 47, -46).quad(
        40, -66, 22, -70).quad(12, -66, 0, -76).quad(-12, -66, -22, -70).quad(-40, -66, -47, -46).close()
    head.append(soft(fringe, hair, hair_l, hair_d, 0, -90, 40))
    head.append(shape(Path().move(-20, -92).quad(0, -98, 20, -92), fill="none", stroke=hair_l, width=4))
    head += tiara(0, -96)
    return k, [], body, head


def tiara(x, y):
    """The princess's crown, sitting on (x, y): four golden points with pearls and a blue stone."""
    pts = [(-26, 0), (-30, -24), (-16, -12), (-10, -30), (0, -16), (10, -30), (16, -12), (30, -24), (26, 0)]
    band = smooth([(x + px, y + py) for px, py in pts], tension=0.35)
    pearls = Path()
    for px, py in [(-30, -24), (-10, -30), (10, -30), (30, -24)]:
        pearls = pearls + circle(x + px, y + py, 3.5)
    return [fill(band, linear(x, y - 30, x, y, [(0, "#FFF1B0"), (1, "#F0A832")]), 3.5),
            shape(pearls, fill="#FFFFFF", stroke=OUT, width=2),
            fill(drop(x, y - 8, 7).rotate(180, x, y - 8), "#5CC8D8", 2.5),
            shape(circle(x - 2, y - 11, 2), fill="#FFFFFF", opacity=0.8)]


PARTS = {"lumo": lumo_parts, "lapin": lapin_parts, "ecureuil": ecureuil_parts, "renard": renard_parts,
         "cochon": cochon_parts, "princesse": princesse_parts}


def arm_art(k):
    return [fill(capsule(0, 0, 0, k.arm_len, k.arm_r), shade(k.base, k.light, k.dark, 0, k.arm_len / 2, k.arm_len)),
            fill(circle(0, k.arm_len + 2, k.arm_r + 3), shade(k.base, k.light, k.dark, 0, k.arm_len, 14))]


# ---- faces -----------------------------------------------------------------

def eye_white(cx, cy, r, big=1.0):
    return fill(ellipse(cx, cy, r * 0.92 * big, r * 1.12 * big), "#FFFFFF", 3)


def pupil(cx, cy, r):
    return [shape(circle(cx, cy, r), fill=EYE),
            shape(circle(cx - r * 0.38, cy - r * 0.42, r * 0.36), fill="#FFFFFF"),
            shape(circle(cx + r * 0.35, cy + r * 0.35, r * 0.15), fill="#FFFFFF")]


def lid(cx, cy, rx, ry, inner_drop, outer_drop, side, color):
    """The part of an eye above a slanted line, in the fur colour: a frown or a sad look."""
    # line from the inner corner (towards the nose) to the outer one
    xi, xo = cx - side * rx, cx + side * rx
    yi, yo = cy - ry + inner_drop, cy - ry + outer_drop

    def line_y(x):
        return yi + (yo - yi) * (x - xi) / (xo - xi)

    pts = [(x, y) for x, y in arc_points(cx, cy, rx * 1.02, ry * 1.02, 180, 360, 24) if y <= line_y(x)]
    if not pts:
        return []
    left, right = pts[0][0], pts[-1][0]
    outline = [(left, line_y(left))] + pts + [(right, line_y(right))]
    return [shape(polygon(outline), fill=color),
            line_shape(Path().move(left, line_y(left)).line(right, line_y(right)), OUT, 3.5)]


def brow(cx, cy, w, tilt, side, lift=0.0):
    """A soft brow; tilt > 0 lowers its inner end (cross), < 0 raises it (sad)."""
    xi, xo = cx - side * w / 2, cx + side * w / 2
    yi, yo = cy + tilt, cy - tilt
    mid = ((xi + xo) / 2, (yi + yo) / 2 - 4 - lift)
    return line_shape(Path().move(xi, yi).quad(mid[0], mid[1], xo, yo), OUT, 5)


def brow_of(k, mood, side):
    """The brow over the eye on `side` in a mood."""
    cx, ey, er = side * k.eye_x, k.eye_y, k.eye_r
    if mood == "Rire":
        return brow(cx, ey - er * 1.75, er * 1.5, 0, side, lift=3)
    if mood == "Etonne":
        return brow(cx, ey - er * 2.1, er * 1.5, 0, side, lift=4)
    if mood == "Triste":
        return brow(cx, ey - er * 1.6, er * 1.4, -er * 0.35, side)
    if mood == "Mecontent":
        return brow(cx, ey - er * 1.3, er * 1.5, er * 0.4, side, lift=-4)
    return brow(cx, ey - er * 1.75, er * 1.3, 0, side, lift=1)


def closed_eye(cx, cy, rx):
    """A shut eye: a soft line bending down, as in sleep or a blink."""
    return line_shape(Path().move(cx - rx, cy).quad(cx, cy + rx * 0.55, cx + rx, cy), OUT, 5)


def face_art(k, mood):
    out = []
    ex, ey, er = k.eye_x, k.eye_y, k.eye_r
    mx, my, mw = 0, k.mouth_y, k.mouth_w
    cheek_alpha = {"Normal": 0.35, "Etonne": 0.3, "Content": 0.5, "Mecontent": 0.55, "Triste": 0.25, "Rire": 0.6}
    cheek = CHEEK if mood != "Mecontent" else "#FF5E6E"
    for side in (-1, 1):
        out.append(shape(ellipse(side * k.cheek_x, k.cheek_y, er * 0.95, er * 0.6), fill=cheek,
                         opacity=cheek_alpha[mood]))
    for side in (-1, 1):
        cx = side * ex
        if mood == "Rire":
            pts = arc_points(cx, ey + er * 0.35, er * 0.85, er * 0.8, 200, 340, 8)
            out.append(line_shape(smooth(pts, closed=False), OUT, 5))
            out.append(brow_of(k, mood, side))
            continue
        big = 1.22 if mood == "Etonne" else 1.0
        out.append(eye_white(cx, ey, er, big))
        if mood == "Etonne":
            out += pupil(cx, ey + er * 0.05, er * 0.48)
        elif mood == "Triste":
            out += pupil(cx + side * -er * 0.1, ey + er * 0.35, er * 0.6)
            out += lid(cx, ey, er * 0.92, er * 1.12, er * 0.25, er * 0.8, side, k.lid)
        elif mood == "Mecontent":
            out += pupil(cx, ey + er * 0.2, er * 0.6)
            out += lid(cx, ey, er * 0.92, er * 1.12, er * 0.95, er * 0.3, side, k.lid)
        else:
            out += pupil(cx, ey + er * 0.12, er * 0.64)
        out.append(brow_of(k, mood, side))
    if mood == "Normal":
        out.append(line_shape(Path().move(mx - mw / 2, my).quad(mx, my + mw * 0.5, mx + mw / 2, my), OUT, 4.5))
    elif mood == "Etonne":
        out.append(fill(ellipse(mx, my + 4, mw * 0.3, mw * 0.38), MOUTH, 4))
    elif mood == "Content":
        m = Path().move(mx - mw * 0.6, my - 2).quad(mx, my + 3, mx + mw * 0.6, my - 2).curve(
            mx + mw * 0.5, my + mw * 0.75, mx - mw * 0.5, my + mw * 0.75, mx - mw * 0.6, my - 2).close()
        out.append(fill(m, MOUTH, 4))
        out.append(shape(ellipse(mx, my + mw * 0.42, mw * 0.28, mw * 0.14), fill=TONGUE))
    elif mood == "Mecontent":
        out.append(line_shape(Path().move(mx - mw / 2, my + 6).quad(mx, my - mw * 0.3, mx + mw / 2, my + 6), OUT,
                              4.5))
    elif mood == "Triste":
        out.append(line_shape(Path().move(mx - mw * 0.4, my + 7).quad(mx, my - mw * 0.2, mx + mw * 0.4, my + 7),
                              OUT, 4.5))
        out.append(fill(drop(ex + er * 0.2, ey + er * 1.9, er * 0.42), TEAR, 2.5))
    elif mood == "Rire":
        w = mw * 1.3
        m = Path().move(mx - w * 0.55, my - 4).quad(mx, my + 2, mx + w * 0.55, my - 4).curve(
            mx + w * 0.5, my + w * 0.85, mx - w * 0.5, my + w * 0.85, mx - w * 0.55, my - 4).close()
        out.append(fill(m, MOUTH, 4))
        out.append(shape(ellipse(mx, my + w * 0.5, w * 0.3, w * 0.16), fill=TONGUE))
    return out


def blink_art(k, mood):
    """The eyes of a mood shut for a blink: skin over the open eyes, a closed line, the brows on top."""
    head_cx, head_cy, head_r = HEAD_SHADE[k.name]
    skin = shade(k.base, k.light, k.dark, head_cx, head_cy, head_r)
    big = 1.22 if mood == "Etonne" else 1.0
    out = []
    for side in (-1, 1):
        cx = side * k.eye_x
        rx, ry = k.eye_r * 0.92 * big + 3, k.eye_r * 1.12 * big + 3
        out.append(shape(ellipse(cx, k.eye_y, rx, ry), fill=skin))
        out.append(closed_eye(cx, k.eye_y + k.eye_r * 0.2, rx * 0.85))
        out.append(brow_of(k, mood, side))
    return out


def sleepy_face_art(k):
    """Eyes shut and a little smile: falling asleep."""
    out = [shape(ellipse(side * k.cheek_x, k.cheek_y, k.eye_r * 0.95, k.eye_r * 0.6), fill=CHEEK, opacity=0.45)
           for side in (-1, 1)]
    for side in (-1, 1):
        out.append(closed_eye(side * k.eye_x, k.eye_y + k.eye_r * 0.2, k.eye_r * 0.8))
        out.append(brow(side * k.eye_x, k.eye_y - k.eye_r * 1.5, k.eye_r * 1.3, -k.eye_r * 0.15, side))
    mx, my, mw = 0, k.mouth_y, k.mouth_w
    out.append(line_shape(Path().move(mx - mw * 0.35, my).quad(mx, my + mw * 0.3, mx + mw * 0.35, my), OUT, 4.5))
    return out


def blushing_face_art(k):
    """Laughing with her eyes shut, her cheeks gone pink: just after a kiss."""
    out = face_art(k, "Rire")
    out += [shape(ellipse(side * k.cheek_x, k.cheek_y, k.eye_r * 1.35, k.eye_r * 0.8), fill="#FF5C7A", opacity=0.6)
            for side in (-1, 1)]
    return out


def flustered_face_art(k):
    """Shy and flustered, never cross: eyes squeezed shut in two little wedges, brows raised and worried, a
    small wobbly mouth, cheeks burning with three strokes each and a drop of sweat: just kissed."""
    ex, ey, er = k.eye_x, k.eye_y, k.eye_r
    mx, my, mw = 0, k.mouth_y, k.mouth_w
    out = []
    for side in (-1, 1):
        cx = side * k.cheek_x
        out.append(shape(ellipse(cx, k.cheek_y, er * 1.45, er * 0.85), fill="#FF4F6E", opacity=0.6))
        marks = Path()
        for i in (-1, 0, 1):
            x = cx + i * er * 0.5
            marks.move(x + er * 0.12, k.cheek_y - er * 0.3).line(x - er * 0.12, k.cheek_y + er * 0.3)
        out.append(line_shape(marks, "#E0375A", 3))
    for side in (-1, 1):
        cx = side * ex
        # the wedge points towards the nose: > on the viewer's left, < on the right
        tip, back = cx - side * er * 0.45, cx + side * er * 0.55
        out.append(line_shape(Path().move(back, ey - er * 0.55).line(tip, ey + er * 0.05).line(
            back, ey + er * 0.6), OUT, 5))
        out.append(brow(cx, ey - er * 1.75, er * 1.25, -er * 0.3, side, lift=2))
    out.append(line_shape(Path().move(mx - mw * 0.34, my + 3).quad(mx - mw * 0.17, my - 5, mx, my + 3).quad(
        mx + mw * 0.17, my + 11, mx + mw * 0.34, my + 3), OUT, 4))
    out.append(fill(drop(ex + er * 2.1, ey - er * 1.3, er * 0.45), TEAR, 2.5))
    return out


# ---- symbols ---------------------------------------------------------------
# Every pose is alive on its own: it breathes (head, face and arms rise and
# settle) and blinks now and then, inside its clip, so whatever shows a pose
# (a page, a tween, code that moves or bounces it) gets that for free. Only
# whole-unit moves, which the renderer blits, never a new raster per frame.

# Where each head's shading sits (in head units), for the skin of the blink.
HEAD_SHADE = {"lumo": (0, -58, 60), "lapin": (0, -44, 50), "ecureuil": (0, -46, 48), "renard": (0, -48, 56),
              "cochon": (0, -50, 54), "princesse": (0, -46, 48)}
# Each character breathes at its own pace, so friends side by side never blink together.
CYCLE = {"lumo": 120, "lapin": 132, "ecureuil": 114, "renard": 126, "cochon": 138, "princesse": 144}
BREATH = 3.0         # how far the head and arms rise, in character units
BLINK = 4            # frames a blink lasts


def breath_keys(frames):
    """(frame, lift) of two breaths a cycle, the last key back at rest."""
    return [(1, 0), (frames // 4, BREATH), (frames // 2, 0), (frames * 3 // 4, BREATH), (frames, 0)]


def lift_at(keys, f):
    for (f0, y0), (f1, y1) in zip(keys, keys[1:]):
        if f0 <= f <= f1:
            return y0 + (y1 - y0) * (f - f0) / (f1 - f0)
    return 0


RUB = 14             # how far hands that rub swing to and fro, in degrees
RUB_STEP = 10        # frames from one end of a rub to the other


def living_pose(lib, k, sid, face, arms, tilt, stretch, glow, blink, rub=False, girth=1.0):
    """A clip of one pose that breathes and blinks; feet at (0, 0). arms: the turns of the viewer's left and
    right arm (positive swings the left arm out and the right arm in); rub: the hands go to and fro, the two
    in turn, as when rubbing a tummy; girth: how much wider the body is, for a tummy gone round, the arms
    moving out with its sides."""
    name = k.name
    z = SIZE.get(name, 1.0)
    frames = CYCLE[name]
    keys = breath_keys(frames)
    c = Clip(sid, frames=frames, stops=[])
    if glow:
        c.put("glow", name + "_glow", scale=z)
    c.put("body", name + "_body", scaleX=girth * z, scaleY=stretch * z)
    sx, sy = k.shoulder
    sx *= girth
    px, py = k.pivot
    moving = [("armLeft", name + "_arm", sx * z, sy * stretch * z, arms[0]),
              ("armRight", name + "_arm", -sx * z, sy * stretch * z, arms[1]),
              ("head", name + "_head", px * z, py * stretch * z, tilt),
              ("face", face, px * z, py * stretch * z, tilt)]
    for i, (layer, symbol, x, y, rot) in enumerate(moving):
        lay = c.layer(layer)
        if rub and i < 2:
            steps = list(range(1, frames, RUB_STEP)) + [frames]
            for n, f in enumerate(steps):
                turn = RUB if (n + i) % 2 and f != frames else 0
                lay.key(f, symbol, x=x, y=y - lift_at(keys, f) * z, rotation=rot + turn, scale=z, tween=f != frames)
            continue
        for f, lift in keys:
            lay.key(f, symbol, x=x, y=y - lift * z, rotation=rot, scale=z, tween=f != frames)
    if blink:
        start = frames * 5 // 8
        lay = c.layer("blink")
        for f in range(start, start + BLINK):
            lay.key(f, blink, x=px * z, y=py * stretch * z - lift_at(keys, f) * z, rotation=tilt, scale=z)
        lay.empty(start + BLINK)
    lib.clip(c)
    return c.id


def build(lib, names=CAST):
    """Adds the kit to a library; returns the mood symbol ids by character."""
    ids = {}
    for name in names:
        k, glow, body, head = PARTS[name]()
        if glow:
            lib.art(name + "_glow", glow)
        lib.art(name + "_body", body)
        lib.art(name + "_arm", arm_art(k))
        lib.art(name + "_head", head)
        moods = {}
        for mood in MOODS:
            face = lib.art("%s_face%s" % (name, mood), face_art(k, mood))
            blink = None if mood == "Rire" else lib.art("%s_blink%s" % (name, mood), blink_art(k, mood))
            swing, tilt, stretch = POSE[mood]
            moods[mood] = living_pose(lib, k, "%s_%s" % (name, mood), face, (swing, -swing), tilt, stretch,
                                      bool(glow), blink)
        for face, art in {**FACES, **OWN_FACES.get(name, {})}.items():
            lib.art("%s_face%s" % (name, face), art(k))
        m = Clip(name + "_moods", frames=6, stops=range(1, 7), labels={mood: i + 1 for i, mood in enumerate(MOODS)})
        lay = m.layer("pose")
        for i, mood in enumerate(MOODS):
            lay.key(i + 1, moods[mood], "pose")
        lib.clip(m)
        ids[name] = moods
    return ids


# Faces a pose can wear beyond the six moods.
FACES = {"Dort": sleepy_face_art}
# Faces only one character wears.
OWN_FACES = {"princesse": {"Rougit": blushing_face_art}, "lumo": {"Gene": flustered_face_art}}


def pose(lib, name, face, arms=None, tilt=None, stretch=None, glow=True, rub=False, girth=1.0):
    """A pose of its own for a page whose action the six moods do not show: a mood's face (or "Dort", asleep)
    with the arms turned as given (left, right; see living_pose), the head tilted, the body stretched; the
    mood's values where none is given; rub=True moves the hands to and fro; girth widens the body, for a full
    tummy. glow=False leaves Lumo's light out, for a page that puts it behind his neighbours ("lumo_glow" at his feet, scaled as he is). Made once per library and set of values (its id
    names the library's file, so books of several files never clash); returns its id. Like the moods it
    breathes and blinks, feet at (0, 0), at the kit's size."""
    k, glow_art, _, _ = PARTS[name]()
    base = face if face in POSE else "Content"
    swing, mood_tilt, mood_stretch = POSE[base]
    arms = arms or (swing, -swing)
    tilt = mood_tilt if tilt is None else tilt
    stretch = mood_stretch if stretch is None else stretch
    sid = "%s_%s_pose_%s_%d_%d_%d_%d%s" % (os.path.splitext(lib.filename)[0], name, face, round(arms[0]),
                                           round(arms[1]), round(tilt), round(stretch * 100),
                                           "" if glow and glow_art else "_noglow") + ("_rub" if rub else "") + (
        "_girth%d" % round(girth * 100) if girth != 1.0 else "")
    if sid in lib.ids:
        return sid
    face_id = "%s_face%s" % (name, face)
    blink = "%s_blink%s" % (name, face) if face in POSE and face != "Rire" else None
    return living_pose(lib, k, sid, face_id, arms, tilt, stretch, glow and bool(glow_art), blink, rub, girth)
