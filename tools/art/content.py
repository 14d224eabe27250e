"""Symbols, clips and translation tables of the content format, and the
deterministic writer of content files."""

import csv
import json
import os

from vec import num

LANGS = ["fr", "en", "de", "es", "it", "ja", "ko", "zh-CN"]
# Suffixes of layer names and symbol names per language.
LAYER = {"fr": "fr", "en": "en", "de": "de", "es": "es", "it": "it", "ja": "ja", "ko": "ko", "zh-CN": "zh"}
UPPER = {lang: LAYER[lang].upper() for lang in LANGS}
TEXT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "text")

LATIN_FONT = "Comic Neue"
# Each CJK language reads in one rounded, friendly face, its digits and punctuation too; Comic Neue and Noto
# only fill in what that face lacks (a language's name written in another script). Chinese has no rounded face
# with its simplified characters in Debian: its soft handwritten kai, the school hand, comes closest.
FONTS = {
    "ja": "MotoyaLMaru, Comic Neue, Noto Sans CJK JP",
    "ko": "NanumSquareRound, Comic Neue, Noto Sans CJK KR",
    "zh-CN": "LXGW WenKai, Comic Neue, Noto Sans CJK SC",
}


# MotoyaLMaru has one weight, W3, which a drawn bold makes heavier than the other faces' own bold, and at one
# size its characters stand larger than theirs: Japanese is set in its own weight, a little smaller.
FACE_FIT = {"ja": {"bold": False, "size": 0.9}}


def font_for(lang):
    return FONTS.get(lang, LATIN_FONT)


def read_table(name):
    """A translation table: text/<name>.tsv, one row per label, a column per language."""
    path = os.path.join(TEXT_DIR, name + ".tsv")
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    head = rows[0]
    if head[0] != "key" or head[1:] != LANGS:
        raise SystemExit("%s: the header must be key + %s" % (path, " ".join(LANGS)))
    table = {}
    for n, row in enumerate(rows[1:], start=2):
        if not row or not row[0]:
            continue
        if len(row) != len(head) or any(not cell for cell in row):
            raise SystemExit("%s:%d: row \"%s\" needs a text in every language" % (path, n, row[0]))
        if row[0] in table:
            raise SystemExit("%s:%d: row \"%s\" given twice" % (path, n, row[0]))
        table[row[0]] = {lang: cell.replace("\\n", "\n") for lang, cell in zip(LANGS, row[1:])}
    return table


class Clip:
    def __init__(self, sid, frames=1, cls=None, stops=None, labels=None):
        self.id = sid
        self.frames = frames
        self.cls = cls
        self.stops = sorted(set(stops if stops is not None else [1]))
        self.labels = dict(labels or {})
        self.layers = []

    def layer(self, name):
        lay = Layer(name)
        self.layers.append(lay)
        return lay

    def put(self, layer_name, symbol, name=None, frame=1, **props):
        """A layer showing one instance from `frame` to the end."""
        return self.layer(layer_name).key(frame, symbol, name, **props)

    def to_json(self):
        out = {"id": self.id, "frames": self.frames, "stops": self.stops,
               "layers": [lay.to_json() for lay in self.layers if lay.keys]}
        if self.cls:
            out["class"] = self.cls
        if self.labels:
            out["labels"] = self.labels
        return out


class Layer:
    def __init__(self, name):
        self.name = name
        self.keys = []

    def key(self, frame, symbol, name=None, **props):
        k = {"frame": frame, "symbol": symbol}
        if name:
            k["name"] = name
        for field, value in props.items():
            if value is None:
                continue
            if field in ("x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha"):
                value = num(value, 3 if field in ("scale", "scaleX", "scaleY", "alpha") else 1)
            k[field] = value
        self.keys.append(k)
        return self

    def empty(self, frame):
        self.keys.append({"frame": frame, "empty": True})
        return self

    def to_json(self):
        return {"name": self.name, "keys": self.keys}


class Library:
    """One content file: symbols in the order made, translation strings."""

    def __init__(self, filename):
        self.filename = filename
        self.symbols = []
        self.ids = set()
        self.strings = {}
        self.root = None

    def _add(self, sid, obj):
        if sid in self.ids:
            raise SystemExit("%s: symbol %s made twice" % (self.filename, sid))
        self.ids.add(sid)
        self.symbols.append(obj)

    def art(self, sid, paths):
        self._add(sid, {"id": sid, "art": list(paths)})
        return sid

    def clip(self, clip):
        self._add(clip.id, clip)
        return clip

    def text(self, sid, key, lang, size=40, bold=False, color="#4A3426", align="center", width=1000,
             line_spacing=None, height=None):
        fit = FACE_FIT.get(lang, {})
        size, bold = size * fit.get("size", 1), bold and fit.get("bold", True)
        t = {"string": key, "lang": lang, "font": font_for(lang), "size": num(size), "bold": bold,
             "color": color, "align": align, "width": num(width)}
        if line_spacing:
            t["lineSpacing"] = num(line_spacing, 2)
        if height:
            t["height"] = num(height)
        self._add(sid, {"id": sid, "text": t})
        return sid

    def add_strings(self, table):
        for key, row in table.items():
            if key in self.strings:
                raise SystemExit("%s: string %s given twice" % (self.filename, key))
            self.strings[key] = dict(row)

    def to_json(self):
        doc = {"symbols": [s.to_json() if isinstance(s, Clip) else s for s in self.symbols]}
        if self.strings:
            doc["strings"] = self.strings
        if self.root:
            doc["root"] = self.root
        return doc

    def write(self, folder):
        os.makedirs(folder, exist_ok=True)
        text = json.dumps(self.to_json(), indent=1, sort_keys=True, ensure_ascii=False) + "\n"
        path = os.path.join(folder, self.filename)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
        return path, len(text.encode("utf-8"))
