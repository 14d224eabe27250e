"""Story 4's scenery and props: the valley of the volcanoes by day, at the
mud hole, by the pond and at dusk, and the things the pages show (the egg and
its shell, leaves, the leafy tree, bush, rock, mud, water, reeds, pebbles).
Props are drawn around their own origin, most of them standing on it.

Lumo is a baby dinosaur in this story: dino() gives each of his moods a
tail and a crest of green plates, drawn behind him."""

import characters as kit
import props
from characters import OUT, W, fill, soft
from content import Clip
from props import STAGE_H, STAGE_W, FULL
from vec import Path, blob, circle, ellipse, line_shape, linear, mix, polygon, radial, rrect, shape, smooth, star

import pages

PLATE, PLATE_DARK = "#7CCB7A", "#3F8F5A"
MUD, MUD_DARK, MUD_LIGHT = "#8A5A34", "#5E3B20", "#B07A4C"
WATER, WATER_LIGHT, WATER_DARK = "#5FB8E6", "#A9E2F7", "#2F86C0"


# ---- Lumo the little dinosaur ---------------------------------------------------

def plate(r):
    """A soft leaf-shaped back plate standing on (0, 0), its tip up."""
    return Path().move(-r, 6).quad(-r * 0.9, -r * 1.2, 0, -r * 1.8).quad(r * 0.9, -r * 1.2, r, 6).close()


def dino_back():
    """Tail and plates, in Lumo's units (feet at 0, 0): what sticks out behind him."""
    tail = Path().move(18, -58).quad(78, -62, 112, -14).quad(86, -6, 60, -10).quad(30, -14, 12, -24).close()
    out = [soft(tail, "#FFC845", "#FFEBA3", "#F29A2E", 60, -30, 50)]
    plates = Path()
    for x, y, r, tilt in [(48, -58, 11, 10), (74, -48, 10, 30), (96, -30, 8, 50)]:
        plates = plates + plate(r).rotate(tilt).translate(x, y)
    # plates peeking round the head, from the back of his neck up each side
    for x, y, r, tilt in [(-50, -150, 14, -70), (50, -150, 14, 70), (-36, -184, 14, -38), (36, -184, 14, 38)]:
        plates = plates + plate(r).rotate(tilt).translate(x, y)
    out.append(soft(plates, PLATE, "#B5E8A8", PLATE_DARK, 0, -120, 120, 3.5))
    return out


def dino_moods(lib, moods):
    """The kit's moods with Lumo as a baby dinosaur; the other characters as they are."""
    lib.art("s4DinoBack", dino_back())
    out = dict(moods)
    out["lumo"] = {}
    for mood in kit.MOODS:
        c = Clip("s4lumoDino_" + mood)
        c.put("back", "s4DinoBack")
        c.put("lumo", moods["lumo"][mood])
        lib.clip(c)
        out["lumo"][mood] = c.id
    return out


def closed_eyes(name, mood, s):
    """Lids over a character's eyes, for sleep: its own colour and a smiling line."""
    k = kit.PARTS[name]()[0]
    z = kit.SIZE.get(name, 1.0)
    r = k.eye_r * z * s * 1.3
    out = []
    for ex, ey in pages.eyes(name, mood, s):
        out.append(shape(circle(ex, ey, r), fill=k.base))
        out.append(line_shape(Path().move(ex - r * 0.8, ey).quad(ex, ey + r * 0.7, ex + r * 0.8, ey), OUT, 4))
    return out


def shadow(rx=80, ry=14):
    return [shape(ellipse(0, 0, rx, ry), fill="#000000", opacity=0.15)]


def sleepy_lids(name, mood, s):
    """Heavy lids over the top half of a character's eyes."""
    k = kit.PARTS[name]()[0]
    z = kit.SIZE.get(name, 1.0)
    r = k.eye_r * z * s * 1.25
    out = []
    for ex, ey in pages.eyes(name, mood, s):
        lid = Path().move(ex - r, ey + r * 0.1).curve(ex - r, ey - r * 1.35, ex + r, ey - r * 1.35, ex + r,
                                                       ey + r * 0.1).quad(ex, ey - r * 0.1, ex - r, ey + r * 0.1)
        out.append(shape(lid.close(), fill=k.base))
        out.append(line_shape(Path().move(ex - r, ey + r * 0.1).quad(ex, ey - r * 0.1, ex + r, ey + r * 0.1), OUT, 4))
    return out


def zzz():
    out = []
    for i, (x, y, s) in enumerate([(0, 0, 1.0), (34, -40, 1.3), (76, -90, 1.6)]):
        p = Path().move(x, y).line(x + 18 * s, y).line(x, y + 18 * s).line(x + 18 * s, y + 18 * s)
        out.append(line_shape(p, "#FFFFFF", 10 * s))
        out.append(line_shape(p, "#5B6FC4", 5 * s))
    return out


# ---- backgrounds ---------------------------------------------------------------

def volcano(cx, ground, s=1.0, smoke=True):
    cone = Path().move(cx - 260 * s, ground).quad(cx - 120 * s, ground - 160 * s, cx - 60 * s, ground - 250 * s).line(
        cx + 60 * s, ground - 250 * s).quad(cx + 120 * s, ground - 160 * s, cx + 260 * s, ground).close()
    out = [shape(cone, fill=linear(0, ground - 250 * s, 0, ground, [(0, "#A77B6A"), (1, "#7E5A4E")]),
                 stroke="#5E4038", width=4)]
    lava = Path().move(cx - 60 * s, ground - 250 * s).quad(cx - 40 * s, ground - 200 * s, cx - 52 * s,
                                                           ground - 170 * s).quad(
        cx - 20 * s, ground - 200 * s, cx, ground - 150 * s).quad(cx + 20 * s, ground - 210 * s, cx + 44 * s,
                                                                  ground - 190 * s).quad(
        cx + 46 * s, ground - 230 * s, cx + 60 * s, ground - 250 * s).close()
    out.append(shape(lava, fill=linear(0, ground - 250 * s, 0, ground - 150 * s, [(0, "#FFB347"), (1, "#F0643C")])))
    if smoke:
        for dx, dy, r in [(0, -290, 34), (30, -340, 42), (-10, -400, 50)]:
            out.append(shape(circle(cx + dx * s, ground + dy * s, r * s), fill="#E8E0DA", opacity=0.85))
    return out


def fern(cx, ground, s=1.0, color="#4FA552"):
    out = Path()
    for a in (-60, -35, -10, 15, 40, 62):
        leaf = ellipse(0, -60 * s, 16 * s, 62 * s).rotate(a, 0, 0)
        out = out + leaf.translate(cx, ground)
    return shape(out, fill=color, stroke="#2F6B38", width=3)


def valley(sky_top="#9ED8F5", sky_bottom="#FFF0C8", far="#B9DE8C", near="#94CB6A", ground_top="#A8D47A",
           ground_bottom="#7CB95A", smoke=True, big_volcano=True):
    """The valley floor from y 540 down, a volcano on the horizon, ferns on both sides."""
    out = [props.sky(sky_top, sky_bottom)]
    out += [props.cloud(230, 230, 0.9), props.cloud(1080, 200, 0.7)]
    if big_volcano:
        out += volcano(900, 470, 0.9, smoke)
    out += volcano(360, 490, 0.55, False)
    out.append(props.hill([(0, 500), (300, 450), (640, 480), (980, 440), (1280, 470)], far, mix(far, "#FFFFFF", 0.3)))
    out.append(shape(rrect(0, 540, STAGE_W, STAGE_H - 540, 0),
                     fill=linear(0, 540, 0, STAGE_H, [(0, ground_top), (1, ground_bottom)])))
    out.append(shape(smooth([(0, 546), (320, 534), (640, 548), (960, 534), (1280, 546)], closed=False).line(
        1280, 560).line(0, 560).close(), fill=ground_top))
    out.append(props.grass_tufts(562, 20, 1270, 80, color=mix(ground_bottom, "#2F6B38", 0.3), seed=4))
    out.append(fern(40, 600, 1.1, "#5DB55A"))
    out.append(fern(1250, 610, 1.2, "#4FA552"))
    return out


def day_valley():
    return valley()


def dusk_valley():
    out = valley("#5A5FA8", "#FFB48A", "#7E9C6E", "#6A8A5E", "#8AA86A", "#5E8048", smoke=False)
    out.append(shape(circle(1120, 300, 46), fill=radial(1110, 290, 60, [(0, "#FFF3C0"), (1, "#FFB347")]),
                     opacity=0.9))
    for x, y, r in [(130, 180, 6), (420, 240, 5), (700, 200, 7), (980, 250, 5)]:
        out.append(shape(star(x, y, 5, r, r * 0.45, round_=0.5), fill="#FFF1A8", opacity=0.9))
    return out


# ---- page 1: the egg -----------------------------------------------------------

EGG_RX, EGG_RY = 100, 128
EGG_CY = -EGG_RY - 6
CRACKS = [
    [(-70, -200), (-44, -176), (-56, -150), (-26, -130)],
    [(40, -240), (22, -206), (50, -186), (30, -156), (54, -132)],
    [(-96, -110), (-60, -100), (-40, -70), (0, -86), (30, -62), (64, -80), (96, -70)],
]


def nest():
    out = [shape(ellipse(0, -6, 170, 34), fill="#000000", opacity=0.14)]
    out.append(soft(Path().move(-165, -30).quad(-150, 20, 0, 22).quad(150, 20, 165, -30).quad(0, -6, -165, -30).close(),
                    "#D9A35B", "#F2C98A", "#A9733A", 0, -10, 160))
    straw = Path()
    for i in range(16):
        x = -150 + i * 20
        straw.move(x, -22 + (i % 3) * 6).line(x + 26, -4 - (i % 2) * 8)
    out.append(line_shape(straw, "#A9733A", 3))
    return out


def egg_body():
    e = ellipse(0, EGG_CY, EGG_RX, EGG_RY)
    return [soft(e, "#F4F0DC", "#FFFFFF", "#CFC6A0", -30, EGG_CY - 40, 150, 5),
            shape(circle(-40, EGG_CY - 60, 16) + circle(46, EGG_CY - 10, 20) + circle(-30, EGG_CY + 60, 14) +
                  circle(30, EGG_CY + 84, 10) + circle(10, EGG_CY - 100, 10), fill="#9FDDB0")]


def crack_art(n):
    out = []
    for pts in CRACKS[:n]:
        p = Path().move(*pts[0])
        for q in pts[1:]:
            p.line(*q)
        out.append(line_shape(p, "#5B3A29", 6))
    return out


# ---- page 1, second clip: the shell pieces ---------------------------------------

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


# ---- page 2: leaves and the tree -----------------------------------------------

def big_leaf(s=1.0, color="#6CC46A"):
    body = Path().move(-56 * s, 0).quad(-10 * s, -52 * s, 56 * s, 0).quad(-10 * s, 52 * s, -56 * s, 0).close()
    vein = Path().move(-60 * s, 0).line(50 * s, 0)
    for x in (-30, -4, 22):
        vein.move(x * s, 0).line((x + 14) * s, -16 * s).move(x * s, 0).line((x + 14) * s, 16 * s)
    return [soft(body, color, mix(color, "#FFFFFF", 0.35), mix(color, "#1E5A2A", 0.4), -10 * s, -10 * s, 60 * s, 4),
            line_shape(vein, mix(color, "#1E5A2A", 0.5), 3)]


def leafy_tree(bare=False):
    """A tall tree with a wide crown standing on (0, 0); bare, its leaves lie in a heap at its foot."""
    out = []
    trunk = smooth([(-46, 0), (-34, -140), (-30, -280), (-16, -330), (22, -330), (32, -270), (34, -140), (50, 0)])
    out.append(soft(trunk, "#8A5A3A", "#B07A52", "#5E3B24", 0, -160, 160))
    branches = Path()
    for x0, y0, x1, y1 in [(-20, -280, -140, -380), (20, -290, 150, -370), (0, -320, -30, -440), (10, -310, 70, -450)]:
        branches = branches + Path().move(x0 - 8, y0).line(x1, y1).line(x0 + 8, y0).close()
    out.append(fill(branches, "#8A5A3A", 4))
    twigs = Path()
    for x, y, a in [(-140, -380, -1), (150, -370, 1), (-30, -440, -1), (70, -450, 1)]:
        twigs.move(x, y).line(x + a * 26, y - 30).move(x, y).line(x - a * 8, y - 38).move(x, y).line(x + a * 34, y)
    out.append(line_shape(twigs, "#8A5A3A", 7))
    if bare:
        heap = blob(0, -6, 170, 34, n=12, jitter=0.15, seed=8)
        out.append(soft(heap, "#6CC46A", "#A4E08E", "#3C8A45", 0, -10, 170))
        for x, y, a in [(-110, -20, 30), (-40, -36, -20), (50, -30, 60), (120, -18, -40), (0, -14, 10)]:
            out += [shape(ellipse(0, 0, 24, 10).rotate(a).translate(x, y), fill="#8ADB7E", stroke="#3C8A45",
                          width=2.5)]
        return out
    crown = blob(0, -420, 210, 130, n=12, jitter=0.08, seed=12)
    out.append(soft(crown, "#3F9F5A", "#74CC80", "#2A6B42", 0, -420, 210))
    for x, y, r in [(-120, -440, 60), (110, -380, 64), (30, -500, 52), (-50, -370, 50), (140, -470, 40)]:
        out.append(shape(blob(x, y, r, r * 0.8, n=8, seed=x + 700), fill="#5AB870", opacity=0.75))
    return out


# ---- page 3: hiding places ---------------------------------------------------------

def bush():
    """A round bush standing on (0, 0), about 300 wide and 200 high."""
    out = [shape(ellipse(0, -4, 160, 20), fill="#000000", opacity=0.15)]
    for x, y, r, seed in [(-90, -80, 80, 1), (90, -84, 84, 2), (0, -130, 100, 3), (-20, -70, 100, 4)]:
        out.append(soft(blob(x, y, r, r * 0.85, n=9, jitter=0.1, seed=seed), "#4FA552", "#7CCB7A", "#2F7A3E", x,
                        y - 20, r))
    for x, y in [(-90, -120), (60, -160), (110, -70), (-20, -60)]:
        out.append(fill(circle(x, y, 9), "#FF7F9A", 2.5))
    return out


def big_rock():
    """A big grey rock standing on (0, 0), about 320 wide and 230 high."""
    out = [shape(ellipse(0, -4, 170, 20), fill="#000000", opacity=0.15)]
    rock = Path().move(-160, 0).quad(-176, -120, -90, -190).quad(-10, -240, 80, -200).quad(170, -150, 164, 0).close()
    out.append(soft(rock, "#A9A29A", "#D6D0C8", "#77706A", -40, -150, 200))
    out.append(line_shape(Path().move(-60, -150).quad(-30, -120, -40, -80).move(70, -160).quad(90, -120, 120, -110),
                          "#77706A", 4))
    out.append(shape(blob(-100, -40, 30, 14, seed=3) + blob(110, -30, 26, 12, seed=4), fill="#7CB95A"))
    return out


def grass_tuft(s=1.0):
    p = Path()
    for i, (dx, h, lean) in enumerate([(-30, 60, -16), (-14, 84, -6), (0, 96, 4), (16, 80, 12), (30, 58, 20)]):
        p = p + polygon([(dx * s - 8 * s, 0), ((dx + lean) * s, -h * s), (dx * s + 8 * s, 0)])
    return [shape(p, fill="#5EAE4E", stroke="#2F6B38", width=3)]


# ---- page 4: the mud --------------------------------------------------------------

def mud_pool():
    """The wide mud hole the three roll across, centred on (0, 0): about 1000 by 420."""
    outer = blob(0, 0, 520, 220, n=14, jitter=0.05, seed=21)
    inner = blob(0, 10, 440, 170, n=12, jitter=0.08, seed=22)
    out = [shape(outer, fill=linear(0, -220, 0, 220, [(0, MUD_LIGHT), (1, MUD)]), stroke=MUD_DARK, width=5),
           shape(inner, fill=MUD, opacity=0.7)]
    for x, y, r in [(-300, -80, 26), (180, -120, 20), (320, 90, 30), (-120, 130, 22), (40, -30, 16)]:
        out.append(shape(ellipse(x, y, r, r * 0.45), fill=MUD_DARK, opacity=0.5))
        out.append(shape(ellipse(x - r * 0.3, y - r * 0.15, r * 0.3, r * 0.12), fill="#D9A878", opacity=0.8))
    return out


def mud_splats(n, rx, ry, seed, cx=0, cy=0):
    """n blobs of mud over a body about rx by ry round its middle (cx, cy)."""
    out = []
    spots = [(-0.45, 0.35), (0.5, 0.1), (-0.1, 0.6), (0.25, -0.45), (-0.5, -0.3), (0.05, 0.05), (0.55, 0.6),
             (-0.3, -0.65), (0.35, 0.85), (-0.6, 0.8)]
    for i in range(n):
        fx, fy = spots[i % len(spots)]
        r = (0.18 + 0.04 * (i % 3)) * rx
        out.append(shape(blob(cx + fx * rx, cy + fy * ry, r, r * 0.8, n=7, jitter=0.25, seed=seed + i), fill=MUD,
                         stroke=MUD_DARK, width=2.5, opacity=0.92))
    return out


# ---- page 5: the pond -------------------------------------------------------------

POND = (880, 590, 350, 130)


def pond():
    cx, cy, rx, ry = POND
    out = [shape(ellipse(cx, cy + 6, rx + 18, ry + 14), fill="#C9B07A"),
           shape(ellipse(cx, cy, rx, ry), fill=linear(0, cy - ry, 0, cy + ry, [(0, WATER_LIGHT), (1, WATER_DARK)]),
                 stroke="#2F6F9A", width=4)]
    for dx, dy, w in [(-200, -60, 60), (60, -80, 80), (180, 40, 70), (-90, 60, 50)]:
        out.append(line_shape(Path().move(cx + dx - w / 2, cy + dy).quad(cx + dx, cy + dy - 10, cx + dx + w / 2,
                                                                          cy + dy), "#E6F7FF", 4))
    return out


def water_front(w=190, top=-70):
    """The water round a bathing character's middle: a pool-coloured ring from `top` down past the feet."""
    ry = 58
    cy = top + ry - 6
    return [shape(ellipse(0, cy, w / 2 + 16, ry), fill=mix(WATER_LIGHT, WATER_DARK, 0.55)),
            shape(ellipse(0, top + 4, w / 2 + 6, 12), fill="none", stroke="#FFFFFF", width=4, opacity=0.9),
            shape(circle(-w / 2 - 4, top + 2, 8) + circle(w / 2 + 6, top - 2, 10), fill="#E6F7FF")]


def ripple():
    out = []
    for r in (40, 70, 100):
        out.append(shape(ellipse(0, 0, r, r * 0.3), fill="none", stroke="#FFFFFF", width=4, opacity=0.9))
    return out


def reed(h=220, lean=6):
    stem = Path().move(-4, 0).quad(lean, -h * 0.6, lean * 1.5, -h).line(lean * 1.5 + 7, -h).quad(lean + 6,
                                                                                                 -h * 0.6, 5, 0).close()
    head = rrect(lean * 1.5 - 9, -h - 60, 22, 66, 11)
    return [fill(stem, "#5EAE4E", 3), soft(head, "#8A5A3A", "#B07A52", "#5E3B24", lean * 1.5, -h - 30, 30, 3.5),
            fill(ellipse(-26, -50, 30, 9).rotate(-40, -26, -50), "#6CC46A", 3)]


def stone(rx=80, ry=50, seed=5, color="#A9A29A"):
    """A stone lying on (0, 0)."""
    p = blob(0, -ry, rx, ry, n=9, jitter=0.1, seed=seed)
    return [shape(ellipse(0, -2, rx * 0.95, 10), fill="#000000", opacity=0.15),
            soft(p, color, mix(color, "#FFFFFF", 0.4), mix(color, "#000000", 0.3), -rx * 0.3, -ry * 1.4, rx * 1.4)]


# ---- page 6: the pebbles -------------------------------------------------------------

PEBBLE_COLOURS = ["#B8A9C9", "#E3B98A", "#9FB8C8", "#D9A3A3", "#A9C9A0"]


def pebble(n, rx=48, ry=32, cx=0, cy=0):
    """Pebble n, drawn around (cx, cy)."""
    color = PEBBLE_COLOURS[(n - 1) % len(PEBBLE_COLOURS)]
    p = blob(cx, cy, rx, ry, n=9, jitter=0.08, seed=40 + n)
    return [soft(p, color, mix(color, "#FFFFFF", 0.45), mix(color, "#000000", 0.3), cx - rx * 0.3, cy - ry * 0.5,
                 rx * 1.3, 4),
            shape(ellipse(cx - rx * 0.3, cy - ry * 0.35, rx * 0.25, ry * 0.15), fill="#FFFFFF", opacity=0.6)]


# where the pebbles of the tower sit, bottom up, on the flat base stone
TOWER = [(0, -60), (4, -112), (-4, -158), (2, -198), (0, -232)]
TOWER_SIZE = [(62, 30), (54, 26), (46, 24), (38, 20), (30, 17)]


def tower(laid):
    """The flat base stone and the first `laid` pebbles stacked on it."""
    out = stone(110, 30, 9, "#8E877F")
    for i in range(laid):
        (x, y), (rx, ry) = TOWER[i], TOWER_SIZE[i]
        out += pebble(i + 1, rx, ry, x, y)
    return out
