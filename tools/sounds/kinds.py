"""Recipe kinds: each turns a layer's parameters into samples."""

import math

import dsp
import instruments
import voice
from dsp import SR, TWO_PI, count


def _envelope(p, length):
    """`env=t:v,...` points, else `decay=` (struck), else attack/release."""
    if p.has("env"):
        pairs = [tuple(float(x) for x in item.split(":")) for item in p.words("env")]
        return dsp.envelope_points(pairs, length)
    if p.has("decay"):
        return dsp.percussive(length, p.num("att", 0.002), p.num("decay"))
    att = count(p.num("att", 0.005))
    rel = count(p.num("rel", 0.08))
    out = [1.0] * length
    for i in range(min(att, length)):
        out[i] = i / att
    for i in range(min(rel, length)):
        out[length - 1 - i] = min(out[length - 1 - i], i / rel)
    return out


def notes(p, rng):
    """Tuned notes: seq=C5:1,E5+G5:2:0.7,r:1 (name[+name]:beats[:velocity])."""
    beat = p.num("beat", 0.15)
    inst = p.text("inst", "glock")
    strum = p.num("strum", 0.0)
    shift = 2.0 ** (p.num("transpose", 0.0) / 12.0)
    hold = p.num("hold", 0.92)
    decay = p.num("decay", 0.0) or None
    vib = p.num("vib", 0.0)
    out = []
    t = 0.0
    for token in p.words("seq"):
        fields = token.split(":")
        beats = float(fields[1]) if len(fields) > 1 else 1.0
        vel = float(fields[2]) if len(fields) > 2 else 1.0
        if fields[0] != "r":
            for j, name in enumerate(fields[0].split("+")):
                tone = instruments.note(inst, dsp.note_freq(name) * shift,
                                        beats * beat * hold, rng, decay, vib)
                dsp.mix_into(out, tone, count(t + j * strum), vel)
        t += beats * beat
    return out


MATERIALS = {
    # mode ratios, amplitudes, decay multipliers, strike brightness (x f)
    "wood": ((1.0, 2.57, 4.2, 6.1), (1.0, 0.5, 0.3, 0.15), (1.0, 0.6, 0.4, 0.3), 6.0),
    "hollow": ((1.0, 1.58, 2.31, 3.3), (1.0, 0.6, 0.35, 0.2), (1.0, 0.7, 0.5, 0.35), 5.0),
    "metal": ((1.0, 1.48, 2.21, 2.98, 3.8, 5.1), (1.0, 0.7, 0.55, 0.4, 0.3, 0.2),
              (1.0, 0.9, 0.8, 0.7, 0.6, 0.5), 8.0),
    "glass": ((1.0, 2.32, 4.25, 6.63), (1.0, 0.5, 0.25, 0.12), (1.0, 0.7, 0.5, 0.4), 4.0),
    "stone": ((1.0, 1.71, 2.93, 4.3), (1.0, 0.7, 0.5, 0.35), (1.0, 0.6, 0.4, 0.3), 10.0),
    "ceramic": ((1.0, 2.11, 3.62, 5.3), (1.0, 0.4, 0.25, 0.12), (1.0, 0.7, 0.5, 0.35), 4.0),
    "card": ((1.0, 1.37, 2.05, 2.9), (1.0, 0.8, 0.5, 0.3), (1.0, 0.8, 0.6, 0.5), 4.0),
}


def modal(p, rng):
    """Struck objects: resonant modes of a material, hit at `hits=` times, or
    `n=` random hits over `span` seconds with pitches spread up to `spread`x."""
    ratios, amps, dmuls, bright = MATERIALS[p.text("material", "wood")]
    base = p.num("f", 400.0)
    decay = p.num("decay", 0.2)
    strike = p.num("strike", 0.3)
    if p.has("n"):
        span = p.num("span", 0.5)
        hits = sorted(rng.random() * span for _ in range(int(p.num("n"))))
        spread = p.num("spread", 1.5)
        gains = [0.4 + 0.6 * rng.random() for _ in hits]
        freqs = [base * spread ** rng.random() for _ in hits]
    else:
        hits = p.nums("hits", [0.0])
        gains = p.nums("gains", [1.0] * len(hits))
        freqs = [base * m for m in p.nums("pitches", [1.0] * len(hits))]
    out = []
    for t, g, f in zip(hits, gains, freqs):
        dsp.mix_into(out, _strike(f, ratios, amps, dmuls, bright, decay, strike, rng),
                     count(t), g)
    return out


def _strike(f, ratios, amps, dmuls, bright, decay, strike, rng):
    n = count(decay * 1.2 + 0.02)
    out = [0.0] * n
    for ratio, amp, dmul in zip(ratios, amps, dmuls):
        fr = f * ratio * (1.0 + 0.01 * (rng.random() - 0.5))
        if fr >= SR * 0.45:
            continue
        w = TWO_PI * fr / SR
        rate = 6.9078 / (decay * dmul * SR)
        ph = rng.random() * 0.3
        for i in range(n):
            out[i] += amp * math.sin(w * i + ph) * math.exp(-i * rate)
    if strike > 0:
        burst = count(0.012)
        noise = dsp.white(burst, rng)
        noise = dsp.svf(noise, min(f * bright, 16000.0), 0.7, "lp")
        for i in range(burst):
            out[i] += strike * 3.0 * noise[i] * math.exp(-i / (0.0025 * SR))
    attack = count(0.0007)
    for i in range(min(attack, n)):
        out[i] *= i / attack
    return out


def _colour(name, length, rng):
    if name == "pink":
        return dsp.pink(length, rng)
    if name == "brown":
        return dsp.brown(length, rng)
    return dsp.white(length, rng)


def noise(p, rng):
    """Filtered noise with an envelope, a cutoff path `f=` and optional
    amplitude wobble `am=` Hz of depth `amdepth`."""
    n = count(p.num("dur", 0.5))
    x = _colour(p.text("color", "white"), n, rng)
    mode = p.text("filter", "bp")
    if mode != "none":
        cut = dsp.curve(p.nums("f", [1000.0]), n, log=True)
        x = dsp.svf(x, cut, p.num("q", 0.9), mode)
    if p.has("am"):
        rate = p.num("am")
        depth = p.num("amdepth", 0.6)
        w = TWO_PI * rate / SR
        x = [v * (1.0 - depth * 0.5 * (1.0 + math.cos(w * i))) for i, v in enumerate(x)]
    return dsp.multiply(x, _envelope(p, n))


def grains(p, rng):
    """Many tiny bursts: rustle, crackle, sand, claps. `rate=` grains per
    second (a path), `len=` grain seconds, `f=lo,hi` band, type noise|click|clap."""
    dur = p.num("dur", 0.6)
    n = count(dur)
    rates = dsp.curve(p.nums("rate", [100.0]), max(2, int(dur * 100)))
    glen = p.num("len", 0.004)
    lo, hi = p.nums("f", [1500.0, 6000.0])
    q = p.num("q", 1.2)
    kind = p.text("type", "noise")
    env = _envelope(p, n)
    out = [0.0] * n
    t = 0.0
    while True:
        r = rates[min(len(rates) - 1, int(t * 100))]
        t += -math.log(1.0 - rng.random()) / max(r, 1e-3)
        if t >= dur:
            break
        start = count(t)
        level = env[min(start, n - 1)] * (0.25 + 0.75 * rng.random() ** 2)
        if level <= 0.0:
            continue
        f = lo * (hi / lo) ** rng.random()
        g = _grain(kind, f, glen * (0.6 + 0.8 * rng.random()), q, rng)
        dsp.mix_into(out, g, start, level)
    return out


def _grain(kind, f, length, q, rng):
    m = max(8, count(length * 3))
    tau = length * SR
    if kind == "click":
        w = TWO_PI * f / SR
        return [math.sin(w * i) * math.exp(-i / tau) for i in range(m)]
    burst = dsp.white(m, rng)
    if kind == "clap":
        # a clap is a few reflections of one burst within ~10 ms
        env = [0.0] * m
        for off in (0, count(0.003), count(0.007)):
            for i in range(off, m):
                env[i] += math.exp(-(i - off) / tau)
        return dsp.multiply(dsp.svf(burst, f, q, "bp"), env)
    return dsp.multiply(dsp.svf(burst, f, q, "bp"), [math.exp(-i / tau) for i in range(m)])


def drops(p, rng):
    """Bubbles and plops: sines whose pitch rises as they fade."""
    count_ = int(p.num("n", 6))
    span = p.num("span", 0.6)
    lo, hi = p.nums("f", [300.0, 900.0])
    rise = p.num("rise", 2.0)
    llo, lhi = p.nums("len", [0.04, 0.1])
    even = p.num("even", 0.0)
    out = []
    for k in range(count_):
        if even:
            t = span * k / max(1, count_ - 1)
        else:
            t = 0.0 if k == 0 else span * rng.random()
        f0 = lo * (hi / lo) ** rng.random() if not even else lo * (hi / lo) ** (k / max(1, count_ - 1))
        length = llo + (lhi - llo) * rng.random()
        m = count(length * 1.5)
        freqs = [f0 * rise ** (i / (length * SR)) for i in range(m)]
        tone = dsp.sine(freqs)
        env = dsp.percussive(m, 0.0015, length)
        dsp.mix_into(out, dsp.multiply(tone, env), count(t), 0.5 + 0.5 * rng.random())
    return out


WAVES = {
    "sine": ((1, 1.0),),
    "tri": ((1, 1.0), (3, -1 / 9), (5, 1 / 25), (7, -1 / 49), (9, 1 / 81)),
    "square": tuple((k, 1.0 / k) for k in range(1, 26, 2)),
    "saw": tuple((k, 1.0 / k) for k in range(1, 25)),
    "soft": ((1, 1.0), (2, 0.3), (3, 0.1)),
}


def sweep(p, rng):
    """A tone gliding along `f=` (log path), `n=` times with `gap=` between
    and each repeat `step`x higher; `vib=` Hz wobble of `vibdepth` semitones."""
    dur = p.num("dur", 0.3)
    reps = int(p.num("n", 1))
    gap = p.num("gap", 0.05)
    step = p.num("step", 1.0)
    path = p.nums("f", [440.0])
    harmonics = WAVES[p.text("wave", "sine")]
    vib = p.num("vib", 0.0)
    depth = p.num("vibdepth", 0.5) / 12.0
    out = []
    for r in range(reps):
        m = count(dur)
        freqs = dsp.curve([f * step ** r for f in path], m, log=True)
        if vib:
            w = TWO_PI * vib / SR
            freqs = [f * 2.0 ** (depth * math.sin(w * i)) for i, f in enumerate(freqs)]
        tone = dsp.multiply(dsp.oscillator(freqs, harmonics), _envelope(p, m))
        dsp.mix_into(out, tone, count(r * (dur + gap)))
    return out


def pulses(p, rng):
    """Pulse trains ringing resonances: creaks, squeaks, engines, rattles.
    `rate=` pulses per second (a path), `jitter` of the period, `res=` Hz,
    `bw=` Hz, `noise` breath added to the excitation."""
    dur = p.num("dur", 0.6)
    n = count(dur)
    rates = dsp.curve(p.nums("rate", [60.0]), n, log=True)
    jitter = p.num("jitter", 0.1)
    spread = p.num("ampjitter", 0.3)
    excite = [0.0] * n
    t = 0.0
    while True:
        idx = count(t)
        if idx >= n:
            break
        excite[idx] += 1.0 - spread * rng.random()
        period = 1.0 / rates[idx]
        t += period * (1.0 + jitter * (2.0 * rng.random() - 1.0))
    amount = p.num("noise", 0.0)
    if amount:
        hiss = dsp.white(n, rng)
        excite = [e + amount * h * 0.05 for e, h in zip(excite, hiss)]
    bws = p.nums("bw", [60.0])
    out = [0.0] * n
    for k, f in enumerate(p.nums("res", [800.0])):
        bw = bws[min(k, len(bws) - 1)]
        ring = dsp.normalized(dsp.resonator(excite, f, bw))
        weight = 1.0 / (1 + k * p.num("tilt", 0.5))
        out = [a + weight * b for a, b in zip(out, ring)]
    return dsp.multiply(out, _envelope(p, n))


def loop(p, rng):
    """A seamless loop: partials whole-numbered in cycles over the loop and a
    pulsing envelope that is zero exactly at the seam."""
    dur = p.num("dur", 0.75)
    n = count(dur)
    exact = n / SR
    pulses_ = int(p.num("pulses", 3))
    out = [0.0] * n
    for k, f in enumerate(p.nums("f", [440.0])):
        cycles = max(1, round(f * exact))
        w = TWO_PI * cycles / n
        amp = 1.0 / (1 + k)
        wobble = int(p.num("wobble", 6))
        for i in range(n):
            out[i] += amp * math.sin(w * i + 0.4 * math.sin(TWO_PI * wobble * i / n))
    shape = p.num("shape", 0.7)
    env = [abs(math.sin(math.pi * pulses_ * i / n)) ** shape for i in range(n)]
    return dsp.multiply(out, env)


def speak(p, rng):
    """A character voice: who=lumo|lapin|ecureuil|renard|cochon, mood=..."""
    return voice.render(p.text("who", "lumo"), p.text("mood", "Normal"), rng,
                        p.num("pitch", 1.0))


KINDS = {
    "notes": notes,
    "modal": modal,
    "noise": noise,
    "grains": grains,
    "drops": drops,
    "sweep": sweep,
    "pulses": pulses,
    "loop": loop,
    "voice": speak,
}
