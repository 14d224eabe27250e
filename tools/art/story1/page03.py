"""Page 3: the rabbit has lost its cuddly toy in the tall grass. Lumo's x-ray
eyes look through the grass wherever the child's finger goes."""

from characters import TEAR, fill, soft
from content import Clip
import pages
import props
from vec import Path, blob, circle, drop, ellipse, invisible, line_shape, linear, polygon, radial, rrect, shape
from . import scenery

MEADOW_X0, MEADOW_X1, MEADOW_TOP = 490, 1280, 430

LUMO = (180, 660)
LUMO_S = 1.15
RABBIT = (380, 664)
RABBIT_S = 1.0
TOY = (940, 690)            # where the toy lies hidden in the grass
WINDOW_R = 105               # the x-ray window
REST = (640, -400)           # the window and the eyes' mark wait off the stage


def meadow_outline(top=MEADOW_TOP):
    """The tall grass as one closed shape: blades along its whole edge, the grass rising from the lawn on the
    left in a soft mound, down to the bottom of the stage."""
    def rise(x):
        """How far below `top` the grass begins at x: low at the left, where the tall grass starts."""
        t = min(1.0, max(0.0, (x - MEADOW_X0) / 360))
        return 150 * (1 - t) ** 2

    # the left side: blades leaning out, from the lawn up to the top
    pts = [(MEADOW_X0 - 70, 800)]
    for i in range(7):
        y = 770 - i * (770 - top - 170) / 7
        x = MEADOW_X0 - 70 + i * 9
        pts += [(x, y), (x - 26 - (i % 3) * 8, y - 26), (x + 6, y - 22)]
    x, i = MEADOW_X0 - 10, 0
    while x < MEADOW_X1:
        h = 48 + (i * 37) % 40
        lean = 10 if i % 2 else -8
        base = top + 40 + (i * 23) % 30 + rise(x)
        pts += [(x + 6, base), (x + 18 + lean, base - h), (x + 30, base)]
        x += 34
        i += 1
    pts += [(MEADOW_X1, top + 60), (MEADOW_X1, 800)]
    return polygon(pts)


def meadow_blades():
    """The tufts of grass, the same in daylight and under the x-ray."""
    blades = Path()
    for i in range(26):
        x = MEADOW_X0 + 30 + i * 29
        y = 520 + (i * 41) % 220
        blades.move(x - 8, y + 40).quad(x - 4, y + 10, x + 6, y - 8)
        blades.move(x + 4, y + 40).quad(x + 8, y + 18, x + 18, y + 6)
    return blades


def meadow():
    out = [shape(meadow_outline(), fill=linear(0, MEADOW_TOP - 40, 0, 800, [(0, "#6CC46A"), (0.5, "#4FA552"),
                                                                             (1, "#3C8A45")]),
                 stroke="#2F6B38", width=4)]
    blades = meadow_blades()
    out.append(line_shape(blades, "#8ADB7E", 5))
    for x, y, c in [(600, 560, "#FFE066"), (1160, 520, "#FF9FB8"), (820, 700, "#B7A6FF"), (1040, 640, "#FFE066")]:
        out += props.flower(x, y, c, 1.1)
    return out


def xray_meadow():
    """The grass as the x-ray shows it: see-through blue with bright outlines."""
    out = [shape(meadow_outline(), fill=linear(0, MEADOW_TOP, 0, 800, [(0, "#1C3C6E"), (1, "#0E2247")]),
                 stroke="#7FE7FF", width=4)]
    blades = meadow_blades()
    out.append(shape(blades, fill="none", stroke="#5FD0F0", width=3, opacity=0.7))
    grid = Path()
    for y in range(460, 800, 40):
        grid.move(MEADOW_X0, y).line(MEADOW_X1, y)
    out.append(shape(grid, fill="none", stroke="#5FD0F0", width=1.5, opacity=0.25))
    return out


def bush(s=1.0):
    """A leafy bush standing on (0, 0)."""
    out = [shape(ellipse(0, 0, 90 * s, 14 * s), fill="#000000", opacity=0.14)]
    for i, (x, y, r) in enumerate([(-56, -40, 44), (52, -42, 46), (0, -70, 56), (-20, -30, 42), (28, -28, 44)]):
        out.append(soft(blob(x * s, y * s, r * s, r * 0.85 * s, n=8, seed=i + 40), "#4FA552", "#8ADB7E", "#2F7548",
                        x * s, y * s, r * s, 4))
    for x, y in [(-40, -60), (30, -80), (50, -36), (-8, -40)]:
        out.append(line_shape(Path().move(x * s, y * s).quad((x + 8) * s, (y - 10) * s, (x + 18) * s, (y - 8) * s),
                              "#B8F0A8", 4))
    return out


def glow_eye():
    return [shape(circle(0, 0, 22), fill=radial(0, 0, 22, [(0, "#FF5A3C", 0.9), (0.6, "#FF2E2E", 0.5),
                                                          (1, "#FF2E2E", 0)])),
            shape(circle(0, 0, 9), fill="#FFE0D0", stroke="#FF3B2E", width=3)]


def xray_ring(r):
    return [shape(circle(0, 0, r), fill="none", stroke="#B8F4FF", width=9, opacity=0.9),
            shape(circle(0, 0, r + 7), fill="none", stroke="#3FA7D6", width=3, opacity=0.8),
            shape(Path().move(-r * 0.62, -r * 0.5).quad(-r * 0.4, -r * 0.78, -r * 0.05, -r * 0.82), fill="none",
                  stroke="#FFFFFF", width=7, opacity=0.7)]


def build(lib, moods, template):
    lib.art("s1p3Meadow", meadow())
    lib.art("s1p3XrayMeadow", xray_meadow())
    lib.art("s1CuddlyToy", scenery.cuddly_toy(1.1))
    lib.art("s1p3Window", [shape(circle(0, 0, WINDOW_R), fill="#FFFFFF")])
    # the eyes' mark takes the touches over the window, a little beyond it so a quick finger stays on it
    lib.art("s1p3Ring", xray_ring(WINDOW_R) + [invisible(circle(0, 0, WINDOW_R + 50))])
    lib.art("s1p3GlowEye", glow_eye())
    lib.art("s1p3Drop", [fill(drop(0, 0, 7), TEAR, 2.5)])
    lib.art("s1p3Bush", bush(1.0))
    build_parts(lib, moods)

    page = Clip("page03", cls="page03")
    page.put("background", "s1NightGarden")
    # the toy's zone lies under the grass so it never takes a touch meant for the grass; it is small, since
    # the page tests it against the window's whole box: the toy counts as found once half of it shows
    page.put("toyZone", pages.hit_area(lib, "s1p3ToyZoneArt", rrect(-10, -50, 20, 20)), "ACTdoudou",
             x=TOY[0], y=TOY[1])
    page.put("grass", "s1p3GrassClip", "herbeFull")
    page.put("xray", "s1p3XrayClip", "herbes", mask="maskXray")
    page.put("window", "s1p3WindowClip", "maskXray", x=REST[0], y=REST[1])
    page.put("bush", "ACTherbeNormalHist01Page03", "ACTherbeNormalHist01Page03_feuilles", x=TOY[0], y=TOY[1] + 20,
             visible=False)
    page.put("rabbitImg", "s1p3RabbitImg", "ACTlapinHist01Page03_img", x=RABBIT[0], y=RABBIT[1])
    hit = pages.tap_actor(lib, "ACTlapinHist01Page03", pages.body_hit(RABBIT_S, 80, 118))
    page.put("rabbitSad", hit, "ACTlapinHist01Page03_lapinTriste", x=RABBIT[0], y=RABBIT[1])
    page.put("rabbitGlad", hit, "ACTlapinHist01Page03_lapinContent", x=RABBIT[0], y=RABBIT[1], visible=False)
    for n, (x, y) in zip((3, 4), pages.eyes("lapin", "Triste", RABBIT_S)):
        page.put("drop%d" % n, "s1p3TearClip%d" % n, "goutte0%dPage03" % n, x=RABBIT[0] + x, y=RABBIT[1] + y + 14)
    page.put("lumoImg", "s1p3LumoImg", "ACTlumoHist01Page03_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoActor", pages.tap_actor(lib, "ACTlumoHist01Page03", pages.body_hit(LUMO_S)),
             "ACTlumoHist01Page03_lumoNormal", x=LUMO[0], y=LUMO[1])
    for n, (x, y) in zip((1, 2), pages.eyes("lumo", "Normal", LUMO_S)):
        page.put("eye%d" % n, "s1p3EyeClip", "lumoYeuxRouge0%dHist01Page03" % n, x=LUMO[0] + x, y=LUMO[1] + y,
                 visible=False)
    page.put("eyesMark", "s1p3EyesMark", "xRayEyes", x=REST[0], y=REST[1])
    template.finish(page)
    lib.clip(page)
    return page.id


def build_parts(lib, moods):
    grass = Clip("s1p3GrassClip")
    grass.put("grass", "s1p3Meadow")
    lib.clip(grass)

    xray = Clip("s1p3XrayClip")
    xray.put("grass", "s1p3XrayMeadow")
    toy = Clip("s1p3Toy")
    toy.put("toy", "s1CuddlyToy")
    lib.clip(toy)
    xray.put("toy", toy.id, "doudou", x=TOY[0], y=TOY[1])
    lib.clip(xray)

    window = Clip("s1p3WindowClip")
    window.put("disc", "s1p3Window")
    lib.clip(window)

    mark = Clip("s1p3EyesMark", frames=16, stops=[])
    mark.layer("ring").key(1, "s1p3Ring", tween=True).key(8, "s1p3Ring", scale=1.04, tween=True).key(
        16, "s1p3Ring", scale=1)
    lib.clip(mark)

    eye = Clip("s1p3EyeClip", frames=12, stops=[])
    eye.layer("glow").key(1, "s1p3GlowEye", scale=0.9, tween=True).key(6, "s1p3GlowEye", scale=1.25, tween=True).key(
        12, "s1p3GlowEye", scale=0.9)
    lib.clip(eye)

    for n, delay in ((3, 0), (4, 8)):
        tear = Clip("s1p3TearClip%d" % n, frames=24, stops=[])
        tear.layer("drop").key(1 + delay, "s1p3Drop", scale=0.4, tween=True).key(
            15 + delay, "s1p3Drop", y=40, alpha=0).empty(16 + delay)
        lib.clip(tear)

    bush_clip = pages.ActorClip("ACTherbeNormalHist01Page03", base="ClickableObjectsSimple",
                           cls="ACTherbeNormalHist01Page03")
    bush_clip.put("bush", "s1p3Bush")
    lib.clip(bush_clip)

    pages.mood_img(lib, moods, "s1p3RabbitImg", "lapin", RABBIT_S, ["Triste", "Content"],
                   extras={"toy": [(2, "s1CuddlyToy", {"x": 4, "y": -18, "scale": 0.8, "rotation": -10})]})  # hugs it
    pages.mood_img(lib, moods, "s1p3LumoImg", "lumo", LUMO_S, ["Normal", "Rire"])
