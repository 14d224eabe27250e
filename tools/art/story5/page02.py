"""Page 2: in a sunny clearing a magic sword is stuck in a rock. The child
pulls it straight up along its track; Lumo raises it, glowing, and is glad."""

from characters import W, soft
from content import Clip
import pages
from pages import GROUND
import props
from props import STAGE_W
from vec import Path, blob, circle, ellipse, linear, radial, rrect, shape, smooth
from . import knight

LUMO = (330, GROUND + 10)
S = 1.2
ROCK = (760, 745)
ROCK_S = 1.3
ROCK_SX = 1.1               # a little narrower than tall, so that its foot stays out of the Next button's corner
SWORD = (780, 512)          # the guard, where the sword rests in the rock
TRACK = 254                 # how far up it can be pulled


def rock():
    """A big mossy boulder standing on (0, 0), its top at about y -170."""
    body = smooth([(-210, 0), (-200, -70), (-150, -130), (-60, -168), (30, -172), (120, -150), (190, -96),
                   (214, -30), (206, 0)])
    out = [shape(ellipse(0, 4, 230, 22), fill="#000000", opacity=0.15),
           soft(body, "#A9A39C", "#D6D1CA", "#7C766F", -40, -110, 200, W)]
    out.append(shape(smooth([(-150, -124), (-70, -162), (30, -166), (110, -146), (40, -150), (-60, -146)]),
                     fill="#8CCB6E", opacity=0.9))
    for x, y, r in [(-120, -50, 16), (100, -70, 12), (150, -30, 9), (-40, -30, 10)]:
        out.append(shape(blob(x, y, r, r * 0.7, seed=x + 40), fill="#8E8882", opacity=0.7))
    out.append(shape(Path().move(-20, -168).line(-8, -150).line(-16, -130).move(24, -170).line(14, -150), fill="none",
                     stroke="#6E6862", width=3))
    return out


def clearing():
    """A sunny clearing in the wood."""
    out = [props.sky("#BFE8FF", "#FFF6DE")]
    out += [props.cloud(300, 230, 0.8), props.cloud(1050, 250, 0.7)]
    out.append(props.hill([(0, 470), (300, 420), (700, 460), (1100, 410), (1280, 440)], "#7DBE5C", "#A4D97C"))
    for x, s in [(70, 1.3), (200, 1.0), (1100, 1.2), (1230, 1.5), (980, 0.9)]:
        out += props.tree(x, 500, s)
    out.append(shape(rrect(0, 540, STAGE_W, 260, 0), fill=linear(0, 540, 0, 800, [(0, "#9ED47B"), (1, "#76B558")])))
    out.append(props.grass_tufts(548, 10, 1270, 60, "#6AAE4F", seed=4))
    # flowers on the grass, none under the page buttons
    for (x, y), c in zip([(220, 700), (450, 736), (1060, 600), (1190, 585)],
                         ["#FF8FA3", "#FFD166", "#9B8CFF", "#7CC8F2"]):
        out += props.flower(x, y, c)
    out.append(shape(circle(760, 420, 300), fill=radial(760, 420, 300, [(0, "#FFF6C8", 0.55), (1, "#FFF6C8", 0)])))
    return out


def build(lib, moods, template):
    lib.art("s5p2Background", clearing())
    lib.art("s5p2Rock", rock())
    lib.art("s5p2Shine", [shape(ellipse(0, 0, 44, 130), fill=radial(0, 0, 130, [(0, "#FFF6C8", 0.7),
                                                                                (1, "#FFF6C8", 0)]))])

    rock_img = Clip("s5p2RockImg")
    rock_img.put("rock", "s5p2Rock", scaleX=ROCK_SX, scaleY=ROCK_S)
    lib.clip(rock_img)

    sword = Clip("s5p2SwordInRock")
    sword.put("sword", "s5Sword")
    sword.put("hit", pages.hit_area(lib, "s5hit_swordHilt", rrect(-58, -100, 116, 118, 30)))
    lib.clip(sword)

    glint = Clip("s5p2Glint", frames=24, stops=[])
    for i, (x, y, f0) in enumerate([(46, -4, 1), (-8, -76, 9), (-44, 6, 17)]):
        lay = glint.layer("glint%d" % i)
        lay.key(f0, "s5Sparkle", x=x, y=y, scale=0.3, tween=True)
        lay.key(min(24, f0 + 4), "s5Sparkle", x=x, y=y, scale=1.1, rotation=45, tween=True)
        lay.key(min(24, f0 + 8), "s5Sparkle", x=x, y=y, scale=0.2, rotation=90)
    lib.clip(glint)

    # the sword held high once it is out, shining
    raised = pages.ActorClip("ACTepee2Hist05Page02", base="ClickableObjectsSimple", cls="ACTepee2Hist05Page02")
    raised.put("shine", "s5p2Shine", y=-110)
    raised.put("sword", "s5Sword", rotation=180)
    for i, (x, y) in enumerate([(-30, -150), (26, -60), (-20, -10)]):
        raised.put("twinkle%d" % i, "s5Sparkle", x=x, y=y, scale=0.7 + 0.2 * i)
    raised.put("hit", pages.hit_area(lib, "s5hit_swordRaised", rrect(-56, -220, 112, 290, 40)))
    lib.clip(raised)

    lumo = knight.knight_img(lib, moods, "s5p2LumoImg", S, ["Normal"], sword=False)
    glad = knight.knight_img(lib, moods, "s5p2LumoGladImg", S, ["Content"], sword=False)
    lumo_hit = pages.body_hit(S, 100, 130)

    page = Clip("hist05Page02", cls="hist05Page02")
    page.put("background", "s5p2Background")
    # the two zones high on the track and the marker at its top lie under everything
    page.put("zoneHigh", pages.hit_area(lib, "s5p2ZoneArt", rrect(-40, -10, 80, 20)), "ACTepeeValider",
             x=SWORD[0], y=SWORD[1] - 100 - 160)
    page.put("zoneTop", "s5p2ZoneArt", "ACTepeeValider02", x=SWORD[0], y=SWORD[1] - 100 - 200)
    page.put("marker", pages.hit_area(lib, "s5p2MarkerArt", rrect(-2, -2, 4, 4)), "repereEpee",
             x=SWORD[0], y=SWORD[1] - TRACK)
    page.put("lumoImg", lumo, "ACTlumoHist05Page02_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoGladImg", glad, "ACTlumo02Hist05Page02_img", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("lumoNormal", pages.tap_actor(lib, "ACTlumoHist05Page02", lumo_hit), "ACTlumoHist05Page02_lumoNormal",
             x=LUMO[0], y=LUMO[1])
    page.put("lumoGlad", pages.tap_actor(lib, "ACTlumo02Hist05Page02", lumo_hit),
             "ACTlumo02Hist05Page02_lumoContent", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("glint", glint.id, "ACTbrillePetitHist05Page02_img", x=SWORD[0], y=SWORD[1])
    page.put("sword", sword.id, "ACTepeeHist05Page02", x=SWORD[0], y=SWORD[1])
    page.put("rockImg", rock_img.id, "ACTrocherHist05Page02_img", x=ROCK[0], y=ROCK[1])
    # the rock answers on its sides and foot, never over the sword's hilt
    rock_hit = (rrect(-214, -110, 160, 110, 40) + rrect(54, -110, 125, 110, 40) +
                rrect(-60, -60, 120, 60, 20)).scale(ROCK_SX, ROCK_S)
    page.put("rockActor", pages.tap_actor(lib, "ACTrocherHist05Page02", rock_hit), "ACTrocherHist05Page02_rocher",
             x=ROCK[0], y=ROCK[1])
    hx, hy = knight.hand(S)
    # held by the grip, the blade up and leaning out
    page.put("raised", raised.id, "ACTepee2Hist05Page02_etoile02", x=LUMO[0] + hx - 24, y=LUMO[1] + hy - 46,
             rotation=-12, visible=False)
    template.finish(page)
    lib.clip(page)
    return page.id
