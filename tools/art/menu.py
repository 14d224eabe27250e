"""The main menu: landscape, title banner, the five characters and the six
entries (five stories and the colouring bonus)."""

import characters as kit
import common
import props
from content import LANGS, UPPER, Clip, read_table
from vec import ellipse, invisible, rrect, shape, linear, mix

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
                              color="#E8553A", width=760)
    subs = common.make_texts(lib, {"menu_subtitle": read_table("menu")["menu_subtitle"]}, size=32, bold=True,
                             color="#6B4A35", width=760)
    title_ids = {}
    for lang in LANGS:
        group = Clip("menuTitleGroup" + UPPER[lang])
        cjk = lang in common.CJK
        group.put("name", texts["menu_title"][lang], x=-380, y=-96 if cjk else -86)
        group.put("subtitle", subs["menu_subtitle"][lang], x=-380, y=30 if cjk else 20)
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


def entry_card(color, inner):
    return [shape(rrect(-84, -92, 180, 190, 28), fill="#000000", opacity=0.15),
            shape(rrect(-90, -98, 180, 190, 28), fill="#FFFDF6", stroke=color, width=7),
            shape(rrect(-76, -84, 152, 136, 18), fill=inner, stroke=mix(color, "#FFFFFF", 0.3), width=3)]


def build_entries(lib, moods):
    win = (-76, -84, 152, 136)
    x0, y0, w, h = win

    def inner(top, bottom):
        return linear(0, y0, 0, y0 + h, [(0, top), (1, bottom)])

    entries = []
    # 1: bedtime and the cuddly toy
    art1 = entry_card(STORY_COLORS[0], inner("#3B3F8C", "#7C6CC0"))
    art1 += [shape(props.circle(44, -58, 14), fill="#FFF1A8"), shape(props.circle(51, -62, 12), fill="#4A4A99"),
             shape(props.star(-50, -60, 5, 7, 3, round_=0.5), fill="#FFF1A8"),
             shape(props.star(-18, -70, 5, 5, 2, round_=0.5), fill="#FFF1A8"),
             kit.fill(rrect(-70, 8, 140, 36, 10), "#8FB8E8", 3), kit.fill(rrect(-6, 12, 72, 30, 8), "#F7B267", 3)]
    art1 += props.teddy(38, 16, 0.6)
    entries.append((art1, [("lumo", "Content", -30, 34, 0.42)]))
    # 2: the rabbit and the squirrel's treasure hunt
    art2 = entry_card(STORY_COLORS[1], inner("#8FD3F7", "#E6F7FF"))
    art2 += [shape(rrect(x0, 8, w, y0 + h - 8, (0, 0, 18, 18)), fill="#F6D58E")]
    art2 += props.chest(4, 40, 0.42)
    entries.append((art2, [("lapin", "Rire", -46, 44, 0.33), ("ecureuil", "Content", 44, 44, 0.33)],
                  props.pirate_hat(44, -8, 0.5)))
    # 3: the haunted house, the witch and the ghosts
    art3 = entry_card(STORY_COLORS[2], inner("#3B2A66", "#A47BC8"))
    art3 += [kit.fill(rrect(-10, -34, 70, 66, 4), "#7A6AA8", 3),
             kit.fill(props.polygon([(-18, -32), (25, -70), (68, -32)]), "#4B3B73", 3),
             kit.fill(rrect(14, -4, 20, 36, (10, 10, 0, 0)), "#FFD966", 2.5)]
    art3 += props.ghost(-42, -6, 0.55) + props.witch_hat(36, -66, 0.42) + props.pumpkin(54, 48, 0.42)
    entries.append((art3, [("cochon", "Etonne", -30, 48, 0.3)]))
    # 4: the knight's castle and the dragon egg
    art4 = entry_card(STORY_COLORS[3], inner("#A8DDF7", "#E4F6D8"))
    art4 += props.castle(18, 12, 0.3) + props.dragon_egg(44, 46, 0.55)
    entries.append((art4, [("lumo", "Etonne", -36, 46, 0.36)], props.helmet(-36, -10, 0.5)))
    # 5: the fox's garden, its doors and the rocket
    art5 = entry_card(STORY_COLORS[4], inner("#BDE8FF", "#C8EBB0"))
    art5 += props.door(-44, 24, 0.5, "#5DA9E9") + props.rocket(40, 40, 0.6)
    entries.append((art5, [("renard", "Content", -6, 48, 0.33)]))

    out = []
    for i, entry in enumerate(entries):
        art, chars = entry[0], entry[1]
        n = i + 1
        lib.art("menuEntry%dArt" % n, art)
        lib.art("menuEntry%dBadge" % n, props.number_badge(n, STORY_COLORS[i]))
        c = Clip("menuEntry%d" % n)
        c.put("card", "menuEntry%dArt" % n)
        for j, (name, mood, x, y, s) in enumerate(chars):
            c.put("character%d" % j, moods[name][mood], x=x, y=y, scale=s)
        if len(entry) > 2:
            lib.art("menuEntry%dFront" % n, entry[2])
            c.put("front", "menuEntry%dFront" % n)
        c.put("badge", "menuEntry%dBadge" % n, x=0, y=92)
        lib.clip(c)
        out.append((c.id, "Histoire%03d_MainDebutChapitre" % n))

    art6 = entry_card("#F2A93B", inner("#FFFFFF", "#FFF3DC"))
    art6 += props.colouring_sheet(-14, -14, 0.9)
    art6 += props.crayon(40, 20, 0.7, "#E0675A", -30) + props.crayon(54, 24, 0.7, "#5DA9E9", -12)
    art6 += props.crayon(24, 30, 0.7, "#6CC870", -50)
    lib.art("menuEntryBonusArt", art6)
    badge = [shape(props.circle(2, 4, 26), fill="#000000", opacity=0.15),
             kit.fill(props.circle(0, 0, 26), "#F2A93B", 4),
             shape(props.star(0, 1, 5, 17, 8, round_=0.7), fill="#FFFFFF", stroke=kit.OUT, width=3)]
    lib.art("menuEntryBonusBadge", badge)
    c = Clip("menuEntryBonus")
    c.put("card", "menuEntryBonusArt")
    c.put("badge", "menuEntryBonusBadge", x=0, y=92)
    lib.clip(c)
    out.append((c.id, "Bonus_MainDebutBonus"))
    return out
