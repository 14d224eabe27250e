"""Page 2: the ghost comes closer. One touch pulls the sheet off, and the fox
is under it, laughing; the rabbit is not afraid any more."""

from content import Clip
import pages
from pages import GROUND
from vec import circle, ellipse, linear, rrect, shape, smooth

GHOST = (520, GROUND)
ROCK = (700, 728)
FOX_S = 1.1
RABBIT = (840, GROUND)
RABBIT_S = 1.1
LAMP = (960, GROUND)
SHEET = (-250, 0)            # where the sheet lands, from the fox
FOX_FRAMES = 36


def sheet_heap(s=1.0):
    """The sheet lying crumpled on the ground, on (0, 0)."""
    p = smooth([(-110 * s, 0), (-90 * s, -40 * s), (-40 * s, -64 * s), (10 * s, -48 * s), (60 * s, -70 * s),
                (104 * s, -30 * s), (116 * s, 0)])
    return [shape(ellipse(0, 0, 116 * s, 12 * s), fill="#000000", opacity=0.16),
            shape(p, fill=linear(0, -70 * s, 0, 0, [(0, "#FFFFFF"), (1, "#DCD6F2")]), stroke="#8A7AB8", width=4),
            shape(ellipse(-30 * s, -28 * s, 14 * s, 10 * s), fill="#2B2150", opacity=0.7)]


def sheet_flying(s=1.0):
    """The sheet in the air, a little crumpled, around (0, 0)."""
    p = smooth([(-100 * s, 20 * s), (-60 * s, -50 * s), (0, -70 * s), (70 * s, -40 * s), (100 * s, 30 * s),
                (40 * s, 10 * s), (-20 * s, 40 * s)])
    return [shape(p, fill="#F4F1FF", stroke="#8A7AB8", width=4)]


def laugh_tears():
    """Two little tears of laughter, around the eyes' line (0, 0)."""
    return [shape(circle(-38, 8, 6) + circle(38, 8, 6), fill="#9EDCFF", stroke="#4FA6D6", width=2)]


def build(lib, moods, template):
    lib.art("s3SheetHeap", sheet_heap())
    lib.art("s3SheetFlying", sheet_flying())
    lib.art("s3LaughTears", laugh_tears())
    build_parts(lib, moods)

    page = Clip("hist03Page02", cls="hist03Page02")
    page.put("background", "s3NightWood")
    page.put("rockImg", "s3RockImg", "ACTcaillouHist03Page01_img", x=ROCK[0], y=ROCK[1])
    page.put("rockActor", pages.tap_actor(lib, "ACTcaillouHist03Page02", rrect(-75, -80, 150, 90, 30)),
             "ACTcaillouHist03Page01_rocher", x=ROCK[0], y=ROCK[1])
    page.put("foxImg", "s3p2FoxImg", "ACTrenardHist03Page02_img", x=GHOST[0], y=GHOST[1])
    page.put("foxActor", pages.tap_actor(lib, "ACTrenardHist03Page02", pages.body_hit(FOX_S)),
             "ACTrenardHist03Page02_renardRire", x=GHOST[0], y=GHOST[1])
    page.put("sheet", "ACTdrapHist03Page02", "ACTdrapHist03Page02_neige", x=GHOST[0] + SHEET[0], y=GHOST[1])
    page.put("ghostImg", "s3p2GhostImg", "ACTFantome02Hist03Page02_img", x=GHOST[0], y=GHOST[1])
    page.put("foxEyes", "s3p2FoxEyes", "ACTyeuxRenardHist03Page02", x=GHOST[0], y=GHOST[1] - 196 * 0.9)
    page.put("ghost", "s3p2GhostTouch", "ACTFantomeHist03Page02", x=GHOST[0], y=GHOST[1])
    page.put("rabbitImg", "s3p2RabbitImg", "ACTlapin02Hist03Page02_img", x=RABBIT[0], y=RABBIT[1])
    (lx, ly), (rx, ry) = pages.eyes("lapin", "Rire", RABBIT_S)
    page.put("rabbitEyes", "s3p2RabbitTears", "ACTyeuxLapinHist03Page02", x=RABBIT[0] + (lx + rx) / 2,
             y=RABBIT[1] + (ly + ry) / 2, scaleX=(rx - lx) / 76)
    hit = pages.tap_actor(lib, "ACTlapin02Hist03Page02", pages.body_hit(RABBIT_S, 84, 120))
    page.put("rabbitSad", hit, "ACTlapin02Hist03Page02_lapinTriste", x=RABBIT[0], y=RABBIT[1])
    page.put("rabbitGlad", hit, "ACTlapin02Hist03Page02_lapinRire", x=RABBIT[0], y=RABBIT[1])
    page.put("lampImg", "s3LanternImg", "ACTLampeHist03Page02_img", x=LAMP[0], y=LAMP[1])
    page.put("lampActor", pages.tap_actor(lib, "ACTLampeHist03Page02", rrect(-55, -135, 110, 140, 24)),
             "ACTLampeHist03Page02_lampe", x=LAMP[0], y=LAMP[1])
    template.finish(page)
    lib.clip(page)
    return page.id


def build_parts(lib, moods):
    m = moods["renard"]
    fox = Clip("s3p2FoxImg", frames=FOX_FRAMES, stops=[1, FOX_FRAMES])
    pose = fox.layer("pose")
    pose.key(1, m["Normal"], scale=FOX_S)
    pose.key(2, m["Etonne"], scale=FOX_S, y=10, tween=True)
    pose.key(8, m["Rire"], scale=FOX_S, y=-24, tween=True)
    pose.key(14, m["Rire"], scale=FOX_S, tween=True)
    pose.key(20, m["Rire"], scaleX=FOX_S * 1.04, scaleY=FOX_S * 0.96, y=-16, tween=True)
    pose.key(26, m["Rire"], scale=FOX_S)
    sheet = fox.layer("sheet")
    sheet.key(2, "s3SheetFlying", y=-180, scale=1.0, tween=True)
    sheet.key(10, "s3SheetFlying", x=-120, y=-320, rotation=-25, tween=True)
    sheet.key(20, "s3SheetFlying", x=SHEET[0], y=-60, rotation=-10, scaleY=0.6, tween=True)
    sheet.key(24, "s3SheetHeap", x=SHEET[0], y=0)
    lib.clip(fox)

    drap = pages.ActorClip("ACTdrapHist03Page02", base="ClickableObjectsSimple", cls="ACTdrapHist03Page02")
    drap.put("sheet", "s3SheetHeap")
    drap.put("hit", pages.hit_area(lib, "s3p2SheetHit", rrect(-120, -80, 240, 95, 30)))
    lib.clip(drap)

    ghost = Clip("s3p2GhostImg")
    ghost.put("ghost", "s3Ghost")
    lib.clip(ghost)

    eyes = Clip("s3p2FoxEyes", frames=40, stops=[])
    eyes.layer("eyes").key(1, "s3p1FoxEyes").key(30, "s3p1FoxEyes", scaleY=0.15).key(33, "s3p1FoxEyes")
    lib.clip(eyes)

    touch = Clip("s3p2GhostTouch")
    touch.put("hit", pages.hit_area(lib, "s3p2GhostHit", rrect(-100, -265, 200, 265, 60)))
    lib.clip(touch)

    m = moods["lapin"]
    rabbit = Clip("s3p2RabbitImg", frames=2, stops=[1, 2], labels={"lapinPasPeur": 2})
    rabbit.layer("pose").key(1, m["Triste"], scale=RABBIT_S).key(2, m["Rire"], scale=RABBIT_S)
    lib.clip(rabbit)

    tears = Clip("s3p2RabbitTears")
    tears.put("tears", "s3LaughTears")
    lib.clip(tears)
