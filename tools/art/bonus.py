"""The colouring bonus (`bonusClip`): six line drawings of the book's friends
on a sheet of paper, a palette of paint blobs, a pencil whose tip shows the
colour, drawing buttons, a clear button, the way home and the camera with
its flash.

The board's code draws the pencil lines into `board` at positions taken in
`bonusPage01`'s coordinates, so the board stands at (0, 0) in the page and
the page at (0, 0) in the screen: a line lands where the finger is. The
palette is copied into a picture from its own (0, 0) to its width and
height, so its art starts at (0, 0) and lies in positive coordinates; the
white between the blobs reads as white, a rubber of sorts."""

import math

import characters as kit
import common
import props
from content import LANGS, LAYER, Clip, read_table
from vec import (Path, arc_points, blob, circle, ellipse, invisible, line_shape, mix, polygon, rrect, shape, smooth,
                 star)

INK = "#262626"                    # the outline of every drawing
LINE = 7                           # its width on the board, in stage units
PAPER_X, PAPER_Y, PAPER_W, PAPER_H = 160, 125, 760, 655
PALETTE_X, PALETTE_Y, PALETTE_W, PALETTE_H = 955, 215, 300, 400
BUTTON_X, BUTTON_W, BUTTON_H, BUTTON_STEP = 80, 124, 100, 111
THUMB = 0.14                       # drawings on the buttons
START_COLOR = "#FF3300"            # the pencil's colour at show
PAINTS = ["#E53935", "#FB8C00", "#FFD600", "#43A047", "#1E88E5", "#8E24AA", "#F06292", "#8D5524", "#262626"]
FLASH_FRAMES = 12
SPARKLE = "#FFE93B"                # the shutter sparkle
FLASH_BORDER = 20                  # the white frame round the screen that every snapshot catches
SPARKLE_AT = (PAPER_X + PAPER_W - 22, PAPER_Y + 22)
CAMERA_AT = (1205, 64)
HOME_AT = (75, 64)


# ---- outlines -----------------------------------------------------------------

def ink(paths, width):
    """A coloured drawing as black outlines on white: strokes keep their shape,
    fills turn white, unstroked patches get a thinner outline, shines and
    blushes go."""
    out = []
    for p in paths:
        q = {"d": p["d"], "join": "round", "cap": "round"}
        if "stroke" in p:
            q["fill"] = "none" if p.get("fill") == "none" else "#FFFFFF"
            q.update(stroke=INK, strokeWidth=round(width, 2))
        elif "opacity" in p:
            continue
        elif p.get("fill") in (kit.EYE, "#4A2A1A", "#3A2618", kit.OUT):
            q = {"d": p["d"], "fill": INK}          # pupils and noses stay dark
        elif p.get("fill") == "#FFFFFF":
            q = {"d": p["d"], "fill": "#FFFFFF"}    # the shine in the eyes
        else:
            q.update(fill="#FFFFFF", stroke=INK, strokeWidth=round(width * 0.6, 2))
        if p.get("evenOdd"):
            q["evenOdd"] = True
        out.append(q)
    return out


def friend(lib, name, mood, k):
    """A character of the kit in outlines, drawn k times its size; returns its clip id."""
    parts, _, body, head = kit.PARTS[name]()
    z = kit.SIZE.get(name, 1.0)
    w = LINE / (k * z)
    pre = "bonusLine_%s" % name
    lib.art(pre + "Body", ink(body, w))
    lib.art(pre + "Arm", ink(kit.arm_art(parts), w))
    lib.art(pre + "Head", ink(head + kit.face_art(parts, mood), w))
    swing, tilt, stretch = kit.POSE[mood]
    c = Clip(pre)
    sx, sy = parts.shoulder
    c.put("body", pre + "Body", scaleX=z, scaleY=stretch * z)
    c.put("armLeft", pre + "Arm", x=sx * z, y=sy * stretch * z, rotation=swing, scale=z)
    c.put("armRight", pre + "Arm", x=-sx * z, y=sy * stretch * z, rotation=-swing, scale=z)
    px, py = parts.pivot
    c.put("head", pre + "Head", x=px * z, y=py * stretch * z, rotation=tilt, scale=z)
    lib.clip(c)
    return c.id


def outline(path, width=LINE):
    return {"d": path.d(), "fill": "#FFFFFF", "stroke": INK, "strokeWidth": width, "join": "round", "cap": "round"}


def stroke(path, width=LINE):
    return {"d": path.d(), "fill": "none", "stroke": INK, "strokeWidth": width, "join": "round", "cap": "round"}


# ---- scenery of the six drawings, in the paper's coordinates (0..760, 0..655) ----

def ground(y, dip=14):
    return stroke(smooth([(30, y), (200, y - dip), (380, y + dip * 0.4), (560, y - dip), (730, y)], closed=False))


def crescent(cx, cy, r):
    outer = arc_points(cx, cy, r, r, 50, 310, 20)
    inner = arc_points(cx + r * 0.48, cy, r * 0.8, r * 0.8, 282, 78, 20)
    return polygon(outer + inner)


def sun(cx, cy, r):
    rays = Path()
    for i in range(10):
        a = math.radians(i * 36)
        rays.move(cx + math.cos(a) * (r + 16), cy + math.sin(a) * (r + 16))
        rays.line(cx + math.cos(a) * (r + 40), cy + math.sin(a) * (r + 40))
    return [stroke(rays), outline(circle(cx, cy, r))]


def cloud(cx, cy, s=1.0):
    def at(x, y):
        return cx + x * s, cy + y * s

    p = Path().move(*at(-100, 30))
    for c1, c2, end in [((-135, 30), (-135, -22), (-88, -22)), ((-88, -72), (-18, -78), (-4, -42)),
                        ((8, -88), (92, -80), (80, -22)), ((130, -22), (132, 30), (100, 30))]:
        p.curve(*at(*c1), *at(*c2), *at(*end))
    return outline(p.close())


def carrot(cx, cy, rot):
    root = smooth([(-22, 0), (22, 0), (6, 100), (0, 116), (-6, 100)], tension=0.7)
    leaves = [ellipse(-14, -26, 10, 28, rot=-25), ellipse(0, -34, 10, 32), ellipse(14, -26, 10, 28, rot=25)]
    out = [outline(leaf.rotate(rot).translate(cx, cy)) for leaf in leaves]
    out.append(outline(root.rotate(rot).translate(cx, cy)))
    lines = Path().move(-14, 30).line(-2, 30).move(4, 56).line(14, 56).move(-8, 80).line(2, 80)
    out.append(stroke(lines.rotate(rot).translate(cx, cy), LINE * 0.7))
    return out


def flower(cx, cy, s=1.0):
    out = [stroke(Path().move(cx, cy).line(cx, cy + 70 * s)),
           outline(ellipse(cx + 16 * s, cy + 46 * s, 16 * s, 8 * s, rot=-30))]
    for i in range(5):
        a = math.radians(i * 72 - 90)
        out.append(outline(circle(cx + math.cos(a) * 20 * s, cy + math.sin(a) * 20 * s, 15 * s)))
    out.append(outline(circle(cx, cy, 13 * s)))
    return out


def tree(cx, ground_y, s=1.0):
    trunk = Path().move(cx - 28 * s, ground_y).quad(cx - 18 * s, ground_y - 120 * s, cx - 20 * s, ground_y - 250 * s)
    trunk.line(cx + 20 * s, ground_y - 250 * s).quad(cx + 18 * s, ground_y - 120 * s, cx + 28 * s, ground_y).close()
    crown = smooth([(cx + math.cos(math.radians(a)) * 150 * s * (1 if i % 2 else 0.84),
                     ground_y - 330 * s + math.sin(math.radians(a)) * 120 * s * (1 if i % 2 else 0.84))
                    for i, a in enumerate(range(0, 360, 30))])
    return [outline(trunk), outline(crown), outline(ellipse(cx + 2 * s, ground_y - 170 * s, 12 * s, 16 * s)),
            stroke(Path().move(cx - 70 * s, ground_y - 360 * s).quad(cx - 40 * s, ground_y - 400 * s,
                                                                     cx - 6 * s, ground_y - 396 * s), LINE * 0.7)]


def acorn(cx, cy, s=1.0):
    return [outline(ellipse(cx, cy + 8 * s, 17 * s, 21 * s)),
            outline(Path().move(cx - 22 * s, cy).quad(cx, cy - 26 * s, cx + 22 * s, cy).quad(
                cx, cy + 8 * s, cx - 22 * s, cy).close()),
            stroke(Path().move(cx, cy - 12 * s).line(cx + 4 * s, cy - 22 * s))]


def waves(y, x0=20, x1=740, step=80, h=14):
    p = Path().move(x0, y)
    x = x0
    while x + step <= x1:
        p.quad(x + step / 4, y - h, x + step / 2, y).quad(x + step * 3 / 4, y + h, x + step, y)
        x += step
    return stroke(p)


def sailboat(cx, cy, s=1.0):
    hull = Path().move(cx - 80 * s, cy - 20 * s).line(cx + 80 * s, cy - 20 * s).quad(cx + 62 * s, cy + 18 * s,
                                                                                     cx + 40 * s, cy + 18 * s)
    hull.line(cx - 40 * s, cy + 18 * s).quad(cx - 62 * s, cy + 18 * s, cx - 80 * s, cy - 20 * s).close()
    return [outline(polygon([(cx - 4 * s, cy - 32 * s), (cx - 4 * s, cy - 170 * s), (cx - 72 * s, cy - 32 * s)])),
            outline(polygon([(cx + 6 * s, cy - 32 * s), (cx + 6 * s, cy - 150 * s), (cx + 62 * s, cy - 32 * s)])),
            outline(hull)]


def balloon(cx, cy, rx, ry, string_to):
    tx, ty = string_to
    return [stroke(Path().move(cx, cy + ry + 8).quad(cx + (tx - cx) * 0.3 - 16, (cy + ry + ty) / 2, tx, ty),
                   LINE * 0.6),
            outline(polygon([(cx - 9, cy + ry + 12), (cx, cy + ry - 2), (cx + 9, cy + ry + 12)])),
            outline(ellipse(cx, cy, rx, ry)),
            stroke(Path().move(cx - rx * 0.55, cy - ry * 0.35).quad(cx - rx * 0.45, cy - ry * 0.7,
                                                                   cx - rx * 0.1, cy - ry * 0.78), LINE * 0.6)]


def puddle(cx, cy):
    return outline(blob(cx, cy, 120, 24, n=10, jitter=0.12, seed=9))


def castle(cx, ground_y, s=1.0):
    out = []

    def tower(x, w, h):
        top = ground_y - h * s
        out.append(outline(rrect(x - w * s / 2, top, w * s, h * s, 4)))
        out.append(outline(polygon([(x - w * s * 0.66, top), (x, top - w * s * 1.0), (x + w * s * 0.66, top)])))
        out.append(outline(rrect(x - 14 * s, top + 46 * s, 28 * s, 44 * s, 14 * s)))
        flag_top = top - w * s * 1.0 - 50 * s
        out.append(stroke(Path().move(x, top - w * s * 1.0).line(x, flag_top)))
        out.append(outline(polygon([(x, flag_top), (x + 44 * s, flag_top + 13 * s), (x, flag_top + 26 * s)])))

    x0, top = cx - 105 * s, ground_y - 220 * s
    wall = Path().move(x0, ground_y).line(x0, top - 34 * s)
    for i in range(4):
        x = x0 + i * 60 * s
        wall.line(x + 30 * s, top - 34 * s)
        if i < 3:
            wall.line(x + 30 * s, top).line(x + 60 * s, top).line(x + 60 * s, top - 34 * s)
    out.append(outline(wall.line(x0 + 210 * s, ground_y).close()))
    tower(cx - 150 * s, 90, 330)
    tower(cx + 150 * s, 90, 330)
    out.append(outline(Path().move(cx - 50 * s, ground_y).line(cx - 50 * s, ground_y - 90 * s).curve(
        cx - 50 * s, ground_y - 150 * s, cx + 50 * s, ground_y - 150 * s, cx + 50 * s, ground_y - 90 * s).line(
        cx + 50 * s, ground_y).close()))
    out.append(stroke(Path().move(cx, ground_y).line(cx, ground_y - 118 * s), LINE * 0.7))
    return out


def rocket(cx, cy, s=1.0):
    body = Path().move(cx, cy - 250 * s).curve(cx + 70 * s, cy - 190 * s, cx + 70 * s, cy - 80 * s,
                                                cx + 52 * s, cy - 40 * s).line(cx - 52 * s, cy - 40 * s).curve(
        cx - 70 * s, cy - 80 * s, cx - 70 * s, cy - 190 * s, cx, cy - 250 * s).close()
    flame = smooth([(cx - 34 * s, cy - 40 * s), (cx + 34 * s, cy - 40 * s), (cx + 20 * s, cy + 10 * s),
                    (cx, cy + 50 * s), (cx - 20 * s, cy + 10 * s)], tension=0.8)
    return [outline(flame),
            outline(polygon([(cx - 50 * s, cy - 110 * s), (cx - 100 * s, cy - 20 * s), (cx - 44 * s, cy - 44 * s)])),
            outline(polygon([(cx + 50 * s, cy - 110 * s), (cx + 100 * s, cy - 20 * s), (cx + 44 * s, cy - 44 * s)])),
            outline(body),
            outline(circle(cx, cy - 150 * s, 28 * s)),
            stroke(Path().move(cx - 34 * s, cy - 209 * s).quad(cx, cy - 195 * s, cx + 34 * s, cy - 209 * s))]


def twinkle(cx, cy, r):
    return outline(star(cx, cy, 5, r, r * 0.48, round_=0.35))


# ---- the six drawings ------------------------------------------------------------

def drawings(lib):
    """Six clips in the paper's coordinates; returns their ids."""
    k = 2.25
    feet = 600
    scenes = [
        ("lumo", "Content", 380, [outline(crescent(110, 110, 62)), twinkle(620, 90, 40), twinkle(690, 250, 28),
                                  twinkle(250, 60, 24), twinkle(90, 330, 30), ground(feet + 8)]),
        ("lapin", "Content", 300, [ground(feet + 8)] + carrot(560, 420, 18) + carrot(660, 440, -14) + flower(
            90, 430) + [cloud(600, 120, 1.0)]),
        ("ecureuil", "Rire", 420, tree(150, feet + 6, 0.85) + [ground(feet + 8)] + acorn(620, 560, 1.6) + acorn(
            700, 580, 1.3) + [cloud(150, 95, 0.7)]),
        ("renard", "Content", 250, sun(640, 110, 52) + [waves(feet + 12), waves(feet + 38, 45, 740, 90, 10)] +
         sailboat(590, 480, 1.0)),
        ("cochon", "Rire", 380, [puddle(380, feet + 6)] + balloon(150, 170, 58, 72, (300, 430)) +
         balloon(560, 66, 46, 58, (505, 400)) + balloon(662, 214, 58, 72, (440, 420)) + [ground(feet + 40, 6)]),
        (None, None, 0, [cloud(140, 100, 0.8), twinkle(690, 70, 30)] + castle(290, feet + 20, 1.0) +
         rocket(610, feet - 40, 1.0) + [twinkle(560, 160, 22), ground(feet + 28, 8)]),
    ]
    ids = []
    for n, (name, mood, x, scenery) in enumerate(scenes, start=1):
        sid = "bonusDrawing%d" % n
        lib.art(sid + "Scene", scenery)
        c = Clip(sid)
        c.put("scene", sid + "Scene")
        if name:
            c.put("friend", friend(lib, name, mood, k), x=x, y=feet, scale=k)
        lib.clip(c)
        ids.append(sid)
    return ids


# ---- the screen's parts ---------------------------------------------------------

def paper():
    return [shape(rrect(0, 0, PAPER_W, PAPER_H, 26), fill="#FFFFFF", stroke="#D9C4A0", width=6)]


def palette_card():
    """The palette's card, its top-left corner at (0, 0)."""
    return [invisible(rrect(0, 0, PALETTE_W, PALETTE_H, 0)),
            shape(rrect(3, 3, PALETTE_W - 6, PALETTE_H - 6, 30), fill="#FFFFFF", stroke="#E3D3B8", width=5)]


def paint_blobs():
    """(centre, art) of the ten paint blobs: nine colours in rows of three and, alone below them, white paint
    that covers colour again."""
    out = []
    for i, color in enumerate(PAINTS + ["#FFFFFF"]):
        cx, cy = (55 + (i % 3) * 95, 55 + (i // 3) * 95) if i < len(PAINTS) else (150, 340)
        edge = mix(color, "#000000", 0.3) if i < len(PAINTS) else "#B9AFA3"
        out.append(((cx, cy), [shape(blob(cx, cy, 41, 39, n=9, jitter=0.08, seed=20 + i), fill=color, stroke=edge,
                                     width=4),
                               shape(ellipse(cx - 18, cy - 19, 9, 6, rot=-35),
                                     fill="#FFFFFF" if i < len(PAINTS) else "#E6EEF5", opacity=0.45 if i < len(
                                         PAINTS) else 1)]))
    return out


def colour_mark():
    """A ring round the chosen paint, centred on (0, 0)."""
    return [shape(circle(0, 0, 50), fill="none", stroke="#FFFFFF", width=10),
            shape(circle(0, 0, 50), fill="none", stroke=kit.OUT, width=4.5),
            shape(circle(0, 0, 56), fill="none", stroke=kit.OUT, width=3, opacity=0.35)]


def crayon_parts():
    """The pencil, lying with its tip to the left, centred on (0, 0)."""
    length, half = 280, 22
    tip = [shape(rrect(-length / 2 + 70, -half, length - 70, 2 * half, (0, 12, 12, 0)), fill="#E6E6E6"),
           shape(polygon([(-length / 2 + 70, -half), (-length / 2, 0), (-length / 2 + 70, half)]), fill="#E6E6E6")]
    wood = [shape(polygon([(-length / 2 + 70, -half), (-length / 2 + 26, -half * 0.37),
                           (-length / 2 + 26, half * 0.37), (-length / 2 + 70, half)]), fill="#F5D9B5")]
    lines = [shape(rrect(-length / 2 + 70, -half, length - 70, 2 * half, (0, 12, 12, 0)), fill="none",
                   stroke=kit.OUT, width=4),
             shape(polygon([(-length / 2 + 70, -half), (-length / 2, 0), (-length / 2 + 70, half)]), fill="none",
                   stroke=kit.OUT, width=4),
             shape(Path().move(-length / 2 + 26, -half * 0.37).quad(-length / 2 + 32, 0, -length / 2 + 26,
                                                                    half * 0.37), fill="none", stroke=kit.OUT,
                   width=3),
             shape(rrect(-length / 2 + 90, -half + 7, length - 110, 8, 4), fill="#FFFFFF", opacity=0.5),
             shape(Path().move(length / 2 - 40, -half).line(length / 2 - 40, half), fill="none", stroke=kit.OUT,
                   width=3)]
    return tip, wood, lines


def camera_art():
    body = [shape(rrect(-40, -24, 80, 54, 12), fill="#5B6878", stroke=kit.OUT, width=4.5),
            shape(rrect(-16, -34, 32, 14, 5), fill="#5B6878", stroke=kit.OUT, width=4),
            shape(circle(0, 3, 19), fill="#FFFFFF", stroke=kit.OUT, width=4),
            shape(circle(0, 3, 11), fill="#2C3E57"),
            shape(circle(-4, -1, 4), fill="#FFFFFF", opacity=0.85),
            shape(circle(28, -13, 5), fill="#FFE066")]
    return props.badge(56, "#FFB347", "#D9822B") + body


def reset_art():
    # a rubber sweeping a scribble away
    scribble = Path().move(-34, 24).quad(-20, 4, -10, 22).quad(0, 40, 10, 18).quad(18, 4, 30, 22)
    rubber = rrect(-26, -22, 56, 30, 8).rotate(-25, 2, -8)
    left = rrect(-26, -22, 22, 30, (8, 0, 0, 8)).rotate(-25, 2, -8)
    return props.badge(50, "#F48FB1", "#D05A86") + [
        line_shape(scribble, "#FFFFFF", 6),
        shape(rubber, fill="#FFFFFF", stroke=kit.OUT, width=4),
        shape(left, fill="#7CC8F2", stroke=kit.OUT, width=4)]


def flash_sparkle():
    """A shutter sparkle: a star of light glinting on the paper's corner."""
    rays = star(0, 0, 8, 46, 12, rot=-90, round_=0.25)
    return [shape(rays, fill=SPARKLE, stroke="#FFB300", width=3),
            shape(circle(0, 0, 14), fill=SPARKLE)]


def photoshot():
    """Frame 1 empty, at rest; frame 2 a white frame round the screen, which the
    snapshot taken at that moment catches without veiling the colours; from
    frame 3 a white flash fades with a sparkle; empty again at the end."""
    c = Clip("bonusPhotoshot", frames=FLASH_FRAMES, stops=[1, FLASH_FRAMES])
    border = c.layer("border")
    border.key(2, "bonusFlashBorder")
    border.empty(3)
    flash = c.layer("flash")
    flash.key(3, "bonusFlashWhite", alpha=0.85, tween=True)
    flash.key(FLASH_FRAMES - 1, "bonusFlashWhite", alpha=0)
    flash.empty(FLASH_FRAMES)
    spark = c.layer("sparkle")
    x, y = SPARKLE_AT
    spark.key(3, "bonusFlashSparkle", x=x, y=y, scale=0.9, tween=True)
    spark.key(6, "bonusFlashSparkle", x=x, y=y, scale=1.5, rotation=30, alpha=0.9, tween=True)
    spark.key(FLASH_FRAMES - 1, "bonusFlashSparkle", x=x, y=y, scale=0.4, rotation=60, alpha=0)
    spark.empty(FLASH_FRAMES)
    return c


def text_clips(lib):
    """textBonusGlobalFR ... ZH: frame 1 invites to choose, jeuPage01 ... jeuPage06 follow."""
    table = read_table("bonus")
    texts = common.make_texts(lib, table, size=44, bold=True, width=900, height=common.line_box(44))
    pages = ["jeuPage%02d" % n for n in range(1, 7)]
    ids = {}
    for lang in LANGS:
        sid = "textBonusGlobal" + LAYER[lang].upper()
        c = Clip(sid, frames=7, cls=sid, stops=range(1, 8), labels={p: n + 2 for n, p in enumerate(pages)})
        lay = c.layer("text")
        lay.key(1, texts["bonus_invite"][lang], "txt")
        for n in range(6):
            lay.key(n + 2, texts["bonus_page%02d" % (n + 1)][lang], "txt")
        lib.clip(c)
        ids[lang] = sid
    return ids


def build(lib):
    ids = text_clips(lib)
    pictures = drawings(lib)

    lib.art("bonusPaper", paper())
    board = Clip("bonusBoard", frames=6, stops=range(1, 7))
    board.put("paper", "bonusPaper", x=PAPER_X, y=PAPER_Y)
    lay = board.layer("drawing")
    for n, sid in enumerate(pictures):
        lay.key(n + 1, sid, "drawing", x=PAPER_X, y=PAPER_Y)
    lib.clip(board)

    lib.art("bonusPalette", palette_card())
    colors = Clip("bonusColors")
    colors.put("art", "bonusPalette")
    blobs = paint_blobs()
    for n, (_, art) in enumerate(blobs, start=1):
        paint = Clip("bonusPaint%d" % n)
        paint.put("art", lib.art("bonusPaint%dArt" % n, art))
        lib.clip(paint)
        colors.put("paint%d" % n, paint.id, "paint%d" % n)
    lib.clip(colors)
    lib.art("bonusColorMarkArt", colour_mark())
    mark = Clip("bonusColorMark")
    mark.put("art", "bonusColorMarkArt")
    lib.clip(mark)

    tip, wood, lines = crayon_parts()
    lib.art("bonusCrayonTipArt", tip)
    lib.art("bonusCrayonWood", wood)
    lib.art("bonusCrayonLines", lines)
    tip_clip = Clip("bonusCrayonTip")
    tip_clip.put("art", "bonusCrayonTipArt")
    lib.clip(tip_clip)
    crayon = Clip("bonusCrayon")
    crayon.put("tip", "bonusCrayonTip", "crayonTipColor", tint=START_COLOR)
    crayon.put("wood", "bonusCrayonWood")
    crayon.put("lines", "bonusCrayonLines")
    lib.clip(crayon)

    lib.art("bonusGoCard", [shape(rrect(-BUTTON_W / 2 + 4, -BUTTON_H / 2 + 6, BUTTON_W, BUTTON_H, 18),
                                  fill="#000000", opacity=0.12),
                            shape(rrect(-BUTTON_W / 2, -BUTTON_H / 2, BUTTON_W, BUTTON_H, 18), fill="#FFFFFF",
                                  stroke="#F2A93B", width=5)])
    # the drawing shown: a thick bright frame, a little larger, and a star
    lib.art("bonusGoCardChosen", [shape(rrect(-BUTTON_W / 2 - 4, -BUTTON_H / 2 - 4, BUTTON_W + 8, BUTTON_H + 8, 22),
                                        fill="#FFE8A3"),
                                  shape(rrect(-BUTTON_W / 2, -BUTTON_H / 2, BUTTON_W, BUTTON_H, 18), fill="#FFFFFF",
                                        stroke="#E8553A", width=8)])
    lib.art("bonusGoStar", [shape(star(0, 0, 5, 17, 8, round_=0.6), fill="#FFE066", stroke=kit.OUT, width=3)])
    for n, sid in enumerate(pictures, start=1):
        b = Clip("bonusGo%d" % n, frames=2, stops=[1, 2])
        b.layer("card").key(1, "bonusGoCard").key(2, "bonusGoCardChosen")
        b.put("drawing", sid, x=-PAPER_W * THUMB / 2, y=-PAPER_H * THUMB / 2, scale=THUMB)
        b.put("star", "bonusGoStar", x=BUTTON_W / 2 - 6, y=-BUTTON_H / 2 + 6, frame=2)
        lib.clip(b)

    lib.art("bonusResetArt", reset_art())
    reset = Clip("bonusReset")
    reset.put("art", "bonusResetArt")
    lib.clip(reset)

    page = Clip("bonusPage", cls="bonusPage01")
    page.put("board", "bonusBoard", "board")
    page.put("colors", "bonusColors", "colors", x=PALETTE_X, y=PALETTE_Y)
    (mx, my), _ = blobs[0]
    page.put("colorMark", mark.id, "colorMark", x=PALETTE_X + mx, y=PALETTE_Y + my)
    page.put("crayon", "bonusCrayon", "crayon", x=PALETTE_X + PALETTE_W / 2, y=PALETTE_Y - 48)
    for n in range(1, 7):
        page.put("go%02d" % n, "bonusGo%d" % n, "go%02d" % n, x=BUTTON_X,
                 y=PAPER_Y + BUTTON_H / 2 + (n - 1) * BUTTON_STEP)
    page.put("resetPage", "bonusReset", "resetPage", x=PALETTE_X + PALETTE_W / 2, y=PALETTE_Y + PALETTE_H + 82)
    lib.clip(page)

    bg = props.paper_bg()
    bg += [shape(rrect(PAPER_X + 8, PAPER_Y + 10, PAPER_W, PAPER_H, 26), fill="#000000", opacity=0.12),
           shape(rrect(PALETTE_X + 6, PALETTE_Y + 9, PALETTE_W - 6, PALETTE_H - 6, 30), fill="#000000",
                 opacity=0.1),
           shape(rrect(150, 12, 980, 96, 44), fill="#FFFFFF", stroke="#F2A93B", width=6)]
    lib.art("bonusBackground", bg)
    lib.art("bonusCameraArt", camera_art())
    camera = Clip("bonusCamera")
    camera.put("art", "bonusCameraArt")
    lib.clip(camera)
    home = Clip("bonusHome")
    home.put("art", "homeBtnArt")
    lib.clip(home)
    lib.art("bonusVeilArt", [shape(props.FULL, fill="#1B1030", opacity=0.62)])
    veil = Clip("bonusVeil")
    veil.put("art", "bonusVeilArt")
    lib.clip(veil)
    lib.art("bonusFlashWhite", [shape(props.FULL, fill="#FFFFFF")])
    half = FLASH_BORDER / 2
    lib.art("bonusFlashBorder", [shape(rrect(half, half, props.STAGE_W - FLASH_BORDER, props.STAGE_H - FLASH_BORDER, 0),
                                       fill="none", stroke="#FFFFFF", width=FLASH_BORDER, join="miter")])
    lib.art("bonusFlashSparkle", flash_sparkle())
    lib.clip(photoshot())

    c = Clip("bonus", cls="bonusClip")
    c.put("background", "bonusBackground")
    c.put("bonusPage01", "bonusPage", "bonusPage01")
    for lang in LANGS:
        c.put("text_" + LAYER[lang], ids[lang], "text_" + LAYER[lang], x=190, y=common.text_top(44, 60))
    c.put("languages", "Languages")
    # The flash covers the board but not the buttons, and lies under the veil: while
    # it fades, the home icon and the camera still answer and the veil takes every click.
    c.put("photoshot", "bonusPhotoshot", "photoshot")
    c.put("iconeHome", "bonusHome", "iconeHome", x=HOME_AT[0], y=HOME_AT[1], scale=1.1)
    c.put("camera", "bonusCamera", "camera", x=CAMERA_AT[0], y=CAMERA_AT[1])
    c.put("rectangleMC", "bonusVeil", "rectangleMC", visible=False)
    lib.clip(c)
    return c.id
