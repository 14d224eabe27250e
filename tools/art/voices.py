"""The family's readings: the parents' place (`parentsPlace`) behind its own
sum (`parentsGate`), the door to it on the options panel, the button that
plays a page's reading again and the mark of a recorded story."""

import characters as kit
import common
import menu
import panels
import props
from content import LANGS, LAYER, Clip, read_table
from vec import Path, circle, heart, line_shape, linear, mix, polygon, rrect, shape

BUTTONS = [("recordBtn", "voix_enregistrer", "#FF8A7A", "#D45A4A"),
           ("stopBtn", "voix_arreter", "#B59CFF", "#7D62D6"),
           ("listenBtn", "voix_ecouter", "#6CC870", "#3E8E46"),
           ("deleteBtn", "voix_effacer", "#FFB347", "#D9822B")]
MESSAGES = ["voix_choisir", "voix_enregistrement", "voix_garde", "voix_efface", "voix_confirmer", "voix_toutEfface",
            "voix_sansMicro", "voix_microPerdu", "voix_pasGarde", "voix_silence"]
VIEW_X, VIEW_Y, VIEW_SCALE = 150, 118, 0.6
PILL_W, PILL_H = 270, 92


def label_clip(lib, sid, texts, key, x, y):
    """A clip that shows one row of a table in the reader's language."""
    c = Clip(sid)
    for lang in LANGS:
        c.put("text_" + LAYER[lang], texts[key][lang], "text_" + LAYER[lang], x=x, y=y)
    c.put("languages", "Languages", "languages")
    lib.clip(c)
    return c.id


def icon(kind):
    if kind == "recordBtn":
        return [shape(circle(0, 0, 17), fill="#FFFFFF", stroke=kit.OUT, width=4)]
    if kind == "stopBtn":
        return [shape(rrect(-15, -15, 30, 30, 5), fill="#FFFFFF", stroke=kit.OUT, width=4)]
    if kind == "listenBtn":
        return props.play_icon(0.85)
    lid = Path().move(-18, -14).line(18, -14)
    return [shape(rrect(-13, -10, 26, 30, 5), fill="#FFFFFF", stroke=kit.OUT, width=4),
            line_shape(lid, kit.OUT, 5)]


def mark_art(s=1.0):
    """A little speech bubble with a heart: a voice the child knows."""
    w, h = 64 * s, 44 * s
    bubble = props.bubble_path(w, h, w * 0.3, w * 0.12, h + 12 * s).translate(-w / 2, -h / 2)
    return [kit.fill(bubble, "#FFFFFF", 3.5), shape(heart(0, 0, 13 * s), fill="#FF6F91", stroke=kit.OUT, width=2.5)]


def build(lib):
    table = read_table("voices")
    labels = {k: table[k] for k in ["voix_porte", "voix_titre"] + [b[1] for b in BUTTONS] + ["voix_toutEffacer"]}
    small = common.make_texts(lib, {k: labels[k] for k in labels if k not in ("voix_titre", "voix_porte")}, size=28,
                              bold=True, width=170, height=common.line_box(28))
    door_text = common.make_texts(lib, {"voix_porte": labels["voix_porte"]}, size=20, bold=True, width=180,
                                  height=common.line_box(20))
    title = common.make_texts(lib, {"voix_titre": labels["voix_titre"]}, size=46, bold=True, width=900,
                              height=common.line_box(46))
    messages = common.make_texts(lib, {k: table[k] for k in MESSAGES}, size=24, bold=True, width=1160, height=70)

    lib.art("readingMarkArt", mark_art())
    mark = Clip("readingMark")
    mark.put("art", "readingMarkArt")
    lib.clip(mark)

    lib.art("readAgainArt", props.badge(42, "#FF9EB5", "#E0507A") + mark_art(0.62) +
            [shape(polygon([(24, 14), (40, 24), (24, 34)]), fill="#FFFFFF", stroke=kit.OUT, width=3)])
    again = Clip("readAgain", cls="readAgainButton")
    again.put("art", "readAgainArt")
    lib.clip(again)

    # the door: small, in the options panel's corner, where a child's finger seldom goes
    lib.art("parentsDoorArt", [shape(rrect(-118, -22, 236, 44, 22), fill="#FFFFFF", stroke="#9B8CFF", width=3)] +
            [line_shape(Path().move(-100, 8).line(-100, -6).curve(-100, -16, -86, -16, -86, -6).line(-86, 8), kit.OUT,
                        3),
             shape(rrect(-104, -2, 22, 16, 3), fill="#FFD54A", stroke=kit.OUT, width=2.5)])
    door = Clip("parentsDoor")
    door.put("art", "parentsDoorArt")
    label_clip(lib, "parentsDoorLabel", door_text, "voix_porte", -76, common.text_top(20, 0))
    door.put("label", "parentsDoorLabel")
    lib.clip(door)

    lib.clip(panels.gate_clip("parentsGate", "parentsGate"))

    lib.art("parentsBackground", props.option_bg() + [
        shape(rrect(VIEW_X - 14, VIEW_Y - 14, 1280 * VIEW_SCALE + 28, 800 * VIEW_SCALE + 28, 26), fill="#FFFFFF",
              stroke="#9B8CFF", width=6),
        shape(rrect(20, 700, 1240, 86, 30), fill="#FFFDF6", stroke="#D9D0FF", width=4)])
    lib.art("parentsViewFrame", [shape(rrect(0, 0, 1280, 800, 1), fill="#FFF8EA")])
    lib.art("pillArt", [shape(rrect(-PILL_W / 2 + 4, -PILL_H / 2 + 7, PILL_W, PILL_H, PILL_H / 2), fill="#000000",
                              opacity=0.13),
                        shape(rrect(-PILL_W / 2, -PILL_H / 2, PILL_W, PILL_H, PILL_H / 2),
                              fill=linear(0, -PILL_H / 2, 0, PILL_H / 2, [(0, "#FFFFFF"), (1, "#F1ECFF")]),
                              stroke="#9B8CFF", width=5)])
    place = Clip("parentsPlaceScreen", cls="parentsPlace")
    place.put("fond", "parentsBackground")
    label_clip(lib, "parentsTitle", title, "voix_titre", -450, common.text_top(46, 0))
    place.put("titre", "parentsTitle", "titre", x=VIEW_X + 1280 * VIEW_SCALE / 2, y=58)
    place.put("closeBtn", "closeButton", "closeBtn", x=1212, y=62)
    view = Clip("parentsView")
    view.put("paper", "parentsViewFrame")
    lib.clip(view)
    place.put("pageView", view.id, "pageView", x=VIEW_X, y=VIEW_Y, scale=VIEW_SCALE)
    for n in range(1, 6):
        lib.text("txt_parentsStory%d" % n, "voicesStory%d" % n, "en", size=44, bold=True, color=kit.OUT,
                 align="center", width=80, height=common.line_box(44))
        lib.add_strings({"voicesStory%d" % n: {lang: str(n) for lang in LANGS}})
        lib.art("parentsStoryTab%dArt" % n, props.badge(40, mix(menu.STORY_COLORS[n - 1], "#FFFFFF", 0.45),
                                                       menu.STORY_COLORS[n - 1]))
        tab = Clip("parentsStoryTab%d" % n)
        tab.put("art", "parentsStoryTab%dArt" % n)
        tab.put("digit", "txt_parentsStory%d" % n, x=-40, y=common.text_top(44, 2))
        lib.clip(tab)
        place.put("story%d" % n, tab.id, "story%d" % n, x=72, y=160 + (n - 1) * 104)
    lib.add_strings({"voicesPageNumber": {lang: "1 / 8" for lang in LANGS}})
    lib.text("txt_parentsPageNumber", "voicesPageNumber", "en", size=40, bold=True, align="center", width=160,
             height=common.line_box(40))
    place.put("prevPage", "prevButton", "prevPage", x=VIEW_X + 150, y=648, scale=0.7)
    place.put("nextPage", "nextButton", "nextPage", x=VIEW_X + 1280 * VIEW_SCALE - 150, y=648, scale=0.7)
    place.put("pageNumber", "txt_parentsPageNumber", "pageNumber", x=VIEW_X + 1280 * VIEW_SCALE / 2 - 80,
              y=648 - common.line_box(40) / 2)
    place.put("mark", "readingMark", "mark", x=VIEW_X + 1280 * VIEW_SCALE / 2 + 120, y=646)
    for i, (name, key, face, edge) in enumerate(BUTTONS + [("deleteAllBtn", "voix_toutEffacer", "#FF8A7A",
                                                             "#D45A4A")]):
        lib.art(name + "Icon", props.badge(30, face, edge) + icon(name if name != "deleteAllBtn" else "deleteBtn"))
        b = Clip("parents" + name[0].upper() + name[1:])
        b.put("pill", "pillArt")
        b.put("icon", name + "Icon", "icon", x=-PILL_W / 2 + 48)
        label_clip(lib, b.id + "Label", small, key, -PILL_W / 2 + 88, common.text_top(28, 0))
        b.put("label", b.id + "Label")
        lib.clip(b)
        place.put(name, b.id, name, x=1100, y=150 + i * 110 + (16 if name == "deleteAllBtn" else 0))
    state_ids = common.text_state_clips(lib, "parentsMessage", MESSAGES, messages, cls=False)
    msg = Clip("parentsMessages")
    common.put_text_layers(msg, state_ids, 60, 708)
    msg.put("languages", "Languages", "languages")
    lib.clip(msg)
    place.put("messages", msg.id, "messages")
    lib.clip(place)
    return place.id
