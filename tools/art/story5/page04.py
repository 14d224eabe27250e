"""Page 4: in the great hall a dragon bars the way, but three feet peek out
from under it: a fox's, a rabbit's and a squirrel's. Each tickled foot
wriggles and hides, and the dragon shakes. After the third, the costume falls
in a heap: the fox, the rabbit and the squirrel laugh beside a glad Lumo."""

from content import Clip
from vec import ellipse, rrect
import pages
from pages import GROUND
from . import knight, scenery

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


def build(lib, moods, template):
    lib.art("s5p4Background", scenery.great_hall())
    lib.art("s5p4Dragon", scenery.dragon_costume())
    lib.art("s5p4Heap", scenery.costume_heap())
    lib.art("s5p4Giggle", scenery.giggle_marks())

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
    lib.art(art, scenery.foot(name))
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
