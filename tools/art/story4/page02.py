"""Page 2: Lumo is hungry. The child feeds him four big leaves; his tummy
gets round, and the tree has lost all its leaves."""

from content import Clip
from vec import rrect
import pages
from . import scenery
from pages import GROUND

S = 1.3
LUMO = (330, GROUND)
TREE = (930, GROUND)
TREE_S = 0.9
LEAVES = [(620, 725, -20), (760, 690, 15), (890, 740, -35), (1040, 700, 25)]
CHEW_END = 17
FIN = 18


def build(lib, moods, template):
    lib.art("s4p2Tree", scenery.leafy_tree())
    lib.art("s4p2TreeBare", scenery.leafy_tree(bare=True))
    tree = Clip("s4p2TreeImg", frames=2, stops=[1, 2])
    lay = tree.layer("tree")
    lay.key(1, "s4p2Tree", scale=TREE_S)
    lay.key(2, "s4p2TreeBare", scale=TREE_S)
    lib.clip(tree)

    lib.clip(lumo_clip(moods))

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
        leaf.put("leaf", lib.art("s4p2Leaf%d" % n, scenery.big_leaf(1.1, ["#6CC46A", "#8ACB4E", "#5DB87A",
                                                                        "#9BCF5A"][n - 1])), rotation=turn)
        leaf.put("hit", pages.hit_area(lib, "s4p2LeafHit", rrect(-62, -50, 124, 100, 40)))
        lib.clip(leaf)
        page.put("leaf%d" % n, cls, "ACTfeuille%02d_feuille" % n, x=x, y=y)
    template.finish(page)
    lib.clip(page)
    return page.id


def lumo_clip(moods):
    """Frame 1 hungry, mouth open; from 2 a munch that settles on a smile; "lumoFin" round and laughing."""
    c = Clip("s4p2LumoImg", frames=FIN, stops=[1, CHEW_END, FIN], labels={"lumoFin": FIN})
    lay = c.layer("pose")
    m = moods["lumo"]
    lay.key(1, m["Etonne"], scale=S)
    for i, frame in enumerate(range(2, CHEW_END, 3)):
        open_ = i % 2 == 0
        lay.key(frame, m["Etonne"] if open_ else m["Content"], scaleX=S * (0.96 if open_ else 1.05),
                scaleY=S * (1.05 if open_ else 0.95))
    lay.key(CHEW_END, m["Content"], scale=S)
    lay.key(FIN, m["Rire"], scaleX=S * 1.12, scaleY=S * 0.98)
    return c
