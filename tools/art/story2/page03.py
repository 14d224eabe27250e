"""Page 3: the treasure map. A grey path runs from little Lumo to a red X;
where the finger traces it, it turns red. Ten checkpoints along the way, and
the figures on the map wiggle and sound when touched."""

from content import Clip
from vec import circle, radial, rrect, shape
import pages
import props
from . import scenery

CHECK = 30                 # a checkpoint's box
FOLLOWER = 44              # the follower's box, under the finger
FOLLOWER_REST = (30, 780)  # away from the path until a finger comes
LITTLE_LUMO = (205, 668)
FIGURES = {"pieuvre": (222, 336), "teteMort": (610, 380), "croco": (690, 700), "palmier": (1070, 540)}
SHIP = (212, 480)
CRATE = (360, 240)
LUMO = (1214, 648)
LUMO_S = 0.72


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
    lib.art("s2p3Map", scenery.parchment())
    lib.art("s2p3MapFound", scenery.parchment_found())
    lib.art("s2p3PathGrey", scenery.trail("#B9A27A", dashed=True))
    lib.art("s2p3PathRed", scenery.trail("#E0463A"))
    lib.art("s2p3LittleLumo", scenery.little_lumo())
    lib.art("s2p3Octopus", scenery.octopus())
    lib.art("s2p3Skull", scenery.skull())
    lib.art("s2p3Croco", scenery.crocodile())
    lib.art("s2p3Palm", scenery.palm(0, 0, 0.42))
    lib.art("s2p3X", scenery.x_mark(1.1))
    lib.art("s2p3Chest", props.chest(0, 20, 1.0))
    lib.art("s2p3Halo", [shape(circle(0, 0, 130), fill=radial(0, 0, 130, [(0, "#FFF6B0", 0.95), (0.6, "#FFE066", 0.5),
                                                                          (1, "#FFE066", 0)]))])
    lib.art("s2p3Ship", props.sailboat(0, 0, 0.9))
    lib.art("s2p3Crate", scenery.crate(0.8))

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

    tx, ty = scenery.TREASURE
    page = Clip("hist02Page03", cls="hist02Page03")
    page.put("background", "s2p3Table")
    page.put("board", board.id, "board")
    page.put("grey", "s2p3GreyPath", "cheminGris")
    # a drawing rather than a clip, so the red path is shown from its kept raster under the trail
    page.put("red", "s2p3PathRed", "cheminRouge")
    for n, (x, y) in enumerate(scenery.checkpoint_spots(10), start=1):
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
