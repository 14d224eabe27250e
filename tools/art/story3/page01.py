"""Page 1: Halloween night in the wood. The rabbit lights his lantern and the
child sweeps its beam over the dark until it falls on the ghost hiding behind
the oak."""

from characters import OUT
from content import Clip
import pages
from pages import GROUND
from props import FULL
from vec import Path, circle, line_shape, radial, rrect, shape
from . import scenery

RABBIT = (800, GROUND)
RABBIT_S = 1.1
LAMP = (930, GROUND)          # the lantern stands beside the rabbit, clear of the arrow hint
GHOST = (340, GROUND)         # the ghost peeks out on the right of the oak's trunk
GHOST_S = 0.8
ROCK = (620, 700)
BEAM_R = 120
REST = (-400, -400)           # the beam waits off the stage until the lantern is lit


def darkness():
    """The night before the lantern shines: the wood sunk in the dark, the moon still faintly there."""
    mx, my = scenery.MOON
    return [shape(FULL, fill="#0B0920", opacity=0.86),
            shape(circle(mx, my, 50), fill="#FFF6C8", opacity=0.25)]


def beam_glow(r):
    """The lantern's light around the beam: a soft warm halo."""
    return [shape(circle(0, 0, r + 40), fill=radial(0, 0, r + 40, [(0, "#FFF3B0", 0), (0.7, "#FFE27A", 0.1),
                                                                    (0.85, "#FFD24D", 0.25), (1, "#FFD24D", 0)]))]


def ghost_eyes(s=1.0, color="#FFB43A"):
    """Two eyes glinting out of the ghost's holes, around (0, 0)."""
    return [shape(circle(-34 * s, 0, 13 * s) + circle(34 * s, 0, 13 * s), fill=color),
            shape(circle(-30 * s, -4 * s, 5 * s) + circle(38 * s, -4 * s, 5 * s), fill="#FFFFFF")]


def question_mark():
    return [shape(circle(0, 0, 22), fill="#FFFFFF", opacity=0.85, stroke=OUT, width=3),
            line_shape(Path().move(-7, -8).quad(-6, -16, 1, -16).quad(8, -15, 7, -8).quad(6, -2, 0, 2).line(0, 6),
                       OUT, 4), shape(circle(0, 12, 2.5), fill=OUT)]


def build(lib, moods, template):
    lib.art("s3p1Darkness", darkness())
    lib.art("s3p1Beam", [shape(circle(0, 0, BEAM_R), fill="#FFFFFF")])
    lib.art("s3p1Glow", beam_glow(BEAM_R))
    lib.art("s3p1GhostPeek", scenery.ghost(GHOST_S))
    lib.art("s3p1Trunk", scenery.oak(250)[:2])
    lib.art("s3p1GhostEyes", ghost_eyes(GHOST_S * 0.9, "#FFE066"))
    lib.art("s3p1Question", question_mark())
    build_parts(lib, moods)

    page = Clip("hist03Page01", cls="hist03Page01")
    page.put("background", "s3NightWood")
    page.put("night", "s3p1NightClip", "ACTmask2")
    page.put("seen", "s3p1SeenClip", "ACTmask", mask="ACTmaskXray")
    page.put("beam", "s3p1BeamClip", "ACTmaskXray", x=REST[0], y=REST[1])
    page.put("glow", "s3p1GlowClip", "ACTlight", x=REST[0], y=REST[1])
    ex, ey = GHOST[0], GHOST[1] - 196 * GHOST_S
    page.put("hiding", pages.hit_area(lib, "s3p1HidingArt", rrect(-40, -40, 80, 80)), "ACTfantomeHist03Page01",
             x=ex, y=ey)
    page.put("ghostEyes", "s3p1GhostEyesClip", "ACTyeuxFANTOME", x=ex, y=ey)
    page.put("ghostImg", "s3p1GhostImg", "ACTFantome02Hist03Page01_img", x=GHOST[0], y=GHOST[1])
    page.put("ghostActor", pages.tap_actor(lib, "ACTyeuxRenardHist03Page01", pages.body_hit(1.1, 92, 130)),
             "ACTFantome02Hist03Page01_fantome", x=GHOST[0], y=GHOST[1])
    page.put("rockImg", "s3RockImg", "ACTcaillouHist03Page01_img", x=ROCK[0], y=ROCK[1])
    page.put("rockActor", pages.tap_actor(lib, "ACTcaillouHist03Page01", rrect(-75, -80, 150, 90, 30)),
             "ACTcaillouHist03Page01_rocher", x=ROCK[0], y=ROCK[1])
    page.put("rabbitImg", "s3p1RabbitImg", "ACTlapin02Hist03Page01_img", x=RABBIT[0], y=RABBIT[1])
    hx, hy = pages.eyes("lapin", "Triste", RABBIT_S)[1]
    page.put("rabbitEyes", "s3p1RabbitEyes", "ACTyeuxLapinHist03Page01", x=RABBIT[0] + hx + 60, y=RABBIT[1] + hy - 70)
    page.put("rabbitActor", pages.tap_actor(lib, "ACTlapinPeurHist03Page01", pages.body_hit(RABBIT_S, 84, 120)),
             "ACTlapin02Hist03Page01_lapinEtonne", x=RABBIT[0], y=RABBIT[1])
    page.put("lampLit", "s3LanternLit", x=LAMP[0], y=LAMP[1])
    page.put("lampFirst", "s3p1LampFirst", "ACTlightFirst", x=LAMP[0], y=LAMP[1])
    page.put("lampSecond", "ACTlightSecond", "ACTlightSecond_lampe", x=LAMP[0], y=LAMP[1])
    template.finish(page)
    lib.clip(page)
    return page.id


def build_parts(lib, moods):
    night = Clip("s3p1NightClip")
    night.put("dark", "s3p1Darkness")
    lib.clip(night)

    seen = Clip("s3p1SeenClip")
    seen.put("wood", "s3NightWood")
    seen.put("ghost", "s3p1GhostPeek", x=GHOST[0], y=GHOST[1])
    seen.put("trunk", "s3p1Trunk")
    lib.clip(seen)

    beam = Clip("s3p1BeamClip")
    beam.put("disc", "s3p1Beam")
    lib.clip(beam)

    glow = Clip("s3p1GlowClip")
    glow.put("glow", "s3p1Glow")
    lib.clip(glow)

    eyes = Clip("s3p1GhostEyesClip", frames=40, stops=[])
    eyes.layer("eyes").key(1, "s3p1GhostEyes").key(34, "s3p1GhostEyes", scaleY=0.15).key(37, "s3p1GhostEyes")
    lib.clip(eyes)

    ghost = Clip("s3p1GhostImg")
    ghost.put("ghost", "s3Ghost")
    ghost.put("eyes", "s3p1FoxEyes", y=-196 * 0.9)
    lib.clip(ghost)
    lib.art("s3p1FoxEyes", ghost_eyes(0.9))

    rock = Clip("s3RockImg")
    rock.put("rock", "s3Rock")
    lib.clip(rock)

    pages.mood_img(lib, moods, "s3p1RabbitImg", "lapin", RABBIT_S, ["Triste", "Etonne"])
    marks = Clip("s3p1RabbitEyes", frames=2, stops=[1, 2])
    marks.layer("marks").key(1, "s3p1Question").key(2, "s3Fright", x=-40, y=10, scale=1.3)
    lib.clip(marks)

    # the unlit lantern pulses gently, to be touched
    first = Clip("s3p1LampFirst", frames=30, stops=[])
    first.layer("lantern").key(1, "s3LanternUnlit", tween=True).key(15, "s3LanternUnlit", scale=1.06,
                                                                     tween=True).key(30, "s3LanternUnlit")
    first.layer("sparkle").key(1, "s3Sparkle", x=30, y=-118, scale=0.6, tween=True).key(
        15, "s3Sparkle", x=30, y=-118, scale=1.1, rotation=45, tween=True).key(30, "s3Sparkle", x=30, y=-118,
                                                                               scale=0.6, rotation=90)
    first.put("hit", pages.hit_area(lib, "s3LanternHit", rrect(-55, -135, 110, 140, 24)))
    lib.clip(first)

    second = pages.ActorClip("ACTlightSecond", base="ClickableObjectsSimple", cls="ACTlightSecond")
    second.put("lantern", "s3LanternLit")
    second.put("hit", "s3LanternHit")
    lib.clip(second)
