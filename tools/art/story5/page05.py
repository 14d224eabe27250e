"""Page 5: a corridor of the castle with three doors; someone sings behind
one of them. Wrong doors open on a broom and a bucket, or on a sleepy bat,
and close again; the right one opens on the princess, and Lumo is glad."""

from characters import OUT, W, fill
from content import Clip
import pages
from pages import GROUND
import props
from props import STAGE_W
from vec import Path, circle, line_shape, linear, mix, polygon, rrect, shape
from . import knight, scenery

DOOR_W, DOOR_H = 150, 270

LUMO = (280, GROUND + 36)
S = 1.25
DOOR_Y = 550                # the doors' sill; their places along x are the page's to choose
PLACES = [511, 747, 981]
PRINCESS_S = 0.95


def corridor():
    out = scenery.stone_wall(floor_y=550, floor="#C9A27A", floor_dark="#9C7148")
    out += scenery.torch(630, 250) + scenery.torch(865, 250) + scenery.torch(395, 250)
    out.append(shape(rrect(0, 640, STAGE_W, 60, 0), fill="#E0675A", opacity=0.8))
    return out


def door_arch(w=DOOR_W, h=DOOR_H):
    return Path().move(-w / 2, 0).line(-w / 2, -h + w / 2).curve(-w / 2, -h - w * 0.15, w / 2, -h - w * 0.15,
                                                                   w / 2, -h + w / 2).line(w / 2, 0).close()


def door_closed(color="#A0703F"):
    """A closed arched wooden door standing on (0, 0)."""
    arch = door_arch()
    out = [fill(door_arch(DOOR_W + 24, DOOR_H + 14), scenery.STONE_DARK, W),
           fill(arch, linear(0, -DOOR_H, 0, 0, [(0, mix(color, "#FFFFFF", 0.25)), (1, color)]), W)]
    planks = Path()
    for x in (-37, 0, 37):
        planks = planks + Path().move(x, -DOOR_H + 30).line(x, -6)
    out.append(shape(planks, fill="none", stroke=mix(color, "#000000", 0.35), width=3))
    out.append(fill(rrect(-DOOR_W / 2 + 4, -200, DOOR_W - 8, 14, 4) + rrect(-DOOR_W / 2 + 4, -60, DOOR_W - 8, 14, 4),
                    "#7C8694", 3))
    out.append(shape(circle(44, -124, 14), fill="none", stroke="#FFD166", width=5))
    out.append(fill(circle(44, -138, 6), scenery.GOLD, 2.5))
    return out


def doorway():
    """An open door's dark doorway, standing on (0, 0)."""
    return [fill(door_arch(DOOR_W + 24, DOOR_H + 14), scenery.STONE_DARK, W),
            fill(door_arch(), linear(0, -DOOR_H, 0, 0, [(0, "#2E2430"), (1, "#4A3A44")]), W)]


def door_leaf():
    """The leaf of an open door, swung out to the left of its doorway."""
    leaf = polygon([(-DOOR_W / 2, 0), (-DOOR_W / 2, -DOOR_H + 40), (-DOOR_W / 2 - 40, -DOOR_H + 10),
                    (-DOOR_W / 2 - 40, 24)])
    return [fill(leaf, scenery.WOOD, W),
            line_shape(Path().move(-DOOR_W / 2 - 20, -DOOR_H + 30).line(-DOOR_W / 2 - 20, 8), scenery.WOOD_DARK, 3)]


def broom_and_bucket():
    bucket = Path().move(-10, -70).line(50, -70).line(42, -6).line(-2, -6).close()
    return [line_shape(Path().move(-40, -8).line(-10, -220), "#C99262", 8),
            fill(polygon([(-56, -6), (-24, -6), (-30, -60), (-46, -60)]), "#FFD166", 3),
            fill(bucket, "#7CC8F2", 3.5),
            shape(Path().move(-6, -70).quad(20, -110, 46, -70), fill="none", stroke=OUT, width=3),
            shape(Path().move(30, -240).line(64, -200).move(48, -240).line(54, -196).move(20, -214).line(66, -214),
                  fill="none", stroke="#BDB6C8", width=2)]


def sleepy_bat():
    return [line_shape(Path().move(0, -250).line(0, -214), "#BDB6C8", 2)] + props.bat(0, -190, 1.3) + [
        shape(Path().move(-10, -192).line(-4, -190).move(4, -190).line(10, -192), fill="none", stroke="#FFFFFF",
              width=2.5)]


def build(lib, moods, template):
    lib.art("s5p5Background", corridor())
    lib.art("s5p5DoorClosed", door_closed())
    lib.art("s5p5Broom", broom_and_bucket())
    lib.art("s5p5Bat", sleepy_bat())

    princess = Clip("s5p5Princess")
    princess.put("pose", moods["princesse"]["Rire"], scale=PRINCESS_S)
    lib.clip(princess)
    lib.art("s5p5Doorway", doorway())
    lib.art("s5p5Leaf", door_leaf())
    # the three doors alike, so that none tells where the singer is
    doors = [door_clip(lib, "s5p5Door01", "s5p5DoorClosed", "s5p5Broom"),
             door_clip(lib, "s5p5Door02", "s5p5DoorClosed", "s5p5Bat"),
             door_clip(lib, "s5p5Door03", "s5p5DoorClosed", princess.id)]

    lumo = knight.knight_img(lib, moods, "s5p5LumoImg", S, ["Triste", "Content"])
    lumo_hit = pages.body_hit(S, 100, 130)

    page = Clip("hist05Page05", cls="hist05Page05")
    page.put("background", "s5p5Background")
    for n, (door, x) in enumerate(zip(doors, PLACES), start=1):
        page.put("door%d" % n, door, "ACTporte%02dHist05Page05" % n, x=x, y=DOOR_Y)
    page.put("lumoImg", lumo, "ACTlumoHist05Page05_img", x=LUMO[0], y=LUMO[1])
    lumo_actor = pages.tap_actor(lib, "ACTlumoHist05Page05", lumo_hit)
    page.put("lumoSad", lumo_actor, "ACTlumoHist05Page05_lumoTriste", x=LUMO[0], y=LUMO[1])
    page.put("lumoGlad", lumo_actor, "ACTlumoHist05Page05_lumoContent", x=LUMO[0], y=LUMO[1], visible=False)
    template.finish(page)
    lib.clip(page)
    return page.id


def door_clip(lib, sid, closed, inside):
    """Frame 1 closed, frame 2 open on what is inside."""
    c = Clip(sid, frames=2, stops=[1, 2])
    c.layer("closed").key(1, closed).empty(2)
    c.layer("doorway").key(2, "s5p5Doorway")
    c.layer("inside").key(2, inside)
    c.layer("leaf").key(2, "s5p5Leaf")
    lib.clip(c)
    return c.id
