"""What every story page is made of: actor clips with a base behaviour,
invisible touch areas, character poses placed at a size, and the template
members (text card and layers, language element, star burst, arrow hint).
Story 1 is drawn with these; the other stories use the same."""

import math

import characters as kit
import common
from content import Clip, read_table
from vec import ellipse, invisible, linear, rrect, shape

GROUND = 657          # the floor line of every page
FRIDGE_X = 175        # where the kitchen's fridge stands, on every page that shows it in its place
TEXT_X, TEXT_W = 170, 940
TEXT_SIZE = 34
CARD_TOP, CARD_H = 14, 138
# about the height of a character at scale 1, feet to the top of the head
HEIGHT = 220


class ActorClip(Clip):
    """A clip whose instances fall back on a behaviour class of the book."""

    def __init__(self, sid, base=None, **kw):
        super().__init__(sid, **kw)
        self.base = base

    def to_json(self):
        out = super().to_json()
        if self.base:
            out["base"] = self.base
        return out


def once(lib, clip):
    """Adds a clip unless a symbol of that id is there already (two actors may share a class)."""
    if clip.id not in lib.ids:
        lib.clip(clip)
    return clip.id


def hit_area(lib, sid, path):
    """An invisible drawing that takes touches and has a box, made once."""
    if sid not in lib.ids:
        lib.art(sid, [invisible(path)])
    return sid


def touch_area(lib, sid, path):
    """A plain clip that is only an invisible touch area, for a page that listens to its touches itself."""
    if sid not in lib.ids:
        c = Clip(sid)
        c.put("hit", hit_area(lib, "hit_" + sid, path))
        lib.clip(c)
    return sid


def box_area(lib, sid, path):
    """An invisible drawing with a box but no touches, made once: a zone only tested for overlap."""
    if sid not in lib.ids:
        lib.art(sid, [shape(path, fill=None)])
    return sid


def body_hit(s=1.0, w=92, h=122):
    """An oval around a standing character of scale s, feet at (0, 0)."""
    return ellipse(0, -HEIGHT * s / 2 - 6 * s, w * s, h * s)


def tap_actor(lib, cls, hit_path, base="ClickableObjects"):
    """An actor clip of class `cls` that is only an invisible touch area; its picture is its `_img` sibling."""
    c = ActorClip(cls, base=base, cls=cls)
    c.put("hit", hit_area(lib, "hit_" + cls, hit_path))
    return once(lib, c)


def centred(lib, moods, name, mood, s, story=1):
    """A pose of a character drawn around its middle, to spin or fly it."""
    sid = "s%dcentre_%s_%s_%d" % (story, name, mood, round(s * 100))
    if sid not in lib.ids:
        c = Clip(sid)
        c.put("pose", moods[name][mood], y=HEIGHT * s / 2, scale=s)
        lib.clip(c)
    return sid


def mood_img(lib, moods, sid, name, s, frame_moods, extras=None):
    """An image clip of a character: one mood per frame, each frame a stop. The instance stays at scale 1
    (the tap bounce sets its scale), so the size is inside. A frame is a mood's name or a pose of the kit's
    `pose`. extras: {layer: [(frame, symbol, props)]}."""
    c = Clip(sid, frames=len(frame_moods), stops=range(1, len(frame_moods) + 1))
    lay = c.layer("pose")
    for i, mood in enumerate(frame_moods):
        lay.key(i + 1, moods[name].get(mood, mood), "pose", scale=s)
    for layer_name, keys in (extras or {}).items():
        more = c.layer(layer_name)
        for frame, symbol, props_ in keys:
            more.key(frame, symbol, **props_)
    lib.clip(c)
    return sid


def face_point(name, mood, s, fx, fy):
    """Where a point of a character's face (in the kit's face units) lands, feet at (0, 0), scale s."""
    k = kit.PARTS[name]()[0]
    _, tilt, stretch = kit.POSE[mood]
    z = kit.SIZE.get(name, 1.0)
    a = math.radians(tilt)
    rx = fx * math.cos(a) - fy * math.sin(a)
    ry = fx * math.sin(a) + fy * math.cos(a)
    px, py = k.pivot
    return ((px * z + rx * z) * s, (py * stretch * z + ry * z) * s)


def eyes(name, mood, s):
    """The two eye centres (viewer's left, right) of a character."""
    k = kit.PARTS[name]()[0]
    return [face_point(name, mood, s, side * k.eye_x, k.eye_y) for side in (-1, 1)]


def mouth(name, mood, s):
    """The middle of a character's mouth, feet at (0, 0), scale s."""
    k = kit.PARTS[name]()[0]
    return face_point(name, mood, s, 0, k.mouth_y)


# ---- the page template -------------------------------------------------------

class Template:
    """The members every page carries, put on top of the page's own layers."""

    def __init__(self, lib, story, text_ids):
        self.text_ids = text_ids
        self.card = "s%dTextCard" % story
        lib.art(self.card, [
            shape(rrect(TEXT_X - 22, CARD_TOP + 8, TEXT_W + 44, CARD_H, 40), fill="#000000", opacity=0.14),
            shape(rrect(TEXT_X - 30, CARD_TOP, TEXT_W + 60, CARD_H, 40),
                  fill=linear(0, CARD_TOP, 0, CARD_TOP + CARD_H, [(0, "#FFFDF4"), (1, "#FFF0CC")]),
                  stroke="#E8B66A", width=5)])

    def finish(self, page, star_at=(640, 360)):
        """The template's children over the page's own; star_at: where the star bursts, for a page whose
        faces stand where it would land."""
        page.put("card", self.card)
        common.put_text_layers(page, self.text_ids, TEXT_X, CARD_TOP)
        page.put("languages", "Languages", "languages")
        page.put("starWin", "starWin", "starWin", x=star_at[0], y=star_at[1])
        page.put("next_arrow_indication", "nextArrowHint", "next_arrow_indication")
        page.put("waitingGlint", "waitingGlint", "waitingGlint")


# ---- a story ---------------------------------------------------------------

def story_labels(story, count, extra=None):
    """The text states of a story's pages 1 to count, page by page: A, the page's own extra states
    (extra: {page: ["A2"]}) and B, as "histoire02page03_A"."""
    extra = extra or {}
    return ["histoire%02dpage%02d_%s" % (story, n, state)
            for n in range(1, count + 1) for state in ["A"] + extra.get(n, []) + ["B"]]


def story_text(story, labels):
    """The rows of text/storyN.tsv for the labels, which must be exactly its rows."""
    table = read_table("story%d" % story)
    missing = [label for label in labels if label not in table]
    extra = [key for key in table if key not in labels]
    if missing or extra:
        raise SystemExit("text/story%d.tsv: rows missing: %s; rows not used: %s" % (story, missing, extra))
    return {label: table[label] for label in labels}


def build_story(lib, moods, story, page_modules, labels, shared_art=None, page_moods=None):
    """A story's text layers, its template, the art its pages share (shared_art(lib)) and its pages, drawn
    with the kit's moods or the story's own (page_moods(lib, moods)), on the frames of its story clip;
    returns the clip's id."""
    table = story_text(story, labels)
    # each text centred in the card by the engine, which knows how many lines it took
    texts = common.make_texts(lib, table, size=TEXT_SIZE, bold=True, color=common.TEXT_COLOR, width=TEXT_W,
                              line_spacing=1.0, height=CARD_H)
    template = Template(lib, story, common.text_state_clips(lib, "textHist%02dGlobal" % story, labels, texts))
    if shared_art:
        shared_art(lib)
    if page_moods:
        moods = page_moods(lib, moods)
    page_ids = [page.build(lib, moods, template) for page in page_modules]
    clip = Clip("histoire%03dStory" % story, frames=len(page_ids), stops=range(1, len(page_ids) + 1))
    lay = clip.layer("page")
    for frame, page in enumerate(page_ids, start=1):
        lay.key(frame, page)
    lib.clip(clip)
    return clip.id
