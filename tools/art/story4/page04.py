"""Page 4: a big mud hole. The child rolls Lumo, the rabbit and the pig
through it, each along its own track; the more they roll, the muddier."""

from content import Clip
import pages
from pages import HEIGHT
from vec import blob, circle, ellipse, linear, shape
from . import scenery

POOL = (620, 620)
# each character, from the back to the front: name, clip, the left end of its track (its marker), scale, mood
# at rest, half-size of the body the mud stays on; all three at the size they have on the other pages, the
# tracks short of the Next button
ROLLERS = [
    ("lumo", "Lumo", 540, 470, 1.0, "Content", (52, 74)),
    ("lapin", "Lapin", 450, 540, 0.97, "Etonne", (48, 80)),
    ("cochon", "Cochon", 300, 610, 0.95, "Content", (58, 74)),
]
MUD_STAGES = 6


def mud_pool():
    """A low puddle of mud on the ground, centred on (0, 0): about 1000 by 220."""
    outer = blob(0, 0, 500, 108, n=14, jitter=0.05, seed=21)
    inner = blob(0, 8, 430, 80, n=12, jitter=0.07, seed=22)
    out = [shape(outer, fill=linear(0, -108, 0, 108, [(0, scenery.MUD_LIGHT), (1, scenery.MUD)]), stroke=scenery.MUD_DARK,
                 width=5),
           shape(inner, fill=scenery.MUD, opacity=0.7)]
    for x, y, r in [(-330, -40, 24), (200, -60, 18), (340, 40, 26), (-140, 60, 20), (40, -10, 15)]:
        out.append(shape(ellipse(x, y, r, r * 0.4), fill=scenery.MUD_DARK, opacity=0.5))
        out.append(shape(ellipse(x - r * 0.3, y - r * 0.12, r * 0.3, r * 0.1), fill="#D9A878", opacity=0.8))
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
    page.put("poolActor", pages.tap_actor(lib, "ACTboueHist04Page04", ellipse(0, 0, 480, 100)),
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
