"""Scenery, props, icons and buttons, as lists of content paths. Unless said
otherwise a prop is drawn around its own origin."""

import math

from characters import OUT, W, fill, soft
from vec import (KAPPA, Path, capsule, circle, drop, ellipse, heart, line_shape, linear, mix, polygon, radial, rrect,
                 shape, smooth, star, blob)

STAGE_W, STAGE_H = 1280, 800
FULL = rrect(0, 0, STAGE_W, STAGE_H, 0)


def sky(top, bottom):
    return shape(FULL, fill=linear(0, 0, 0, STAGE_H, [(0, top), (1, bottom)]))


def cloud(cx, cy, s=1.0, color="#FFFFFF", alpha=0.95):
    p = Path()
    for dx, dy, r in [(-46, 8, 30), (-14, -10, 40), (28, -2, 34), (56, 12, 24), (8, 16, 30)]:
        p = p + circle(cx + dx * s, cy + dy * s, r * s)
    return shape(p, fill=color, opacity=alpha)


def hill(points, color, light, y_bottom=STAGE_H):
    pts = list(points)
    p = smooth(pts, closed=False)
    p.line(pts[-1][0], y_bottom).line(pts[0][0], y_bottom).close()
    top = min(y for _, y in pts)
    return shape(p, fill=linear(0, top, 0, y_bottom, [(0, light), (1, color)]))


def sun(cx, cy, r):
    rays = Path()
    for i in range(12):
        a = math.radians(i * 30)
        rays = rays + capsule(cx + math.cos(a) * (r + 14), cy + math.sin(a) * (r + 14),
                              cx + math.cos(a) * (r + 34), cy + math.sin(a) * (r + 34), 6)
    return [shape(rays, fill="#FFD45C", opacity=0.9),
            shape(circle(cx, cy, r), fill=radial(cx - r * 0.3, cy - r * 0.3, r * 1.4,
                                                   [(0, "#FFF6C0"), (1, "#FFC23D")]), stroke="#F2A93B", width=4)]


def tree(cx, ground, s=1.0, leaf="#6DBE5A", dark="#4E9A45"):
    return [fill(rrect(cx - 10 * s, ground - 70 * s, 20 * s, 72 * s, 8 * s), "#9A6B43", 3.5),
            soft(blob(cx, ground - 110 * s, 52 * s, 48 * s, n=9, jitter=0.1, seed=int(cx)), leaf,
                 mix(leaf, "#FFFFFF", 0.3), dark, cx, ground - 110 * s, 52 * s, 4)]


def flower(cx, cy, color, s=1.0):
    p = Path()
    for i in range(5):
        a = math.radians(i * 72 - 90)
        p = p + circle(cx + math.cos(a) * 8 * s, cy + math.sin(a) * 8 * s, 6.5 * s)
    return [line_shape(Path().move(cx, cy).line(cx, cy + 26 * s), "#4E9A45", 3.5 * s),
            shape(p, fill=color, stroke=OUT, width=2),
            shape(circle(cx, cy, 4.5 * s), fill="#FFE066", stroke=OUT, width=1.5)]


def grass_tufts(y, x0, x1, step, color="#5EAE4E", seed=3):
    p = Path()
    x = x0
    i = seed
    while x < x1:
        h = 12 + (i * 7) % 9
        p = p + polygon([(x - 6, y), (x - 2, y - h), (x + 1, y - 2), (x + 4, y - h * 0.8), (x + 7, y)])
        x += step + (i * 13) % 23
        i += 1
    return shape(p, fill=color)


def dots(color, alpha, step=80, r=6, seed=0):
    p = Path()
    for j, y in enumerate(range(40, STAGE_H, step)):
        for x in range(40 + (j % 2) * step // 2, STAGE_W, step):
            p = p + circle(x, y, r)
    return shape(p, fill=color, opacity=alpha)


# ---- screen backgrounds ------------------------------------------------------

def landscape(sun_at=(105, 112)):
    out = [sky("#9ED8F5", "#FFF1D0")]
    out += sun(*sun_at, 42)
    out += [cloud(330, 250, 0.8), cloud(1110, 230, 1.0), cloud(760, 245, 0.6, alpha=0.8)]
    out.append(hill([(0, 430), (240, 360), (520, 420), (820, 350), (1080, 400), (1280, 360)], "#8CCB6E", "#B5E08F"))
    out += tree(70, 430, 0.9) + tree(1210, 400, 1.0, "#7CC65F") + tree(1010, 410, 0.7)
    out.append(hill([(0, 520), (300, 470), (640, 505), (980, 460), (1280, 510)], "#7DBE5C", "#A4D97C"))
    out.append(grass_tufts(530, 10, 1270, 60))
    out.append(shape(rrect(0, 545, STAGE_W, 255, 0), fill=linear(0, 545, 0, 800, [(0, "#F6E2B8"), (1, "#EFC98E")])))
    out.append(shape(smooth([(0, 548), (320, 538), (640, 552), (960, 538), (1280, 550)], closed=False).line(
        1280, 545).line(0, 545).close(), fill="#7DBE5C"))
    for i, (x, c) in enumerate([(300, "#FF8FA3"), (560, "#FFD166"), (720, "#9B8CFF"), (930, "#FF8FA3"),
                                (1120, "#FFD166"), (40, "#9B8CFF")]):
        out += flower(x, 505 + (i % 3) * 6, c, 0.9)
    return out


def logo_bg():
    return [shape(FULL, fill=radial(640, 380, 760, [(0, "#FFFBEA"), (0.6, "#FFEFC7"), (1, "#FFD99A")])),
            dots("#FFFFFF", 0.5, step=90, r=5)]


def paper_bg():
    return [shape(FULL, fill=linear(0, 0, 0, STAGE_H, [(0, "#FFF8EA"), (1, "#FBE8C8")])),
            dots("#F3D9AE", 0.5, step=100, r=4)]


def option_bg():
    return [shape(FULL, fill=linear(0, 0, 0, STAGE_H, [(0, "#CFE8FF"), (1, "#F4E3FF")])),
            dots("#FFFFFF", 0.6, step=90, r=7)]


def bedroom_bg():
    out = [sky("#4A4E9C", "#8C7CC8")]
    out.append(shape(rrect(0, 560, STAGE_W, 240, 0), fill=linear(0, 560, 0, 800, [(0, "#C48A5A"), (1, "#A56C43")])))
    out.append(shape(rrect(0, 552, STAGE_W, 14, 0), fill="#8A5634"))
    # window with the moon and stars
    out.append(fill(rrect(860, 170, 300, 260, 30), linear(0, 170, 0, 430, [(0, "#1F2A6B"), (1, "#3A4FA0")]), 8))
    out.append(shape(Path().move(1010, 170).line(1010, 430).move(860, 300).line(1160, 300), fill="none",
                     stroke=OUT, width=8))
    out += [shape(circle(940, 240, 34), fill="#FFF1A8"), shape(circle(958, 228, 28), fill="#26337A")]
    out += [shape(star(1090, 230, 5, 12, 5, round_=0.5), fill="#FFF1A8"),
            shape(star(1110, 370, 5, 9, 4, round_=0.5), fill="#FFF1A8"),
            shape(star(930, 370, 5, 10, 4, round_=0.5), fill="#FFF1A8")]
    # bed
    out.append(fill(rrect(120, 430, 420, 150, 24), "#8FB8E8", W))
    out.append(fill(rrect(100, 360, 40, 230, 16), "#C0824F", W))
    out.append(fill(rrect(520, 420, 36, 170, 14), "#C0824F", W))
    out.append(fill(rrect(150, 400, 150, 60, 28), "#FFFFFF", W))
    out.append(fill(rrect(250, 445, 280, 110, 22), "#F7B267", W))
    out.append(shape(Path().move(270, 480).line(510, 480).move(270, 515).line(510, 515), fill="none",
                     stroke="#E8914A", width=5))
    return out


def pumpkin(cx, cy, s=1.0):
    return [fill(rrect(cx - 4 * s, cy - 44 * s, 8 * s, 16 * s, 3 * s), "#6B8E3A", 3),
            soft(ellipse(cx, cy - 16 * s, 40 * s, 30 * s), "#FF9A3C", "#FFC27A", "#E07020", cx, cy - 16 * s, 40 * s,
                 3.5),
            shape(Path().move(cx - 14 * s, cy - 40 * s).quad(cx - 22 * s, cy - 16 * s, cx - 14 * s, cy + 10 * s)
                  .move(cx + 14 * s, cy - 40 * s).quad(cx + 22 * s, cy - 16 * s, cx + 14 * s, cy + 10 * s),
                  fill="none", stroke="#E07020", width=3)]


def castle(cx, ground, s=1.0):
    stone, light, dark = "#D9CFC4", "#F2ECE4", "#B5A898"
    out = []

    def tower(x, w, h):
        top = ground - h * s
        out.append(soft(rrect(x - w * s / 2, top, w * s, h * s, 4 * s), stone, light, dark, x, top + h * s / 2,
                        h * s / 2, 4))
        out.append(fill(polygon([(x - w * s * 0.62, top), (x, top - w * s * 0.9), (x + w * s * 0.62, top)]),
                        "#E0675A", 4))
        out.append(fill(rrect(x - 9 * s, top + 30 * s, 18 * s, 30 * s, 9 * s), "#6A5B8A", 3))
        out.append(line_shape(Path().move(x, top - w * s * 0.9).line(x, top - w * s * 0.9 - 30 * s), OUT, 3))
        out.append(fill(polygon([(x, top - w * s * 0.9 - 30 * s), (x + 26 * s, top - w * s * 0.9 - 22 * s),
                                 (x, top - w * s * 0.9 - 14 * s)]), "#FFD166", 3))

    out.append(soft(rrect(cx - 150 * s, ground - 170 * s, 300 * s, 170 * s, 4 * s), stone, light, dark, cx,
                    ground - 85 * s, 150 * s, 4))
    crenels = Path()
    for i in range(6):
        crenels = crenels + rrect(cx - 150 * s + i * 54 * s, ground - 196 * s, 30 * s, 28 * s, 3 * s)
    out.append(fill(crenels, stone, 4))
    out.append(fill(rrect(cx - 40 * s, ground - 100 * s, 80 * s, 100 * s, (40 * s, 40 * s, 0, 0)), "#8A5A3A", 4))
    tower(cx - 170 * s, 70, 250)
    tower(cx + 170 * s, 70, 250)
    return out


def chest(cx, cy, s=1.0):
    return [fill(rrect(cx - 50 * s, cy - 40 * s, 100 * s, 48 * s, 6 * s), "#B0703C", 4),
            fill(rrect(cx - 50 * s, cy - 70 * s, 100 * s, 34 * s, (24 * s, 24 * s, 4 * s, 4 * s)), "#C98246", 4),
            shape(circle(cx - 22 * s, cy - 74 * s, 10 * s) + circle(cx + 4 * s, cy - 80 * s, 9 * s) +
                  circle(cx + 24 * s, cy - 72 * s, 8 * s), fill="#FFD54A", stroke="#D99A1E", width=3),
            fill(rrect(cx - 9 * s, cy - 46 * s, 18 * s, 20 * s, 4 * s), "#FFD54A", 3)]


def treasure_map(cx, cy, s=1.0):
    return [fill(rrect(cx - 44 * s, cy - 30 * s, 88 * s, 60 * s, 6 * s), "#F5E2B0", 3.5),
            shape(Path().move(cx - 30 * s, cy + 14 * s).quad(cx - 6 * s, cy - 20 * s, cx + 14 * s, cy + 4 * s),
                  fill="none", stroke="#C0824F", width=3),
            shape(Path().move(cx + 16 * s, cy - 14 * s).line(cx + 30 * s, cy).move(cx + 30 * s, cy - 14 * s).line(
                cx + 16 * s, cy), fill="none", stroke="#E0675A", width=4)]


def ghost(cx, cy, s=1.0):
    body = Path().move(cx - 30 * s, cy).line(cx - 30 * s, cy - 40 * s).curve(
        cx - 30 * s, cy - 80 * s, cx + 30 * s, cy - 80 * s, cx + 30 * s, cy - 40 * s).line(cx + 30 * s, cy)
    for i in range(3):
        x0 = cx + 30 * s - i * 20 * s
        body.quad(x0 - 10 * s, cy - 14 * s, x0 - 20 * s, cy)
    body.close()
    return [shape(body, fill="#FFFFFF", stroke="#8A7AB8", width=3.5),
            shape(ellipse(cx - 11 * s, cy - 44 * s, 5 * s, 7 * s) + ellipse(cx + 11 * s, cy - 44 * s, 5 * s, 7 * s),
                  fill="#3B2A66"),
            shape(ellipse(cx, cy - 28 * s, 6 * s, 7 * s), fill="#3B2A66")]


def witch_hat(cx, cy, s=1.0):
    return [fill(ellipse(cx, cy, 46 * s, 10 * s), "#5A3F8A", 3.5),
            fill(Path().move(cx - 26 * s, cy - 4 * s).quad(cx - 6 * s, cy - 50 * s, cx + 20 * s, cy - 78 * s).quad(
                cx + 10 * s, cy - 40 * s, cx + 26 * s, cy - 4 * s).close(), "#6A4FA0", 3.5),
            shape(rrect(cx - 25 * s, cy - 16 * s, 50 * s, 10 * s, 3 * s), fill="#FFB43A")]


def helmet(cx, cy, s=1.0):
    return [soft(Path().move(cx - 30 * s, cy).line(cx - 30 * s, cy - 30 * s).curve(
        cx - 30 * s, cy - 66 * s, cx + 30 * s, cy - 66 * s, cx + 30 * s, cy - 30 * s).line(cx + 30 * s, cy).close(),
        "#C9D3DE", "#F2F6FA", "#8E9BAA", cx, cy - 30 * s, 40 * s, 3.5),
        fill(rrect(cx - 22 * s, cy - 34 * s, 44 * s, 8 * s, 4 * s), "#5B6878", 2.5),
        fill(Path().move(cx, cy - 58 * s).quad(cx + 30 * s, cy - 90 * s, cx + 14 * s, cy - 56 * s).close(),
             "#E0675A", 3)]


def rocket(cx, cy, s=1.0):
    body = Path().move(cx, cy - 120 * s).curve(cx + 34 * s, cy - 90 * s, cx + 34 * s, cy - 40 * s,
                                                cx + 26 * s, cy - 20 * s).line(cx - 26 * s, cy - 20 * s).curve(
        cx - 34 * s, cy - 40 * s, cx - 34 * s, cy - 90 * s, cx, cy - 120 * s).close()
    return [fill(polygon([(cx - 26 * s, cy - 50 * s), (cx - 48 * s, cy - 8 * s), (cx - 22 * s, cy - 20 * s)]),
                 "#E0675A", 3.5),
            fill(polygon([(cx + 26 * s, cy - 50 * s), (cx + 48 * s, cy - 8 * s), (cx + 22 * s, cy - 20 * s)]),
                 "#E0675A", 3.5),
            soft(body, "#F2F4F8", "#FFFFFF", "#C4CBD6", cx, cy - 70 * s, 60 * s, 3.5),
            fill(circle(cx, cy - 72 * s, 13 * s), "#7CC8F2", 3),
            fill(Path().move(cx - 18 * s, cy - 104 * s).quad(cx, cy - 128 * s, cx + 18 * s, cy - 104 * s).close(),
                 "#E0675A", 3)]


def door(cx, cy, s=1.0, color="#5DA9E9"):
    return [fill(rrect(cx - 34 * s, cy - 100 * s, 68 * s, 100 * s, (34 * s, 34 * s, 3 * s, 3 * s)), color, 4),
            shape(circle(cx + 18 * s, cy - 48 * s, 5 * s), fill="#FFD54A", stroke=OUT, width=2)]


def crayon(cx, cy, s=1.0, color="#E0675A", rot=-35):
    def place(p):
        return p.scale(s).rotate(rot).translate(cx, cy)

    return [fill(place(rrect(-9, -50, 18, 80, 3)), color, 3),
            fill(place(polygon([(-9, -50), (0, -74), (9, -50)])), "#F5D9B5", 3),
            shape(place(polygon([(-3.5, -66), (0, -74), (3.5, -66)])), fill=color),
            shape(place(rrect(-9, -30, 18, 6, 0)), fill="#FFFFFF", opacity=0.6)]


def colouring_sheet(cx, cy, s=1.0):
    return [fill(rrect(cx - 46 * s, cy - 58 * s, 92 * s, 116 * s, 6 * s), "#FFFFFF", 3.5),
            shape(star(cx, cy - 20 * s, 5, 22 * s, 10 * s, round_=0.6), fill="#FFE066", stroke=OUT, width=2.5),
            shape(heart(cx - 16 * s, cy + 28 * s, 10 * s), fill="none", stroke=OUT, width=2.5),
            shape(circle(cx + 18 * s, cy + 28 * s, 10 * s), fill="#8FD3F7", stroke=OUT, width=2.5)]


# ---- icons and buttons --------------------------------------------------------

def badge(r, face, edge):
    return [shape(circle(3, 6, r), fill="#000000", opacity=0.15),
            shape(circle(0, 0, r), fill=radial(-r * 0.35, -r * 0.4, r * 1.5, [(0, mix(face, "#FFFFFF", 0.35)),
                                                                            (1, face)]), stroke=edge, width=6)]


def arrow_path(s=1.0):
    return Path().move(-26 * s, -12 * s).line(4 * s, -12 * s).line(4 * s, -30 * s).line(34 * s, 0).line(
        4 * s, 30 * s).line(4 * s, 12 * s).line(-26 * s, 12 * s).close()


def arrow_right(s=1.0, color="#FFFFFF"):
    return shape(arrow_path(s).translate(-4 * s, 0), fill=color, stroke=OUT, width=4.5)


def next_button():
    return badge(58, "#6CC870", "#3E8E46") + [arrow_right()]


def prev_button():
    a = shape(arrow_path().translate(-4, 0).mirror(), fill="#FFFFFF", stroke=OUT, width=4.5)
    return badge(58, "#FFB347", "#D9822B") + [a]


def house_icon(s=1.0):
    roof = Path().move(-34 * s, -2 * s).line(0, -32 * s).line(34 * s, -2 * s)
    return [fill(rrect(-24 * s, -8 * s, 48 * s, 36 * s, 5 * s), "#FFF3DC", 4),
            fill(rrect(-8 * s, 8 * s, 16 * s, 20 * s, (8 * s, 8 * s, 0, 0)), "#E0675A", 3.5),
            line_shape(roof, OUT, 13 * s), line_shape(roof, "#E0675A", 6 * s)]


def home_button():
    return badge(52, "#7CC8F2", "#3C8DC4") + house_icon(1.0)


def gear_button():
    teeth = Path()
    for i in range(8):
        a = i * 45
        teeth = teeth + rrect(-8, -34, 16, 16, 4).rotate(a)
    ring = circle(0, 0, 24) + circle(0, 0, 9).mirror()
    return badge(52, "#B59CFF", "#7D62D6") + [shape(teeth, fill="#FFFFFF", stroke=OUT, width=3.5),
                                              shape(ring, fill="#FFFFFF", stroke=OUT, width=3.5, even_odd=True)]


def close_button():
    x = Path().move(-16, -16).line(16, 16).move(16, -16).line(-16, 16)
    return badge(40, "#FF8A7A", "#D45A4A") + [line_shape(x, OUT, 14), line_shape(x, "#FFFFFF", 7)]


def globe(r):
    lat = Path().move(-r, 0).line(r, 0)
    for f in (0.5,):
        lat = lat + Path().move(-r * 0.87, -r * f).line(r * 0.87, -r * f).move(-r * 0.87, r * f).line(r * 0.87, r * f)
    lon = ellipse(0, 0, r * 0.45, r) + Path().move(0, -r).line(0, r)
    return [fill(circle(0, 0, r), radial(-r * 0.3, -r * 0.3, r * 1.4, [(0, "#BFE8FF"), (1, "#5DA9E9")]), 5),
            shape(blob(-r * 0.3, -r * 0.15, r * 0.35, r * 0.3, seed=4), fill="#7CC86F"),
            shape(blob(r * 0.35, r * 0.35, r * 0.3, r * 0.22, seed=9), fill="#7CC86F"),
            shape(lat + lon, fill="none", stroke="#FFFFFF", width=3, cap="round")]


def bubble_path(w, h, tail_x, tip_x, tip_y):
    """A rounded speech bubble with its tail on the bottom edge, one outline."""
    r = h * 0.4
    k = 1 - KAPPA
    p = Path().move(r, 0).line(w - r, 0).curve(w - r * k, 0, w, r * k, w, r).line(w, h - r)
    p.curve(w, h - r * k, w - r * k, h, w - r, h).line(tail_x + 30, h)
    p.quad(tail_x + 6, h + 20, tip_x, tip_y).quad(tail_x - 10, h + 14, tail_x - 24, h)
    p.line(r, h).curve(r * k, h, 0, h - r * k, 0, h - r).line(0, r).curve(0, r * k, r * k, 0, r, 0)
    return p.close()


def speech_bubble(w, h, tail_x, tip_x, tip_y, color="#FFFFFF", edge=OUT):
    p = bubble_path(w, h, tail_x, tip_x, tip_y)
    return [shape(p.translate(6, 8), fill="#000000", opacity=0.12), shape(p, fill=color, stroke=edge, width=5)]


def star_art(color="#FFE066", edge="#F2A93B", r=30):
    return [shape(star(0, 0, 5, r, r * 0.5, round_=0.7), fill=color, stroke=edge, width=4),
            shape(circle(-r * 0.22, -r * 0.18, r * 0.14), fill="#FFFFFF", opacity=0.8)]


def pointing_arrow():
    """A fat arrow pointing down and to the right, its tip at (0, 0)."""
    p = Path().move(0, 0).line(-46, -8).line(-30, -22).line(-70, -62).line(-58, -74).line(-18, -34).line(
        -6, -48).close()
    return [shape(p.translate(4, 6), fill="#000000", opacity=0.15),
            shape(p, fill="#FFE066", stroke=OUT, width=5)]


def flag(code, w=64, h=44):
    """A small rounded flag-like colour motif, centred."""
    x, y, r = -w / 2, -h / 2, 10
    out = []
    if code in ("fr", "it"):
        cols = ["#2E5EAA", "#FFFFFF", "#E0484F"] if code == "fr" else ["#3AA757", "#FFFFFF", "#E0484F"]
        out += [shape(rrect(x, y, w / 3 + 1, h, (r, 0, 0, r)), fill=cols[0]),
                shape(rrect(x + w / 3, y, w / 3, h, 0), fill=cols[1]),
                shape(rrect(x + 2 * w / 3 - 1, y, w / 3 + 1, h, (0, r, r, 0)), fill=cols[2])]
    elif code in ("de", "es"):
        cols = ["#333333", "#E0484F", "#FFCE3A"] if code == "de" else ["#D9414A", "#FFCE3A", "#D9414A"]
        hs = [h / 3, h / 3, h / 3] if code == "de" else [h / 4, h / 2, h / 4]
        yy = y
        for i, (c, hh) in enumerate(zip(cols, hs)):
            rr = (r, r, 0, 0) if i == 0 else ((0, 0, r, r) if i == 2 else 0)
            out.append(shape(rrect(x, yy - (1 if i else 0), w, hh + (1 if i < 2 else 0), rr), fill=c))
            yy += hh
    elif code == "en":
        out.append(shape(rrect(x, y, w, h, r), fill="#2E4E9E"))
        cross = Path().move(x + 4, y + 4).line(x + w - 4, y + h - 4).move(x + w - 4, y + 4).line(x + 4, y + h - 4)
        out += [line_shape(cross, "#FFFFFF", 9, cap="butt"), line_shape(cross, "#D9414A", 3.5, cap="butt"),
                shape(rrect(-7, y, 14, h, 0) + rrect(x, -7, w, 14, 0), fill="#FFFFFF"),
                shape(rrect(-4, y, 8, h, 0) + rrect(x, -4, w, 8, 0), fill="#D9414A")]
    elif code == "ja":
        out += [shape(rrect(x, y, w, h, r), fill="#FFFFFF"), shape(circle(0, 0, h * 0.28), fill="#D9414A")]
    elif code == "ko":
        out.append(shape(rrect(x, y, w, h, r), fill="#FFFFFF"))
        rr = h * 0.26
        top = Path().move(-rr, 0).curve(-rr, -rr * 1.33, rr, -rr * 1.33, rr, 0).curve(
            rr, -rr * 0.66, 0, -rr * 0.66, 0, 0).curve(0, rr * 0.66, -rr, rr * 0.66, -rr, 0).close()
        out += [shape(circle(0, 0, rr), fill="#2E4E9E"), shape(top, fill="#D9414A")]
        bars = Path()
        for sx, sy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
            bars = bars + rrect(-2.5, -6, 5, 12, 1.5).rotate(sx * sy * -34).translate(sx * w * 0.33, sy * h * 0.28)
        out.append(shape(bars, fill="#333333"))
    elif code == "zh":
        out += [shape(rrect(x, y, w, h, r), fill="#E0484F"),
                shape(star(x + w * 0.27, y + h * 0.36, 5, h * 0.2, h * 0.08), fill="#FFD54A")]
        for i, (dx, dy) in enumerate([(0.48, 0.16), (0.56, 0.32), (0.56, 0.54), (0.48, 0.7)]):
            out.append(shape(star(x + w * dx, y + h * dy, 5, h * 0.07, h * 0.03, rot=-90 + i * 20), fill="#FFD54A"))
    out.append(shape(rrect(x, y, w, h, r), fill="none", stroke=OUT, width=3.5))
    return out


def tick(s):
    return Path().move(-s, 0).line(-s * 0.3, s * 0.7).line(s, -s * 0.75)


def exit_door(s=1.0):
    return [fill(rrect(-22 * s, -34 * s, 44 * s, 68 * s, 6 * s), "#FFF3DC", 4),
            fill(polygon([(-22 * s, -34 * s), (8 * s, -24 * s), (8 * s, 40 * s), (-22 * s, 34 * s)]), "#C98246", 4),
            shape(circle(2 * s, 4 * s, 3.5 * s), fill="#FFD54A", stroke=OUT, width=2)]


def play_icon(s=1.0):
    return [shape(polygon([(-14 * s, -20 * s), (20 * s, 0), (-14 * s, 20 * s)]), fill="#FFFFFF", stroke=OUT,
                  width=4.5)]


# ---- little accents that change from page to page ---------------------------

def balloon(cx, cy, color, s=1.0):
    string = Path().move(cx, cy + 40 * s).quad(cx - 10 * s, cy + 70 * s, cx + 4 * s, cy + 100 * s)
    return [line_shape(string, OUT, 2.5),
            soft(ellipse(cx, cy, 30 * s, 38 * s), color, mix(color, "#FFFFFF", 0.45), mix(color, "#000000", 0.15),
                 cx, cy, 38 * s, 3.5),
            fill(polygon([(cx - 6 * s, cy + 44 * s), (cx, cy + 36 * s), (cx + 6 * s, cy + 44 * s)]), color, 2.5)]


def bat(cx, cy, s=1.0):
    wing = Path().move(cx, cy).quad(cx - 20 * s, cy - 20 * s, cx - 42 * s, cy - 8 * s).quad(
        cx - 34 * s, cy, cx - 36 * s, cy + 8 * s).quad(cx - 26 * s, cy, cx - 20 * s, cy + 8 * s).quad(
        cx - 12 * s, cy, cx, cy + 6 * s).close()
    both = wing + wing.mirror(cx)
    return [shape(both, fill="#3B2A55", stroke=OUT, width=2.5),
            fill(ellipse(cx, cy, 10 * s, 12 * s), "#4A3868", 2.5),
            shape(circle(cx - 4 * s, cy - 3 * s, 2.5 * s) + circle(cx + 4 * s, cy - 3 * s, 2.5 * s), fill="#FFE066")]


def sailboat(cx, cy, s=1.0):
    hull = Path().move(cx - 46 * s, cy - 14 * s).line(cx + 46 * s, cy - 14 * s).quad(cx + 34 * s, cy + 8 * s,
                                                                                     cx + 24 * s, cy + 8 * s)
    hull.line(cx - 24 * s, cy + 8 * s).quad(cx - 34 * s, cy + 8 * s, cx - 46 * s, cy - 14 * s).close()
    return [fill(hull, "#E0675A", 3.5),
            fill(polygon([(cx - 2 * s, cy - 20 * s), (cx - 2 * s, cy - 86 * s), (cx - 40 * s, cy - 20 * s)]),
                 "#FFFFFF", 3),
            fill(polygon([(cx + 4 * s, cy - 20 * s), (cx + 4 * s, cy - 76 * s), (cx + 34 * s, cy - 20 * s)]),
                 "#FFE066", 3)]


def candle(cx, cy, s=1.0):
    return [fill(rrect(cx - 9 * s, cy - 40 * s, 18 * s, 40 * s, 4 * s), "#FFF3DC", 3),
            fill(drop(cx, cy - 50 * s, 6 * s), "#FFB43A", 2),
            shape(circle(cx, cy - 52 * s, 20 * s), fill="#FFE58A", opacity=0.35)]


