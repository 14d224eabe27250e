"""Page 3: the castle across its moat, the drawbridge up. One touch on the
winch's wheel lowers the bridge: the wheel spins, the chains rattle, the
bridge lands with a boom and Lumo is glad."""

import math

from characters import OUT, W, fill, soft
from content import Clip
import pages
import props
from props import STAGE_W
from vec import Path, capsule, circle, ellipse, line_shape, linear, polygon, rrect, shape, smooth
from . import knight, scenery

CASTLE = (760, 560)         # the sill of the gate, where the bridge is hinged
LUMO = (290, 748)
S = 1.0
WHEEL = (480, 640)
CS = 0.8                    # the castle's drawing scale, so that its flags stay below the text
BRIDGE_W, BRIDGE_H = 170, 180
DECK_LEN = 140              # the lowered bridge, seen from above, from the sill across the moat to the near bank
TILT, LANDED, STILL = 40, 60, 68   # frames: the raised bridge has tipped over, it lands ("pontC"), it rests
CHAIN_X = 112 * CS          # the pulleys over the gate
PULLEY_Y = -214 * CS
WINDOW = (-330 * CS, -300 * CS)


def castle_front():
    """The castle seen across the moat, its gate's sill at (0, 0): the wall, two towers and the gate's arch."""
    out = []
    x0, x1, top = -260, 260, -280
    out.append(soft(rrect(x0, top, x1 - x0, -top, 4), scenery.STONE, scenery.STONE_LIGHT, scenery.STONE_DARK, 0, top / 2,
                    280, W))
    crenels = Path()
    for i in range(9):
        crenels = crenels + rrect(x0 + 6 + i * 58, top - 30, 34, 34, 4)
    out.append(fill(crenels, scenery.STONE, 4))
    bricks = Path()
    for j, y in enumerate(range(top + 40, -10, 46)):
        for x in range(x0 + 30 + (j % 2) * 40, x1 - 30, 84):
            bricks = bricks + Path().move(x, y).line(x + 44, y)
    out.append(shape(bricks, fill="none", stroke=scenery.STONE_DARK, width=3))
    # the gate: a dark arch
    arch = Path().move(-90, 0).line(-90, -140).curve(-90, -200, 90, -200, 90, -140).line(90, 0).close()
    out.append(fill(arch, linear(0, -200, 0, 0, [(0, "#3A2A33"), (1, "#5C4450")]), W))
    out.append(shape(Path().move(-100, 0).line(-100, -142).curve(-100, -214, 100, -214, 100, -142).line(100, 0),
                     fill="none", stroke=scenery.STONE_DARK, width=6))
    for side in (-1, 1):
        out.append(fill(circle(side * 112, -214, 10), "#6A5B5A", 3))
    for cx in (-330, 330):
        out += tower(cx, -350)
    return out


def tower(cx, top, w=130):
    out = [soft(rrect(cx - w / 2, top, w, -top, 6), scenery.STONE, scenery.STONE_LIGHT, scenery.STONE_DARK, cx, top / 2,
                200, W)]
    out.append(fill(polygon([(cx - w * 0.62, top), (cx, top - 96), (cx + w * 0.62, top)]),
                    linear(0, top - 96, 0, top, [(0, "#FF8E7E"), (1, "#D9534A")]), W))
    out.append(line_shape(Path().move(cx, top - 96).line(cx, top - 124), OUT, 3.5))
    out.append(fill(polygon([(cx, top - 124), (cx + 30, top - 115), (cx, top - 106)]), scenery.GOLD, 3))
    return out


def tower_window(r=30):
    return [fill(circle(0, 0, r), linear(0, -r, 0, r, [(0, "#7CC8F2"), (1, "#3C8DC4")]), W),
            shape(Path().move(-r, 0).line(r, 0).move(0, -r).line(0, r), fill="none", stroke=OUT, width=3.5),
            shape(circle(-r * 0.35, -r * 0.35, r * 0.18), fill="#FFFFFF", opacity=0.8)]


def moat_scene():
    out = [props.sky("#A8DDF7", "#FFF4DA")]
    out += props.sun(1170, 250, 36)
    out += [props.cloud(250, 230, 0.9), props.cloud(1000, 205, 0.6)]
    out.append(props.hill([(0, 520), (400, 470), (900, 500), (1280, 460)], "#8CCB6E", "#B5E08F"))
    # the moat, then the near bank where Lumo stands
    out.append(shape(rrect(0, 560, STAGE_W, 150, 0), fill=linear(0, 560, 0, 710, [(0, "#5DA9E9"), (1, "#3C8DC4")])))
    ripples = Path()
    for x, y in [(120, 600), (330, 650), (560, 615), (1000, 640), (1180, 600), (880, 680), (220, 690)]:
        ripples = ripples + Path().move(x - 30, y).quad(x - 15, y - 8, x, y).quad(x + 15, y + 8, x + 30, y)
    out.append(shape(ripples, fill="none", stroke="#BFE8FF", width=4))
    bank = smooth([(0, 700), (320, 692), (640, 706), (960, 694), (1280, 702)], closed=False).line(1280, 800).line(
        0, 800).close()
    out.append(shape(bank, fill=linear(0, 690, 0, 800, [(0, "#9ED47B"), (1, "#76B558")])))
    out.append(props.grass_tufts(706, 20, 1270, 64, "#6AAE4F", seed=2))
    # the winch's post on the near bank
    out.append(fill(rrect(462, 640, 36, 110, 8), scenery.WOOD, W))
    out.append(fill(rrect(440, 738, 80, 18, 8), scenery.WOOD_DARK, 3.5))
    return out


def wheel(r=72):
    """The winch's wheel: a rim, eight spokes and handles, around (0, 0)."""
    spokes = Path()
    handles = Path()
    for i in range(8):
        a = math.radians(i * 45)
        spokes = spokes + capsule(0, 0, math.cos(a) * r * 0.86, math.sin(a) * r * 0.86, 5)
        handles = handles + capsule(math.cos(a) * r, math.sin(a) * r, math.cos(a) * (r + 18), math.sin(a) * (r + 18),
                                    7)
    return [fill(handles, scenery.WOOD_LIGHT, 3),
            shape(circle(0, 0, r) + circle(0, 0, r - 14),
                  fill=linear(0, -r, 0, r, [(0, scenery.WOOD_LIGHT), (1, scenery.WOOD)]),
                  stroke=OUT, width=W, even_odd=True),
            fill(spokes, scenery.WOOD, 3),
            fill(circle(0, 0, 16), scenery.GOLD, 3.5)]


def bridge_planks(w=180, h=200):
    """The drawbridge raised: planks from its hinge at (0, 0) up to y -h."""
    out = [fill(rrect(-w / 2, -h, w, h, 6), linear(0, -h, 0, 0, [(0, scenery.WOOD_LIGHT), (1, scenery.WOOD)]), W)]
    seams = Path()
    for x in range(int(-w / 2) + 36, int(w / 2), 36):
        seams = seams + Path().move(x, -h + 6).line(x, -6)
    out.append(shape(seams, fill="none", stroke=scenery.WOOD_DARK, width=3))
    out.append(fill(rrect(-w / 2 + 4, -h + 26, w - 8, 14, 4) + rrect(-w / 2 + 4, -40, w - 8, 14, 4), "#7C8694", 3))
    return out


def bridge_deck(w=180, length=140):
    """The drawbridge lowered, seen from above as it lies across the moat: planks from its hinge at (0, 0)
    towards us, widening as they come nearer, with a rail on each side."""
    near = w * 1.3
    deck = polygon([(-w / 2, 0), (w / 2, 0), (near / 2, length), (-near / 2, length)])
    out = [fill(deck, linear(0, 0, 0, length, [(0, scenery.WOOD), (1, scenery.WOOD_LIGHT)]), W)]
    seams = Path()
    for i in range(1, 7):
        y = length * i / 7
        half = w / 2 + (near - w) / 2 * y / length
        seams = seams + Path().move(-half + 6, y).line(half - 6, y)
    out.append(shape(seams, fill="none", stroke=scenery.WOOD_DARK, width=3))
    for side in (-1, 1):
        out.append(line_shape(Path().move(side * (w / 2 - 8), 4).line(side * (near / 2 - 10), length - 4), "#7C8694",
                              7))
    return out


def chain(length=100):
    """A chain hanging from (0, 0) down to (0, length)."""
    links = Path()
    for y in range(0, length, 12):
        links = links + ellipse(0, y + 6, 4, 7)
    return [shape(links, fill="none", stroke="#5B6878", width=3)]


def build(lib, moods, template):
    lib.art("s5p3Background", moat_scene())
    lib.art("s5p3Castle", castle_front())
    lib.art("s5p3Window", tower_window())
    lib.art("s5p3Bridge", bridge_planks(BRIDGE_W, BRIDGE_H))
    lib.art("s5p3BridgeDown", bridge_deck(BRIDGE_W, DECK_LEN))
    lib.art("s5p3Chain", chain(100))
    lib.art("s5p3Wheel", wheel())

    castle = Clip("s5p3CastleImg")
    castle.put("castle", "s5p3Castle", scale=CS)
    castle.put("window", "s5p3Window", x=WINDOW[0], y=WINDOW[1], scale=CS)
    lib.clip(castle)

    lumo = knight.knight_img(lib, moods, "s5p3LumoImg", S, ["Etonne"])
    glad = knight.knight_img(lib, moods, "s5p3LumoGladImg", S, ["Content"])
    lumo_hit = pages.body_hit(S, 100, 130)

    page = Clip("hist05Page03", cls="hist05Page03")
    page.put("background", "s5p3Background")
    page.put("castleImg", castle.id, "ACTchateauHist05Page03_img", x=CASTLE[0], y=CASTLE[1])
    page.put("bridge", bridge_clip(lib), "ACTpontHist05Page03", x=CASTLE[0], y=CASTLE[1])
    # the castle answers on its towers' roofs and on its round window
    roofs = (circle(-330, -400, 70) + circle(330, -400, 70) + circle(0, -300, 100)).scale(CS)
    page.put("castleActor", pages.tap_actor(lib, "ACTterreHist05Page03", roofs),
             "ACTchateauHist05Page03_couronne", x=CASTLE[0], y=CASTLE[1])
    page.put("windowActor", pages.tap_actor(lib, "ACTchateauHist05Page03", circle(WINDOW[0], WINDOW[1], 50)),
             "ACTchateauHist05Page03_hublot", x=CASTLE[0], y=CASTLE[1])
    page.put("lumoImg", lumo, "ACTlumoHist05Page03_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoGladImg", glad, "ACTlumo02Hist05Page03_img", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("lumoAstonished", pages.tap_actor(lib, "ACTlumoHist05Page03", lumo_hit),
             "ACTlumoHist05Page03_lumoEtonne", x=LUMO[0], y=LUMO[1])
    page.put("lumoGlad", pages.tap_actor(lib, "ACTlumo02Hist05Page03", lumo_hit),
             "ACTlumo02Hist05Page03_lumoContent", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("wheel", pages.touch_area(lib, "s5p3WheelArea", circle(0, 0, 92)), "ACTroueHist05Page03",
             x=WHEEL[0], y=WHEEL[1])
    template.finish(page)
    lib.clip(page)
    return page.id


def bridge_clip(lib):
    """Frame 1 the bridge up; from frame 2 the wheel spins and the bridge tips towards us on its chains, lies
    down across the moat, lands on frame 60 ("pontC") with a little bounce and rests from frame 68. Its class
    plays the sounds."""
    c = pages.ActorClip("ACTpontHist05Page03", cls="ACTpontHist05Page03", frames=STILL, stops=[1, STILL],
                        labels={"pontC": LANDED})
    # the raised bridge shortens as it tips towards us; then the deck, seen from above, unfolds over the moat
    raised = [(1, 1.0), (2, 1.0), (TILT, 0.08)]
    lowered = [(TILT + 1, 0.08), (LANDED, 1.0), (63, 0.9), (STILL, 1.0)]
    up = c.layer("bridge")
    for i, (f, sy) in enumerate(raised):
        up.key(f, "s5p3Bridge", scaleY=sy, tween=moving(i, raised))
    up.empty(TILT + 1)
    down = c.layer("deck")
    for i, (f, sy) in enumerate(lowered):
        down.key(f, "s5p3BridgeDown", scaleY=sy, tween=True if i < len(lowered) - 1 else None)
    # the chains hold the bridge's far end: its top while it is up, the deck's near edge once it is down
    ends = [(f, -BRIDGE_H * sy + 26) for f, sy in raised] + [(f, DECK_LEN * sy - 12) for f, sy in lowered]
    for side in (-1, 1):
        chain_clip = c.layer("chain%d" % side)
        for i, (f, tip) in enumerate(ends):
            chain_clip.key(f, "s5p3Chain", x=side * CHAIN_X, y=PULLEY_Y, scaleY=max(0.05, (tip - PULLEY_Y) / 100),
                           tween=moving(i, ends))
    wheel_clip = c.layer("wheel")
    wx, wy = WHEEL[0] - CASTLE[0], WHEEL[1] - CASTLE[1]
    wheel_clip.key(1, "s5p3Wheel", x=wx, y=wy)
    wheel_clip.key(2, "s5p3Wheel", x=wx, y=wy, tween=True)
    wheel_clip.key(LANDED, "s5p3Wheel", x=wx, y=wy, rotation=-1080)
    wheel_clip.key(LANDED + 1, "s5p3Wheel", x=wx, y=wy, rotation=0)
    lib.clip(c)
    return c.id


def moving(i, motion):
    """Keys between the first and the last tween towards the next."""
    return True if 0 < i < len(motion) - 1 else None
