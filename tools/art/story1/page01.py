"""Page 1: bedtime, but Lumo is wide awake. A touch sets him spinning off the
bed; he lands on the rug and the room lights up."""

from characters import OUT, W, fill
from content import Clip
import pages
import props
from vec import Path, circle, ellipse, line_shape, linear, polygon, radial, rrect, shape, star

BED = (390, 462)        # Lumo's feet on the bed
LAND = (720, 676)       # ... and on the rug after the spin
S = 1.1


def bedroom():
    out = props.bedroom_bg()
    # a round rug where Lumo lands, a toy box and a small lamp
    out.append(shape(ellipse(720, 690, 230, 52), fill="#000000", opacity=0.12))
    out.append(fill(ellipse(720, 684, 224, 48), linear(0, 640, 0, 730, [(0, "#FF9FB8"), (1, "#E8708F")]), W))
    out.append(shape(ellipse(720, 684, 170, 32), fill="none", stroke="#FFE3EA", width=6))
    out.append(fill(rrect(1120, 520, 130, 110, 14), "#7CC8F2", W))
    out.append(fill(rrect(1110, 500, 150, 34, 12), "#5DA9E9", W))
    out.append(shape(star(1185, 580, 5, 22, 10, round_=0.6), fill="#FFE066", stroke="#F2A93B", width=3))
    out.append(fill(rrect(640, 430, 18, 130, 8), "#C0824F", 3.5))
    out.append(fill(ellipse(649, 560, 46, 12), "#A56C43", 3.5))
    out.append(shape(circle(649, 400, 70), fill=radial(649, 400, 90, [(0, "#FFE9A0", 0.55), (1, "#FFE9A0", 0)])))
    out.append(fill(Path().move(604, 428).line(616, 370).line(682, 370).line(694, 428).close(), "#FFD27A", 4))
    # bunting over the window
    colours = ["#FF8FA3", "#FFE066", "#7CC8F2", "#9BD77A"]
    out.append(line_shape(Path().move(840, 150).quad(1010, 196, 1180, 150), OUT, 3))
    for i in range(7):
        t = (i + 0.5) / 7
        x = 840 + 340 * t
        y = 150 + 46 * 4 * t * (1 - t) * 0.5
        out.append(shape(polygon([(x - 16, y), (x + 16, y), (x, y + 28)]), fill=colours[i % 4], stroke=OUT,
                         width=2.5))
    return out


def build(lib, moods, template):
    lib.art("s1p1Background", bedroom())
    lib.art("s1p1Glow", [shape(circle(720, 420, 520), fill=radial(
        720, 420, 520, [(0, "#FFF3B0", 0.7), (0.6, "#FFD86B", 0.3), (1, "#FFD86B", 0)]))])

    lumo = Clip("s1p1LumoAwake")
    lumo.put("pose", moods["lumo"]["Normal"], scale=S)
    lumo.put("hit", pages.hit_area(lib, "s1hit_lumo110", pages.body_hit(S)))
    lib.clip(lumo)

    spin = spin_clip(lib, moods)
    background = room_lights_up(lib)

    page = Clip("page01", cls="page01")
    page.put("background", "s1p1Background")
    page.put("fond", background, "ACTfondHist01Page01", visible=False)
    page.put("lumoImg", spin, "ACTlumo02Page01_img", x=LAND[0], y=LAND[1])
    page.put("lumoActor", pages.tap_actor(lib, "ACTlumo02Page01", pages.body_hit(S)), "ACTlumo02Page01_lumoNormal",
             x=LAND[0], y=LAND[1], visible=False)
    page.put("lumo", lumo.id, "ACTlumoPage01", x=BED[0], y=BED[1])
    template.finish(page)
    lib.clip(page)
    return page.id


def spin_clip(lib, moods):
    """Frame 1 nothing (Lumo is still on the bed); from frame 2 he whirls up and lands on the rug."""
    c = Clip("s1p1LumoSpin", frames=46, stops=[1, 46])
    mid = pages.HEIGHT * S / 2
    dx, dy = BED[0] - LAND[0], BED[1] - LAND[1]
    spinner = pages.centred(lib, moods, "lumo", "Etonne", S)
    # the whirl: (frame, x, y of the middle, turn, scale)
    path = [(2, dx, dy - mid, 0, 1), (8, dx + 40, dy - mid - 110, 300, 0.9), (14, dx + 170, -mid - 290, 700, 1.1),
            (20, -40, -mid - 250, 1080, 0.9), (26, 30, -mid - 120, 1440, 1.05), (31, 0, -mid, 1800, 1)]
    lay = c.layer("spin")
    for f, x, y, r, s in path:
        lay.key(f, spinner, x=x, y=y, rotation=r, scale=s, tween=f != path[-1][0])
    # the landing: squash, stretch, settle, then a happy face
    lay.key(32, moods["lumo"]["Rire"], scaleX=S * 1.12, scaleY=S * 0.86, tween=True)
    lay.key(36, moods["lumo"]["Rire"], scaleX=S * 0.95, scaleY=S * 1.07, tween=True)
    lay.key(40, moods["lumo"]["Rire"], scale=S)
    lay.key(42, moods["lumo"]["Content"], scale=S)
    for i in range(4):
        trail = c.layer("trail%d" % i)
        lag = 2 + i * 2
        for f, x, y, r, s in path:
            if f + lag >= 33:
                continue
            trail.key(f + lag, "s1Sparkle" if i % 2 else "s1SparkleGold", x=x + (i - 1.5) * 26, y=y + 60,
                      rotation=r / 3, scale=1.2 - i * 0.18, alpha=0.9, tween=True)
        trail.empty(min(33, path[-1][0] + lag))
    lib.clip(c)
    return c.id


def room_lights_up(lib):
    """Frame 1 rests; from frame 2 a warm light fills the room and little stars rise and twinkle."""
    c = Clip("s1p1RoomLights", frames=48, stops=[1, 48])
    glow = c.layer("glow")
    glow.key(2, "s1p1Glow", alpha=0, tween=True)
    glow.key(20, "s1p1Glow", alpha=1)
    spots = [(180, 300), (320, 220), (520, 300), (640, 200), (820, 460), (1000, 480), (1220, 420), (90, 480),
             (560, 520), (1180, 250)]
    for i, (x, y) in enumerate(spots):
        lay = c.layer("star%d" % i)
        f0 = 2 + (i * 3) % 14
        sym = "s1SparkleGold" if i % 2 else "s1Sparkle"
        lay.key(f0, sym, x=x, y=y + 80, scale=0.2, alpha=0, tween=True)
        lay.key(f0 + 12, sym, x=x, y=y, scale=1.1, rotation=45, alpha=1, tween=True)
        lay.key(min(48, f0 + 22), sym, x=x, y=y - 10, scale=0.8, rotation=90)
    lib.clip(c)
    return c.id
