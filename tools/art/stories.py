"""The five story clips. A story drawn page by page is a package of its own
(story1/ ...) with build(lib, moods) and a library file of its own
(story1.json ...); the others hold placeholder pages: a themed background,
the characters of the story in changing moods, the page text in eight
languages, the star burst and the page-turn hint."""

import importlib
import importlib.util

import characters as kit
import common
import props
from content import LANGS, Clip, Library, read_table
from vec import rrect, shape, linear

# the page classes of each story in frame order, for the placeholders
PAGES = {
    2: ["hist02Page%02d" % p for p in range(1, 7)],
    3: ["hist03Page%02d" % p for p in range(1, 7)],
    4: ["hist04Page01", "hist04Page01C_D"] + ["hist04Page%02d" % p for p in range(2, 7)],
    5: ["hist05Page%02d" % p for p in range(1, 7)],
}
BACKGROUNDS = {2: props.sea_bg, 3: props.haunted_bg, 4: props.castle_bg, 5: props.garden_bg}
# who plays in each story: (character, x, first mood index)
CAST = {
    2: [("lapin", 470, 0), ("ecureuil", 780, 2)],
    3: [("cochon", 420, 1), ("renard", 860, 4)],
    4: [("lumo", 520, 1)],
    5: [("renard", 560, 2), ("lumo", 330, 0)],
}
GROUND = 660
# things a character wears, drawn over it wherever it stands: (story, cast index, art, dy)
WORN = {3: (0, lambda: props.witch_hat(0, 0, 0.8), -238)}
TEXT_X, TEXT_Y, TEXT_W = 180, 34, 920
# one small accent per page, cycling: (drawing, x, y)
ACCENTS = {
    2: [lambda: props.sailboat(560, 440), lambda: props.bird(540, 250) + props.bird(600, 280, 0.8),
        lambda: props.kite(520, 220, "#E0675A"), lambda: props.balloon(520, 250, "#FFE066")],
    3: [lambda: props.bat(300, 300), lambda: props.bat(260, 280, 0.8) + props.bat(560, 250, 0.7),
        lambda: props.candle(620, 560, 1.2), lambda: props.bat(560, 280, 1.1)],
    4: [lambda: props.butterfly(320, 300, "#9B8CFF"), lambda: props.shield(180, 560, 1.3),
        lambda: props.bird(300, 260) + props.bird(360, 290, 0.8), lambda: props.balloon(320, 270, "#E0675A")],
    5: [lambda: props.butterfly(700, 320, "#FF8FA3"), lambda: props.watering_can(190, 640, 1.2),
        lambda: props.butterfly(420, 300, "#7CC8F2") + props.butterfly(980, 340, "#FFE066", 0.8),
        lambda: props.bird(600, 280) + props.bird(660, 250, 0.8)],
}


def page_states(story):
    """The text states of each frame of the story clip: [(page number, [labels])]."""
    out = []
    page = 0
    for cls in PAGES[story]:
        if cls.endswith("C_D"):
            out.append((page, ["histoire%02dpage%02d_C" % (story, page), "histoire%02dPage%02d_D" % (story, page)]))
            continue
        page += 1
        out.append((page, ["histoire%02dpage%02d_A" % (story, page), "histoire%02dpage%02d_B" % (story, page)]))
    return out


def strings(numbers):
    """One row per state label of the placeholder stories, composed from the story table."""
    t = read_table("stories")
    rows = {}
    for story in numbers:
        title = t["story%02d" % story]
        for page, labels in page_states(story):
            for label in labels:
                state = label[-1]
                head = title if state == "A" else (t["almost"] if state == "C" else t["solved"])
                rows[label] = {lang: head[lang] + "\n" + t["page"][lang].replace("{n}", str(page)) for lang in LANGS}
    return rows


def props_for(story):
    if story == 2:
        return props.chest(640, GROUND, 0.9) + props.treasure_map(1000, GROUND - 20, 0.9)
    if story == 3:
        return props.ghost(640, GROUND - 120, 1.2)
    if story == 4:
        return props.dragon_egg(800, GROUND, 1.3) + props.helmet(300, GROUND - 4, 1.3)
    return props.rocket(860, GROUND, 1.4) + props.door(1010, GROUND - 8, 0.9, "#E0675A")


def drawn_stories():
    """The stories drawn page by page: {number: package}."""
    return {n: importlib.import_module("story%d" % n) for n in range(1, 6)
            if importlib.util.find_spec("story%d" % n)}


def build(lib, moods):
    """Builds every story; returns ({story: clip id}, [the drawn stories' libraries])."""
    drawn = drawn_stories()
    story_ids = {}
    libs = []
    for n, package in drawn.items():
        own = Library("story%d.json" % n)
        story_ids[n] = package.build(own, moods)
        libs.append(own)
    placeholders = [n for n in PAGES if n not in drawn]
    if placeholders:
        story_ids.update(build_placeholders(lib, moods, placeholders))
    return story_ids, libs


def build_placeholders(lib, moods, numbers):
    rows = strings(numbers)
    texts = common.make_texts(lib, rows, size=46, bold=True, color=common.TEXT_COLOR, width=TEXT_W,
                              line_spacing=1.05)
    lib.art("pageTextCard", [shape(rrect(TEXT_X - 24, TEXT_Y - 8, TEXT_W + 68, 142, 40), fill="#000000",
                                   opacity=0.12),
                             shape(rrect(TEXT_X - 34, TEXT_Y - 16, TEXT_W + 68, 142, 40),
                                   fill=linear(0, TEXT_Y - 18, 0, TEXT_Y + 124, [(0, "#FFFDF4"), (1, "#FFF1D2")]),
                                   stroke="#E8B66A", width=5)])
    lib.art("pageShadow", [shape(props.ellipse(0, 0, 80, 14), fill="#000000", opacity=0.15)])
    story_ids = {}
    for story in numbers:
        classes = PAGES[story]
        states = page_states(story)
        labels = [label for _, ls in states for label in ls]
        layer_ids = common.text_state_clips(lib, "textHist%02dGlobal" % story, labels, texts)
        lib.art("story%dBackground" % story, BACKGROUNDS[story]())
        lib.art("story%dProps" % story, props_for(story))
        for n, accent in enumerate(ACCENTS[story], start=1):
            lib.art("story%dAccent%d" % (story, n), accent())
        if story in WORN:
            lib.art("story%dWorn" % story, WORN[story][1]())
        clip = Clip("histoire%03dStory" % story, frames=len(classes), stops=range(1, len(classes) + 1))
        lay = clip.layer("page")
        for frame, cls in enumerate(classes, start=1):
            page = Clip(cls, cls=cls)
            page.put("background", "story%dBackground" % story)
            page.put("props", "story%dProps" % story)
            accents = ACCENTS[story]
            page.put("accent", "story%dAccent%d" % (story, (frame - 1) % len(accents) + 1))
            shift = ((frame % 3) - 1) * 50  # the cast stands a little elsewhere on each page
            for j, (name, x0, first) in enumerate(CAST[story]):
                x = x0 + shift
                mood = kit.MOODS[(first + frame - 1) % len(kit.MOODS)]
                page.put("shadow%d" % j, "pageShadow", x=x, y=GROUND)
                page.put("character%d" % j, moods[name][mood], x=x, y=GROUND, scale=1.15)
                if story in WORN and WORN[story][0] == j:
                    page.put("worn%d" % j, "story%dWorn" % story, x=x, y=GROUND + WORN[story][2])
            page.put("card", "pageTextCard")
            common.put_text_layers(page, layer_ids, TEXT_X, TEXT_Y)
            page.put("languages", "Languages")
            page.put("starWin", "starWin", "starWin", x=640, y=330)
            page.put("next_arrow_indication", "nextArrowHint", "next_arrow_indication")
            lib.clip(page)
            lay.key(frame, cls)
        lib.clip(clip)
        story_ids[story] = clip.id
    return story_ids
