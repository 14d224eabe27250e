"""Page 8: a midnight feast. The child feeds the ten snacks to Lumo and the
pig until both are round, full and happy, ready for bed."""

import characters as kit
from characters import OUT
from content import Clip
import pages
from pages import GROUND
from vec import Path, circle, invisible, line_shape, rrect, shape

LUMO = (305, GROUND)
PIG = (990, GROUND)
S = 1.35
FRIDGE = (pages.FRIDGE_X, GROUND)   # where it stood before page 7, open and empty now
ITEMS = 10
# where the snacks lie on the floor: two rows between the two hungry friends
SPOTS = [(445 + 98 * (i % 5), 640 if i < 5 else 738) for i in range(ITEMS)]
ITEM_R = 50                  # the touch area of a snack
LUMO_FULL, PIG_FULL = 53, 47


def crumbs():
    return [shape(circle(-14, 0, 4) + circle(6, 8, 3) + circle(18, -4, 3.5) + circle(-2, 14, 2.5), fill="#C98B55",
                  stroke=OUT, width=1.5)]


def snore():
    """Three z's of growing size rising to the right: someone is asleep."""
    out = []
    for i, (x, y, s) in enumerate([(0, 0, 0.7), (26, -30, 0.9), (58, -66, 1.15)]):
        z = Path().move(x - 10 * s, y - 10 * s).line(x + 10 * s, y - 10 * s).line(x - 10 * s, y + 10 * s).line(
            x + 10 * s, y + 10 * s)
        out += [line_shape(z, OUT, 9 * s), line_shape(z, "#FFFFFF" if i % 2 else "#CFE3FF", 4.5 * s)]
    return out


def build(lib, moods, template):
    lib.art("s1Crumbs", crumbs())
    lib.art("s1Snore", snore())
    # a snack's touch area, a plain drawing straight in the snack's clip like the snack itself
    lib.art("s1p8FoodHit", [invisible(circle(0, 0, ITEM_R))])

    fridge = Clip("s1p8FridgeImg")
    for layer, art in (("shadow", "s1FridgeShadow"), ("inside", "s1FridgeInside"), ("door", "s1FridgeDoor"), ("emptied", "s1FridgeEmptied")):
        fridge.put(layer, art)
    lib.clip(fridge)

    lumo = eating_clip(lib, moods, "s1p8LumoImg", "lumo", LUMO_FULL)
    pig = eating_clip(lib, moods, "s1p8PigImg", "cochon", PIG_FULL)

    page = Clip("page08", cls="page08")
    page.put("background", "s1Kitchen")
    page.put("fridgeImg", fridge.id, "ACTfrigoHist01Page08_img", x=FRIDGE[0], y=FRIDGE[1])
    page.put("fridgeActor", pages.tap_actor(lib, "ACTfrigoHist01Page08", rrect(-170, -320, 270, 320, 30)),
             "ACTfrigoHist01Page08_panier", x=FRIDGE[0], y=FRIDGE[1])
    for who, (x, y) in (("Lumo", LUMO), ("Cochon", PIG)):
        mx, my = pages.mouth("lumo" if who == "Lumo" else "cochon", "Content", S)
        page.put("mouth" + who, pages.hit_area(lib, "s1p8MouthArt", rrect(-75, -60, 150, 120, 40)),
                 "ACThitTest%sHist01Page08" % who, x=x + mx, y=y + my)
    page.put("lumoImg", lumo, "ACTlumoHist01Page08_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoHungry", pages.tap_actor(lib, "ACTlumoHist01Page08", pages.body_hit(S)),
             "ACTlumoHist01Page08_lumoMecontent", x=LUMO[0], y=LUMO[1])
    page.put("lumoFull", pages.tap_actor(lib, "ACTlumo02Hist01Page08", pages.body_hit(S)),
             "ACTlumoHist01Page08_lumoContent", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("pigImg", pig, "ACTcochonHist01Page08_img", x=PIG[0], y=PIG[1])
    page.put("pigHungry", pages.tap_actor(lib, "ACTcochonHist01Page08", pages.body_hit(S, 100, 122)),
             "ACTcochonHist01Page08_cochonMecontent", x=PIG[0], y=PIG[1])
    page.put("pigFull", pages.tap_actor(lib, "ACTcochon02Hist01Page08", pages.body_hit(S, 100, 122)),
             "ACTcochonHist01Page08_cochonContent", x=PIG[0], y=PIG[1], visible=False)
    for n, (x, y) in enumerate(SPOTS, start=1):
        cls = "dropedItem%02d" % n
        item = pages.ActorClip(cls, base="DragAndDrop", cls=cls)
        item.put("food", "s1Food%d" % n, rotation=(n * 37) % 30 - 15)
        item.put("hit", "s1p8FoodHit")
        lib.clip(item)
        page.put("item%d" % n, cls, "dropedItem_%d_persoDrag" % n, x=x, y=y)
    template.finish(page)
    lib.clip(page)
    return page.id


def eating_clip(lib, moods, sid, name, full):
    """Frame 1 hungry, arms open for the food; from 2 a munching run that settles on a smile and stops; frame
    `full` round, happy and falling asleep."""
    c = Clip(sid, frames=full, stops=[1, full - 1, full])
    lay = c.layer("pose")
    m = moods[name]
    lay.key(1, kit.pose(lib, name, "Content", arms=(72, -72)), scale=S)
    f = 2
    chew = 0
    while f + 4 < full - 8:
        open_ = chew % 2 == 0
        lay.key(f, m["Etonne"] if open_ else m["Content"], scaleX=S * (0.96 if open_ else 1.05),
                scaleY=S * (1.05 if open_ else 0.95))
        f += 4
        chew += 1
    lay.key(f, m["Rire"], scale=S * 1.02)
    lay.key(full - 1, m["Content"], scale=S)
    # full and sleepy: a round tummy with the hands on its sides, eyes shut, hearts and a snore
    lay.key(full, kit.pose(lib, name, "Dort", arms=(6, -6), girth=1.28), scale=S)
    mx, my = pages.mouth(name, "Etonne", S)
    crumbs_clip = c.layer("crumbs")
    crumbs_clip.key(2, "s1Crumbs", x=mx + 20, y=my + 20, tween=True)
    crumbs_clip.key(20, "s1Crumbs", x=mx + 40, y=my + 110, alpha=0)
    crumbs_clip.empty(21)
    hearts = c.layer("hearts")
    # the hearts over the head, between the ears, clear of the fridge beside Lumo
    hearts.key(full, "s1Heart", x=-6, y=-pages.HEIGHT * S - 44, rotation=-15)
    hearts2 = c.layer("hearts2")
    hearts2.key(full, "s1Heart", x=44, y=-pages.HEIGHT * S - 70, scale=0.8, rotation=15)
    snore_clip = c.layer("snore")
    snore_clip.key(full, "s1Snore", x=120, y=-pages.HEIGHT * S + 110)
    lib.clip(c)
    return sid
