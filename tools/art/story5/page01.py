"""Page 1: in the meadow below the castle, Lumo wants to be a knight. The
child drags the five pieces of armour from the table onto him; once he wears
them all he stands in full armour, a little sad: it is heavy."""

from characters import OUT, W, fill
from content import Clip
import pages
from pages import GROUND
import props
from vec import Path, circle, ellipse, line_shape, polygon, rrect, shape
from . import knight, scenery

LUMO = (440, GROUND + 20)
S = 1.35
# each piece on the table (its middle) and its touch area's radius
ON_TABLE = {
    "casque": (850, 480, 70),
    "torse": (990, 484, 62),
    "bouclier": (1124, 478, 60),
    "epauletteD": (820, 724, 54),
    "epauletteG": (960, 730, 54),
}
# the small pieces lie bigger than Lumo wears them, so that a small finger finds them
LOOSE = {"epauletteD": 1.35, "epauletteG": 1.35}
BEHAVIOUR = {"casque": "DragAndDropArmureCasque", "bouclier": "DragAndDropArmure", "torse": "DragAndDropArmure",
             "epauletteD": "DragAndDropArmureEpaule", "epauletteG": "DragAndDropArmureEpaule"}


def meadow():
    """Below the castle: a meadow with a striped tent and the armour's table."""
    # the sun between the clouds, clear of the Home button and the text card
    out = props.landscape(sun_at=(545, 245))
    out += props.castle(1010, 430, 0.55)
    tent = Path().move(40, 560).line(170, 300).line(300, 560).close()
    out.append(fill(tent, "#FFF6EA", W))
    stripes = Path()
    for x in (100, 170, 240):
        stripes = stripes + polygon([(170, 300), (x - 18, 560), (x + 18, 560)])
    out.append(shape(stripes, fill="#E0675A", stroke=OUT, width=3))
    out.append(fill(polygon([(150, 560), (170, 470), (190, 560)]), "#5C4450", 3))
    out.append(line_shape(Path().move(170, 300).line(170, 262), OUT, 4))
    out.append(fill(polygon([(170, 262), (206, 272), (170, 284)]), "#5DA9E9", 3))
    # the armour's table, on the right, its legs clear of the Next button
    out.append(shape(ellipse(940, 690, 230, 18), fill="#000000", opacity=0.12))
    out.append(fill(rrect(730, 548, 460, 26, 10), scenery.WOOD_LIGHT, W))
    for x in (760, 1100):
        out.append(fill(rrect(x - 12, 570, 24, 118, 6), scenery.WOOD, W))
    return out


def build(lib, moods, template):
    lib.art("s5p1Background", meadow())
    f = knight.factor(S)

    # frame 1 Lumo as he is, frame 2 in his armour, sad under its weight
    lumo = pages.mood_img(lib, moods, "s5p1LumoImg", "lumo", S, ["Normal", "Triste"],
                          extras=knight.extras(S, [2]))
    lumo_hit = pages.body_hit(S, 100, 130)

    page = Clip("hist05Page01", cls="hist05Page01")
    page.put("background", "s5p1Background")
    # the zones on Lumo lie under everything: the armour only tests them for overlap
    zones = {
        "ACTzoneLumoHist05Page01": rrect(-44 * f, -96 * f, 88 * f, 84 * f),
        "ACTzoneLumoCasqueHist05Page01": rrect(-50 * f, -230 * f, 100 * f, 50 * f),
        "ACTzoneLumoEpauleHist05Page01": rrect(-62 * f, -104 * f, 124 * f, 30 * f),
    }
    for name, area in zones.items():
        page.put(name, pages.hit_area(lib, "s5p1Zone_" + name, area), name, x=LUMO[0], y=LUMO[1])
    page.put("lumoImg", lumo, "ACTlumoHist05Page01_img", x=LUMO[0], y=LUMO[1])
    for piece in knight.WORN_ORDER:
        worn = Clip("s5p1Worn_" + piece)
        x, y = knight.worn_at(piece, S)
        worn.put("piece", knight.piece_id(piece), x=x, y=y, scale=f)
        lib.clip(worn)
        page.put("worn_" + piece, worn.id, "ACT%sHist05Page01ON" % piece, x=LUMO[0], y=LUMO[1], visible=False)
    page.put("lumoNormal", pages.tap_actor(lib, "ACTlumoHist05Page01", lumo_hit), "ACTlumoHist05Page01_lumoNormal",
             x=LUMO[0], y=LUMO[1])
    page.put("lumoSad", pages.tap_actor(lib, "ACTlumo2Hist05Page01", lumo_hit), "ACTlumoHist05Page01_lumoTriste",
             x=LUMO[0], y=LUMO[1], visible=False)
    for piece in knight.PIECES:
        x, y, r = ON_TABLE[piece]
        page.put("piece_" + piece, drag_piece(lib, piece, f, r), "ACT%sHist05Page01_persoDrag" % piece, x=x, y=y)
    template.finish(page)
    lib.clip(page)
    return page.id


def drag_piece(lib, piece, f, r):
    """A piece of armour the child drags, drawn around its middle, with a round touch area."""
    cls = "ACT%sHist05Page01" % piece
    c = pages.ActorClip(cls, base=BEHAVIOUR[piece], cls=cls)
    c.put("shadow", "s5Shadow", y=r * 0.7, scale=0.5)
    c.put("piece", knight.piece_id(piece), scale=f * LOOSE.get(piece, 1.0))
    c.put("hit", pages.hit_area(lib, "s5hit_piece%d" % r, circle(0, 0, r)))
    lib.clip(c)
    return c.id
