"""Page 5: so much mud! The child drags the three muddy friends from the bank
into the pond: Lumo and the rabbit laugh in the water, the pig sulks."""

from characters import fill, soft
from content import Clip
import pages
from pages import GROUND
from vec import Path, circle, ellipse, line_shape, linear, mix, rrect, shape
from . import scenery

WATER, WATER_LIGHT, WATER_DARK = "#5FB8E6", "#A9E2F7", "#2F86C0"
POND = (840, 575, 330, 115)          # clear of the corner where the hint arrow comes

S = 0.95
BANK = [("lumo", "Lumo", 165, "Rire"), ("lapin", "Lapin", 300, "Content"), ("cochon", "Cochon", 440, "Rire")]
IN_WATER = {"lumo": (690, 650, "Rire"), "lapin": (840, 636, "Rire"), "cochon": (990, 650, "Mecontent")}
SOUNDS = {"lumo": "lumoRire", "lapin": "lapinRire", "cochon": "cochonMecontent"}
STONE = (560, 760)
REEDS = [(610, 520, "ACTroseau01Hist04Page05", "chapeau", 200), (1200, 540, "ACTroseau02Hist04Page05",
                                                                 "chaussette", 230)]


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


def build(lib, moods, template):
    lib.art("s4p5Pond", pond())
    lib.art("s4p5Ripple", ripple())
    lib.art("s4p5WaterFront", water_front())
    ripple_img = Clip("s4p5RippleImg")
    ripple_img.put("ripple", "s4p5Ripple")
    lib.clip(ripple_img)
    cx, cy, rx, ry = POND

    page = Clip("hist04Page05", cls="hist04Page05")
    page.put("background", "s4DayValley")
    page.put("pond", "s4p5Pond")
    for n, (x, y, cls, sound, h) in enumerate(REEDS, start=1):
        reed_clip = pages.ActorClip(cls, base="ClickableObjectsSimple", cls=cls)
        reed_clip.put("reed", lib.art("s4p5Reed%d" % n, reed(h, 6 if n == 1 else -8)))
        reed_clip.put("hit", pages.hit_area(lib, "s4p5ReedHit%d" % n, rrect(-48, -h - 64, 96, h + 66, 30)))
        lib.clip(reed_clip)
        page.put("reed%d" % n, cls, "%s_%s" % (cls, sound), x=x, y=y)
    # the water: only tested against the three on the bank, under everything that takes a touch
    page.put("water", pages.hit_area(lib, "s4p5WaterZone", ellipse(cx, cy + 10, rx - 70, ry - 20)), "ACTdansEau")
    page.put("rippleImg", ripple_img.id, "ACTeauHist04Page05_img", x=cx - 150, y=cy + 40)
    page.put("waterActor", pages.tap_actor(lib, "ACTeauHist04Page05", ellipse(0, 0, 150, 70)),
             "ACTeauHist04Page05_flaque", x=cx - 150, y=cy + 40)
    stone = pages.ActorClip("ACTcaillouHist04Page05", base="ClickableObjectsSimple", cls="ACTcaillouHist04Page05")
    stone.put("stone", lib.art("s4p5Stone", scenery.stone(70, 42, 6)))
    stone.put("hit", pages.hit_area(lib, "s4p5StoneHit", rrect(-72, -90, 144, 92, 30)))
    lib.clip(stone)
    page.put("stone", stone.id, "ACTcaillouHist04Page05_rocher", x=STONE[0], y=STONE[1])
    for name, who, x, mood in BANK:
        wx, wy, wmood = IN_WATER[name]
        img = Clip("s4p5%sBathImg" % who)
        img.put("pose", moods[name][wmood], scale=S)
        img.put("water", "s4p5WaterFront")
        lib.clip(img)
        page.put(name + "BathImg", img.id, "ACT%s02Hist04Page05_img" % name, x=wx, y=wy, visible=False)
        page.put(name + "Bath", pages.tap_actor(lib, "ACT%s02Hist04Page05" % name,
                                                rrect(-70, -HEAD[name], 140, HEAD[name] - 110, 40)),
                 "ACT%s02Hist04Page05_%s" % (name, SOUNDS[name]), x=wx, y=wy, visible=False)
    for name, who, x, mood in BANK:
        cls = "ACT%sHist04Page05" % name
        bank = pages.ActorClip(cls, base="DragAndDrop", cls=cls)
        bank.put("pose", moods[name][mood], scale=S)
        bank.put("mud", lib.art("s4p5%sMud" % who, muddy(name)))
        bank.put("hit", pages.hit_area(lib, "s4p5BankHit" + who, pages.body_hit(S, 100, 124)))
        lib.clip(bank)
        page.put(name + "Bank", cls, cls + "_persoDrag", x=x, y=GROUND - 8)
    template.finish(page)
    lib.clip(page)
    return page.id


# how high the bathing ones stand out of the water, feet at (0, 0); their touch areas end at the
# water line, clear of the corner where the hint arrow comes
HEAD = {"lumo": 250, "lapin": 250, "cochon": 240}


def muddy(name):
    """The mud they bring from the mud hole, over a standing character of scale S."""
    return scenery.mud_splats(8, 46 * S, 70 * S, seed=len(name) * 10, cy=-100 * S)
