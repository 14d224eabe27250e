"""What several of story 4's pages show: the valley of the volcanoes, the
nest, shadows, grass tufts, mud splats and stones. What one page alone shows
is drawn in that page's file. Props are drawn around their own origin, most
of them standing on it.

Lumo is a baby dinosaur in this story: dino_moods() gives each of his moods a
tail and a crest of green plates, drawn behind him."""

import characters as kit
from characters import soft
from content import Clip
import props
from props import STAGE_H, STAGE_W
from vec import Path, blob, circle, ellipse, line_shape, linear, mix, polygon, rrect, shape, smooth

PLATE, PLATE_DARK = "#7CCB7A", "#3F8F5A"
MUD, MUD_DARK, MUD_LIGHT = "#8A5A34", "#5E3B20", "#B07A4C"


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


def shadow(rx=80, ry=14):
    return [shape(ellipse(0, 0, rx, ry), fill="#000000", opacity=0.15)]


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


# ---- the nest ---------------------------------------------------------------------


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


# ---- grass, mud and stones ------------------------------------------------------


def grass_tuft(s=1.0):
    p = Path()
    for i, (dx, h, lean) in enumerate([(-30, 60, -16), (-14, 84, -6), (0, 96, 4), (16, 80, 12), (30, 58, 20)]):
        p = p + polygon([(dx * s - 8 * s, 0), ((dx + lean) * s, -h * s), (dx * s + 8 * s, 0)])
    return [shape(p, fill="#5EAE4E", stroke="#2F6B38", width=3)]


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


def stone(rx=80, ry=50, seed=5, color="#A9A29A"):
    """A stone lying on (0, 0)."""
    p = blob(0, -ry, rx, ry, n=9, jitter=0.1, seed=seed)
    return [shape(ellipse(0, -2, rx * 0.95, 10), fill="#000000", opacity=0.15),
            soft(p, color, mix(color, "#FFFFFF", 0.4), mix(color, "#000000", 0.3), -rx * 0.3, -ry * 1.4, rx * 1.4)]
