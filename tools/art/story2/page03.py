"""Page 3: the treasure map. A grey path runs from little Lumo to a red X;
where the finger traces it, it turns red. Ten checkpoints along the way, and
the figures on the map wiggle and sound when touched."""

import math

from characters import OUT, W, fill
from content import Clip
import pages
import props
from vec import Path, blob, circle, drop, ellipse, line_shape, polygon, radial, rrect, shape, smooth, star
from . import scenery

MAP_BOX = (150, 170, 980, 610)     # x, y, width, height of the parchment on page 3
# The path on the map, from little Lumo to the treasure's X.
PATH_POINTS = [(250, 640), (360, 600), (420, 520), (540, 500), (640, 560), (760, 590), (880, 540), (900, 440),
               (820, 370), (880, 300), (1000, 300)]
TREASURE = (1010, 300)
PATH_WIDTH = 30

CHECK = 30                 # a checkpoint's box
FOLLOWER = 44              # the follower's box, under the finger
FOLLOWER_REST = (30, 780)  # away from the path until a finger comes
LITTLE_LUMO = (205, 668)
FIGURES = {"pieuvre": (222, 336), "teteMort": (610, 380), "croco": (690, 700), "palmier": (1070, 540)}
SHIP = (212, 480)
CRATE = (360, 240)
LUMO = (1214, 648)
LUMO_S = 0.72


def parchment():
    x, y, w, h = MAP_BOX
    edge = Path().move(x + 20, y).quad(x + w / 2, y - 12, x + w - 20, y + 6).quad(x + w + 10, y + h / 2, x + w - 6,
                                                                                   y + h - 10)
    edge.quad(x + w / 2, y + h + 10, x + 10, y + h - 4).quad(x - 12, y + h / 2, x + 20, y).close()
    out = [shape(edge.translate(8, 10), fill="#000000", opacity=0.15),
           fill(edge, radial(x + w / 2, y + h / 2, w * 0.62, [(0, "#FFF3D2"), (0.75, "#F3DDA4"), (1, "#DDB870")]), W)]
    # the sea around the island, then the island itself
    island = blob(x + w / 2, y + h / 2 + 10, w * 0.42, h * 0.4, n=11, jitter=0.08, seed=4)
    out.append(shape(island.scale(1.12, 1.16, x + w / 2, y + h / 2 + 10), fill="#BFE3EE", opacity=0.8))
    out.append(fill(island, "#F2D48E", 3.5))
    # a compass rose at the top, clear of the corner where the page's hint arrow comes
    cx, cy = x + 340, y + 70
    out.append(shape(star(cx, cy, 4, 46, 12, rot=-90), fill="#E0675A", stroke=OUT, width=2.5))
    out.append(shape(star(cx, cy, 4, 30, 8, rot=-45), fill="#F5E2B0", stroke=OUT, width=2))
    return out


def parchment_found():
    """The map once the treasure is found: golden rays round the X."""
    out = parchment()
    tx, ty = TREASURE
    for i in range(12):
        a = math.radians(i * 30)
        out.append(line_shape(Path().move(tx + math.cos(a) * 70, ty + math.sin(a) * 70).line(
            tx + math.cos(a) * 110, ty + math.sin(a) * 110), "#F2A93B", 7))
    return out


def trail_path():
    return smooth(PATH_POINTS, closed=False, tension=0.9)


def trail(color, dashed=False):
    if dashed:
        # grey dots along the way, for the finger to follow
        return [shape(trail_path(), fill="none", stroke="#B9A27A", width=PATH_WIDTH, cap="round"),
                shape(trail_path(), fill="none", stroke="#E9DCBC", width=PATH_WIDTH - 14, cap="round")]
    return [shape(trail_path(), fill="none", stroke=color, width=PATH_WIDTH, cap="round"),
            shape(trail_path(), fill="none", stroke="#FF8F80", width=8, cap="round")]


def checkpoint_spots(n=10):
    """n points spread evenly along the path, the last on the treasure."""
    pts = PATH_POINTS
    lengths = [math.dist(pts[i], pts[i + 1]) for i in range(len(pts) - 1)]
    total = sum(lengths)
    out = []
    for k in range(1, n + 1):
        want = total * k / n
        i = 0
        while i < len(lengths) - 1 and want > lengths[i]:
            want -= lengths[i]
            i += 1
        t = min(1.0, want / lengths[i])
        out.append((pts[i][0] + (pts[i + 1][0] - pts[i][0]) * t, pts[i][1] + (pts[i + 1][1] - pts[i][1]) * t))
    return out


def x_mark(s=1.0):
    p = Path().move(-26 * s, -26 * s).line(26 * s, 26 * s).move(26 * s, -26 * s).line(-26 * s, 26 * s)
    return [line_shape(p, OUT, 20 * s), line_shape(p, "#E0675A", 12 * s)]


def little_lumo():
    return [shape(circle(0, -34, 38), fill=radial(0, -34, 46, [(0, "#FFF6B0", 0.9), (1, "#FFE066", 0)])),
            fill(drop(0, -66, 9), "#FFB43A", 2.5),
            fill(ellipse(0, -30, 24, 28), "#FFE066", 3.5),
            shape(circle(-8, -36, 4) + circle(8, -36, 4), fill=OUT),
            line_shape(Path().move(-8, -22).quad(0, -14, 8, -22), OUT, 3)]


def octopus():
    out = []
    for i in range(6):
        a = -150 + i * 24
        x = math.cos(math.radians(-a)) * 30
        out.append(line_shape(Path().move(x * 0.5, -10).quad(x * 1.3, 10, x * 1.1, 26), "#B28DFF", 10))
    out.append(fill(ellipse(0, -30, 34, 30), "#B28DFF", 3.5))
    out.append(shape(circle(-11, -32, 6) + circle(11, -32, 6), fill="#FFFFFF", stroke=OUT, width=2))
    out.append(shape(circle(-10, -31, 3) + circle(12, -31, 3), fill=OUT))
    return out


def skull():
    return [fill(Path().move(-30, -20).curve(-36, -70, 36, -70, 30, -20).line(16, -8).line(16, 4).line(
        -16, 4).line(-16, -8).close(), "#FFFFFF", 3.5),
            shape(circle(-12, -32, 8) + circle(12, -32, 8), fill=OUT),
            shape(polygon([(0, -22), (-5, -14), (5, -14)]), fill=OUT),
            line_shape(Path().move(-34, 16).line(34, 40).move(34, 16).line(-34, 40), "#FFFFFF", 9),
            line_shape(Path().move(-8, 4).line(-8, -2).move(0, 4).line(0, -2).move(8, 4).line(8, -2), OUT, 2)]


def crocodile():
    body = Path().move(-70, 0).quad(-60, -30, -10, -28).line(60, -22).quad(80, -18, 80, -8).line(20, -6).quad(
        -20, 4, -70, 0).close()
    out = [fill(body, "#6DBE5A", 3.5)]
    out.append(fill(ellipse(-32, -34, 10, 9), "#6DBE5A", 3))
    out.append(shape(circle(-32, -36, 4), fill=OUT))
    teeth = Path()
    for x in range(30, 76, 12):
        teeth = teeth + polygon([(x, -12), (x + 5, -12), (x + 2, -6)])
    out.append(shape(teeth, fill="#FFFFFF", stroke=OUT, width=1.5))
    out.append(shape(Path().move(-70, 0).quad(-110, 6, -120, -14).quad(-100, -4, -68, -10).close(),
                     fill="#6DBE5A", stroke=OUT, width=3))
    return out


def crate(s=1.0):
    """A plain wooden crate standing on (0, 0), planks and a cross brace."""
    out = [fill(rrect(-45 * s, -80 * s, 90 * s, 80 * s, 6 * s), "#C99A5A", W)]
    out.append(line_shape(Path().move(-45 * s, -40 * s).line(45 * s, -40 * s), "#8A5A34", 3))
    out.append(line_shape(Path().move(-40 * s, -76 * s).line(40 * s, -4 * s), "#8A5A34", 5))
    out.append(shape(rrect(-45 * s, -80 * s, 90 * s, 80 * s, 6 * s), fill="none", stroke=OUT, width=W))
    return out


def wiggle(lib, sid, art, frames=18):
    """A figure on the map: at rest on frame 1; from frame 2 a little dance back to rest."""
    c = Clip(sid, frames=frames, stops=[1, frames])
    lay = c.layer("figure")
    lay.key(1, art)
    lay.key(2, art, tween=True)
    lay.key(6, art, rotation=-12, scale=1.2, tween=True)
    lay.key(11, art, rotation=10, scale=1.1, tween=True)
    lay.key(frames, art)
    c.put("hit", pages.hit_area(lib, sid + "Hit", circle(0, -24, 50)))
    lib.clip(c)
    return c.id


def build(lib, moods, template):
    lib.art("s2p3Table", scenery.beach(sea=False) + scenery.palm(60, 560, 0.9))
    lib.art("s2p3Map", parchment())
    lib.art("s2p3MapFound", parchment_found())
    lib.art("s2p3PathGrey", trail("#B9A27A", dashed=True))
    lib.art("s2p3PathRed", trail("#E0463A"))
    lib.art("s2p3LittleLumo", little_lumo())
    lib.art("s2p3Octopus", octopus())
    lib.art("s2p3Skull", skull())
    lib.art("s2p3Croco", crocodile())
    lib.art("s2p3Palm", scenery.palm(0, 0, 0.42))
    lib.art("s2p3X", x_mark(1.1))
    lib.art("s2p3Chest", props.chest(0, 20, 1.0))
    lib.art("s2p3Halo", [shape(circle(0, 0, 130), fill=radial(0, 0, 130, [(0, "#FFF6B0", 0.95), (0.6, "#FFE066", 0.5),
                                                                          (1, "#FFE066", 0)]))])
    lib.art("s2p3Ship", props.sailboat(0, 0, 0.9))
    lib.art("s2p3Crate", crate(0.8))

    board = Clip("s2p3Board", frames=2, stops=[1, 2])
    board.layer("map").key(1, "s2p3Map").key(2, "s2p3MapFound")
    lib.clip(board)
    for sid, art in (("s2p3GreyPath", "s2p3PathGrey"), ("s2p3RedPath", "s2p3PathRed")):
        c = Clip(sid)
        c.put("path", art)
        lib.clip(c)
    check = Clip("s2p3CheckPoint")
    check.put("box", pages.box_area(lib, "s2p3CheckBox", rrect(-CHECK / 2, -CHECK / 2, CHECK, CHECK)))
    lib.clip(check)
    follower = Clip("s2p3Follower")
    follower.put("box", pages.box_area(lib, "s2p3FollowerBox", rrect(-FOLLOWER / 2, -FOLLOWER / 2, FOLLOWER,
                                                                      FOLLOWER)))
    lib.clip(follower)
    ids = {name: wiggle(lib, "s2p3Fig_" + name, art) for name, art in
           (("lumo", "s2p3LittleLumo"), ("pieuvre", "s2p3Octopus"), ("teteMort", "s2p3Skull"),
            ("croco", "s2p3Croco"), ("palmier", "s2p3Palm"), ("tresorNonTrouver", "s2p3X"))}
    found = Clip("s2p3Treasure", frames=24, stops=[1, 24])
    found.layer("chest").key(1, "s2p3Chest").key(2, "s2p3Chest", scale=0.2, y=30, tween=True).key(
        10, "s2p3Chest", scale=1.25, y=-10, tween=True).key(16, "s2p3Chest", scale=0.95, tween=True).key(24, "s2p3Chest")
    found.put("hit", pages.hit_area(lib, "s2p3TreasureHit", circle(0, -10, 60)))
    lib.clip(found)
    halo = Clip("s2p3HaloClip", frames=30, stops=[])
    halo.layer("glow").key(1, "s2p3Halo", scale=0.9, tween=True).key(15, "s2p3Halo", scale=1.1, tween=True).key(
        30, "s2p3Halo", scale=0.9)
    lib.clip(halo)

    def simple(cls, art, hit):
        c = pages.ActorClip(cls, base="ClickableObjectsSimple", cls=cls)
        c.put("art", art)
        c.put("hit", pages.hit_area(lib, "s2hit_" + cls, hit))
        return pages.once(lib, c)

    lumo = pages.ActorClip("ACTlumoHist02Page03", base="ClickableObjectsSimple", cls="ACTlumoHist02Page03")
    lumo.put("pose", moods["lumo"]["Content"], scale=LUMO_S)
    lumo.put("hit", pages.hit_area(lib, "s2hit_lumo072", pages.body_hit(LUMO_S, 120, 150)))
    lib.clip(lumo)

    tx, ty = TREASURE
    page = Clip("hist02Page03", cls="hist02Page03")
    page.put("background", "s2p3Table")
    page.put("board", board.id, "board")
    page.put("grey", "s2p3GreyPath", "cheminGris")
    # a drawing rather than a clip, so the red path is shown from its kept raster under the trail
    page.put("red", "s2p3PathRed", "cheminRouge")
    for n, (x, y) in enumerate(checkpoint_spots(10), start=1):
        page.put("check%02d" % n, check.id, "checkPoint%02d" % n, x=x, y=y)
    page.put("ship", simple("ACTclearAllhist02Page03", "s2p3Ship", rrect(-55, -95, 110, 110, 20)),
             "ACTclearAllhist02Page03_voile", x=SHIP[0], y=SHIP[1])
    page.put("crate", simple("ACTcoffreHist02Page03", "s2p3Crate", rrect(-48, -50, 96, 90, 16)),
             "ACTcoffreHist02Page03_boiteTombe", x=CRATE[0], y=CRATE[1])
    page.put("halo", halo.id, "halo", x=tx, y=ty)
    page.put("notFound", ids["tresorNonTrouver"], "tresorNonTrouver", x=tx, y=ty + 24)
    page.put("found", found.id, "tresorTrouver", x=tx, y=ty)
    page.put("littleLumo", ids["lumo"], "lumo", x=LITTLE_LUMO[0], y=LITTLE_LUMO[1])
    for name, (x, y) in FIGURES.items():
        page.put(name, ids[name], name, x=x, y=y)
    page.put("lumoActor", lumo.id, "ACTlumoHist02Page03_lumoNormal", x=LUMO[0], y=LUMO[1])
    page.put("follower", follower.id, "mouse", x=FOLLOWER_REST[0], y=FOLLOWER_REST[1])
    template.finish(page)
    lib.clip(page)
    return page.id
