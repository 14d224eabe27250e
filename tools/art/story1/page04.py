"""Page 4: back in the house a little mouse scurries round the table and
makes the fox cross. One touch and it is safe in a cage (and it has nibbled
Lumo's cheese...)."""

from characters import OUT, W, fill, soft
from content import Clip
import pages
from pages import GROUND
from vec import Path, circle, ellipse, line_shape, linear, rrect, shape
from . import scenery

TABLE = (640, GROUND)
LUMO = (220, GROUND)
FOX = (1060, GROUND)
S = 1.2


def table():
    """A round-legged kitchen table, its feet on (0, 0), its top at y -190."""
    out = [shape(ellipse(0, 2, 250, 18), fill="#000000", opacity=0.14)]
    for x in (-200, 180):
        out.append(fill(rrect(x, -180, 22, 180, 10), "#B97B48", W))
    out.append(fill(rrect(-240, -206, 480, 34, 14), linear(0, -206, 0, -172, [(0, "#E3A56B"), (1, "#C0824F")]), W))
    cloth = Path().move(-230, -204).line(230, -204).line(218, -150).quad(160, -132, 110, -150).quad(
        55, -132, 0, -150).quad(-55, -132, -110, -150).quad(-160, -132, -218, -150).close()
    out.append(fill(cloth, "#FFFFFF", 4))
    dots = Path()
    for x in range(-200, 220, 44):
        dots = dots + circle(x, -180, 6)
    out.append(shape(dots, fill="#FF8FA3"))
    # a bowl of apples: the cheese is Lumo's, on his own plate
    for x, y in ((-80, -222), (-44, -222), (-62, -238)):
        out.append(fill(circle(x, y, 14), "#F25C54", 3))
    out.append(fill(Path().move(-112, -214).quad(-60, -170, -8, -214).close(), "#FFFFFF", 3.5))
    out.append(fill(rrect(70, -262, 40, 56, 10), "#7CC8F2", 3.5))
    out.append(shape(rrect(76, -252, 28, 16, 6), fill="#FFFFFF", opacity=0.6))
    return out


def mouse(s=1.0):
    """A little grey mouse running to the right, on (0, 0)."""
    b, l, d = "#B7B3C4", "#E4E1EE", "#8B86A0"
    tail = Path().move(-34 * s, -16 * s).curve(-70 * s, -10 * s, -72 * s, -44 * s, -96 * s, -36 * s)
    out = [shape(ellipse(0, 0, 44 * s, 7 * s), fill="#000000", opacity=0.15),
           line_shape(tail, OUT, 7 * s), line_shape(tail, "#F3A6B8", 3.5 * s)]
    out.append(soft(ellipse(-6 * s, -22 * s, 38 * s, 22 * s), b, l, d, -6 * s, -22 * s, 36 * s, 3.5))
    out.append(soft(circle(24 * s, -50 * s, 14 * s), b, l, d, 24 * s, -50 * s, 14 * s, 3.5))
    out.append(shape(circle(24 * s, -50 * s, 8 * s), fill="#F7B8C8"))
    out.append(soft(ellipse(32 * s, -28 * s, 22 * s, 18 * s), b, l, d, 32 * s, -28 * s, 20 * s, 3.5))
    out.append(shape(circle(52 * s, -26 * s, 5 * s), fill="#F48BA6", stroke=OUT, width=2))
    out.append(shape(circle(38 * s, -34 * s, 4 * s), fill=OUT))
    out.append(shape(circle(36.5 * s, -35.5 * s, 1.4 * s), fill="#FFFFFF"))
    out.append(line_shape(Path().move(48 * s, -20 * s).line(64 * s, -16 * s).move(48 * s, -22 * s).line(
        62 * s, -26 * s), OUT, 1.8))
    for x in (-26, 14):
        out.append(fill(ellipse(x * s, -2 * s, 9 * s, 5 * s), "#F3A6B8", 2.5))
    return out


def cage(s=1.0):
    """A round wire cage standing on (0, 0), to draw over a mouse."""
    bars = Path()
    for i in range(7):
        x = (-60 + i * 20) * s
        top = -110 * s + abs(x) * abs(x) / (120 * s) * 0.9
        bars.move(x, -8 * s).line(x, top)
    dome = Path().move(-64 * s, -8 * s).line(-64 * s, -80 * s).curve(-64 * s, -150 * s, 64 * s, -150 * s, 64 * s,
                                                                       -80 * s).line(64 * s, -8 * s)
    return [line_shape(bars, "#8A6A3A", 5 * s), line_shape(dome, "#C99A4A", 7 * s),
            fill(rrect(-74 * s, -14 * s, 148 * s, 18 * s, 8 * s), "#C99A4A", 3.5),
            fill(circle(0, -136 * s, 10 * s), "#FFD54A", 3)]


def cheese_plate(nibbled):
    """Lumo's snack, a wedge of cheese on a plate standing on (0, 0); nibbled, the mouse's bites are out of
    its tip and crumbs lie round it."""
    out = [shape(ellipse(0, 2, 52, 9), fill="#000000", opacity=0.12),
           fill(ellipse(0, -6, 48, 11), "#FFFFFF", 3.5),
           shape(ellipse(0, -7, 30, 6), fill="none", stroke="#D6E4EE", width=3)]
    if nibbled:
        # the tip eaten away in three round bites
        wedge = Path().move(-34, -10).line(-6, -24).quad(-10, -30, -4, -34).quad(2, -40, 8, -37).quad(
            12, -46, 20, -44).line(34, -48).line(34, -10).close()
    else:
        wedge = Path().move(-38, -10).line(34, -48).line(34, -10).close()
    out.append(fill(wedge, linear(0, -48, 0, -10, [(0, "#FFE27A"), (1, "#F6C744")]), 3.5))
    holes = circle(18, -20, 5) + circle(26, -34, 3.5)
    if not nibbled:
        holes = holes + circle(2, -16, 3)
    out.append(shape(holes, fill="#E0A92E"))
    if nibbled:
        out.append(shape(circle(-30, -8, 3) + circle(-16, -6, 2.5) + circle(-2, -22, 2.5) + circle(44, -8, 3)
                         + circle(-44, -4, 2), fill="#F2C14E", stroke="#C9962A", width=1))
    return out


def build(lib, moods, template):
    lib.art("s1p4Table", table())
    lib.art("s1Mouse", mouse(1.1))
    lib.art("s1p4Cage", cage(1.0))
    lib.art("s1p4Rug", scenery.rug(0, 0, 200, 30, "#9BD77A", "#5DA84A"))

    table_img = Clip("s1p4TableImg")
    table_img.put("table", "s1p4Table")
    lib.clip(table_img)

    # the mouse runs across under the table, stops a moment at each end (an easier catch), turns and runs back;
    # its touch area runs with it, straight in its clip so that a touch finds the mouse itself
    hit = pages.hit_area(lib, "s1hit_mouse", ellipse(-10, -30, 70, 52))
    runner = Clip("s1p4Mouse", frames=80, stops=[])
    for name, sym in (("run", "s1Mouse"), ("hit", hit)):
        lay = runner.layer(name)
        lay.key(1, sym, x=-170, tween=True)
        lay.key(14, sym, x=0, y=-14, tween=True)
        lay.key(30, sym, x=170, y=0)
        lay.key(40, sym, x=170, scaleX=-1, tween=True)
        lay.key(54, sym, x=0, y=-14, scaleX=-1, tween=True)
        lay.key(70, sym, x=-170, y=0, scaleX=-1)
        lay.key(80, sym, x=-170, scaleX=1)
    lib.clip(runner)

    caught = pages.ActorClip("ACTsouris2Hist01Page04", base="ClickableObjectsSimple", cls="ACTsouris2Hist01Page04")
    caught.put("mouse", "s1Mouse", x=8, y=-4)
    caught.put("cage", "s1p4Cage")
    caught.put("hit", pages.hit_area(lib, "s1hit_cage", rrect(-76, -150, 152, 160, 40)))
    lib.clip(caught)

    lib.art("s1p4Plate", cheese_plate(False))
    lib.art("s1p4PlateNibbled", cheese_plate(True))
    # his cheese beside him; frame 2: cross, by the cheese the mouse has nibbled
    pages.mood_img(lib, moods, "s1p4LumoImg", "lumo", S, ["Normal", "Mecontent"],
                   extras={"plate": [(1, "s1p4Plate", {"x": 96, "y": 2}), (2, "s1p4PlateNibbled", {"x": 96, "y": 2})]})
    pages.mood_img(lib, moods, "s1p4FoxImg", "renard", S, ["Mecontent", "Content"])

    page = Clip("page04", cls="page04")
    page.put("background", "s1Kitchen")
    page.put("rug", "s1p4Rug", x=TABLE[0], y=TABLE[1] + 40)
    page.put("tableImg", table_img.id, "ACTmeubleHist01Page04_img", x=TABLE[0], y=TABLE[1])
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
    page.put("mouse", runner.id, "ACTsourisHist01Page04", x=TABLE[0], y=TABLE[1] + 14)
    template.finish(page)
    lib.clip(page)
    return page.id
