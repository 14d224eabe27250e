"""Page 5: the pig is stuck in the pantry door and Lumo is pulling with all his
might. The child pulls them both out, over to the rug."""

import characters as kit
from characters import OUT, W, fill
from content import Clip
import pages
from pages import GROUND
from vec import Path, circle, drop, line_shape, linear, rrect, shape
from . import scenery

PAIR = (1000, GROUND)        # the pair's place at the start: the pig's feet
LUMO_DX = -145               # Lumo, in front of the pig
RANGE = 350                  # how far the pair can be pulled to the left
S = 1.15
FRIDGE = (pages.FRIDGE_X, GROUND)
RUG = (PAIR[0] - RANGE + LUMO_DX / 2, GROUND + 22)


def door_post(x=1004):
    """The front of the pantry door at the right edge: a post and a lintel, drawn over whoever is stuck in it."""
    wood = linear(x, 0, x + 48, 0, [(0, "#E39A5C"), (1, "#B8703A")])
    return [fill(rrect(x, 190, 48, 470, 14), wood, W),
            fill(rrect(x - 14, 176, 320, 40, 14), "#C98246", W),
            shape(circle(x + 24, 430, 8), fill="#FFD54A", stroke=OUT, width=2.5)]


def effort_marks():
    """Little strokes and a drop of sweat: someone pulling hard, around (0, 0)."""
    p = Path()
    for a, b in [((-18, -20), (-30, -34)), ((0, -26), (0, -42)), ((18, -20), (30, -34))]:
        p.move(*a).line(*b)
    return [line_shape(p, OUT, 4.5), fill(drop(44, -10, 7), "#7CC8F2", 2.5)]


def build(lib, moods, template):
    lib.art("s1p5Background", scenery.kitchen(window=True, door=True))
    lib.art("s1p5DoorPost", door_post())
    lib.art("s1p5Rug", scenery.rug(0, 0, 210, 42, "#FF9FB8", "#E0507A"))
    lib.art("s1p5Effort", effort_marks())

    # Lumo leans back and pulls the pig by the hand; his light goes behind the pig
    pair = Clip("s1p5Pair")
    lean = -12
    pair.put("glow", "lumo_glow", x=LUMO_DX, scale=S * kit.SIZE["lumo"], rotation=lean)
    pair.put("pig", kit.pose(lib, "cochon", "Etonne", arms=(78, -120)), scale=S)
    pair.put("lumo", kit.pose(lib, "lumo", "Content", arms=(-70, -84), tilt=-8, glow=False), x=LUMO_DX, scale=S,
             rotation=lean)
    pair.put("effort", "s1p5Effort", x=LUMO_DX - 20, y=-pages.HEIGHT * S - 16)
    pair.put("hit", pages.hit_area(lib, "s1hit_pair", rrect(LUMO_DX - 100, -260, 100 - LUMO_DX + 70, 262, 60)))
    lib.clip(pair)

    pages.mood_img(lib, moods, "s1p5LumoImg", "lumo", S, ["Rire"])
    pages.mood_img(lib, moods, "s1p5PigImg", "cochon", S, ["Rire"])

    end_x = PAIR[0] - RANGE
    page = Clip("page05", cls="page05")
    page.put("background", "s1p5Background")
    page.put("rug", "s1p5Rug", x=RUG[0], y=RUG[1])
    # the goal lies under everything: it is only ever tested for overlap with the pair
    page.put("goal", pages.hit_area(lib, "s1p5GoalArt", rrect(-60, -200, 120, 200)), "stopDragZone",
             x=RUG[0] - 130, y=GROUND)
    page.put("zone", pages.hit_area(lib, "s1p5ZoneArt", rrect(0, -1, RANGE, 2)), "zone01", x=end_x, y=PAIR[1])
    page.put("fridgeImg", "s1FridgeImg", "ACTfrigo_img", x=FRIDGE[0], y=FRIDGE[1])
    page.put("fridgeActor", pages.tap_actor(lib, "ACTfrigo", rrect(-100, -320, 200, 320, 30)), "ACTfrigo_panier",
             x=FRIDGE[0], y=FRIDGE[1])
    page.put("lumoImg", "s1p5LumoImg", "ACTlumoHist01Page05_img", x=end_x + LUMO_DX, y=GROUND, visible=False)
    page.put("lumoActor", pages.tap_actor(lib, "ACTlumoHist01Page05", pages.body_hit(S)),
             "ACTlumoHist01Page05_lumoNormal", x=end_x + LUMO_DX, y=GROUND, visible=False)
    page.put("pigImg", "s1p5PigImg", "ACTcochonHist01Page05_img", x=end_x, y=GROUND, visible=False)
    page.put("pigActor", pages.tap_actor(lib, "ACTcochonHist01Page05", pages.body_hit(S, 100, 122)),
             "ACTcochonHist01Page05_cochonContent", x=end_x, y=GROUND, visible=False)
    page.put("pair", pair.id, "ACTlumoEtCochon", x=PAIR[0], y=PAIR[1])
    page.put("doorPost", "s1p5DoorPost")
    template.finish(page)
    lib.clip(page)
    return page.id
