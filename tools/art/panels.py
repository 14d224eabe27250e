"""The options panel, the more-apps page, the logo and the root scene that
holds every screen."""

import characters as kit
import common
import props
from content import Clip, read_table
from vec import Path, circle, line_shape, linear, mix, rrect, shape, star

PANEL_W, PANEL_H = 900, 480
LANGUAGE_ORDER = ["fr", "en", "de", "es", "it", "ja", "ko", "zh"]
BUTTON_W, BUTTON_H = 196, 96


def build_options(lib):
    table = read_table("options")
    lib.add_strings(table)
    card = [shape(rrect(10, 14, PANEL_W, PANEL_H, 48), fill="#000000", opacity=0.18),
            shape(rrect(0, 0, PANEL_W, PANEL_H, 48), fill=linear(0, 0, 0, PANEL_H, [(0, "#FFFDF6"), (1, "#FFF0D8")]),
                  stroke="#9B8CFF", width=8),
            shape(rrect(18, 18, PANEL_W - 36, 150, (34, 34, 16, 16)), fill="#EDE8FF"),
            shape(Path().move(40, 168).line(PANEL_W - 40, 168), fill="none", stroke="#D9D0FF", width=4, cap="round")]
    # a little cross in the corner says that touching the card closes it
    cross = Path().move(-11, -11).line(11, 11).move(11, -11).line(-11, 11)
    card += [shape(circle(PANEL_W - 56, 56, 26), fill="#FFFFFF", stroke="#9B8CFF", width=4),
             line_shape(cross.translate(PANEL_W - 56, 56), "#9B8CFF", 7)]
    lib.art("optionCard", card)
    fond = Clip("optionFond")
    fond.put("art", "optionCard")
    lib.clip(fond)

    head = props.globe(54)
    # little speech bubbles round the globe: the book speaks many languages
    for x, y, w, c, flip in [(-150, -44, 60, "#FFB3C7", False), (90, -50, 66, "#BFE8FF", True),
                             (-136, 16, 44, "#FFE066", False), (96, 14, 50, "#C8F0B0", True)]:
        h = w * 0.62
        bubble = props.bubble_path(w, h, w * (0.7 if flip else 0.3), w * (0.9 if flip else 0.1), h + 12)
        if flip:
            bubble = bubble.mirror(w / 2)
        head.append(kit.fill(bubble.translate(x, y), c, 3.5))
        dots = Path()
        for k in range(3):
            dots = dots + circle(x + w * (0.3 + 0.2 * k), y + h / 2, 3.2)
        head.append(shape(dots, fill=kit.OUT))
    head += [shape(star(-196, -20, 5, 12, 5, round_=0.6), fill="#FFE066", stroke="#F2A93B", width=2.5),
             shape(star(196, 6, 5, 12, 5, round_=0.6), fill="#FFE066", stroke="#F2A93B", width=2.5)]
    lib.art("optionHeading", head)
    txt = Clip("optionTxt")
    txt.put("art", "optionHeading", x=PANEL_W / 2, y=92)
    lib.clip(txt)

    lib.art("optionButtonArt", [
        shape(rrect(-BUTTON_W / 2 + 4, -BUTTON_H / 2 + 7, BUTTON_W, BUTTON_H, BUTTON_H / 2), fill="#000000",
              opacity=0.13),
        shape(rrect(-BUTTON_W / 2, -BUTTON_H / 2, BUTTON_W, BUTTON_H, BUTTON_H / 2),
              fill=linear(0, -BUTTON_H / 2, 0, BUTTON_H / 2, [(0, "#FFFFFF"), (1, "#F1ECFF")]), stroke="#9B8CFF",
              width=5)])
    # the language in use: a golden ring round its button, behind it, shown as the eight text layers are
    r = BUTTON_H / 2 + 11
    lib.art("optionMarkArt", [
        shape(rrect(-BUTTON_W / 2 - 11, -r, BUTTON_W + 22, 2 * r, r), fill="#FFE9A8", stroke="#F2A93B", width=6),
        shape(star(BUTTON_W / 2 - 4, -BUTTON_H / 2 - 2, 5, 17, 8, round_=0.6), fill="#FFD23F", stroke="#E8951C",
              width=3)])
    panel = Clip("optionPanel", cls="optionClip")
    panel.put("fond", "optionFond", "fond")
    panel.put("txt", "optionTxt", "txt")
    places = {}
    for i, code in enumerate(LANGUAGE_ORDER):
        col, row = i % 4, i // 4
        places[code] = ((PANEL_W - 4 * BUTTON_W - 3 * 18) / 2 + BUTTON_W / 2 + col * (BUTTON_W + 18), 245 + row * 124)
    for code in LANGUAGE_ORDER:
        mark = Clip("optionMark" + code.upper())
        mark.put("ring", "optionMarkArt", x=places[code][0], y=places[code][1])
        lib.clip(mark)
        panel.put("mark" + code.upper(), mark.id, "text_" + code)
    panel.put("languages", "Languages", "languages")
    for code in LANGUAGE_ORDER:
        lang = "zh-CN" if code == "zh" else code
        key = "language_" + code
        tid = lib.text("txt_%s" % key, key, lang, size=27, bold=True, color="#4A3426", align="center", width=124,
                       height=common.line_box(27))
        lib.art("flag%s" % code.upper(), props.flag(code, 50, 36))
        b = Clip("optionLanguage" + code.upper(), cls="language" + code.upper())
        b.put("pill", "optionButtonArt")
        b.put("flag", "flag%s" % code.upper(), x=-60)
        b.put("label", tid, x=-30, y=common.text_top(27, -2))
        lib.clip(b)
        x, y = places[code]
        panel.put("language" + code.upper(), b.id, "language%s_MainOnglets" % code.upper(), x=x, y=y)
    panel.put("parentsDoor", "parentsDoor", "parentsDoor", x=PANEL_W - 150, y=452)
    lib.clip(panel)
    return panel.id


GATE_W, GATE_H = 620, 360
GATE_LANGS = ["fr", "en", "de", "es", "it", "ja", "ko", "zh-CN"]


def build_promo(lib):
    """The more-apps page: pictures come from the feed; the page itself is a
    friendly frame, its close button and the parental gate's panel."""
    art = [shape(props.FULL, fill=linear(0, 0, 0, 800, [(0, "#FFF4DE"), (1, "#FFE1C4")])),
           props.dots("#FFFFFF", 0.6, step=90, r=6),
           shape(rrect(90, 60, 1100, 700, 48), fill="#FFFFFF", stroke="#F2A93B", width=7)]
    lib.art("promoArt", art)
    c = Clip("promoPage", cls="menuPubPHP")
    c.put("art", "promoArt")
    c.put("close", "closeButton", "BTNclose", x=1190, y=70)
    lib.clip(c)
    build_parental_gate(lib)
    return c.id


def build_parental_gate(lib):
    """The gate: a question and three answers, whose texts code writes."""
    # The texts are numbers and signs, the same in every language; code sets them.
    lib.add_strings({"gateQuestion": {lang: "? = ?" for lang in GATE_LANGS},
                     "gateAnswer": {lang: "?" for lang in GATE_LANGS}})
    lib.text("gateQuestionText", "gateQuestion", "en", size=64, bold=True, align="center", width=GATE_W - 60)
    lib.text("gateAnswerText", "gateAnswer", "en", size=56, bold=True, align="center", width=150)
    card = [shape(rrect(-GATE_W / 2 + 10, -GATE_H / 2 + 14, GATE_W, GATE_H, 44), fill="#000000", opacity=0.18),
            shape(rrect(-GATE_W / 2, -GATE_H / 2, GATE_W, GATE_H, 44),
                  fill=linear(0, -GATE_H / 2, 0, GATE_H / 2, [(0, "#FFFFFF"), (1, "#EFFAF6")]),
                  stroke="#1E9E7A", width=7)]
    lib.art("gateCard", card)
    lib.art("gateButtonArt", [shape(rrect(-80, -60, 160, 120, 34), fill="#6CC8A8", stroke="#1E9E7A", width=6)])
    for n in (1, 2, 3):
        b = Clip("gateOption%d" % n)
        b.put("art", "gateButtonArt")
        b.put("text", "gateAnswerText", "opt%dTxt" % n, x=-75, y=-36)
        lib.clip(b)
    lib.clip(gate_clip("parentalGate", "parentalControl"))


def gate_clip(sid, cls):
    """A gate panel: the card, the question and the three answers."""
    gate = Clip(sid, cls=cls)
    gate.put("card", "gateCard")
    gate.put("question", "gateQuestionText", "questionTxt", x=-GATE_W / 2 + 30, y=-GATE_H / 2 + 40)
    for n in (1, 2, 3):
        gate.put("opt%d" % n, "gateOption%d" % n, "opt%d" % n, x=-200 + (n - 1) * 200, y=70)
    return gate


LETTERS = {
    "L": Path().move(-26, -64).line(-26, 58).line(34, 58),
    "u": Path().move(-32, -14).line(-32, 28).curve(-32, 66, 32, 66, 32, 28).line(32, -14).move(32, -14).line(32, 58),
    "m": Path().move(-50, 58).line(-50, -8).curve(-50, -36, -2, -36, -2, -8).line(-2, 58).move(-2, -8).curve(
        -2, -36, 46, -36, 46, -8).line(46, 58),
    "o": props.ellipse(0, 20, 36, 38),
}
LETTER_COLORS = {"L": "#FF8A3D", "u": "#FFC845", "m": "#6CC870", "o": "#5DA9E9"}


def letter_art(ch):
    p = LETTERS[ch]
    return [line_shape(p.translate(5, 8), "#000000", 46) | {"opacity": 0.15},
            line_shape(p, kit.OUT, 46), line_shape(p, LETTER_COLORS[ch], 30),
            line_shape(p.translate(-4, -5), mix(LETTER_COLORS[ch], "#FFFFFF", 0.55), 8) | {"opacity": 0.8}]


def build_logo(lib, moods):
    for ch in LETTERS:
        lib.art("logoLetter" + ch, letter_art(ch))
    lib.art("logoHalo", [shape(circle(0, 0, 260), fill={"radial": {"cx": 0, "cy": 0, "r": 260, "stops": [
        [0, "#FFFFFF", 0.9], [0.6, "#FFF3C4", 0.5], [1, "#FFF3C4", 0]]}})])
    c = Clip("logo", frames=75, stops=[75], labels={"stop_logo": 75})
    halo = c.layer("halo")
    halo.key(1, "logoHalo", x=640, y=330, scale=0.2, alpha=0, tween=True)
    halo.key(20, "logoHalo", x=640, y=330, scale=1.2, alpha=1, tween=True)
    halo.key(75, "logoHalo", x=640, y=330, scale=1.1)
    hero = c.layer("hero")
    normal, happy, laugh = moods["lumo"]["Etonne"], moods["lumo"]["Content"], moods["lumo"]["Rire"]
    k, feet = 1.45, 470  # the hero, a little bigger than in the book, lands on the logo
    hero.key(1, normal, x=640, y=-60, scale=k, tween=True)
    hero.key(12, normal, x=640, y=feet, scaleX=k * 1.08, scaleY=k * 0.9, tween=True)
    hero.key(16, normal, x=640, y=feet, scale=k, tween=True)
    hero.key(20, normal, x=640, y=feet - 40, tween=True)
    hero.key(24, normal, x=640, y=feet)
    hero.key(25, happy, x=640, y=feet, scale=k)
    hero.key(44, laugh, x=640, y=feet, scale=k, tween=True)
    hero.key(50, laugh, x=640, y=feet - 20, tween=True)
    hero.key(56, laugh, x=640, y=feet)
    hero.key(62, happy, x=640, y=feet, scale=k)
    xs = [425, 555, 700, 842]
    for i, ch in enumerate("Lumo"):
        lay = c.layer("letter" + ch)
        f = 24 + i * 5
        y = 600
        lay.key(f, "logoLetter" + ch, x=xs[i], y=y, scale=0.05, tween=True)
        lay.key(f + 5, "logoLetter" + ch, x=xs[i], y=y - 16, scale=1.18, tween=True)
        lay.key(f + 9, "logoLetter" + ch, x=xs[i], y=y, scale=1)
    for i, (x, y, s) in enumerate([(380, 250, 1.0), (900, 220, 1.2), (300, 520, 0.7), (990, 500, 0.8),
                                   (520, 150, 0.6), (780, 130, 0.7)]):
        lay = c.layer("sparkle%d" % i)
        f = 44 + i * 3
        lay.key(f, "sparkle", x=x, y=y, scale=0.1, tween=True)
        lay.key(f + 6, "sparkle", x=x, y=y, scale=s * 1.4, rotation=45, tween=True)
        lay.key(f + 12, "sparkle", x=x, y=y, scale=s, rotation=90)
    lib.clip(c)
    return c.id


def build_root(lib, ids):
    c = Clip("rootScene", frames=110, cls="RootScene", stops=range(1, 111, 10),
             labels={"mainMenu": 11, "histoire001": 21, "histoire002": 31, "histoire003": 41, "histoire004": 51,
                     "histoire005": 61, "option": 101})
    lib.art("logoBackground", props.logo_bg())
    lib.art("paperBackground", props.paper_bg())
    lib.art("optionBackground", props.option_bg())
    bg = c.layer("background")
    bg.key(1, "logoBackground")
    bg.key(11, "paperBackground")
    bg.key(101, "optionBackground")
    screens = c.layer("screens")
    screens.key(1, ids["logo"], "logoClip")
    screens.key(11, ids["menu"])
    for s in range(1, 6):
        screens.key(11 + 10 * s, ids["stories"][s], "histoire%03dClip" % s)
    screens.key(71, ids["bonus"])
    screens.empty(81)
    nxt, prv = c.layer("nextBtn"), c.layer("prevBtn")
    for s in range(1, 6):
        f = 11 + 10 * s
        nxt.key(f, "nextButton", "nextBtn", x=1180, y=720, fresh=True)
        prv.key(f, "prevButton", "prevBtn", x=100, y=720, fresh=True)
    nxt.empty(71)
    prv.empty(71)
    home = c.layer("homeBtn")
    for f in range(11, 111, 10):
        home.key(f, "homeButton", "homeBtn", x=70, y=70 if 21 <= f <= 61 else -316)
    c.layer("option").key(11, "optionButton", "option", x=1200, y=70).empty(21)
    c.put("menuPubPHP", ids["promo"], "menuPubPHP", frame=11, x=0, y=1000)
    c.put("optionClip", ids["options"], "optionClip", frame=11, x=(1280 - PANEL_W) / 2, y=-657)
    lib.clip(c)
    lib.root = c.id
    return c.id

