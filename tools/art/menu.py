"""The main menu: landscape, title banner, the five characters and the six
entries (five stories and the colouring bonus)."""

import characters as kit
import common
import props
from content import LANGS, LAYER, UPPER, Clip, read_table
from story1 import scenery
from vec import Path, ellipse, invisible, line_shape, rrect, shape, linear, mix

TITLE_X, TITLE_Y = 640, 122
# (character, x) along the row; feet on y = 525
ROW = [("ecureuil", 200), ("lapin", 420), ("lumo", 640), ("cochon", 860), ("renard", 1080)]
FEET_Y = 525
HERO_SCALE = 1.12  # the hero stands a little taller than the others
ACT = {"lumo": "ACTlumo", "ecureuil": "ACTecureuil", "lapin": "ACTlapin", "cochon": "ACTcochon",
       "renard": "ACTrenard"}
ENTRY_Y = 648
STORY_COLORS = ["#5C6BC0", "#4FB3E8", "#8E6CC8", "#E0675A", "#6CC870"]


def build(lib, moods):
    texts = common.make_texts(lib, {"menu_title": read_table("menu")["menu_title"]}, size=92, bold=True,
                              color="#E8553A", width=760, height=common.line_box(92))
    subs = common.make_texts(lib, {"menu_subtitle": read_table("menu")["menu_subtitle"]}, size=32, bold=True,
                             color="#6B4A35", width=760, height=common.line_box(32))
    title_ids = {}
    for lang in LANGS:
        group = Clip("menuTitleGroup" + UPPER[lang])
        group.put("name", texts["menu_title"][lang], x=-380, y=common.text_top(92, -33))
        group.put("subtitle", subs["menu_subtitle"][lang], x=-380, y=common.text_top(32, 38))
        lib.clip(group)
        sid = "menuTexte" + UPPER[lang]
        c = Clip(sid, frames=40, cls=sid, stops=[1, 40])
        lay = c.layer("title")
        lay.key(1, group.id)
        # a springy hello: up, squash, wobble, settle
        for f, s, r in [(2, 1, 0), (7, 1.16, -4), (12, 0.92, 3), (17, 1.08, -2), (23, 0.97, 1.5), (30, 1.03, -0.5)]:
            lay.key(f, group.id, scale=s, rotation=r, tween=True)
        lay.key(40, group.id, scale=1, rotation=0)
        lib.clip(c)
        title_ids[lang] = sid

    lib.art("menuBackground", props.landscape())
    lib.art("menuBanner", banner())
    lib.art("menuBannerEnds", banner_ends())
    lib.art("menuTitleHit", [invisible(rrect(-430, -110, 860, 220, 60))])
    titre = Clip("menuTitle")
    titre.put("ends", "menuBannerEnds")
    titre.put("hit", "menuTitleHit")
    lib.clip(titre)

    lib.art("menuCharacterHit", [invisible(ellipse(0, -118, 92, 124))])
    lib.art("menuCharacterShadow", [shape(ellipse(0, 0, 70, 13), fill="#3B5A2A", opacity=0.18)])
    for name in kit.NAMES:
        pose = Clip("menuPose_" + name, frames=7, stops=range(1, 8))
        lay = pose.layer("pose")
        for i, mood in enumerate(kit.MOODS + ["Normal"]):
            lay.key(i + 1, moods[name][mood], "pose")
        lib.clip(pose)
        act = Clip("menuAct_" + name, cls=ACT[name])
        act.put("hit", "menuCharacterHit")
        lib.clip(act)

    entries = build_entries(lib, moods)

    c = Clip("mainMenu", cls="mainMenuClip")
    c.put("background", "menuBackground")
    c.put("banner", "menuBanner", x=TITLE_X, y=TITLE_Y)
    common.put_text_layers(c, title_ids, TITLE_X, TITLE_Y)
    c.put("languages", "Languages", "languages")
    # the stars go under the title's touch area so a touch during the burst still finds the title
    c.put("starWin", "starWin", "starWin", x=TITLE_X, y=TITLE_Y + 10)
    c.put("titre", "menuTitle", "titre", x=TITLE_X, y=TITLE_Y)
    for name, x in ROW:
        c.put("shadow_" + name, "menuCharacterShadow", x=x, y=FEET_Y)
    for name, x in ROW:
        c.put("pose_" + name, "menuPose_" + name, "%sMainMenu_img" % ACT[name], x=x, y=FEET_Y,
              scale=HERO_SCALE if name == "lumo" else None)
    for name, x in ROW:
        c.put("act_" + name, "menuAct_" + name, "%sMainMenu" % ACT[name], x=x, y=FEET_Y)
    for i, (sid, inst) in enumerate(entries):
        c.put("entry%d" % (i + 1), sid, inst, x=140 + i * 200, y=ENTRY_Y)
    lib.clip(c)
    return c.id


def banner():
    w, h = 700, 196
    body = rrect(-w / 2, -h / 2, w, h, 70)
    return [shape(rrect(-w / 2 + 8, -h / 2 + 10, w, h, 70), fill="#000000", opacity=0.12),
            shape(body, fill=linear(0, -h / 2, 0, h / 2, [(0, "#FFF9E0"), (1, "#FFE7A8")]), stroke="#F0A24A",
                  width=7),
            shape(rrect(-w / 2 + 16, -h / 2 + 14, w - 32, h - 28, 58), fill="none", stroke="#FFFFFF", width=4,
                  opacity=0.8)]


def banner_ends():
    out = []
    for side in (-1, 1):
        x = side * 358
        tail = props.polygon([(x, -50), (x + side * 70, -60), (x + side * 46, -10), (x + side * 74, 40),
                              (x, 40)])
        out.append(shape(tail, fill="#F07F5A", stroke=kit.OUT, width=4.5))
        out.append(shape(props.star(x + side * 6, -78, 5, 22, 10, round_=0.7), fill="#FFE066", stroke="#F2A93B",
                         width=3.5))
    return out


WINDOW = (-76, -84, 152, 116)      # the picture of a card, above its title
TITLE_SIZE, TITLE_W, TITLE_MID = 19, 166, 61
TITLE_BOX = 54                     # the band under the picture a title is centred in, one line or two
STORY_ROWS = ["menu_story%d" % n for n in range(1, 6)] + ["menu_bonus"]


def entry_card(color, top, bottom):
    x0, y0, w, h = WINDOW
    return [shape(rrect(-84, -92, 180, 190, 28), fill="#000000", opacity=0.15),
            shape(rrect(-90, -98, 180, 190, 28), fill="#FFFDF6", stroke=color, width=7),
            shape(rrect(x0, y0, w, h, 18), fill=linear(0, y0, 0, y0 + h, [(0, top), (1, bottom)]),
                  stroke=mix(color, "#FFFFFF", 0.3), width=3)]


def window_ground(color, top):
    """The ground of a card's picture, from `top` to the bottom of its window."""
    x0, y0, w, h = WINDOW
    return shape(rrect(x0, top, w, y0 + h - top, (0, 0, 18, 18)), fill=color)


def sweets(cx, cy, s=1.0):
    """A heap of wrapped sweets, as in the treasure chest."""
    out = []
    for i, (x, y, c) in enumerate([(-16, 0, "#FF7F9A"), (8, -6, "#7CC8F2"), (26, 2, "#FFD54A"), (-2, -16, "#6CC870")]):
        x, y = cx + x * s, cy + y * s
        out.append(kit.fill(props.polygon([(x - 14 * s, y - 6 * s), (x - 14 * s, y + 6 * s), (x - 6 * s, y)]), c,
                            2))
        out.append(kit.fill(props.polygon([(x + 14 * s, y - 6 * s), (x + 14 * s, y + 6 * s), (x + 6 * s, y)]), c,
                            2))
        out.append(kit.fill(ellipse(x, y, 9 * s, 7 * s), c, 2.5))
    return out


def card_pictures():
    """Per card: its colours, its drawing, the characters on it (name, mood, x, y, scale), a drawing in front."""
    x0, y0, w, h = WINDOW
    bottom = y0 + h
    # 1: bedtime: Lumo wide awake on his bed at night, the rabbit's blue cuddly toy beside him
    art1 = [shape(props.circle(46, -62, 14), fill="#FFF1A8"), shape(props.circle(53, -66, 12), fill="#4A4A99"),
            shape(props.star(-52, -64, 5, 7, 3, round_=0.5), fill="#FFF1A8"),
            shape(props.star(-20, -72, 5, 5, 2, round_=0.5), fill="#FFF1A8"),
            shape(props.star(14, -58, 5, 4, 2, round_=0.5), fill="#FFF1A8"),
            window_ground("#9C6B4A", 14),
            kit.fill(rrect(-70, -6, 12, 34, 5), "#C98B55", 3),
            kit.fill(rrect(-66, 2, 120, 22, 8), "#8FB8E8", 3), kit.fill(rrect(-62, -4, 36, 14, 7), "#FFFFFF", 3),
            kit.fill(rrect(-14, 4, 72, 22, 8), "#F7B267", 3)]
    art1 += [dict(p) for p in scenery.cuddly_toy(0.42)]
    # 2: the treasure hunt: the rabbit rows to the beach, where the chest of sweets waits
    art2 = [shape(props.circle(50, -64, 12), fill="#FFE066"),
            shape(rrect(x0, -30, w, 30, 0), fill="#5DB6E8"),
            shape(Path().move(x0, -22).quad(x0 + 20, -28, x0 + 40, -22).quad(x0 + 60, -16, x0 + 80, -22),
                  fill="none", stroke="#FFFFFF", width=3, opacity=0.8),
            window_ground("#F6D58E", 0)]
    art2 += props.chest(40, 24, 0.4) + sweets(40, -6, 0.55)
    boat = Path().move(-74, -24).line(-10, -24).quad(-16, -6, -28, -6).line(-58, -6).quad(-68, -6, -74, -24).close()
    front2 = [kit.fill(boat, "#E0675A", 3),
              line_shape(Path().move(-56, -40).line(-20, -12), "#9C6437", 4)]
    # 3: the night ghost: the lamp's beam finds the ghost; the bushes, the pine cones and the cauldron wait
    art3 = [shape(props.polygon([(-70, -76), (-4, -60), (-6, 4), (-74, -50)]), fill="#FFF3B0", opacity=0.45),
            window_ground("#4B6B4A", 8)]
    art3 += [kit.fill(rrect(-72, -82, 12, 16, 4), "#FFD54A", 2.5)]
    art3 += props.ghost(-28, 8, 0.5)
    art3 += [kit.fill(ellipse(12, 18, 20, 11), "#3A3A4A", 3), shape(ellipse(12, 11, 16, 4), fill="#8ADB7E"),
             shape(props.circle(7, 4, 4) + props.circle(18, 2, 3), fill="#B8F0A8")]
    for x, y in [(-66, 22), (-54, 25)]:
        art3.append(kit.fill(ellipse(x, y, 6, 8), "#A0673A", 2))
    bush3 = [kit.fill(props.blob(48, 2, 30, 18, n=8, seed=41), "#4FA552", 3),
             kit.fill(props.blob(66, 8, 16, 14, n=7, seed=42), "#5DB85E", 3)]
    # 4: the little dinosaur: Lumo hatches from his egg among the leaves
    art4 = [window_ground("#9ED47B", -2)]
    art4 += props.tree(-50, 4, 0.3)
    # the hatchling's soft back plates, behind him
    for dx, dy, r in [(-6, -50, 7), (2, -58, 8), (12, -60, 8), (22, -56, 7)]:
        art4.append(kit.fill(props.polygon([(14 + dx - r, dy + r), (14 + dx, dy - r), (14 + dx + r, dy + r)]),
                             "#6CC870", 2.5))
    shell = Path().move(-30, 0).line(-22, -12).line(-12, -2).line(-2, -14).line(8, -2).line(18, -14).line(
        28, -2).line(32, -8).curve(36, 30, -34, 30, -30, 0).close()
    front4 = [kit.fill(shell.translate(14, 0), "#DDF7E4", 3.5),
              shape(props.circle(0, 12, 5) + props.circle(26, 16, 6), fill="#9FDDB0"),
              kit.fill(Path().move(-2, -66).line(8, -78).line(18, -68).line(28, -80).line(36, -66).quad(
                  18, -56, -2, -66).close(), "#DDF7E4", 3)]
    for x, y, r in [(48, -50, 30), (58, -16, -20), (-34, -60, 10)]:
        front4.append(kit.fill(ellipse(x, y, 9, 5, rot=r), "#6CC870", 2.5))
    # 5: the knight: Lumo in his helmet holds up the sword before the castle and its drawbridge
    art5 = [window_ground("#9ED47B", 6)]
    art5 += props.castle(24, 16, 0.26)
    art5 += [kit.fill(rrect(18, -10, 14, 28, 2), "#8A5A3A", 2.5),
             line_shape(Path().move(10, -26).line(18, -10).move(40, -26).line(32, -10), kit.OUT, 2)]
    sword = [kit.fill(rrect(-18, -80, 8, 44, 3), "#E4EAF0", 2.5), kit.fill(rrect(-26, -38, 24, 6, 3), "#FFD54A", 2.5),
             kit.fill(rrect(-17, -32, 6, 14, 3), "#9C6437", 2.5)]
    front5 = props.helmet(-40, -26, 0.46) + sword
    return [
        (("#3B3F8C", "#7C6CC0"), art1, [("lumo", "Content", -34, 6, 0.34)], []),
        (("#8FD3F7", "#E6F7FF"), art2, [("lapin", "Rire", -44, -14, 0.22), ("lumo", "Content", 4, 26, 0.27)],
         front2),
        (("#2B2250", "#5E4A8E"), art3, [("cochon", "Etonne", 50, 14, 0.24)], bush3),
        (("#BDE8FF", "#E4F6D8"), art4, [("lumo", "Content", 14, 10, 0.3)], front4),
        (("#A8DDF7", "#FFF4DA"), art5, [("lumo", "Etonne", -40, 28, 0.3)], front5),
    ]


def build_entries(lib, moods):
    table = read_table("menu")
    titles = common.make_texts(lib, {key: table[key] for key in STORY_ROWS}, size=TITLE_SIZE, bold=True,
                               color="#4A3426", width=TITLE_W, height=TITLE_BOX)

    def put_title(c, key):
        for lang in LANGS:
            c.put("text_" + LAYER[lang], titles[key][lang], "text_" + LAYER[lang], x=-TITLE_W / 2,
                  y=TITLE_MID - TITLE_BOX / 2)
        c.put("languages", "Languages", "languages")

    out = []
    for i, ((top, bottom), art, chars, front) in enumerate(card_pictures()):
        n = i + 1
        lib.art("menuEntry%dArt" % n, entry_card(STORY_COLORS[i], top, bottom) + art)
        c = Clip("menuEntry%d" % n)
        c.put("card", "menuEntry%dArt" % n)
        for j, (name, mood, x, y, s) in enumerate(chars):
            c.put("character%d" % j, moods[name][mood], x=x, y=y, scale=s)
        if front:
            lib.art("menuEntry%dFront" % n, front)
            c.put("front", "menuEntry%dFront" % n)
        put_title(c, STORY_ROWS[i])
        lib.clip(c)
        out.append((c.id, "Histoire%03d_MainDebutChapitre" % n))

    art6 = entry_card("#F2A93B", "#FFFFFF", "#FFF3DC")
    art6 += props.colouring_sheet(-14, -24, 0.78)
    art6 += props.crayon(40, 8, 0.6, "#E0675A", -30) + props.crayon(54, 12, 0.6, "#5DA9E9", -12)
    art6 += props.crayon(24, 18, 0.6, "#6CC870", -50)
    lib.art("menuEntryBonusArt", art6)
    c = Clip("menuEntryBonus")
    c.put("card", "menuEntryBonusArt")
    put_title(c, "menu_bonus")
    lib.clip(c)
    out.append((c.id, "Bonus_MainDebutBonus"))
    return out
