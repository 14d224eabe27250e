"""Pieces several screens share: text layers, the language element, the star
burst, the page-turn hint and the round buttons."""

import math

import props
from content import LANGS, LAYER, UPPER, Clip

TEXT_COLOR = "#4A3426"
CJK = ("ja", "ko", "zh-CN")
# Line spacing per CJK face, so its lines stand 1.25 em apart whatever the height the face gives a line
# (Maruberi 1.0 em, NanumSquareRound 1.135, WenKai 1.184); Latin lines of Comic Neue stand 1.15 em apart.
CJK_SPACING = {"ja": 1.25, "ko": 1.1, "zh-CN": 1.05}
# The box a one-line text is centred in, in ems: roomier than any face's line.
LINE_BOX = 1.6


def line_box(size):
    """The height of the box a one-line text of this size is centred in (see make_texts)."""
    return size * LINE_BOX


def text_top(size, middle):
    """Where the box of a one-line text of this size starts so that its line is centred on `middle`."""
    return middle - line_box(size) / 2


def text_id(key, lang):
    return "txt_%s_%s" % (key, LAYER[lang])


def make_texts(lib, table, size, bold=False, color=TEXT_COLOR, align="center", width=1000, line_spacing=None,
               height=None):
    """One text symbol per row and language; returns {key: {lang: id}}. With a height the engine centres the
    lines in a box that tall, by the line height of the language's own face: one line or several, Japanese
    or German, the text's middle is the box's."""
    lib.add_strings(table)
    out = {}
    for key in table:
        out[key] = {}
        for lang in LANGS:
            spacing = (line_spacing or 1.0) * CJK_SPACING[lang] if lang in CJK else line_spacing
            out[key][lang] = lib.text(text_id(key, lang), key, lang, size=size, bold=bold, color=color, align=align,
                                      width=width, line_spacing=spacing, height=height)
    return out


def text_state_clips(lib, prefix, labels, texts, cls=True):
    """Per language a clip whose frames are the labelled text states; returns {lang: id}."""
    ids = {}
    for lang in LANGS:
        sid = prefix + UPPER[lang]
        c = Clip(sid, frames=len(labels), cls=sid if cls else None, stops=range(1, len(labels) + 1),
                 labels={label: i + 1 for i, label in enumerate(labels)})
        lay = c.layer("text")
        for i, label in enumerate(labels):
            lay.key(i + 1, texts[label][lang], "txt")
        lib.clip(c)
        ids[lang] = sid
    return ids


def put_text_layers(clip, ids, x, y, **props_):
    """The eight text layers text_fr .. text_zh."""
    for lang in LANGS:
        clip.put("text_" + LAYER[lang], ids[lang], "text_" + LAYER[lang], x=x, y=y, **props_)


def build(lib):
    c = Clip("Languages", cls="Languages")
    lib.clip(c)

    lib.art("starBig", props.star_art("#FFD23F", "#E8951C", 34))
    lib.art("starPink", props.star_art("#FF8FB1", "#E0507A", 24))
    lib.art("starBlue", props.star_art("#7CC8F2", "#3C8DC4", 24))
    lib.art("sparkle", [props.shape(props.star(0, 0, 4, 18, 5, rot=0, round_=0.5), fill="#FFFFFF", stroke="#FFC23D",
                                    width=2.5)])
    lib.clip(star_burst())

    lib.art("hintArrow", props.pointing_arrow())
    lib.clip(arrow_hint())
    lib.art("glintHalo", [props.shape(props.circle(0, 0, 34), fill=props.radial(0, 0, 34, [(0, "#FFF6C8", 0.9),
                                                                                         (1, "#FFF6C8", 0)]))])
    lib.clip(waiting_glint())

    for sid, art in (("nextBtnArt", props.next_button()), ("prevBtnArt", props.prev_button()),
                     ("homeBtnArt", props.home_button()), ("optionBtnArt", props.gear_button()),
                     ("closeBtnArt", props.close_button())):
        lib.art(sid, art)
    for sid, art in (("nextButton", "nextBtnArt"), ("prevButton", "prevBtnArt"), ("homeButton", "homeBtnArt"),
                     ("optionButton", "optionBtnArt"), ("closeButton", "closeBtnArt")):
        b = Clip(sid)
        b.put("art", art)
        lib.clip(b)


def star_burst(sid="starWin", frames=30):
    """Frame 1 empty; stars fly out from the centre, spin and fade; the last frame is empty again."""
    c = Clip(sid, frames=frames, stops=[1, frames])
    flash = c.layer("flash")
    flash.key(2, "starBig", scale=0.3, tween=True)
    flash.key(7, "starBig", scale=2.4, rotation=40, tween=True)
    # stars go out by shrinking, not by fading: a fading gold over a night sky turns a muddy brown
    flash.key(13, "starBig", scale=0.1, rotation=80)
    flash.empty(14)
    kinds = ["starBig", "starPink", "starBlue", "sparkle"]
    n = 12
    for i in range(n):
        a = math.radians(i * 360 / n - 90)
        r1 = 170 + (i % 3) * 30
        s = 1.5 if i % 2 else 1.1
        sym = kinds[i % len(kinds)]
        lay = c.layer("star%d" % i)
        lay.key(2, sym, x=0, y=0, scale=0.2, tween=True)
        lay.key(12, sym, x=math.cos(a) * r1, y=math.sin(a) * r1 * 0.7, scale=s, rotation=120, tween=True)
        lay.key(22, sym, x=math.cos(a) * (r1 + 40), y=math.sin(a) * (r1 + 40) * 0.7, scale=s, rotation=200,
                tween=True)
        lay.key(frames - 1, sym, x=math.cos(a) * (r1 + 70), y=math.sin(a) * (r1 + 70) * 0.7 + 20, scale=0.05,
                rotation=260)
        lay.empty(frames)
    return c


def waiting_glint(frames=28):
    """Frame 1 empty; from frame 2 a sparkle swells over a soft halo, turns and fades: the sign a page gives
    over what is to be touched when the child has touched nothing for a while."""
    c = Clip("waitingGlint", frames=frames, stops=[1, frames])
    halo = c.layer("halo")
    halo.key(2, "glintHalo", scale=0.3, alpha=0, tween=True)
    halo.key(10, "glintHalo", scale=2.0, alpha=1, tween=True)
    halo.key(frames - 1, "glintHalo", scale=2.4, alpha=0)
    halo.empty(frames)
    star = c.layer("sparkle")
    star.key(2, "sparkle", scale=0.3, tween=True)
    star.key(10, "sparkle", scale=2.2, rotation=45, tween=True)
    star.key(18, "sparkle", scale=1.6, rotation=90, tween=True)
    star.key(frames - 1, "sparkle", scale=0.3, rotation=135, alpha=0)
    star.empty(frames)
    return c


def arrow_hint():
    """Frame 1 empty; from "arrow_indication" a fat arrow slides in beside the Next button, low on the floor
    where pages keep nothing, and nods at it three times."""
    c = Clip("nextArrowHint", frames=22, stops=[1, 22], labels={"arrow_indication": 2})
    lay = c.layer("arrow")
    # the arrow art points down and to the right; turned a quarter back it points straight at the button
    x, y, s, turn = 1104, 720, 1.2, -45
    lay.key(2, "hintArrow", x=x - 60, y=y, alpha=0, scale=s * 0.7, rotation=turn, tween=True)
    lay.key(6, "hintArrow", x=x, y=y, alpha=1, scale=s, rotation=turn, tween=True)
    for i, f in enumerate(range(10, 22, 4)):
        d = 0 if i % 2 else -22
        lay.key(f, "hintArrow", x=x + d, y=y, scale=s, rotation=turn, tween=True)
    lay.key(22, "hintArrow", x=x, y=y, scale=s, rotation=turn)
    return c
