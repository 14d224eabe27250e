"""Page 3: something rustles in the bushes. The child pushes both clumps of
foliage aside, and the pig jumps out, laughing his spooky laugh."""

from content import Clip
import pages
from pages import GROUND
from vec import rrect
from . import scenery

BUSH_X = 240                 # where the two clumps meet, hiding the pig
PIG = (237, GROUND)
PIG_S = 1.1
PINE = (640, GROUND)
PINE_S = 0.85
CONES = [(560, 350), (720, 330), (640, 250)]
RABBIT = (840, GROUND)
FOX = (1080, GROUND)          # his tail stays on the page, his feet clear of the Next button
S = 1.05
LAMP = (950, GROUND)


def build(lib, moods, template):
    lib.art("s3ClumpLeft", scenery.clump(-1))
    lib.art("s3ClumpRight", scenery.clump(1))
    build_parts(lib, moods)

    page = Clip("hist03Page03", cls="hist03Page03")
    page.put("background", "s3NightWood")
    page.put("pine", "s3PineTree", x=PINE[0], y=PINE[1], scale=PINE_S)
    for n, (x, y) in enumerate(CONES, start=1):
        page.put("coneImg%d" % n, "s3p3ConeImg", cone_name(n) + "_img", x=x, y=y)
    page.put("pigImg", "s3p3PigImg", "ACTcochonHist03Page03_img", x=PIG[0], y=PIG[1])
    page.put("pigActor", pages.tap_actor(lib, "ACTcochonHist03Page03", pages.body_hit(PIG_S, 100, 122)),
             "ACTcochonHist03Page03_mouhahaha", x=PIG[0], y=PIG[1])
    page.put("bushLeft", "s3p3ClumpLeft", "ACTfeuillageGHist03Page03", x=BUSH_X, y=GROUND + 10)
    page.put("bushRight", "s3p3ClumpRight", "ACTfeuillageDHist03Page03", x=BUSH_X, y=GROUND + 10)
    # the cones' touch areas lie over the clumps, which reach up to them once pushed aside
    for n, (x, y) in enumerate(CONES, start=1):
        page.put("cone%d" % n, "ACTpinHist03Page03", cone_name(n) + "_muffin", x=x, y=y)
    page.put("rabbitImg", "s3p3RabbitImg", "ACTlapinHist03Page03_img", x=RABBIT[0], y=RABBIT[1])
    page.put("rabbitActor", pages.tap_actor(lib, "ACTlapinHist03Page03", pages.body_hit(S, 84, 120)),
             "ACTlapinHist03Page03_lapinTriste", x=RABBIT[0], y=RABBIT[1])
    page.put("foxImg", "s3p3FoxImg", "ACTrenardHist03Page03_img", x=FOX[0], y=FOX[1])
    page.put("foxActor", pages.tap_actor(lib, "ACTrenardHist03Page03", pages.body_hit(S)),
             "ACTrenardHist03Page03_renardTriste", x=FOX[0], y=FOX[1])
    page.put("lamp", "ACTlampeHist03Page03", "ACTlampeHist03Page03_lampe2", x=LAMP[0], y=LAMP[1])
    template.finish(page)
    lib.clip(page)
    return page.id


def cone_name(n):
    return "ACTpin%sHist03Page03" % ("" if n == 1 else n)


def build_parts(lib, moods):
    cone = Clip("s3p3ConeImg")
    cone.put("cone", "s3ConeSway")
    lib.clip(cone)
    tap = pages.ActorClip("ACTpinHist03Page03", base="ClickableObjects", cls="ACTpinHist03Page03")
    tap.put("hit", pages.hit_area(lib, "s3ConeHit", rrect(-46, -4, 92, 96, 30)))
    lib.clip(tap)

    # the clumps rustle: someone is moving behind them
    for sid, art, side in (("s3p3ClumpLeft", "s3ClumpLeft", -1), ("s3p3ClumpRight", "s3ClumpRight", 1)):
        c = Clip(sid, frames=36, stops=[])
        c.layer("leaves").key(1, art, tween=True).key(4, art, rotation=2 * side, tween=True).key(
            8, art, rotation=-side, tween=True).key(12, art, tween=True).key(36, art)
        lib.clip(c)

    m = moods["cochon"]
    pig = Clip("s3p3PigImg", frames=22, stops=[1, 22])
    pose = pig.layer("pose")
    pose.key(1, m["Normal"], scale=PIG_S, y=60)
    pose.key(2, m["Rire"], scale=PIG_S, y=60, tween=True)
    pose.key(8, m["Rire"], scale=PIG_S, y=-70, rotation=-6, tween=True)
    pose.key(14, m["Rire"], scaleX=PIG_S * 1.06, scaleY=PIG_S * 0.94, tween=True)
    pose.key(18, m["Rire"], scale=PIG_S, y=-14, tween=True)
    pose.key(22, m["Rire"], scale=PIG_S)
    lib.clip(pig)

    pages.mood_img(lib, moods, "s3p3RabbitImg", "lapin", S, ["Triste", "Etonne"])
    pages.mood_img(lib, moods, "s3p3FoxImg", "renard", S, ["Triste", "Etonne"])

    lamp = pages.ActorClip("ACTlampeHist03Page03", base="ClickableObjectsSimple", cls="ACTlampeHist03Page03")
    lamp.put("lantern", "s3LanternLit")
    lamp.put("hit", "s3LanternHit")
    lib.clip(lamp)
