"""The recipe table: one row per output file.

Columns (tab-separated): path under assets/, what the sound is, recipe,
options. A recipe is one or more layers joined by " + "; a layer is
`kind[@seconds] key=value ...` (values with spaces in single quotes,
lists comma-separated)."""

import shlex
import zlib
from dataclasses import dataclass, field


class RecipeError(ValueError):
    pass


class Params:
    def __init__(self, where, values):
        self.where = where
        self.values = values
        self.used = set()

    def has(self, key):
        return key in self.values

    def _raw(self, key, default):
        self.used.add(key)
        if key in self.values:
            return self.values[key]
        if default is None:
            raise RecipeError(f"{self.where}: missing parameter '{key}'")
        return default

    def num(self, key, default=None):
        raw = self._raw(key, default)
        try:
            return float(raw)
        except ValueError:
            raise RecipeError(f"{self.where}: '{key}={raw}' is not a number") from None

    def nums(self, key, default=None):
        raw = self._raw(key, default)
        if isinstance(raw, list):
            return raw
        try:
            return [float(v) for v in raw.split(",")]
        except ValueError:
            raise RecipeError(f"{self.where}: '{key}={raw}' is not a list of numbers") from None

    def text(self, key, default=None):
        return str(self._raw(key, default))

    def words(self, key):
        return [w for w in self.text(key).split(",") if w]

    def unused(self):
        return sorted(set(self.values) - self.used)


@dataclass
class Layer:
    kind: str
    at: float
    params: Params
    gain_db: float = 0.0
    fx: str = ""
    seed: int = 0


@dataclass
class Row:
    path: str
    sound: str
    layers: list
    options: set = field(default_factory=set)
    line: int = 0


def parse_layer(text, where, default_seed):
    try:
        tokens = shlex.split(text)
    except ValueError as err:
        raise RecipeError(f"{where}: {err}") from None
    if not tokens:
        raise RecipeError(f"{where}: empty layer")
    head = tokens[0]
    kind, _, at = head.partition("@")
    values = {}
    for tok in tokens[1:]:
        key, eq, value = tok.partition("=")
        if not eq or not key:
            raise RecipeError(f"{where}: '{tok}' is not key=value")
        values[key] = value
    try:
        at_s = float(at) if at else 0.0
    except ValueError:
        raise RecipeError(f"{where}: bad offset '@{at}'") from None
    gain = values.pop("gain", "0")
    fx = values.pop("fx", "")
    seed = values.pop("seed", None)
    try:
        layer = Layer(kind, at_s, Params(where, values), float(gain), fx,
                      int(seed) if seed is not None else default_seed)
    except ValueError:
        raise RecipeError(f"{where}: bad gain or seed") from None
    return layer


def read_table(path):
    rows = []
    seen = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if cols[0] == "path":
                continue
            where = f"{path}:{number}"
            if len(cols) != 4:
                raise RecipeError(f"{where}: expected 4 tab-separated columns, got {len(cols)}")
            out, sound, recipe, options = (c.strip() for c in cols)
            if out in seen:
                raise RecipeError(f"{where}: '{out}' is listed twice")
            if not out.endswith(".mp3") or out.startswith("/") or ".." in out.split("/"):
                raise RecipeError(f"{where}: '{out}' is not a relative .mp3 path")
            seen.add(out)
            base_seed = zlib.crc32(out.encode())
            layers = [parse_layer(part, f"{where} ({out})", base_seed + i)
                      for i, part in enumerate(recipe.split(" + "))]
            opts = set() if options in ("", "-") else set(options.split(","))
            rows.append(Row(out, sound, layers, opts, number))
    return rows
