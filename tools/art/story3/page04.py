"""Page 4: the pig is being silly under the pine tree. The child taps three
pine cones; each falls on his head, and the third knocks out his wobbly
tooth."""

from characters import OUT
from content import Clip
import pages
from pages import GROUND
from vec import Path, ellipse, line_shape, rrect, shape, star
from . import scenery

PINE = (640, GROUND)
PINE_S = 0.85
PIG = (640, GROUND)
PIG_S = 1.0
# where each cone hangs, and where it comes to rest after bouncing off the pig's head
CONES = [((560, 300), (440, 600)), ((720, 290), (850, 622)), ((640, 215), (505, 618))]
HIT_FRAMES = 23              # a cone takes this many frames to reach the pig's head
HEAD_Y = GROUND - 210        # where a falling cone meets the top of the pig's head
TOOTH = (720, GROUND + 20)
RABBIT = (930, GROUND)
FOX = (1080, GROUND)          # his tail stays on the page, his feet clear of the Next button
S = 1.05
LAMP = (790, GROUND)
BUSHES = [("G", 110), ("D", 300)]
BRANCH = (345, GROUND + 52)      # on the grass, clear of the pumpkin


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


def build(lib, moods, template):
    lib.art("s3Tooth", tooth())
    lib.art("s3PineBranch", pine_branch())
    lib.art("s3Bush", scenery.clump(-1, 0.6) + scenery.clump(1, 0.6))
    build_parts(lib, moods)

    page = Clip("hist03Page04", cls="hist03Page04")
    page.put("background", "s3NightWood")
    page.put("pine", "s3PineTree", x=PINE[0], y=PINE[1], scale=PINE_S)
    for side, x in BUSHES:
        name = "ACTfeuillage%sHist03Page04" % side
        page.put("bushImg" + side, "s3p4BushImg", name + "_img", x=x, y=GROUND + 20)
        page.put("bush" + side, pages.tap_actor(lib, name, rrect(-130, -150, 260, 150, 50)), name + "_feuilles",
                 x=x, y=GROUND + 20)
    page.put("branch", "ACT2pinHist03Page04", "ACT2pinHist03Page04_feuille", x=BRANCH[0], y=BRANCH[1])
    page.put("tooth", "ACTDentHist03Page04", "ACTDentHist03Page04_donnerCadeau", x=TOOTH[0], y=TOOTH[1])
    page.put("pigImg", "s3p4PigImg", "ACTcochonHist03Page04_img", x=PIG[0], y=PIG[1])
    hit = pages.body_hit(PIG_S, 100, 122)
    page.put("pigLaugh", pages.tap_actor(lib, "ACTcochonHist03Page04", hit), "ACTcochonHist03Page04_mouhahaha",
             x=PIG[0], y=PIG[1])
    page.put("pigGlad", pages.tap_actor(lib, "ACTcochon2Hist03Page04", hit), "ACTcochonHist03Page04_cochonContent",
             x=PIG[0], y=PIG[1])
    for n, (hang, _) in enumerate(CONES, start=1):
        page.put("cone%d" % n, "s3p4Cone%d" % n, "ACTpin%sHist03Page04" % ("" if n == 1 else n), x=hang[0], y=hang[1])
    for who, name, x, cls in (("lapin", "ACTlapinHist03Page04", RABBIT[0], "ACTlapin"),
                              ("renard", "ACTrenardHist03Page04", FOX[0], "ACTrenard")):
        mood = "lapin" if who == "lapin" else "renard"
        page.put(who + "Img", "s3p4%sImg" % who, name + "_img", x=x, y=GROUND)
        body = pages.body_hit(S, 84, 120) if who == "lapin" else pages.body_hit(S)
        page.put(who + "Sad", pages.tap_actor(lib, cls + "Hist03Page04", body), "%s_%sTriste" % (name, mood),
                 x=x, y=GROUND)
        page.put(who + "Glad", pages.tap_actor(lib, cls + "2Hist03Page04", body), "%s_%sContent" % (name, mood),
                 x=x, y=GROUND)
    page.put("lampImg", "s3LanternImg", "ACTlampeHist03Page04_img", x=LAMP[0], y=LAMP[1])
    lamp = pages.tap_actor(lib, "ACTlampeHist03Page04", rrect(-55, -135, 110, 140, 24))
    page.put("lampActor", lamp, "ACTlampeHist03Page04_lampe", x=LAMP[0], y=LAMP[1])
    page.put("lampAfter", lamp, "ACTlampe2Hist3Page4_lampe", x=LAMP[0], y=LAMP[1])
    template.finish(page)
    lib.clip(page)
    return page.id


def build_parts(lib, moods):
    bush = Clip("s3p4BushImg")
    bush.put("leaves", "s3Bush")
    lib.clip(bush)

    for n, ((hx, hy), (rx, ry)) in enumerate(CONES, start=1):
        c = Clip("s3p4Cone%d" % n, frames=40, stops=[1, 40])
        lay = c.layer("cone")
        lay.key(1, "s3ConeSway")
        lay.key(2, "s3PineCone", tween=True)
        # down onto the head, then off it to the ground beside the pig
        lay.key(2 + HIT_FRAMES - 1, "s3PineCone", x=PIG[0] - hx + (n - 2) * 18, y=HEAD_Y - 70 - hy, rotation=30,
                tween=True)
        lay.key(2 + HIT_FRAMES + 5, "s3PineCone", x=(PIG[0] + rx) / 2 - hx, y=HEAD_Y - 120 - hy, rotation=140,
                tween=True)
        lay.key(2 + HIT_FRAMES + 14, "s3PineCone", x=rx - hx, y=ry - hy, rotation=260)
        # the touch area stays where the cone hung: a fallen cone is not tapped again
        c.put("hit", "s3ConeHit")
        lib.clip(c)
    branch = pages.ActorClip("ACT2pinHist03Page04", base="ClickableObjectsSimple", cls="ACT2pinHist03Page04")
    branch.put("branch", "s3PineBranch")
    branch.put("hit", pages.hit_area(lib, "s3p4BranchHit", rrect(-75, -50, 150, 70, 24)))
    lib.clip(branch)

    tooth_clip = pages.ActorClip("ACTDentHist03Page04", base="ClickableObjectsSimple", cls="ACTDentHist03Page04")
    tooth_clip.put("tooth", "s3Tooth", scale=1.3)
    tooth_clip.put("hit", pages.hit_area(lib, "s3p4ToothHit", rrect(-46, -80, 92, 92, 30)))
    lib.clip(tooth_clip)

    pig_clip(lib, moods)
    pages.mood_img(lib, moods, "s3p4lapinImg", "lapin", S, ["Triste", "Content"])
    pages.mood_img(lib, moods, "s3p4renardImg", "renard", S, ["Triste", "Content"])


def pig_clip(lib, moods):
    """The pig's frames: at rest; a cone's hit laughed off (2 to 39); from "perdDent" the last hit and the
    tooth dropping to the ground (40 to 77); "cochonRigolo", his amused pose without the tooth."""
    m = moods["cochon"]
    c = Clip("s3p4PigImg", frames=78, cls="ACTcochonHist03Page04_img", stops=[1, 77, 78],
             labels={"perdDent": 40, "cochonRigolo": 78})
    pose = c.layer("pose")
    pose.key(1, m["Content"], scale=PIG_S)
    pose.key(2, m["Normal"], scale=PIG_S)
    pose.key(25, m["Etonne"], scaleX=PIG_S * 1.1, scaleY=PIG_S * 0.86, tween=True)
    pose.key(29, m["Etonne"], scale=PIG_S)
    pose.key(31, m["Rire"], scale=PIG_S, tween=True)
    pose.key(35, m["Rire"], scaleX=PIG_S * 1.04, scaleY=PIG_S * 0.97, tween=True)
    pose.key(38, m["Rire"], scale=PIG_S)
    pose.key(40, m["Normal"], scale=PIG_S)
    pose.key(64, m["Etonne"], scaleX=PIG_S * 1.12, scaleY=PIG_S * 0.84, tween=True)
    pose.key(68, m["Etonne"], scale=PIG_S)
    pose.key(78, m["Rire"], scale=PIG_S)
    stars = c.layer("stars")
    for first in (25, 64):
        stars.key(first, "s3Sparkle", x=-40, y=-235, tween=True)
        stars.key(first + 8, "s3Sparkle", x=-70, y=-270, rotation=90, alpha=0.2)
        stars.empty(first + 9)
    stars2 = c.layer("stars2")
    for first in (25, 64):
        stars2.key(first, "s3Sparkle", x=40, y=-240, tween=True)
        stars2.key(first + 8, "s3Sparkle", x=76, y=-272, rotation=-90, alpha=0.2)
        stars2.empty(first + 9)
    mx, my = pages.mouth("cochon", "Etonne", PIG_S)
    tooth_clip = c.layer("tooth")
    tooth_clip.key(65, "s3Tooth", x=mx, y=my + 10, scale=0.8, tween=True)
    tooth_clip.key(69, "s3Tooth", x=(mx + TOOTH[0] - PIG[0]) / 2, y=my - 40, scale=1.1, rotation=120, tween=True)
    tooth_clip.key(73, "s3Tooth", x=TOOTH[0] - PIG[0], y=TOOTH[1] - PIG[1], scale=1.3, rotation=360)
    tooth_clip.empty(78)
    lib.clip(c)
