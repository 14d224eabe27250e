"""Page 6, the story's last: inside the cottage Lumo stirs his magic soup.
The child pours five potions into the cauldron, each tinting its bubbles,
until sweets burst out for everyone."""

import math

from content import Clip
from vec import rrect
import pages
from pages import GROUND
from . import page05, scenery

MOUTH = (770, 535)            # the cauldron's brew, just under where the bubbles start (x 700 to 840, y 499)
# Lumo stands on a stool to reach into the cauldron: his feet on its seat
STOOL = (985, GROUND)
LUMO = (985, page05.LUMO_END[1] - 70)
FRIENDS = [("lapin", 110, "ACTlapinHist03Page05", "ACTlapinHist03Page06", ("lapinTriste", "lapinRire")),
           ("cochon", 280, "ACTcochonHist03Page05", "ACTcochonHist03Page06", ("cochonTriste", "cochonRire")),
           ("renard", 450, "ACTrenardHist03Page05", "ACTrenardHist03Page06", ("renardTriste", "renardRire"))]
S = 1.0
POTIONS = [(95, "#FFCC00", 0), (205, "#FF0033", 1), (315, "#F4F4F4", 2), (425, "#CC6600", 0), (535, "#999999", 1)]
SHELF_Y = 330
BOTTLE_MID = 62              # a bottle's middle above the shelf
STIR = 24                     # frames of one turn of the spoon
SWEETS = 14


def build(lib, moods, template):
    lib.art("s3WitchRoom", scenery.witch_room())
    lib.art("s3CauldronBody", scenery.cauldron_body())
    lib.art("s3CauldronRim", scenery.cauldron_rim())
    lib.art("s3Bubble", scenery.bubble())
    lib.art("s3SplashDrop", scenery.splash_drop())
    lib.art("s3SweetPile", scenery.sweet_pile())
    lib.art("s3Spoon", scenery.spoon())
    lib.art("s3Stool", scenery.stool())
    for i in range(6):
        lib.art("s3Sweet%d" % i, scenery.sweet(i))
    for n, (_, colour, kind) in enumerate(POTIONS, start=1):
        lib.art("s3Potion%d" % n, scenery.potion(colour, kind))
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
    spoon = stir.layer("spoon")
    for f in range(1, STIR + 1, 6):
        a = (f - 1) / STIR * 6.283
        spoon.key(f, "s3Spoon", x=-44 + 10 * math.cos(a), y=82 + 5 * math.sin(a), rotation=80 + 6 * math.sin(a),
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
    bubble = Clip("s3Circles", cls="Circles")
    bubble.put("bubble", "s3Bubble")
    lib.clip(bubble)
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

    ground = Clip("s3p6SweetsGround")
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
