"""A small vector-drawing kit: shapes as paths of absolute commands, turned
into SVG path data, and the paint objects of the content format."""

import math
import random

KAPPA = 0.5522847498  # control-point distance of a quarter circle, radius 1


def num(v, places=1):
    """A number as written in the content: rounded, no trailing zeros."""
    r = round(float(v), places)
    if r == int(r):
        return int(r)
    return r


def fmt(v):
    r = num(v)
    return str(r) if r != 0 else "0"


class Path:
    """Absolute commands: ('M', p), ('L', p), ('C', c1, c2, p), ('Z',)."""

    def __init__(self, cmds=None):
        self.cmds = list(cmds or [])

    def move(self, x, y):
        self.cmds.append(("M", (x, y)))
        return self

    def line(self, x, y):
        self.cmds.append(("L", (x, y)))
        return self

    def curve(self, x1, y1, x2, y2, x, y):
        self.cmds.append(("C", (x1, y1), (x2, y2), (x, y)))
        return self

    def quad(self, qx, qy, x, y):
        px, py = self.last()
        return self.curve(px + 2 / 3 * (qx - px), py + 2 / 3 * (qy - py),
                          x + 2 / 3 * (qx - x), y + 2 / 3 * (qy - y), x, y)

    def close(self):
        self.cmds.append(("Z",))
        return self

    def last(self):
        for c in reversed(self.cmds):
            if c[0] != "Z":
                return c[-1]
        return (0, 0)

    def __add__(self, other):
        return Path(self.cmds + other.cmds)

    def map(self, fn):
        out = []
        for c in self.cmds:
            out.append((c[0],) + tuple(fn(*p) for p in c[1:]))
        return Path(out)

    def translate(self, dx, dy):
        return self.map(lambda x, y: (x + dx, y + dy))

    def scale(self, sx, sy=None, cx=0, cy=0):
        sy = sx if sy is None else sy
        return self.map(lambda x, y: (cx + (x - cx) * sx, cy + (y - cy) * sy))

    def rotate(self, deg, cx=0, cy=0):
        a = math.radians(deg)
        ca, sa = math.cos(a), math.sin(a)
        return self.map(lambda x, y: (cx + (x - cx) * ca - (y - cy) * sa,
                                      cy + (x - cx) * sa + (y - cy) * ca))

    def mirror(self, cx=0):
        """Mirrored about the vertical line x = cx (direction reversed too)."""
        return self.map(lambda x, y: (2 * cx - x, y))

    def d(self):
        parts = []
        for c in self.cmds:
            if c[0] == "Z":
                parts.append("Z")
            else:
                parts.append(c[0] + " ".join(fmt(x) + " " + fmt(y) for x, y in c[1:]))
        return " ".join(parts)


# ---- shapes -------------------------------------------------------------

def ellipse(cx, cy, rx, ry, rot=0):
    k = KAPPA
    p = Path().move(rx, 0)
    p.curve(rx, k * ry, k * rx, ry, 0, ry)
    p.curve(-k * rx, ry, -rx, k * ry, -rx, 0)
    p.curve(-rx, -k * ry, -k * rx, -ry, 0, -ry)
    p.curve(k * rx, -ry, rx, -k * ry, rx, 0)
    p.close()
    if rot:
        p = p.rotate(rot)
    return p.translate(cx, cy)


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rrect(x, y, w, h, r=0):
    """A rectangle with rounded corners; r is one radius or four (tl, tr, br, bl)."""
    rs = r if isinstance(r, (tuple, list)) else (r, r, r, r)
    rs = [min(v, w / 2, h / 2) for v in rs]
    tl, tr, br, bl = rs
    k = 1 - KAPPA
    p = Path().move(x + tl, y)
    p.line(x + w - tr, y)
    if tr:
        p.curve(x + w - tr * k, y, x + w, y + tr * k, x + w, y + tr)
    p.line(x + w, y + h - br)
    if br:
        p.curve(x + w, y + h - br * k, x + w - br * k, y + h, x + w - br, y + h)
    p.line(x + bl, y + h)
    if bl:
        p.curve(x + bl * k, y + h, x, y + h - bl * k, x, y + h - bl)
    p.line(x, y + tl)
    if tl:
        p.curve(x, y + tl * k, x + tl * k, y, x + tl, y)
    return p.close()


def polygon(points):
    p = Path().move(*points[0])
    for pt in points[1:]:
        p.line(*pt)
    return p.close()


def smooth(points, closed=True, tension=1.0):
    """A Catmull-Rom curve through the points, as cubic segments."""
    n = len(points)
    p = Path().move(*points[0])
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[0]
        p1 = points[i % n]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[-1]
        t = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        p.curve(c1[0], c1[1], c2[0], c2[1], p2[0], p2[1])
    if closed:
        p.close()
    return p


def star(cx, cy, n=5, ro=40, ri=None, rot=-90, round_=0.0):
    """A star of n points; round_ > 0 softens the tips and dents."""
    ri = ro * 0.5 if ri is None else ri
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        r = ro if i % 2 == 0 else ri
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    if round_ <= 0:
        return polygon(pts)
    return smooth(pts, True, tension=round_)


def blob(cx, cy, rx, ry=None, n=8, jitter=0.12, seed=1, rot=0):
    """A soft irregular round shape, the same for the same seed."""
    ry = rx if ry is None else ry
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        f = 1 + rnd.uniform(-jitter, jitter)
        pts.append((cx + rx * f * math.cos(a), cy + ry * f * math.sin(a)))
    return smooth(pts, True)


def arc_points(cx, cy, rx, ry, a0, a1, steps=12):
    pts = []
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + rx * math.cos(a), cy + ry * math.sin(a)))
    return pts


def arc(cx, cy, rx, ry, a0, a1, steps=6):
    """An open arc (angles in degrees, y down) as a smooth curve."""
    return smooth(arc_points(cx, cy, rx, ry, a0, a1, steps), closed=False)


def curve(p0, c, p1):
    """A quadratic bend from p0 to p1 around control point c."""
    return Path().move(*p0).quad(c[0], c[1], p1[0], p1[1])


def cubic(p0, c1, c2, p1):
    return Path().move(*p0).curve(c1[0], c1[1], c2[0], c2[1], p1[0], p1[1])


def capsule(x0, y0, x1, y1, r):
    """A rounded limb from (x0, y0) to (x1, y1), r thick on each side."""
    a = math.atan2(y1 - y0, x1 - x0)
    length = math.hypot(x1 - x0, y1 - y0)
    p = rrect(-r, -r, length + 2 * r, 2 * r, r)
    return p.rotate(math.degrees(a)).translate(x0, y0)


def drop(cx, cy, r):
    """A tear drop, point up."""
    k = KAPPA
    p = Path().move(cx, cy - 2.1 * r)
    p.curve(cx + r * 0.4, cy - 1.3 * r, cx + r, cy - r * 0.7, cx + r, cy)
    p.curve(cx + r, cy + k * r, cx + k * r, cy + r, cx, cy + r)
    p.curve(cx - k * r, cy + r, cx - r, cy + k * r, cx - r, cy)
    p.curve(cx - r, cy - r * 0.7, cx - r * 0.4, cy - 1.3 * r, cx, cy - 2.1 * r)
    return p.close()


def heart(cx, cy, s):
    p = Path().move(cx, cy + s * 0.9)
    p.curve(cx - s * 1.3, cy + s * 0.1, cx - s * 0.9, cy - s * 0.9, cx, cy - s * 0.35)
    p.curve(cx + s * 0.9, cy - s * 0.9, cx + s * 1.3, cy + s * 0.1, cx, cy + s * 0.9)
    return p.close()


# ---- paint and path objects of the content format -------------------------

def linear(x1, y1, x2, y2, stops):
    return {"linear": {"x1": num(x1), "y1": num(y1), "x2": num(x2), "y2": num(y2),
                       "stops": [_stop(s) for s in stops]}}


def radial(cx, cy, r, stops):
    return {"radial": {"cx": num(cx), "cy": num(cy), "r": num(r), "stops": [_stop(s) for s in stops]}}


def _stop(s):
    out = [num(s[0], 3), s[1]]
    if len(s) > 2:
        out.append(num(s[2], 3))
    return out


def shape(path, fill="#000000", stroke=None, width=None, opacity=None, cap=None, join=None, even_odd=False):
    d = path.d() if isinstance(path, Path) else path
    out = {"d": d, "fill": fill if fill is not None else "none"}
    if stroke:
        out["stroke"] = stroke
        out["strokeWidth"] = num(width if width is not None else 4)
        out["join"] = join or "round"
        if cap or not isinstance(path, Path) or not path.cmds or path.cmds[-1][0] != "Z":
            out["cap"] = cap or "round"
    if opacity is not None:
        out["opacity"] = num(opacity, 3)
    if even_odd:
        out["evenOdd"] = True
    return out


def line_shape(path, stroke, width, cap="round"):
    return shape(path, fill="none", stroke=stroke, width=width, cap=cap)


def invisible(path):
    """A hit area: counted as drawn by touch tests, shows nothing."""
    return {"d": path.d(), "fill": {"color": "#000000", "opacity": 0}}


def shade(base, light, dark, cx, cy, r):
    """Two-tone soft shading: light at the top-left, darker towards the edge."""
    return radial(cx - r * 0.35, cy - r * 0.4, r * 1.45, [(0, light), (0.55, base), (1, dark)])


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02X" % round(a[i] + (b[i] - a[i]) * t) for i in range(3))
