"""Page 5: the friends at the witch's cottage. The child knocks at the door,
and Lumo, dressed as a little witch, slides in laughing."""

import characters as kit
from characters import OUT, fill
from content import Clip
import pages
from pages import GROUND
from vec import Path, circle, line_shape, polygon, rrect, shape
from . import scenery

DOOR = (960, GROUND)           # right of where Lumo ends, so the door can still be knocked
LUMO_END = (858, 490)         # where Lumo's slide ends; his feet are on the ground there
LUMO_START = (1773, 370)
LUMO_S = 1.15
HAT_ON_HEAD = (13, -100)       # where the hat's brim sits on Lumo's head, in the kit's face units
HAT_TURN = -3                  # how much further than his head the hat leans
FRIENDS = [("cochon", 195, "ACTcochonHist03Page05", ("ACTcochonHist03Page05", "ACTcochon2Hist03Page05"),
            ("cochonTriste", "cochonEtonne")),
           ("lapin", 365, "ACTlapinHist03Page05", ("ACTlapinHist03Page05", "ACTlapinHist03Page05"),
            ("lapinTriste", "lapinEtonne")),
           ("renard", 530, "ACTrenardHist03Page05", ("ACTrenardHist03Page05", "ACTrenardHist03Page05"),
            ("renardTriste", "renardEtonne"))]
S = 1.05
LAMP = (670, GROUND)
PUMPKIN = (1200, 592)


def cottage():
    """The witch's cottage on the right: its front stands on GROUND, the doorway at x 1110."""
    out = [fill(rrect(930, 330, 330, 327, 12), "#8A6AAE", 5)]
    out.append(fill(polygon([(900, 345), (1060, 190), (1290, 345)]), "#4B3B73", 5))
    out.append(fill(rrect(1170, 200, 40, 90, 6), "#4B3B73", 4))
    out.append(shape(circle(1200, 180, 16) + circle(1214, 150, 12), fill="#C9C0E6", opacity=0.6))
    for x in (960,):
        out.append(fill(rrect(x, 390, 80, 90, 40), "#FFD966", 4))
        out.append(line_shape(Path().move(x + 40, 390).line(x + 40, 480).move(x, 440).line(x + 80, 440), OUT, 4))
    out.append(fill(rrect(1040, 400, 140, 257, (70, 70, 4, 4)), "#3A2A4A", 5))  # the dark doorway
    out.append(fill(rrect(1030, 640, 160, 20, 6), "#6E5A8A", 4))
    return out


def door():
    """The cottage door, its hinge side on (0, 0), the knocker near the middle."""
    out = [fill(rrect(0, -250, 130, 250, (64, 64, 4, 4)), "#B0703E", 5)]
    for x in (32, 65, 98):
        out.append(line_shape(Path().move(x, -228).line(x, -8), "#8A5230", 4))
    out.append(shape(circle(100, -120, 9), fill="#F2C94C", stroke=OUT, width=3))
    out.append(shape(circle(65, -160, 16), fill="none", stroke="#F2C94C", width=6))
    return out


def build(lib, moods, template):
    lib.art("s3Cottage", cottage())
    lib.art("s3Door", door())
    lib.art("s3Pumpkin", scenery.props.pumpkin(0, 0, 1.3))
    lib.art("s3p5Wood", scenery.night_sky() + scenery.far_trees() + scenery.ground())
    build_parts(lib, moods)

    page = Clip("hist03Page05", cls="hist03Page05")
    page.put("background", "s3p5Wood")
    page.put("houseImg", "s3p5HouseImg", "ACTmaisonHist03Page05_img")
    page.put("houseActor", pages.tap_actor(lib, "ACTmaisonHist03Page05", rrect(840, 190, 300, 360, 30)),
             "ACTmaisonHist03Page05_arbre2")
    page.put("doorImg", "s3p5DoorImg", "ACTporteHist03Page05_img", x=DOOR[0], y=DOOR[1])
    page.put("doorActor", pages.tap_actor(lib, "ACTporteHist03Page05", rrect(0, -250, 130, 250, 30)),
             "ACTporteHist03Page05_toctocPorte", x=DOOR[0], y=DOOR[1])
    page.put("pumpkinImg", "s3p5PumpkinImg", "ACTcitrouilleHist03Page05_img", x=PUMPKIN[0], y=PUMPKIN[1])
    page.put("pumpkinActor", pages.tap_actor(lib, "ACTcitrouilleHist03Page05", rrect(-60, -70, 120, 90, 30)),
             "ACTcitrouilleHist03Page05_potiron", x=PUMPKIN[0], y=PUMPKIN[1])
    for who, x, name, classes, sounds in FRIENDS:
        page.put(who + "Img", "s3p5%sImg" % who, name + "_img", x=x, y=GROUND)
        body = pages.body_hit(S, 100, 122) if who == "cochon" else pages.body_hit(S, 84, 120) if who == "lapin" \
            else pages.body_hit(S)
        for cls, sound in zip(classes, sounds):
            page.put(who + sound, pages.tap_actor(lib, cls, body), "%s_%s" % (name, sound), x=x, y=GROUND)
    page.put("lampImg", "s3LanternImg", "ACTlampeHist03Page05_img", x=LAMP[0], y=LAMP[1])
    lamp = pages.tap_actor(lib, "ACTlampeHist03Page05", rrect(-55, -135, 110, 140, 24))
    page.put("lampActor", lamp, "ACTlampeHist03Page05_lampe", x=LAMP[0], y=LAMP[1])
    page.put("lampAfter", lamp, "ACTlampeHist03Page05_lampe2", x=LAMP[0], y=LAMP[1])
    page.put("lumoImg", "s3WitchLumoImg", "ACTlumoHist03Page05_img", x=LUMO_START[0], y=LUMO_START[1])
    page.put("lumoActor", pages.tap_actor(lib, "ACTlumoHist03Page06", lumo_hit()),
             "ACTlumoHist03Page05_hihihiSorciere", x=LUMO_END[0], y=LUMO_END[1])
    template.finish(page)
    lib.clip(page)
    return page.id


def lumo_hit():
    """Lumo's touch area, his picture's origin being above his feet (see witch_lumo)."""
    return pages.body_hit(LUMO_S, 72, 122).translate(0, GROUND - LUMO_END[1])


def witch_lumo(lib, moods, sid, mood):
    """Lumo in his witch's hat, his feet GROUND - 490 below the clip's origin as the slide wants them. The hat
    sits on his head as the mood tilts and lifts it, so the tuft on top stays under it: laughing, he leans his
    head further than when content, and a hat left where it was showed half the tuft beside it."""
    c = Clip(sid)
    feet = GROUND - LUMO_END[1]
    c.put("pose", moods["lumo"][mood], y=feet, scale=LUMO_S)
    x, y = pages.face_point("lumo", mood, LUMO_S, *HAT_ON_HEAD)
    c.put("hat", "s3WitchHat", x=x, y=feet + y, scale=1.5, rotation=kit.POSE[mood][1] + HAT_TURN)
    lib.clip(c)
    return sid


def build_parts(lib, moods):
    house = Clip("s3p5HouseImg")
    house.put("cottage", "s3Cottage", x=-85)
    lib.clip(house)
    door_clip = Clip("s3p5DoorImg")
    door_clip.put("door", "s3Door")
    lib.clip(door_clip)
    pumpkin = Clip("s3p5PumpkinImg")
    pumpkin.put("pumpkin", "s3Pumpkin")
    lib.clip(pumpkin)
    for who, _, _, _, _ in FRIENDS:
        pages.mood_img(lib, moods, "s3p5%sImg" % who, who, S, ["Triste", "Etonne"])
    witch_lumo(lib, moods, "s3WitchLumoImg", "Rire")
