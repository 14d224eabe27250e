"""Page 5: a corridor of the castle with three doors; someone sings behind
one of them. Wrong doors open on a broom and a bucket, or on a sleepy bat,
and close again; the right one opens on the princess, and Lumo is glad."""

from content import Clip
import pages
from pages import GROUND
from . import knight, scenery

LUMO = (280, GROUND + 36)
S = 1.25
DOOR_Y = 550                # the doors' sill; their places along x are the page's to choose
PLACES = [511, 747, 981]
PRINCESS_S = 0.95


def build(lib, moods, template):
    lib.art("s5p5Background", scenery.corridor())
    lib.art("s5p5DoorClosed", scenery.door_closed())
    lib.art("s5p5DoorClosedRed", scenery.door_closed("#C8553D"))
    lib.art("s5p5Broom", scenery.broom_and_bucket())
    lib.art("s5p5Bat", scenery.sleepy_bat())

    princess = Clip("s5p5Princess")
    princess.put("pose", moods["cochon"]["Rire"], scale=PRINCESS_S)
    princess.put("crown", "s5Crown", y=-pages.HEIGHT * PRINCESS_S + 14, scale=0.9)
    lib.clip(princess)
    lib.art("s5p5Doorway", scenery.doorway())
    lib.art("s5p5Leaf", scenery.door_leaf())
    doors = [door_clip(lib, "s5p5Door01", "s5p5DoorClosed", "s5p5Broom"),
             door_clip(lib, "s5p5Door02", "s5p5DoorClosedRed", "s5p5Bat"),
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
