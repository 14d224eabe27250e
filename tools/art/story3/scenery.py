"""What several of story 3's pages show: the wood on Halloween night, the
rock, the lantern, the sheet ghost, the bushes, the pine tree and its cones,
the sparkles, the fright marks and the witch's hat. What one page alone shows
is drawn in that page's file. Props are drawn around their own origin, most
of them standing on it."""

from characters import OUT, fill, soft
import props
from props import FULL, STAGE_H, STAGE_W
from vec import Path, blob, circle, ellipse, line_shape, linear, polygon, radial, rrect, shape, smooth, star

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


def rock():
    """A round grey boulder standing on (0, 0)."""
    return [shape(ellipse(0, 0, 74, 10), fill="#000000", opacity=0.18),
            soft(blob(0, -34, 70, 40, n=9, jitter=0.1, seed=5), "#8A8AA8", "#B5B5CC", "#5E5E7A", -20, -50, 70),
            shape(ellipse(-22, -52, 22, 8), fill="#D0D0E0", opacity=0.6)]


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


def sparkle():
    return [shape(star(0, 0, 4, 18, 6, round_=0.3), fill="#FFF6C0", stroke="#FFC23D", width=2.5)]


def fright_marks():
    """Three short strokes of a fright, around (0, 0)."""
    return [line_shape(Path().move(-26, 0).line(-40, -24).move(0, -6).line(0, -34).move(26, 0).line(40, -24),
                       "#FFE066", 6)]


def witch_hat_art(s=1.0):
    return props.witch_hat(0, 0, s)
