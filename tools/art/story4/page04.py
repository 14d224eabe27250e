"""Page 4: a big mud hole. The child rolls Lumo, the rabbit and the pig
through it, each along its own track; the more they roll, the muddier."""

from content import Clip
import pages
from pages import HEIGHT
from vec import blob, circle, ellipse, linear, shape
from . import scenery

POOL = (680, 480)
# each character: name, clip, mud clip, marker, left end of its track, scale, mood at rest, body half-size
ROLLERS = [
    ("lumo", "Lumo", 330, 300, 0.7, "Content", (50, 72)),
    ("lapin", "Lapin", 290, 455, 0.68, "Etonne", (46, 76)),
    ("cochon", "Cochon", 250, 605, 0.66, "Content", (56, 72)),
]
MUD_STAGES = 6


def mud_pool():
    """The wide mud hole the three roll across, centred on (0, 0): about 1000 by 420."""
    outer = blob(0, 0, 520, 220, n=14, jitter=0.05, seed=21)
    inner = blob(0, 10, 440, 170, n=12, jitter=0.08, seed=22)
    out = [shape(outer, fill=linear(0, -220, 0, 220, [(0, scenery.MUD_LIGHT), (1, scenery.MUD)]), stroke=scenery.MUD_DARK,
                 width=5),
           shape(inner, fill=scenery.MUD, opacity=0.7)]
    for x, y, r in [(-300, -80, 26), (180, -120, 20), (320, 90, 30), (-120, 130, 22), (40, -30, 16)]:
        out.append(shape(ellipse(x, y, r, r * 0.45), fill=scenery.MUD_DARK, opacity=0.5))
        out.append(shape(ellipse(x - r * 0.3, y - r * 0.15, r * 0.3, r * 0.12), fill="#D9A878", opacity=0.8))
    return out


def build(lib, moods, template):
    lib.art("s4p4Pool", mud_pool())
    pool = Clip("s4p4PoolImg")
    pool.put("pool", "s4p4Pool")
    lib.clip(pool)
    lib.art("s4p4Marker", [])

    page = Clip("hist04Page04", cls="hist04Page04")
    page.put("background", "s4DayValley")
    page.put("poolImg", pool.id, "ACTboueHist04Page04_img", x=POOL[0], y=POOL[1])
    # most of the mud, clear of the corner where the hint arrow comes
    page.put("poolActor", pages.tap_actor(lib, "ACTboueHist04Page04", ellipse(-60, -20, 420, 170)),
             "ACTboueHist04Page04_tremper", x=POOL[0], y=POOL[1])
    for name, who, x, y, s, mood, (rx, ry) in ROLLERS:
        mud = Clip("s4p4%sMud" % who, frames=MUD_STAGES, stops=range(1, MUD_STAGES + 1))
        lay = mud.layer("mud")
        for stage in range(2, MUD_STAGES + 1):
            lay.key(stage, lib.art("s4p4%sMud%d" % (who, stage),
                                   scenery.mud_splats(2 * (stage - 1), rx, ry, seed=len(who) * 10)))
        lib.clip(mud)
        # drawn round its middle, so that it turns on itself as it rolls
        c = Clip("s4p4%s" % who, frames=2, stops=[1, 2])
        pose = c.layer("pose")
        pose.key(1, pages.centred(lib, moods, name, mood, s, story=4))
        pose.key(2, pages.centred(lib, moods, name, "Rire", s, story=4))
        c.put("mud", mud.id, "boue" + who, y=-4)
        c.put("hit", pages.hit_area(lib, "s4p4Hit" + who, circle(0, 0, HEIGHT * s / 2 - 12)))
        lib.clip(c)
        page.put("marker" + who, "s4p4Marker", "repere" + who, x=x, y=y)
        page.put("roller" + who, c.id, "ACT%sHist04Page04" % name, x=x, y=y)
    template.finish(page)
    lib.clip(page)
    return page.id
