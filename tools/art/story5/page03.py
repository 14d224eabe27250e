"""Page 3: the castle across its moat, the drawbridge up. One touch on the
winch's wheel lowers the bridge: the wheel spins, the chains rattle, the
bridge lands with a boom and Lumo is glad."""

from content import Clip
from vec import circle
import pages
from . import knight, scenery

CASTLE = (760, 560)         # the sill of the gate, where the bridge is hinged
LUMO = (290, 748)
S = 1.0
WHEEL = (480, 640)
CS = 0.8                    # the castle's drawing scale, so that its flags stay below the text
BRIDGE_W, BRIDGE_H = 170, 180
DOWN = -0.75                # the bridge's vertical scale once it lies across the moat
LANDED, STILL = 60, 68      # frames: it lands (the label "pontC"), it rests
CHAIN_X = 112 * CS          # the pulleys over the gate
PULLEY_Y = -214 * CS
WINDOW = (-330 * CS, -300 * CS)


def build(lib, moods, template):
    lib.art("s5p3Background", scenery.moat_scene())
    lib.art("s5p3Castle", scenery.castle_front())
    lib.art("s5p3Window", scenery.tower_window())
    lib.art("s5p3Bridge", scenery.bridge_planks(BRIDGE_W, BRIDGE_H))
    lib.art("s5p3Chain", scenery.chain(100))
    lib.art("s5p3Wheel", scenery.wheel())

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
    """Frame 1 the bridge up; from frame 2 the wheel spins, the bridge swings down towards us on its chains,
    lands on frame 60 ("pontC") with a little bounce and rests from frame 68. Its class plays the sounds."""
    c = pages.ActorClip("ACTpontHist05Page03", cls="ACTpontHist05Page03", frames=STILL, stops=[1, STILL],
                        labels={"pontC": LANDED})
    # the bridge's motion: (frame, vertical scale)
    motion = [(1, 1.0), (2, 1.0), (LANDED, DOWN), (63, DOWN * 0.9), (STILL, DOWN)]
    bridge = c.layer("bridge")
    for i, (f, sy) in enumerate(motion):
        bridge.key(f, "s5p3Bridge", scaleY=sy, tween=moving(i, motion))
    for side in (-1, 1):
        chain = c.layer("chain%d" % side)
        for i, (f, sy) in enumerate(motion):
            tip = -BRIDGE_H * sy + 26 * (1 if sy > 0 else -1)
            chain.key(f, "s5p3Chain", x=side * CHAIN_X, y=PULLEY_Y, scaleY=max(0.05, (tip - PULLEY_Y) / 100),
                      tween=moving(i, motion))
    wheel = c.layer("wheel")
    wx, wy = WHEEL[0] - CASTLE[0], WHEEL[1] - CASTLE[1]
    wheel.key(1, "s5p3Wheel", x=wx, y=wy)
    wheel.key(2, "s5p3Wheel", x=wx, y=wy, tween=True)
    wheel.key(LANDED, "s5p3Wheel", x=wx, y=wy, rotation=-1080)
    wheel.key(LANDED + 1, "s5p3Wheel", x=wx, y=wy, rotation=0)
    lib.clip(c)
    return c.id


def moving(i, motion):
    """Keys between the first and the last tween towards the next."""
    return True if 0 < i < len(motion) - 1 else None
