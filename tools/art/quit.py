"""The quit question, a library of its own: the squirrel asks in a speech
bubble whether to leave the book; staying is the big green button that
invites (keep playing), leaving the smaller, quieter orange one (tick and door)."""

import characters as kit
import common
import props
from content import LANGS, UPPER, Clip, read_table
from vec import circle, ellipse, invisible, line_shape, rrect, shape

CARD = (190, 110, 900, 580)
SQUIRREL = (380, 640)
YES, NO = (760, 560), (960, 560)
BUBBLE = (500, 150, 560, 180)
TEXT_SIZE, TEXT_W = 44, 500


def build(lib):
    moods = kit.build(lib, ["ecureuil"])["ecureuil"]
    table = read_table("quit")
    texts = common.make_texts(lib, table, size=TEXT_SIZE, bold=True, color=common.TEXT_COLOR, width=TEXT_W,
                              line_spacing=1.05, height=BUBBLE[3])

    x, y, w, h = CARD
    lib.art("quitVeil", [shape(props.FULL, fill="#1E1633", opacity=0.55),
                         shape(rrect(x + 10, y + 14, w, h, 56), fill="#000000", opacity=0.2),
                         shape(rrect(x, y, w, h, 56), fill="#FFF8EA", stroke="#F2A93B", width=8),
                         shape(ellipse(SQUIRREL[0], SQUIRREL[1], 110, 18), fill="#000000", opacity=0.12)])
    fond = Clip("quitFond")
    fond.put("art", "quitVeil")
    lib.clip(fond)

    lib.art("quitBubbleArt", props.speech_bubble(BUBBLE[2], BUBBLE[3], 90, -44, 262))
    bulle = Clip("quitBubble")
    bulle.put("art", "quitBubbleArt")
    lib.clip(bulle)

    lib.art("quitSquirrelHitArea", [invisible(ellipse(0, -120, 110, 135))])
    hit = Clip("quitSquirrelHit")
    hit.put("hit", "quitSquirrelHitArea")
    lib.clip(hit)

    lib.art("quitDrop", [kit.fill(props.drop(0, 0, 10), kit.TEAR, 3),
                         shape(circle(-3, -3, 3), fill="#FFFFFF", opacity=0.8)])
    drops = []
    for n in (3, 4):
        d = Clip("quitDrop%d" % n)
        d.put("art", "quitDrop")
        lib.clip(d)
        drops.append(d.id)

    yes = props.badge(66, "#F6B67A", "#D98A4A") + [dict(p) for p in props.exit_door(1.0)]
    yes_tick = props.tick(26).translate(22, 22)
    yes += [shape(circle(29, 26, 29), fill="#FFFFFF", stroke=kit.OUT, width=4.5),
            line_shape(yes_tick.translate(6, 4), kit.OUT, 13), line_shape(yes_tick.translate(6, 4), "#D9822B", 7)]
    lib.art("quitYesArt", yes)
    oui = Clip("quitYes")
    oui.put("art", "quitYesArt")
    lib.clip(oui)

    no = props.badge(88, "#6CC870", "#3E8E46") + [dict(p) for p in props.play_icon(2.1)]
    lib.art("quitNoArt", no)
    non_btn = Clip("quitNo")
    non_btn.put("art", "quitNoArt")
    lib.clip(non_btn)

    # the answer no: rings that wobble out behind the no button
    lib.art("quitNoRing", [shape(circle(0, 0, 100), fill="none", stroke="#6CC870", width=8, opacity=0.7)])
    non = Clip("quitNoShake", frames=15, stops=[1, 15])
    lay = non.layer("ring")
    lay.key(2, "quitNoRing", scale=0.9, alpha=1, tween=True)
    for i, f in enumerate(range(4, 14, 2)):
        lay.key(f, "quitNoRing", x=(-10 if i % 2 else 10), scale=1.0 + i * 0.05, tween=True)
    lay.key(14, "quitNoRing", x=0, scale=1.3, alpha=0)
    lay.empty(15)
    lib.clip(non)

    scene = Clip("quitScene", cls="QuitScene")
    scene.put("fond", "quitFond", "fond")
    scene.put("bulle", "quitBubble", "bulle", x=BUBBLE[0], y=BUBBLE[1])
    # turned so that her tail is away from the bubble, which speaks from her head
    scene.put("ecureuil", moods["Triste"], "ecureuil", x=SQUIRREL[0], y=SQUIRREL[1], scaleX=-1.25, scaleY=1.25)
    scene.put("ACTecureuil", "quitSquirrelHit", "ACTecureuil", x=SQUIRREL[0], y=SQUIRREL[1])
    # tears on her cheeks, clear of her tail
    scene.put("goutte03Page03", drops[0], "goutte03Page03", x=SQUIRREL[0] - 40, y=SQUIRREL[1] - 150, scale=0.8)
    scene.put("goutte04Page03", drops[1], "goutte04Page03", x=SQUIRREL[0] + 44, y=SQUIRREL[1] - 158, scale=0.8)
    for lang in LANGS:
        sid = "quitTexte" + UPPER[lang]
        c = Clip(sid)
        c.put("text", texts["quit_question"][lang])
        lib.clip(c)
        scene.put("texte" + UPPER[lang], sid, "texte" + UPPER[lang], x=BUBBLE[0] + (BUBBLE[2] - TEXT_W) / 2,
                  y=BUBBLE[1])
    scene.put("non", "quitNoShake", "non", x=NO[0], y=NO[1])
    scene.put("ACToui", "quitYes", "ACToui", x=YES[0], y=YES[1])
    scene.put("ACTnon", "quitNo", "ACTnon", x=NO[0], y=NO[1])
    lib.clip(scene)

    root = Clip("quitRoot")
    root.put("quit", scene.id, "quit")
    lib.clip(root)
    lib.root = root.id
    return root.id

