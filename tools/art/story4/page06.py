"""Page 6, the last of the story: dusk in the valley, Lumo is yawning. The
child stacks five pebbles into a tower; Lumo falls asleep and snores."""

import characters as kit
from characters import OUT, soft
from content import Clip
import pages
from pages import GROUND, HEIGHT
from vec import Path, blob, circle, ellipse, line_shape, mix, radial, rrect, shape, star
from . import scenery

PEBBLE_COLOURS = ["#B8A9C9", "#E3B98A", "#9FB8C8", "#D9A3A3", "#A9C9A0"]
# where the pebbles of the tower sit, bottom up, on the flat base stone
STACK = [(0, -60), (4, -112), (-4, -158), (2, -198), (0, -232)]
STACK_SIZE = [(62, 30), (54, 26), (46, 24), (38, 20), (30, 17)]

S = 1.3
LUMO = (330, GROUND)
TOWER = (830, GROUND)
PEBBLES = [(560, 720), (640, 585), (1010, 590), (1040, 730), (700, 760)]
GRASS = (1200, 560)
YAWN_END = 16
SNORE_END = 40


def eye_cover(name, mood, s, grow):
    """What a lid over a character's eyes needs: its colour, its size (the eye's, grown) and the eyes' centres."""
    k = kit.PARTS[name]()[0]
    return k.base, k.eye_r * kit.SIZE.get(name, 1.0) * s * grow, pages.eyes(name, mood, s)


def closed_eyes(name, mood, s):
    """Lids over a character's eyes, for sleep: its own colour and a smiling line."""
    skin, r, eyes = eye_cover(name, mood, s, 1.3)
    out = []
    for ex, ey in eyes:
        out.append(shape(circle(ex, ey, r), fill=skin))
        out.append(line_shape(Path().move(ex - r * 0.8, ey).quad(ex, ey + r * 0.7, ex + r * 0.8, ey), OUT, 4))
    return out


def sleepy_lids(name, mood, s):
    """Heavy lids over the top half of a character's eyes."""
    skin, r, eyes = eye_cover(name, mood, s, 1.25)
    out = []
    for ex, ey in eyes:
        lid = Path().move(ex - r, ey + r * 0.1).curve(ex - r, ey - r * 1.35, ex + r, ey - r * 1.35, ex + r,
                                                       ey + r * 0.1).quad(ex, ey - r * 0.1, ex - r, ey + r * 0.1)
        out.append(shape(lid.close(), fill=skin))
        out.append(line_shape(Path().move(ex - r, ey + r * 0.1).quad(ex, ey - r * 0.1, ex + r, ey + r * 0.1), OUT, 4))
    return out


def zzz():
    out = []
    for i, (x, y, s) in enumerate([(0, 0, 1.0), (34, -40, 1.3), (76, -90, 1.6)]):
        p = Path().move(x, y).line(x + 18 * s, y).line(x, y + 18 * s).line(x + 18 * s, y + 18 * s)
        out.append(line_shape(p, "#FFFFFF", 10 * s))
        out.append(line_shape(p, "#5B6FC4", 5 * s))
    return out


def dusk_valley():
    out = scenery.valley("#5A5FA8", "#FFB48A", "#7E9C6E", "#6A8A5E", "#8AA86A", "#5E8048", smoke=False)
    out.append(shape(circle(1120, 300, 46), fill=radial(1110, 290, 60, [(0, "#FFF3C0"), (1, "#FFB347")]),
                     opacity=0.9))
    for x, y, r in [(130, 180, 6), (420, 240, 5), (700, 200, 7), (980, 250, 5)]:
        out.append(shape(star(x, y, 5, r, r * 0.45, round_=0.5), fill="#FFF1A8", opacity=0.9))
    return out


def pebble(n, rx=48, ry=32, cx=0, cy=0):
    """Pebble n, drawn around (cx, cy)."""
    color = PEBBLE_COLOURS[(n - 1) % len(PEBBLE_COLOURS)]
    p = blob(cx, cy, rx, ry, n=9, jitter=0.08, seed=40 + n)
    return [soft(p, color, mix(color, "#FFFFFF", 0.45), mix(color, "#000000", 0.3), cx - rx * 0.3, cy - ry * 0.5,
                 rx * 1.3, 4),
            shape(ellipse(cx - rx * 0.3, cy - ry * 0.35, rx * 0.25, ry * 0.15), fill="#FFFFFF", opacity=0.6)]


def tower(laid):
    """The flat base stone and the first `laid` pebbles stacked on it."""
    out = scenery.stone(110, 30, 9, "#8E877F")
    for i in range(laid):
        (x, y), (rx, ry) = STACK[i], STACK_SIZE[i]
        out += pebble(i + 1, rx, ry, x, y)
    return out


def build(lib, moods, template):
    lib.art("s4p6Background", dusk_valley())
    lib.art("s4p6Zzz", zzz())
    lib.art("s4p6SleepyLids", sleepy_lids("lumo", "Normal", S))
    lib.clip(awake_clip(moods))
    lib.clip(asleep_clip(lib, moods))

    tower_clip = pages.ActorClip("ACTallCaillouHist04Page06", base="ClickableObjectsSimple",
                            cls="ACTallCaillouHist04Page06", frames=6, stops=range(1, 7))
    lay = tower_clip.layer("tower")
    for laid in range(6):
        lay.key(laid + 1, lib.art("s4p6Tower%d" % laid, tower(laid)))
    tower_clip.put("hit", pages.hit_area(lib, "s4p6TowerHit", rrect(-112, -270, 224, 272, 40)))
    lib.clip(tower_clip)

    grass = pages.ActorClip("ACTherbeHist04Page06", base="ClickableObjectsSimple", cls="ACTherbeHist04Page06")
    grass.put("grass", lib.art("s4p6Grass", scenery.grass_tuft(1.1)))
    grass.put("hit", pages.hit_area(lib, "s4p6GrassHit", rrect(-50, -112, 100, 114, 30)))
    lib.clip(grass)

    page = Clip("hist04Page06", cls="hist04Page06")
    page.put("background", "s4p6Background")
    # where the pebbles go: only tested against them, under the tower that takes the touches
    page.put("zone", pages.hit_area(lib, "s4p6ZoneArt", rrect(-100, -250, 200, 250)), "ACTzoneHist04Page06",
             x=TOWER[0], y=TOWER[1])
    page.put("tower", tower_clip.id, "ACTallCaillouHist04Page06_rocher", x=TOWER[0], y=TOWER[1])
    page.put("grass", grass.id, "ACTherbeHist04Page06_feuilles", x=GRASS[0], y=GRASS[1])
    page.put("shadow", "s4Shadow", x=LUMO[0], y=LUMO[1])
    page.put("lumoImg", "s4p6LumoImg", "ACTlumoHist04Page06_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoAwake", pages.tap_actor(lib, "ACTlumoHist04Page06", pages.body_hit(S)),
             "ACTlumoHist04Page06_baille", x=LUMO[0], y=LUMO[1])
    page.put("lumoAsleepImg", "s4p6Lumo2Img", "ACTlumo2Hist04Page06_img", x=LUMO[0], y=LUMO[1], visible=False)
    page.put("lumoAsleep", pages.tap_actor(lib, "ACTlumo2Hist04Page06", pages.body_hit(S)),
             "ACTlumo2Hist04Page06_ronflerFort", x=LUMO[0], y=LUMO[1], visible=False)
    for n, (x, y) in enumerate(PEBBLES, start=1):
        cls = "ACTcaillou%02dHist04Page06" % n
        pebble_clip = pages.ActorClip(cls, base="DragAndDrop", cls=cls)
        pebble_clip.put("pebble", lib.art("s4p6Pebble%d" % n, pebble(n)))
        pebble_clip.put("hit", pages.hit_area(lib, "s4p6PebbleHit", ellipse(0, 0, 58, 48)))
        lib.clip(pebble_clip)
        page.put("pebble%d" % n, cls, cls + "_poserBoule", x=x, y=y)
    template.finish(page)
    lib.clip(page)
    return page.id


def awake_clip(moods):
    """Frame 1 sleepy-eyed; from 2 a big yawn, arms up and mouth wide, and back."""
    m = moods["lumo"]
    c = Clip("s4p6LumoImg", frames=YAWN_END, stops=[1, YAWN_END])
    lay = c.layer("pose")
    lay.key(1, m["Normal"], scale=S)
    lay.key(2, m["Etonne"], scaleX=S * 0.97, scaleY=S * 1.02, tween=True)
    lay.key(9, m["Etonne"], scaleX=S * 0.95, scaleY=S * 1.07, tween=True)
    lay.key(14, m["Normal"], scale=S)
    # heavy eyelids before and after the yawn
    lids = c.layer("lids")
    lids.key(1, "s4p6SleepyLids")
    lids.empty(2)
    lids.key(14, "s4p6SleepyLids")
    return c


def asleep_clip(lib, moods):
    """Lumo asleep, eyes shut; from frame 2 he breathes in and out and the z's float up."""
    m = moods["lumo"]
    lids = lib.art("s4p6Lids", closed_eyes("lumo", "Content", S))
    c = Clip("s4p6Lumo2Img", frames=SNORE_END, stops=[1, SNORE_END])
    pose = c.layer("pose")
    pose.key(1, m["Content"], scale=S)
    pose.key(2, m["Content"], scale=S, tween=True)
    pose.key(12, m["Content"], scaleX=S * 1.06, scaleY=S * 0.97, tween=True)
    pose.key(22, m["Content"], scale=S, tween=True)
    pose.key(32, m["Content"], scaleX=S * 1.06, scaleY=S * 0.97, tween=True)
    pose.key(SNORE_END, m["Content"], scale=S)
    # the lids breathe with the body, so they share its keys
    eyes = c.layer("lids")
    for frame, sx, sy, tween in [(1, 1, 1, False), (2, 1, 1, True), (12, 1.06, 0.97, True), (22, 1, 1, True),
                                 (32, 1.06, 0.97, True), (SNORE_END, 1, 1, False)]:
        eyes.key(frame, lids, scaleX=sx, scaleY=sy, tween=tween)
    top = -HEIGHT * S - 10
    z = c.layer("zzz")
    z.key(1, "s4p6Zzz", x=70, y=top + 40, scale=0.6)
    z.key(2, "s4p6Zzz", x=60, y=top + 50, scale=0.5, alpha=0.3, tween=True)
    z.key(20, "s4p6Zzz", x=90, y=top - 10, scale=0.9, tween=True)
    z.key(SNORE_END, "s4p6Zzz", x=70, y=top + 40, scale=0.6)
    return c
