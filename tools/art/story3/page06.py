"""Page 6, the story's last: inside the cottage Lumo stirs his magic soup.
The child pours five potions into the cauldron, each tinting its bubbles,
until sweets burst out for everyone."""

import math

from characters import fill, soft
from content import Clip
import pages
from pages import GROUND
import props
from props import FULL, STAGE_H, STAGE_W
from vec import Path, circle, ellipse, line_shape, linear, mix, polygon, radial, rrect, shape, star
from . import page05

SWEET_COLOURS = ["#FF5A8A", "#FFD23F", "#5AD1FF", "#8AE05A", "#C77DFF", "#FF8A3C"]
PILE = [(-140, 10), (-90, 16), (-40, 20), (10, 18), (60, 16), (110, 12), (150, 8), (-110, -16), (-60, -14),
        (-10, -20), (40, -16), (90, -14), (-70, -44), (-20, -50), (30, -46), (-40, -76), (10, -80)]

MOUTH = (770, 535)            # the cauldron's brew, just under where the bubbles start (x 700 to 840, y 499)
# Lumo stands on a stool to reach into the cauldron: his feet on its seat
STOOL = (985, GROUND)
LUMO = (985, page05.LUMO_END[1] - 70)
# the three friends clear of the Previous button
FRIENDS = [("lapin", 170, "ACTlapinHist03Page05", "ACTlapinHist03Page06", ("lapinTriste", "lapinRire")),
           ("cochon", 330, "ACTcochonHist03Page05", "ACTcochonHist03Page06", ("cochonTriste", "cochonRire")),
           ("renard", 490, "ACTrenardHist03Page05", "ACTrenardHist03Page06", ("renardTriste", "renardRire"))]
S = 1.0
POTIONS = [(95, "#FFCC00", 0), (205, "#FF0033", 1), (315, "#F4F4F4", 2), (425, "#CC6600", 0), (535, "#999999", 1)]
SHELF_Y = 330
BOTTLE_MID = 62              # a bottle's middle above the shelf
STIR = 24                     # frames of one turn of the spoon
SWEETS = 14


def witch_room():
    """Inside the cottage: a purple wall, a window on the night, a potion shelf and a stone floor."""
    out = [shape(FULL, fill=linear(0, 0, 0, STAGE_H, [(0, "#4A3A7A"), (1, "#6A56A0")]))]
    out.append(fill(rrect(930, 200, 220, 200, 100), "#1E1A4D", 6))
    out.append(shape(circle(1080, 270, 30), fill="#FFE58A"))
    out.append(line_shape(Path().move(1040, 200).line(1040, 400).move(930, 300).line(1150, 300), "#7A5AA8", 8))
    out.append(fill(rrect(40, 330, 560, 24, 8), "#8A5A3A", 4))
    for x in (70, 570):
        out.append(fill(polygon([(x - 10, 354), (x + 20, 354), (x + 5, 390)]), "#6E4A3A", 3))
    out.append(shape(rrect(0, 580, STAGE_W, 220, 0), fill=linear(0, 580, 0, 800, [(0, "#5A4A6A"), (1, "#3E3250")])))
    for i, x in enumerate(range(0, 1280, 120)):
        out.append(shape(rrect(x + (i % 2) * 40, 620 + (i % 3) * 50, 100, 36, 12), fill="#6A5A7E", opacity=0.6))
    out += props.candle(660, 330, 1.2) + props.candle(1200, 560, 1.0)
    return out


def cauldron_body():
    """The cauldron on its fire, its mouth at (0, 0)."""
    out = [shape(ellipse(0, 150, 170, 20), fill="#000000", opacity=0.2)]
    for dx in (-80, 0, 80):
        out.append(shape(Path().move(dx - 30, 160).quad(dx - 20, 110, dx, 90).quad(dx + 20, 110, dx + 30, 160).close(),
                         fill="#FF9A3C", stroke="#E07020", width=3))
    pot = Path().move(-150, 0).curve(-170, 110, -90, 150, 0, 150).curve(90, 150, 170, 110, 150, 0).close()
    out.append(soft(pot, "#3A3450", "#5A5478", "#221E33", -40, 60, 160))
    out.append(shape(ellipse(0, 0, 150, 34), fill="#6A3A7A"))
    out.append(shape(ellipse(0, 0, 130, 24), fill=radial(0, 0, 130, [(0, "#D9A0E0"), (1, "#A05AB0")])))
    for x, y, r in [(-60, -2, 12), (20, 4, 9), (70, -4, 14)]:
        out.append(shape(circle(x, y, r), fill="none", stroke="#F4D8F8", width=3))
    return out


def cauldron_rim():
    """The cauldron's thick rim, over the bubbles rising out of it, around (0, 0)."""
    return [shape(ellipse(0, 0, 160, 38) + ellipse(0, 0, 140, 26), fill="#4A4466", stroke="#221E33", width=4,
                  even_odd=True)]


def potion(color, kind):
    """A potion bottle standing on (0, 0): round, tall or square, with a cork and a label."""
    if kind == 0:
        body = circle(0, -42, 38)
    elif kind == 1:
        body = rrect(-26, -96, 52, 96, 18)
    else:
        body = rrect(-34, -76, 68, 76, 12)
    top = -80 if kind == 0 else (-96 if kind == 1 else -76)
    return [shape(ellipse(0, 0, 40, 6), fill="#000000", opacity=0.2),
            fill(rrect(-12, top - 34, 24, 40, 6), "#CFE8F0", 3.5),
            fill(rrect(-14, top - 46, 28, 16, 5), "#B07A52", 3),
            soft(body, color, mix(color, "#FFFFFF", 0.5), mix(color, "#000000", 0.3), -8, top / 2, 50, 4),
            shape(rrect(-8, top / 2 - 30, 8, 30, 4), fill="#FFFFFF", opacity=0.5),
            shape(star(6, top / 2 + 10, 5, 12, 5, round_=0.5), fill="#FFFFFF", opacity=0.8)]


def sweet(i, cx=0, cy=0, s=1.0):
    """One wrapped sweet, a lollipop or a round candy, around (cx, cy)."""
    c = SWEET_COLOURS[i % len(SWEET_COLOURS)]
    kind = i % 3
    if kind == 0:
        return [fill(polygon([(cx - 34 * s, cy - 12 * s), (cx - 18 * s, cy), (cx - 34 * s, cy + 12 * s)]),
                     mix(c, "#FFFFFF", 0.3), 3),
                fill(polygon([(cx + 34 * s, cy - 12 * s), (cx + 18 * s, cy), (cx + 34 * s, cy + 12 * s)]),
                     mix(c, "#FFFFFF", 0.3), 3),
                fill(ellipse(cx, cy, 20 * s, 15 * s), c, 3),
                shape(ellipse(cx - 6 * s, cy - 5 * s, 6 * s, 3 * s), fill="#FFFFFF", opacity=0.7)]
    if kind == 1:
        return [line_shape(Path().move(cx, cy).line(cx, cy + 40 * s), "#FFFFFF", 5 * s),
                fill(circle(cx, cy, 20 * s), c, 3),
                shape(Path().move(cx - 12 * s, cy).quad(cx, cy - 16 * s, cx + 12 * s, cy).quad(
                    cx, cy + 12 * s, cx - 6 * s, cy + 2 * s), fill="none", stroke="#FFFFFF", width=4)]
    return [fill(circle(cx, cy, 15 * s), c, 3),
            shape(circle(cx - 5 * s, cy - 5 * s, 5 * s), fill="#FFFFFF", opacity=0.7)]


def sweet_pile():
    """A heap of sweets on the floor, around (0, 0)."""
    out = [shape(ellipse(0, 20, 190, 26), fill="#000000", opacity=0.18)]
    for i, (x, y) in enumerate(PILE):
        out += sweet(i, x, y)
    return out


def bubble():
    """A bubble, drawn white so a tint colours it whole: a pale body, a rim and a glint."""
    return [shape(circle(0, 0, 22), fill="#FFFFFF", opacity=0.45),
            shape(circle(0, 0, 22), fill="none", stroke="#FFFFFF", width=4),
            shape(circle(-7, -8, 6), fill="#FFFFFF")]


def splash_drop():
    return [shape(circle(0, 0, 11), fill="#FFFFFF"), shape(circle(0, 0, 11), fill="none", stroke="#FFFFFF",
                                                          width=2, opacity=0.6)]


def stool():
    """A wooden stool standing on (0, 0), its seat 70 up."""
    return [shape(ellipse(0, 0, 70, 10), fill="#000000", opacity=0.2),
            fill(polygon([(-52, 0), (-40, -62), (-28, -62), (-38, 0)]), "#8A5A3A", 3.5),
            fill(polygon([(52, 0), (40, -62), (28, -62), (38, 0)]), "#8A5A3A", 3.5),
            fill(rrect(-66, -80, 132, 20, 8), "#B07A52", 4)]


def spoon():
    """A big wooden spoon, its handle end at (0, 0) and its bowl down."""
    return [line_shape(Path().move(0, 0).line(0, 150), "#B07A52", 10),
            fill(ellipse(0, 160, 16, 22), "#B07A52", 3)]


def build(lib, moods, template):
    lib.art("s3WitchRoom", witch_room())
    lib.art("s3CauldronBody", cauldron_body())
    lib.art("s3CauldronRim", cauldron_rim())
    lib.art("s3Bubble", bubble())
    lib.art("s3SplashDrop", splash_drop())
    lib.art("s3SweetPile", sweet_pile())
    lib.art("s3Spoon", spoon())
    lib.art("s3Stool", stool())
    for i in range(6):
        lib.art("s3Sweet%d" % i, sweet(i))
    for n, (_, colour, kind) in enumerate(POTIONS, start=1):
        lib.art("s3Potion%d" % n, potion(colour, kind))
    build_parts(lib, moods)

    page = Clip("hist03Page06", cls="hist03Page06")
    page.put("background", "s3WitchRoom")
    for who, x, name, cls, sounds in FRIENDS:
        page.put(who + "Img", "s3p6%sImg" % who, name + "_img", x=x, y=GROUND)
        body = pages.body_hit(S, 100, 122) if who == "cochon" else pages.body_hit(S, 84, 120) if who == "lapin" \
            else pages.body_hit(S)
        for sound in sounds:
            page.put(who + sound, pages.tap_actor(lib, cls, body), "%s_%s" % (name, sound), x=x, y=GROUND)
    page.put("stool", "s3Stool", x=STOOL[0], y=STOOL[1])
    page.put("lumoImg", "s3p6LumoImg", "ACTlumoHist03Page05_img", x=LUMO[0], y=LUMO[1])
    lumo = pages.tap_actor(lib, "ACTlumoHist03Page05", page05.lumo_hit())
    page.put("lumoWitch", lumo, "ACTlumoHist03Page05_hihihiSorciere", x=LUMO[0], y=LUMO[1])
    page.put("lumoGlad", lumo, "ACTlumoHist03Page05_lumoContent", x=LUMO[0], y=LUMO[1])
    page.put("cauldronImg", "s3p6CauldronImg", "ACTchaudronHist03Page06_img", x=MOUTH[0], y=MOUTH[1])
    page.put("rim", "s3p6RimClip", "ACTmarmiteTop", x=MOUTH[0], y=MOUTH[1])
    page.put("tipZone", pages.box_area(lib, "s3p6TipZoneArt", rrect(-160, -250, 320, 190)), "zoneRetourneBouteille",
             x=MOUTH[0], y=MOUTH[1])
    page.put("mouth", pages.tap_actor(lib, "ACTchaudronHist03Page06", rrect(-150, -50, 300, 200, 40)),
             "ACTchaudronHist03Page06_bulles", x=MOUTH[0], y=MOUTH[1])
    page.put("sweetsBurst", "s3p6SweetsBurst", "bonbonPop_pop", x=MOUTH[0], y=GROUND)
    page.put("sweetsTouch", "s3p6SweetsTouch", "ANIMbonbonTouch", x=MOUTH[0], y=GROUND - 20)
    page.put("sweetsGround", "s3p6SweetsGround", "ACTbonbonSol", x=MOUTH[0], y=GROUND - 20)
    for n, (x, _, _) in enumerate(POTIONS, start=1):
        page.put("potion%d" % n, "potion%02d" % n, "potion%02d_persoDrag" % n, x=x, y=SHELF_Y - BOTTLE_MID)
    template.finish(page)
    lib.clip(page)
    return page.id


def build_parts(lib, moods):
    for who, _, _, _, _ in FRIENDS:
        pages.mood_img(lib, moods, "s3p6%sImg" % who, who, S, ["Triste", "Rire"])

    # Lumo stirs, round and round, until "endTouille", where he stops, happy
    stir = Clip("s3p6Stirring", frames=STIR, stops=[])
    page05.witch_lumo(lib, moods, "s3p6LumoStirPose", "Content")
    stir.put("pose", "s3p6LumoStirPose")
    spoon_clip = stir.layer("spoon")
    for f in range(1, STIR + 1, 6):
        a = (f - 1) / STIR * 6.283
        spoon_clip.key(f, "s3Spoon", x=-44 + 10 * math.cos(a), y=82 + 5 * math.sin(a), rotation=80 + 6 * math.sin(a),
                  tween=True)
    lib.clip(stir)
    page05.witch_lumo(lib, moods, "s3p6LumoDone", "Rire")
    lumo = Clip("s3p6LumoImg", frames=2, stops=[1, 2], labels={"endTouille": 2})
    lumo.layer("pose").key(1, "s3p6Stirring").key(2, "s3p6LumoDone")
    lib.clip(lumo)

    cauldron = Clip("s3p6CauldronImg")
    cauldron.put("body", "s3CauldronBody")
    lib.clip(cauldron)
    rim = Clip("s3p6RimClip")
    rim.put("rim", "s3CauldronRim")
    lib.clip(rim)

    for n in range(1, len(POTIONS) + 1):
        bottle = pages.ActorClip("potion%02d" % n, base="DragAndDropPotion", cls="potion%02d" % n)
        # drawn around its middle, a bottle tipped over stays under the finger that holds it
        bottle.put("bottle", "s3Potion%d" % n, y=BOTTLE_MID)
        bottle.put("hit", pages.hit_area(lib, "s3p6PotionHit", rrect(-50, -70, 100, 140, 30)))
        lib.clip(bottle)

    # a bubble and a splash are drawn white: the brew's tint gives them their colour
    bubble_clip = Clip("s3Circles", cls="Circles")
    bubble_clip.put("bubble", "s3Bubble")
    lib.clip(bubble_clip)
    splash = Clip("s3AnimPloufPotion", frames=18, cls="AnimPloufPotion", stops=[1, 18])
    for i, (dx, up) in enumerate([(-60, 90), (-25, 130), (10, 150), (45, 120), (75, 80)]):
        lay = splash.layer("drop%d" % i)
        lay.key(2, "s3SplashDrop", scale=0.6, tween=True)
        lay.key(9, "s3SplashDrop", x=dx, y=-up, scale=1.0, tween=True)
        lay.key(17, "s3SplashDrop", x=dx * 1.5, y=-up * 0.3, scale=0.7, alpha=0.3)
        lay.empty(18)
    lib.clip(splash)

    # the sweets land round the cauldron's foot, clear of the friends' touch areas
    burst = Clip("s3p6SweetsBurst", frames=80, cls="ACTbonbon", stops=[1, 80])
    flash = burst.layer("flash")
    flash.key(2, "s3Sparkle", y=-140, scale=1, tween=True)
    flash.key(10, "s3Sparkle", y=-140, scale=6, rotation=90, alpha=0)
    flash.empty(11)
    for i in range(SWEETS):
        a = math.radians(-160 + i * 140 / (SWEETS - 1))
        far = 230 + (i % 3) * 60
        lay = burst.layer("sweet%d" % i)
        lay.key(2, "s3Sweet%d" % (i % 6), y=-140, scale=0.4, tween=True)
        lay.key(14 + i % 4, "s3Sweet%d" % (i % 6), x=math.cos(a) * far * 0.7, y=-140 + math.sin(a) * far,
                scale=1.1, rotation=180, tween=True)
        lay.key(34 + i % 5, "s3Sweet%d" % (i % 6), x=math.cos(a) * far * 0.55, y=-10 - (i % 4) * 16, rotation=360)
    lib.clip(burst)

    # the cauldron hides once it has given its sweets: the same one stands on behind the pile, emptied
    ground = Clip("s3p6SweetsGround")
    ground.put("cauldron", "s3CauldronBody", y=MOUTH[1] - (GROUND - 20))
    ground.put("rim", "s3CauldronRim", y=MOUTH[1] - (GROUND - 20))
    ground.put("pile", "s3SweetPile")
    ground.put("hit", pages.hit_area(lib, "s3p6PileHit", rrect(-190, -110, 380, 150, 50)))
    lib.clip(ground)

    touch = Clip("s3p6SweetsTouch", frames=20, stops=[1, 20])
    for i, (x, y) in enumerate([(-120, -60), (0, -100), (110, -50), (-60, -20), (70, -90)]):
        lay = touch.layer("spark%d" % i)
        lay.key(2 + i, "s3Sparkle", x=x, y=y, scale=0.3, tween=True)
        lay.key(10 + i, "s3Sparkle", x=x, y=y - 70, scale=1.3, rotation=90, alpha=0)
        lay.empty(11 + i)
    lib.clip(touch)
