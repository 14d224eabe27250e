"""Lumo the knight: the pieces of his armour as symbols, and his pictures
wearing them (with or without his sword), which every page of the story
shows."""

import characters as kit
import pages
from vec import ellipse, shape
from . import scenery

PIECES = ["casque", "bouclier", "torse", "epauletteD", "epauletteG"]
# from the back to the front, as he wears them
WORN_ORDER = ["torse", "epauletteD", "epauletteG", "bouclier", "casque"]


def piece_id(piece):
    return "s5Armour_" + piece


def shared_art(lib):
    for piece in PIECES:
        lib.art(piece_id(piece), scenery.ARMOUR_ART[piece]())
    lib.art("s5Sword", scenery.sword())
    lib.art("s5Sparkle", scenery.sparkle())
    lib.art("s5SparkleGold", scenery.sparkle(18, "#FFE066", "#F2A93B"))
    lib.art("s5Heart", scenery.heart_art())
    lib.art("s5Shadow", [shape(ellipse(0, 0, 90, 15), fill="#000000", opacity=0.13)])


def factor(s):
    """Page units per kit unit for Lumo at scale s."""
    return kit.SIZE["lumo"] * s


def worn_at(piece, s):
    """Where a worn piece's middle lands on Lumo at scale s, feet at (0, 0)."""
    x, y = scenery.ARMOUR_AT[piece]
    f = factor(s)
    return x * f, y * f


def hand(s):
    """About where Lumo's right hand (the viewer's left) is, at scale s; the shield is on his other arm."""
    f = factor(s)
    return -60 * f, -52 * f


SWORD_SCALE = 0.62


def sword_in_hand(s):
    """Where the sword symbol goes so that its grip is in his hand, the blade up and leaning out."""
    hx, hy = hand(s)
    return {"x": hx, "y": hy + 30 * SWORD_SCALE * s, "rotation": 165, "scale": SWORD_SCALE * s}


def extras(s, frames, pieces=WORN_ORDER, sword=False, more=None):
    """Layers for pages.mood_img: the armour (and the sword in his hand) on every frame given."""
    out = {}
    first = frames[0]
    if sword:
        out["sword"] = [(first, "s5Sword", sword_in_hand(s))]
    for piece in pieces:
        x, y = worn_at(piece, s)
        out["worn_" + piece] = [(first, piece_id(piece), {"x": x, "y": y, "scale": factor(s)})]
    out.update(more or {})
    return out


def knight_img(lib, moods, sid, s, frame_moods, sword=True, more=None):
    """A picture clip of Lumo in his armour: one mood per frame, each frame a stop."""
    return pages.mood_img(lib, moods, sid, "lumo", s, frame_moods,
                          extras(s, [1], sword=sword, more=more))
