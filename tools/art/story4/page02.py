"""Page 2: Lumo is hungry. The child feeds him four big leaves; his tummy
gets round, and the tree has lost all its leaves."""

import characters as kit
from characters import fill, soft
from content import Clip
import pages
from pages import GROUND
from vec import Path, blob, ellipse, line_shape, mix, rrect, shape, smooth

S = 1.3
LUMO = (330, GROUND)
TREE = (930, GROUND)
TREE_S = 0.9
LEAVES = [(620, 725, -20), (760, 690, 15), (890, 740, -35), (1040, 700, 25)]
CHEW_END = 17
FIN = 18


def big_leaf(s=1.0, color="#6CC46A"):
    body = Path().move(-56 * s, 0).quad(-10 * s, -52 * s, 56 * s, 0).quad(-10 * s, 52 * s, -56 * s, 0).close()
    vein = Path().move(-60 * s, 0).line(50 * s, 0)
    for x in (-30, -4, 22):
        vein.move(x * s, 0).line((x + 14) * s, -16 * s).move(x * s, 0).line((x + 14) * s, 16 * s)
    return [soft(body, color, mix(color, "#FFFFFF", 0.35), mix(color, "#1E5A2A", 0.4), -10 * s, -10 * s, 60 * s, 4),
            line_shape(vein, mix(color, "#1E5A2A", 0.5), 3)]


def leafy_tree(bare=False):
    """A tall tree with a wide crown standing on (0, 0); bare, its leaves lie in a heap at its foot."""
    out = []
    trunk = smooth([(-46, 0), (-34, -140), (-30, -280), (-16, -330), (22, -330), (32, -270), (34, -140), (50, 0)])
    out.append(soft(trunk, "#8A5A3A", "#B07A52", "#5E3B24", 0, -160, 160))
    branches = Path()
    for x0, y0, x1, y1 in [(-20, -280, -140, -380), (20, -290, 150, -370), (0, -320, -30, -440), (10, -310, 70, -450)]:
        branches = branches + Path().move(x0 - 8, y0).line(x1, y1).line(x0 + 8, y0).close()
    out.append(fill(branches, "#8A5A3A", 4))
    twigs = Path()
    for x, y, a in [(-140, -380, -1), (150, -370, 1), (-30, -440, -1), (70, -450, 1)]:
        twigs.move(x, y).line(x + a * 26, y - 30).move(x, y).line(x - a * 8, y - 38).move(x, y).line(x + a * 34, y)
    out.append(line_shape(twigs, "#8A5A3A", 7))
    if bare:
        heap = blob(0, -6, 170, 34, n=12, jitter=0.15, seed=8)
        out.append(soft(heap, "#6CC46A", "#A4E08E", "#3C8A45", 0, -10, 170))
        for x, y, a in [(-110, -20, 30), (-40, -36, -20), (50, -30, 60), (120, -18, -40), (0, -14, 10)]:
            out += [shape(ellipse(0, 0, 24, 10).rotate(a).translate(x, y), fill="#8ADB7E", stroke="#3C8A45",
                          width=2.5)]
        return out
    crown = blob(0, -420, 210, 130, n=12, jitter=0.08, seed=12)
    out.append(soft(crown, "#3F9F5A", "#74CC80", "#2A6B42", 0, -420, 210))
    for x, y, r in [(-120, -440, 60), (110, -380, 64), (30, -500, 52), (-50, -370, 50), (140, -470, 40)]:
        out.append(shape(blob(x, y, r, r * 0.8, n=8, seed=x + 700), fill="#5AB870", opacity=0.75))
    return out


def build(lib, moods, template):
    lib.art("s4p2Tree", leafy_tree())
    lib.art("s4p2TreeBare", leafy_tree(bare=True))
    tree = Clip("s4p2TreeImg", frames=2, stops=[1, 2])
    lay = tree.layer("tree")
    lay.key(1, "s4p2Tree", scale=TREE_S)
    lay.key(2, "s4p2TreeBare", scale=TREE_S)
    lib.clip(tree)

    lib.clip(lumo_clip(lib, moods))

    page = Clip("hist04Page02", cls="hist04Page02")
    page.put("background", "s4DayValley")
    page.put("treeImg", tree.id, "ACTarbreHist04Page02_img", x=TREE[0], y=TREE[1])
    # the crown and the trunk, clear of the corner where the hint arrow comes
    tree_hit = rrect(-190, -560, 380, 330, 60) + rrect(-55, -240, 110, 240, 20)
    page.put("treeActor", pages.tap_actor(lib, "ACTarbreHist04Page02", tree_hit),
             "ACTarbreHist04Page02_feuilleTas", x=TREE[0], y=TREE[1])
    # his head, where the leaves go: only tested against them
    hx, hy = pages.mouth("lumo", "Etonne", S)
    page.put("head", pages.hit_area(lib, "s4p2HeadArt", rrect(-75, -80, 150, 130, 40)), "ACTlumoTeteHist04Page02",
             x=LUMO[0] + hx, y=LUMO[1] + hy)
    page.put("shadow", "s4Shadow", x=LUMO[0], y=LUMO[1])
    page.put("lumoImg", "s4p2LumoImg", "ACTlumoHist04Page02_img", x=LUMO[0], y=LUMO[1])
    page.put("lumoHungry", pages.tap_actor(lib, "ACTlumoHist04Page02", pages.body_hit(S)),
             "ACTlumoHist04Page02_lumoNormal", x=LUMO[0], y=LUMO[1])
    page.put("lumoFull", pages.tap_actor(lib, "ACTlumo2Hist04Page02", pages.body_hit(S)),
             "ACTlumoHist04Page02_lumoRire", x=LUMO[0], y=LUMO[1], visible=False)
    for n, (x, y, turn) in enumerate(LEAVES, start=1):
        cls = "ACTfeuille%03d" % n
        leaf = pages.ActorClip(cls, base="DragAndDrop", cls=cls)
        leaf.put("leaf", lib.art("s4p2Leaf%d" % n, big_leaf(1.1, ["#6CC46A", "#8ACB4E", "#5DB87A",
                                                                        "#9BCF5A"][n - 1])), rotation=turn)
        leaf.put("hit", pages.hit_area(lib, "s4p2LeafHit", rrect(-62, -50, 124, 100, 40)))
        lib.clip(leaf)
        page.put("leaf%d" % n, cls, "ACTfeuille%02d_feuille" % n, x=x, y=y)
    template.finish(page)
    lib.clip(page)
    return page.id


def lumo_clip(lib, moods):
    """Frame 1 hungry, mouth open; from 2 a munch that settles on a smile; "lumoFin" laughing, his tummy gone
    round."""
    c = Clip("s4p2LumoImg", frames=FIN, stops=[1, CHEW_END, FIN], labels={"lumoFin": FIN})
    lay = c.layer("pose")
    m = moods["lumo"]
    lay.key(1, m["Etonne"], scale=S)
    for i, frame in enumerate(range(2, CHEW_END, 3)):
        open_ = i % 2 == 0
        lay.key(frame, m["Etonne"] if open_ else m["Content"], scaleX=S * (0.96 if open_ else 1.05),
                scaleY=S * (1.05 if open_ else 0.95))
    lay.key(CHEW_END, m["Content"], scale=S)
    full = Clip("s4p2LumoFull")
    full.put("back", "s4DinoBack")
    full.put("lumo", kit.pose(lib, "lumo", "Rire", girth=1.25))
    lib.clip(full)
    lay.key(FIN, full.id, scale=S)
    return c
