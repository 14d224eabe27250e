"""Page 4: in the great hall a dragon bars the way, but three feet peek out
from under it: a fox's, a rabbit's and a squirrel's. Each tickled foot
wriggles and hides, and the dragon shakes. After the third, the costume falls
in a heap: the fox, the rabbit and the squirrel laugh beside a glad Lumo."""

import math

from characters import OUT, fill, soft
from content import Clip
import pages
from pages import GROUND
from vec import Path, circle, ellipse, polygon, rrect, shape, smooth
from . import knight, scenery

COSTUME, COSTUME_LIGHT, COSTUME_DARK = "#6CC870", "#B8EDB0", "#3F9A4F"
FOOT = {
    "renard": ("#6B4532", "#A5745A", "#3F2618", "#F2A27A"),
    "lapin": ("#F5F0EB", "#FFFFFF", "#D6C8BE", "#F9B6C6"),
    "ecureuil": ("#D98541", "#F4B46E", "#AF5F27", "#8A4A1E"),
}

LUMO = (250, GROUND + 20)
S = 1.15
DRAGON = (800, GROUND + 6)
DRAGON_S = 0.95
# the feet: (name, character, x under the hem)
FEET = [("Renard", "renard", 640), ("Lapin", "lapin", 800), ("Ecureuil", "ecureuil", 930)]
FRIENDS = [("renard", 670), ("lapin", 815), ("ecureuil", 950)]
FRIEND_S = 1.05
FOOT_Y = GROUND + 26
FOOT_S = 1.35
HIDDEN = 16                 # the frame where a tickled foot has drawn back


def great_hall():
    out = scenery.stone_wall()
    out += scenery.banner(330, 190, "#9B8CFF") + scenery.banner(950, 190, "#5DA9E9")
    out += scenery.torch(160, 380) + scenery.torch(640, 330) + scenery.torch(1120, 380)
    out.append(shape(ellipse(640, 700, 520, 60), fill="#E0675A", opacity=0.85))
    out.append(shape(ellipse(640, 700, 470, 44), fill="none", stroke=scenery.GOLD, width=5))
    return out


def dragon_costume():
    """The dragon, a costume of cloth standing on (0, 0) with its head to the left, about 460 wide."""
    out = [shape(ellipse(0, 6, 250, 22), fill="#000000", opacity=0.15)]
    tail = Path().move(150, -60).curve(250, -60, 290, -140, 250, -200).curve(240, -160, 220, -110, 150, -110).close()
    out.append(soft(tail, COSTUME, COSTUME_LIGHT, COSTUME_DARK, 220, -130, 80))
    out.append(fill(polygon([(250, -200), (280, -236), (262, -184)]), "#FFB43A", 3))
    spikes = Path()
    for i in range(6):
        a = math.radians(200 + i * 26)
        x, y = 20 + math.cos(a) * 190, -150 + math.sin(a) * 150
        spikes = spikes + polygon([(x - 18, y + 10), (x + math.cos(a) * 40, y + math.sin(a) * 40), (x + 18, y + 10)])
    out.append(fill(spikes, "#FFB43A", 3.5))
    body = smooth([(-200, -10), (-214, -120), (-150, -260), (0, -310), (150, -260), (210, -130), (200, -10)])
    body.line(-200, -10)
    out.append(soft(body, COSTUME, COSTUME_LIGHT, COSTUME_DARK, -30, -170, 240))
    out.append(shape(ellipse(0, -120, 110, 90), fill="#DDF7C4", opacity=0.9))
    # the hem of the cloth, wavy, where the feet come out
    hem = Path().move(-206, -26)
    for i in range(8):
        x = -206 + i * 52
        hem.quad(x + 26, -2, x + 52, -26)
    hem.line(210, -10).line(-206, -10).close()
    out.append(fill(hem, COSTUME_DARK, 3.5))
    # the big head, a mask with googly eyes
    head = smooth([(-330, -300), (-300, -370), (-210, -390), (-150, -350), (-140, -270), (-190, -230), (-300, -230)])
    out.append(soft(head, COSTUME, COSTUME_LIGHT, COSTUME_DARK, -240, -310, 110))
    out.append(fill(ellipse(-330, -262, 44, 30), COSTUME_LIGHT, 3.5))
    out.append(shape(circle(-350, -268, 5) + circle(-322, -268, 5), fill=OUT))
    teeth = Path()
    for x in (-340, -312, -284):
        teeth = teeth + polygon([(x, -234), (x + 10, -212), (x + 20, -234)])
    out.append(fill(teeth, "#FFFFFF", 2.5))
    # the horns behind the eyes, so that neither cuts into one
    out.append(fill(polygon([(-236, -390), (-224, -434), (-206, -388)]), "#FFB43A", 3))
    out.append(fill(polygon([(-172, -380), (-138, -410), (-146, -358)]), "#FFB43A", 3))
    for x in (-250, -190):
        out.append(fill(circle(x, -366, 26), "#FFFFFF", 3.5))
        out.append(shape(circle(x + 6, -360, 11), fill=OUT))
    # stitches: it is only cloth
    stitches = Path()
    for x in range(-170, 180, 26):
        stitches = stitches + Path().move(x, -56).line(x + 12, -56)
    out.append(shape(stitches, fill="none", stroke="#2F7A3C", width=3))
    return out


def costume_heap():
    """The costume fallen on the floor, an empty heap of green cloth, with the head mask lying in front."""
    out = [shape(ellipse(0, 6, 260, 18), fill="#000000", opacity=0.15)]
    heap = smooth([(-250, 0), (-200, -60), (-80, -90), (60, -80), (190, -70), (250, -10)], closed=False).line(-250, 0)
    out.append(soft(heap.close(), COSTUME, COSTUME_LIGHT, COSTUME_DARK, 0, -50, 200))
    out.append(fill(polygon([(-60, -86), (-40, -118), (-20, -84)]) + polygon([(40, -80), (64, -110), (80, -76)]),
                    "#FFB43A", 3))
    out.append(shape(Path().move(-180, -30).quad(-100, -60, 0, -30).move(40, -40).quad(120, -60, 200, -30),
                     fill="none", stroke=COSTUME_DARK, width=4))
    mask = smooth([(-300, -60), (-280, -120), (-200, -130), (-160, -90), (-170, -30), (-260, -20)])
    out.append(soft(mask, COSTUME, COSTUME_LIGHT, COSTUME_DARK, -230, -80, 90))
    for x in (-250, -200):
        out.append(fill(circle(x, -104, 18), "#FFFFFF", 3))
        out.append(shape(circle(x + 8, -96, 8), fill=OUT))
    out.append(shape(Path().move(-270, -44).quad(-230, -30, -190, -44), fill="none", stroke=OUT, width=4))
    return out


def foot(name):
    """A paw sticking out from under the costume towards us, toes down, standing on (0, 0)."""
    base, light, dark, pad = FOOT[name]
    long_ = 1.25 if name == "lapin" else 1.0
    out = [soft(ellipse(0, -26 * long_, 34, 26 * long_), base, light, dark, 0, -26, 36)]
    toes = Path()
    for x, y in [(-21, -8), (0, -3), (21, -8)]:
        toes = toes + circle(x, y, 11)
    out.append(soft(toes, base, light, dark, 0, -6, 30, 3.5))
    beans = Path()
    for x, y in [(-21, -7), (0, -2), (21, -7)]:
        beans = beans + ellipse(x, y, 5, 4)
    out.append(shape(beans, fill=pad, opacity=0.9))
    out.append(shape(ellipse(0, -24 * long_, 13, 10 * long_), fill=pad, opacity=0.85))
    return out


def giggle_marks():
    return [shape(Path().move(-16, -10).line(-26, -24).move(0, -14).line(0, -30).move(16, -10).line(26, -24),
                  fill="none", stroke=OUT, width=4)]


def build(lib, moods, template):
    lib.art("s5p4Background", great_hall())
    lib.art("s5p4Dragon", dragon_costume())
    lib.art("s5p4Heap", costume_heap())
    lib.art("s5p4Giggle", giggle_marks())

    page = Clip("hist05Page04", cls="hist05Page04")
    page.put("background", "s5p4Background")

    # the fallen costume, behind the friends
    heap = Clip("s5p4HeapImg")
    heap.put("heap", "s5p4Heap", scale=DRAGON_S)
    lib.clip(heap)
    page.put("heapImg", heap.id, "ACTdragon2Hist05Page04_img", x=DRAGON[0], y=DRAGON[1], visible=False)
    heap_hit = (ellipse(-250, -70, 70, 60) + rrect(-160, -90, 385, 90, 40)).scale(DRAGON_S)
    page.put("heapActor", pages.tap_actor(lib, "ACTdragon2Hist05Page04", heap_hit), "ACTdragon2Hist05Page04_neige",
             x=DRAGON[0], y=DRAGON[1], visible=False)
    for name, x in FRIENDS:
        cap = name[0].upper() + name[1:]
        img = pages.mood_img(lib, moods, "s5p4%sImg" % cap, name, FRIEND_S, ["Rire"])
        page.put(name + "Img", img, "ACT%sHist05Page04_img" % name, x=x, y=GROUND + 10, visible=False)
        page.put(name + "Actor", pages.tap_actor(lib, "ACT%sHist05Page04" % name, pages.body_hit(FRIEND_S, 96, 122)),
                 "ACT%sHist05Page04_%sRire" % (name, name), x=x, y=GROUND + 10, visible=False)

    page.put("dragonImg", dragon_clip(lib), "ACTdragonHist05Page04_img", x=DRAGON[0], y=DRAGON[1])
    # the feet stick out from under the hem, and slip back under it when tickled
    for cap, name, x in FEET:
        page.put("foot" + cap, foot_clip(lib, cap, name), "ACTpied%s_img" % cap, x=x, y=FOOT_Y)
    dragon_hit = (ellipse(-250, -320, 110, 90) + ellipse(0, -170, 200, 130)).scale(DRAGON_S)
    page.put("dragonActor", pages.tap_actor(lib, "ACTdragonHist05Page04", dragon_hit), "ACTdragonHist05Page04_serpent",
             x=DRAGON[0], y=DRAGON[1])
    for cap, _, x in FEET:
        page.put("footArea" + cap, pages.touch_area(lib, "s5p4FootArea", ellipse(0, -20, 66, 48)), "ACTpied%s" % cap,
                 x=x, y=FOOT_Y)

    lumo = knight.knight_img(lib, moods, "s5p4LumoImg", S, ["Etonne"])
    glad = knight.knight_img(lib, moods, "s5p4LumoGladImg", S, ["Content"])
    lumo_hit = pages.body_hit(S, 100, 130)
    page.put("lumoImg", lumo, "ACTlumoHist05Page04_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoGladImg", glad, "ACTlumo02Hist05Page04_img", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("lumoAstonished", pages.tap_actor(lib, "ACTlumoHist05Page04", lumo_hit),
             "ACTlumoHist05Page04_lumoEtonne", x=LUMO[0], y=LUMO[1])
    page.put("lumoGlad", pages.tap_actor(lib, "ACTlumo02Hist05Page04", lumo_hit),
             "ACTlumo02Hist05Page04_lumoContent", x=LUMO[0], y=LUMO[1], visible=False)
    template.finish(page)
    lib.clip(page)
    return page.id


def foot_clip(lib, cap, name):
    """Frame 1 the foot sticks out and waits; from frame 2 it wriggles, giggles and slides back under the hem,
    gone from frame 16."""
    art = "s5p4Foot" + cap
    lib.art(art, foot(name))
    c = Clip("s5p4Foot%sImg" % cap, frames=HIDDEN, stops=[1, HIDDEN])
    lay = c.layer("foot")
    lay.key(1, art, scale=FOOT_S)
    for f, r, dx in [(2, -14, 0), (4, 12, 4), (6, -12, -4), (8, 10, 2)]:
        lay.key(f, art, scale=FOOT_S, rotation=r, x=dx, tween=True)
    lay.key(10, art, scale=FOOT_S, rotation=0, tween=True)
    lay.key(15, art, scaleX=FOOT_S * 0.8, scaleY=FOOT_S * 0.5, y=-30, alpha=0)
    lay.empty(HIDDEN)
    giggle = c.layer("giggle")
    giggle.key(2, "s5p4Giggle", x=14, y=-50, scale=0.6, tween=True)
    giggle.key(12, "s5p4Giggle", x=14, y=-80, scale=1.1, alpha=0)
    giggle.empty(13)
    lib.clip(c)
    return c.id


def dragon_clip(lib):
    """Frame 1 the dragon stands; from frame 2 it shakes with laughter and settles again on frame 22."""
    c = Clip("s5p4DragonImg", frames=22, stops=[1, 22])
    lay = c.layer("dragon")
    lay.key(1, "s5p4Dragon", scale=DRAGON_S)
    shakes = [(2, 1.04, 0.95, -3), (5, 0.97, 1.04, 3), (8, 1.03, 0.96, -2), (11, 0.98, 1.03, 2), (14, 1.02, 0.98, -1),
              (17, 0.99, 1.01, 1)]
    for f, sx, sy, r in shakes:
        lay.key(f, "s5p4Dragon", scaleX=DRAGON_S * sx, scaleY=DRAGON_S * sy, rotation=r, tween=True)
    lay.key(22, "s5p4Dragon", scale=DRAGON_S, rotation=0)
    lib.clip(c)
    return c.id
