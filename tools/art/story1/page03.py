"""Page 3: the rabbit has lost its cuddly toy in the tall grass. Lumo's x-ray
eyes look through the grass wherever the child's finger goes."""

from characters import TEAR, fill
from content import Clip
from vec import circle, drop, invisible, rrect, shape
import pages
from . import scenery

LUMO = (180, 660)
LUMO_S = 1.15
RABBIT = (380, 664)
RABBIT_S = 1.0
TOY = (940, 690)            # where the toy lies hidden in the grass
WINDOW_R = 105               # the x-ray window
REST = (640, -400)           # the window and the eyes' mark wait off the stage


def build(lib, moods, template):
    lib.art("s1p3Meadow", scenery.meadow())
    lib.art("s1p3XrayMeadow", scenery.xray_meadow())
    lib.art("s1CuddlyToy", scenery.cuddly_toy(1.1))
    lib.art("s1p3Window", [shape(circle(0, 0, WINDOW_R), fill="#FFFFFF")])
    # the eyes' mark takes the touches over the window, a little beyond it so a quick finger stays on it
    lib.art("s1p3Ring", scenery.xray_ring(WINDOW_R) + [invisible(circle(0, 0, WINDOW_R + 50))])
    lib.art("s1p3GlowEye", scenery.glow_eye())
    lib.art("s1p3Drop", [fill(drop(0, 0, 7), TEAR, 2.5)])
    lib.art("s1p3Bush", scenery.bush(1.0))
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

    bush = pages.ActorClip("ACTherbeNormalHist01Page03", base="ClickableObjectsSimple",
                           cls="ACTherbeNormalHist01Page03")
    bush.put("bush", "s1p3Bush")
    lib.clip(bush)

    pages.mood_img(lib, moods, "s1p3RabbitImg", "lapin", RABBIT_S, ["Triste", "Content"],
                   extras={"toy": [(2, "s1CuddlyToy", {"x": 4, "y": -18, "scale": 0.8, "rotation": -10})]})  # hugs it
    pages.mood_img(lib, moods, "s1p3LumoImg", "lumo", LUMO_S, ["Normal", "Rire"])
