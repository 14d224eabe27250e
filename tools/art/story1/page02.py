"""Page 2: in the garden at night the squirrel is crying, stuck up in its tree
in the dark. The child flies Lumo up to it; his light cheers it up."""

from characters import fill, soft
from content import Clip
import pages
from pages import GROUND
from vec import Path, blob, circle, ellipse, line_shape, radial, rrect, shape, smooth

TREE = (1000, 660)               # the foot of the trunk
SQUIRREL = (TREE[0] - 160, TREE[1] - 226)   # its feet on the branch
SQ_S = 0.9
LUMO_START = (250, GROUND)       # where the child first finds Lumo
LUMO_S = 1.0
LUMO_NEXT = (SQUIRREL[0] - 170, SQUIRREL[1] + 40)   # where he hovers once he got there


def big_tree():
    """Trunk from (0, 0) up, a branch to the left at y -232, crown above."""
    out = []
    trunk = smooth([(-40, 0), (-30, -120), (-34, -260), (-20, -330), (20, -330), (30, -250), (28, -120), (44, 0)])
    out.append(soft(trunk, "#8A5A3A", "#B07A52", "#5E3B24", 0, -160, 160))
    branch = Path().move(-20, -260).quad(-120, -250, -230, -232).line(-232, -214).quad(-120, -226, -24, -224).close()
    out.append(soft(branch, "#8A5A3A", "#B07A52", "#5E3B24", -120, -240, 80))
    crown = blob(10, -380, 220, 118, n=11, jitter=0.08, seed=9)
    out.append(soft(crown, "#3F8F5A", "#6BBF7E", "#2A6B42", 10, -380, 210))
    for x, y, r in [(-120, -420, 54), (110, -350, 60), (40, -440, 48), (-60, -340, 46)]:
        out.append(shape(blob(x, y, r, r * 0.8, n=8, seed=x + 500), fill="#5AAE70", opacity=0.7))
    out.append(shape(ellipse(0, -200, 18, 26), fill="#3A2416"))  # a knot hole
    for x, y in [(-150, -400), (130, -420), (70, -330), (-40, -450)]:
        out.append(fill(circle(x, y, 10), "#FF7F6E", 3))  # apples
    return out


def motion_lines():
    """Speed lines trailing to the viewer's left of a flyer centred on (0, 0)."""
    p = Path()
    for y, l in [(-40, 60), (0, 90), (40, 60)]:
        p.move(-110, y).line(-110 - l, y + 8)
    return [line_shape(p, "#FFFFFF", 6)]


def build(lib, moods, template):
    lib.art("s1p2Tree", big_tree())
    lib.art("s1MotionLines", motion_lines())

    tree = Clip("s1p2TreeImg")
    tree.put("tree", "s1p2Tree")
    lib.clip(tree)
    tree_hit = ellipse(10, -380, 220, 120) + rrect(-50, -330, 100, 330, 30)

    squirrel = pages.mood_img(lib, moods, "s1p2SquirrelImg", "ecureuil", SQ_S, ["Triste"])
    glad = pages.ActorClip("ACTecureuil2Hist01Page02", base="ClickableObjectsSimple", cls="ACTecureuil2Hist01Page02")
    glad.put("pose", moods["ecureuil"]["Content"], scale=SQ_S)
    glad.put("hit", pages.hit_area(lib, "s1hit_squirrel", pages.body_hit(SQ_S, 80, 110)))
    lib.clip(glad)

    lumo_content = pages.ActorClip("ACTlumo02Page02", base="ClickableObjectsSimple", cls="ACTlumo02Page02")
    lumo_content.put("pose", moods["lumo"]["Content"], scale=LUMO_S)
    lumo_content.put("hit", pages.hit_area(lib, "s1hit_lumo100", pages.body_hit(LUMO_S)))
    lib.clip(lumo_content)

    page = Clip("page02", cls="page02")
    page.put("background", "s1NightGarden")
    # the squirrel's zone lies under everything: it is only ever tested for overlap with Lumo
    page.put("zone", pages.hit_area(lib, "s1p2SquirrelZoneArt", rrect(-70, -190, 140, 190)),
             "ACThitTestEcureuil", x=SQUIRREL[0], y=SQUIRREL[1])
    page.put("treeImg", tree.id, "ACTtreePage02_img", x=TREE[0], y=TREE[1])
    page.put("treeActor", pages.tap_actor(lib, "treePage02", tree_hit), "ACTtreePage02_arbre", x=TREE[0], y=TREE[1])
    # Lumo beside the squirrel and the light of his flight go under it, so they shine behind it, not over its fur
    page.put("flight", flight_clip(lib), "ACTlumoVolePage02")
    page.put("lumoContent", lumo_content.id, "ACTlumo02Page02_lumoContent", x=LUMO_NEXT[0], y=LUMO_NEXT[1],
             visible=False)
    page.put("squirrelImg", squirrel, "ACTecureuilHist01Page02_img", x=SQUIRREL[0], y=SQUIRREL[1])
    page.put("squirrelSad", pages.tap_actor(lib, "ACTecureuilHist01Page02", pages.body_hit(SQ_S, 80, 110)),
             "ACTecureuilHist01Page02_ecureuilTriste", x=SQUIRREL[0], y=SQUIRREL[1])
    page.put("squirrelGlad", glad.id, "ACTecureuilHist01Page02_ecureuilContent", x=SQUIRREL[0], y=SQUIRREL[1],
             visible=False)
    page.put("lumo", drag_lumo(lib, moods), "ACTlumoPage02_persoDrag", x=LUMO_START[0],
             y=LUMO_START[1] - pages.HEIGHT * LUMO_S / 2)
    template.finish(page)
    lib.clip(page)
    return page.id


def drag_lumo(lib, moods):
    """The Lumo the child drags, drawn around his middle: frame 1 standing, frame 2 flying."""
    c = pages.ActorClip("lumoPage02", base="DragAndDrop", cls="lumoPage02", frames=2, stops=[1, 2])
    mid = pages.HEIGHT * LUMO_S / 2
    c.layer("lines").key(2, "s1MotionLines")
    c.layer("pose").key(1, moods["lumo"]["Normal"], y=mid, scale=LUMO_S).key(
        2, moods["lumo"]["Rire"], y=mid, scale=LUMO_S, rotation=12)
    c.put("hit", pages.hit_area(lib, "s1hit_lumoMiddle", ellipse(0, -6, 96, 124)))
    lib.clip(c)
    return c.id


def flight_clip(lib):
    """Frame 1 nothing; from frame 2 a ribbon of sparkles loops round the tree, hearts rise and Lumo's warm
    light stays on the branch."""
    lib.art("s1p2Light", [shape(circle(0, 0, 300), fill=radial(0, 0, 300, [(0, "#FFF3B0", 0.55), (0.6, "#FFD86B", 0.2),
                                                                         (1, "#FFD86B", 0)]))])
    c = Clip("s1p2Flight", frames=44, stops=[1, 44])
    light = c.layer("light")
    light.key(2, "s1p2Light", x=(LUMO_NEXT[0] + SQUIRREL[0]) / 2, y=SQUIRREL[1] - 90, alpha=0, tween=True)
    light.key(24, "s1p2Light", alpha=1)
    loop = [(SQUIRREL[0] - 420, SQUIRREL[1] + 220), (SQUIRREL[0] - 260, SQUIRREL[1] - 60),
            (SQUIRREL[0] + 40, SQUIRREL[1] - 230), (SQUIRREL[0] + 330, SQUIRREL[1] - 120),
            (SQUIRREL[0] + 260, SQUIRREL[1] + 60), (LUMO_NEXT[0], LUMO_NEXT[1] - 110)]
    for i in range(6):
        lay = c.layer("sparkle%d" % i)
        f0 = 2 + i * 2
        sym = "s1SparkleGold" if i % 2 else "s1Sparkle"
        for j, (x, y) in enumerate(loop):
            lay.key(f0 + j * 5, sym, x=x + (i % 3 - 1) * 18, y=y + (i % 2) * 20, rotation=j * 60,
                    scale=1.9 - i * 0.15, tween=True)
        lay.key(f0 + len(loop) * 5, sym, x=LUMO_NEXT[0], y=LUMO_NEXT[1] - 110, scale=0.2, alpha=0)
        lay.empty(f0 + len(loop) * 5 + 1)
    for i, dx in enumerate((-90, -40, 10)):
        lay = c.layer("heart%d" % i)
        f0 = 24 + i * 4
        x = (LUMO_NEXT[0] + SQUIRREL[0]) / 2 + dx
        lay.key(f0, "s1Heart", x=x, y=SQUIRREL[1] - 80, scale=0.3, tween=True)
        lay.key(f0 + 8, "s1Heart", x=x + 10, y=SQUIRREL[1] - 150, scale=1.1, tween=True)
        lay.key(min(44, f0 + 16), "s1Heart", x=x - 6, y=SQUIRREL[1] - 210, scale=0.9, alpha=0)
    lib.clip(c)
    return c.id
