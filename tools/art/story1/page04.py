"""Page 4: back in the house a little mouse scurries round the table and
makes the fox cross. One touch and it is safe in a cage (and it has nibbled
Lumo's snack...)."""

from content import Clip
from vec import ellipse, rrect
import pages
from . import scenery
from pages import GROUND

TABLE = (640, GROUND)
LUMO = (220, GROUND)
FOX = (1060, GROUND)
S = 1.2


def build(lib, moods, template):
    lib.art("s1p4Table", scenery.table())
    lib.art("s1Mouse", scenery.mouse(1.1))
    lib.art("s1p4Cage", scenery.cage(1.0))
    lib.art("s1p4Rug", scenery.rug(0, 0, 200, 30, "#9BD77A", "#5DA84A"))

    table = Clip("s1p4TableImg")
    table.put("table", "s1p4Table")
    lib.clip(table)

    # the mouse runs across under the table, stops a moment at each end (an easier catch), turns and runs back;
    # its touch area runs with it, straight in its clip so that a touch finds the mouse itself
    hit = pages.hit_area(lib, "s1hit_mouse", ellipse(-10, -30, 70, 52))
    mouse = Clip("s1p4Mouse", frames=80, stops=[])
    for name, sym in (("run", "s1Mouse"), ("hit", hit)):
        lay = mouse.layer(name)
        lay.key(1, sym, x=-170, tween=True)
        lay.key(14, sym, x=0, y=-14, tween=True)
        lay.key(30, sym, x=170, y=0)
        lay.key(40, sym, x=170, scaleX=-1, tween=True)
        lay.key(54, sym, x=0, y=-14, scaleX=-1, tween=True)
        lay.key(70, sym, x=-170, y=0, scaleX=-1)
        lay.key(80, sym, x=-170, scaleX=1)
    lib.clip(mouse)

    caught = pages.ActorClip("ACTsouris2Hist01Page04", base="ClickableObjectsSimple", cls="ACTsouris2Hist01Page04")
    caught.put("mouse", "s1Mouse", x=8, y=-4)
    caught.put("cage", "s1p4Cage")
    caught.put("hit", pages.hit_area(lib, "s1hit_cage", rrect(-76, -150, 152, 160, 40)))
    lib.clip(caught)

    lib.art("s1p4Plate", scenery.plate_with_crumbs())
    # frame 2: cross, by the plate the mouse has emptied
    pages.mood_img(lib, moods, "s1p4LumoImg", "lumo", S, ["Normal", "Mecontent"],
                   extras={"plate": [(2, "s1p4Plate", {"x": 96, "y": 2})]})
    pages.mood_img(lib, moods, "s1p4FoxImg", "renard", S, ["Mecontent", "Content"])

    page = Clip("page04", cls="page04")
    page.put("background", "s1Kitchen")
    page.put("rug", "s1p4Rug", x=TABLE[0], y=TABLE[1] + 40)
    page.put("tableImg", table.id, "ACTmeubleHist01Page04_img", x=TABLE[0], y=TABLE[1])
    page.put("tableActor", pages.tap_actor(lib, "ACTmeubleHist01Page04", rrect(-240, -260, 480, 110, 20)),
             "ACTmeubleHist01Page04_table", x=TABLE[0], y=TABLE[1])
    page.put("lumoImg", "s1p4LumoImg", "ACTlumoHist01Page04_img", x=LUMO[0], y=LUMO[1])
    lumo_hit = pages.tap_actor(lib, "ACTlumoHist01Page04", pages.body_hit(S))
    page.put("lumoNormal", lumo_hit, "ACTlumoHist01Page04_lumoNormal", x=LUMO[0], y=LUMO[1])
    page.put("lumoCross", lumo_hit, "ACTlumoHist01Page04_lumoMecontent", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("foxImg", "s1p4FoxImg", "ACTrenardHist01Page04_img", x=FOX[0], y=FOX[1])
    fox_hit = pages.tap_actor(lib, "ACTrenardHist01Page04", pages.body_hit(S, 100, 122))
    page.put("foxCross", fox_hit, "ACTrenardHist01Page04_renardMecontent", x=FOX[0], y=FOX[1])
    page.put("foxGlad", fox_hit, "ACTrenardHist01Page04_renardContent", x=FOX[0], y=FOX[1], visible=False)
    page.put("caught", caught.id, "ACTsouris2Hist01Page04_souris", x=TABLE[0] + 20, y=TABLE[1] + 20,
             visible=False)
    page.put("mouse", mouse.id, "ACTsourisHist01Page04", x=TABLE[0], y=TABLE[1] + 14)
    template.finish(page)
    lib.clip(page)
    return page.id
