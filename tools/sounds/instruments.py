"""Single notes of the tuned instruments that the `notes` recipe plays."""

import math

from dsp import SR, TWO_PI, count, oscillator, one_pole_lp

# (ratio, amplitude, decay multiplier) per partial
PARTIALS = {
    "glock": ((1.0, 1.0, 1.0), (2.76, 0.35, 0.45), (5.40, 0.15, 0.25), (8.93, 0.06, 0.15)),
    "marimba": ((1.0, 1.0, 1.0), (3.93, 0.30, 0.30), (9.20, 0.08, 0.12)),
    "musicbox": ((1.0, 1.0, 1.0), (2.0, 0.25, 0.5), (3.0, 0.12, 0.35), (5.8, 0.05, 0.2)),
    "celesta": ((1.0, 1.0, 1.0), (2.0, 0.4, 0.6), (4.0, 0.12, 0.3), (6.1, 0.05, 0.2)),
    "bell": ((0.5, 0.45, 1.4), (1.0, 1.0, 1.0), (1.19, 0.5, 0.8), (1.5, 0.35, 0.6),
             (2.0, 0.4, 0.5), (2.51, 0.2, 0.35), (3.0, 0.15, 0.3), (4.17, 0.08, 0.2)),
    "keys": ((1.0, 1.0, 1.0), (2.0, 0.45, 0.7), (3.0, 0.22, 0.5), (4.01, 0.12, 0.4),
             (5.02, 0.06, 0.3), (6.03, 0.03, 0.25)),
}
DECAYS = {"glock": 1.2, "marimba": 0.5, "musicbox": 0.9, "celesta": 1.0, "bell": 2.2,
          "keys": 1.1}

# sustained instruments: harmonic amplitudes
HARMONICS = {
    "chip": tuple((k, 1.0 / k) for k in (1, 3, 5, 7, 9, 11)),
    "flute": ((1, 1.0), (2, 0.12), (3, 0.04)),
    "brass": tuple((k, 1.0 / k ** 0.9) for k in range(1, 13)),
    "organ": ((1, 1.0), (2, 0.5), (4, 0.25), (8, 0.1)),
    "reed": ((1, 1.0), (3, 0.5), (5, 0.3), (7, 0.15), (9, 0.08)),
    "soft": ((1, 1.0), (2, 0.2), (3, 0.08)),
}


def note(inst, freq, length_s, rng, decay=None, vib=0.0):
    """One note; struck instruments ring for their decay, sustained ones last
    length_s."""
    if inst in PARTIALS:
        return _struck(inst, freq, decay or DECAYS[inst])
    if inst == "pluck":
        return _pluck(freq, decay or 1.4, rng)
    if inst in HARMONICS:
        return _sustained(inst, freq, length_s, vib)
    raise ValueError(f"unknown instrument '{inst}'")


def _struck(inst, freq, decay):
    n = count(decay)
    out = [0.0] * n
    attack = count(0.002)
    for ratio, amp, dmul in PARTIALS[inst]:
        f = freq * ratio
        if f >= SR * 0.45:
            continue
        w = TWO_PI * f / SR
        rate = 6.9078 / (decay * dmul * SR)
        for i in range(n):
            out[i] += amp * math.sin(w * i) * math.exp(-i * rate)
    for i in range(min(attack, n)):
        out[i] *= i / attack
    return out


def _pluck(freq, decay, rng):
    """Karplus-Strong string with a fractional-delay tuning correction."""
    period = SR / freq
    size = int(period - 0.5)
    frac = period - 0.5 - size
    coef = (1.0 - frac) / (1.0 + frac)
    line = [2.0 * rng.random() - 1.0 for _ in range(size)]
    # darker excitation for low strings, or they buzz
    soft = min(5000.0, max(1200.0, freq * 10))
    line = one_pole_lp(one_pole_lp(line, soft), soft)
    n = count(decay)
    loss = 10 ** (-3.0 / (decay * freq))
    out = [0.0] * n
    idx = 0
    ap_x = ap_y = 0.0
    prev = 0.0
    for i in range(n):
        cur = line[idx]
        avg = 0.5 * (cur + prev) * loss
        prev = cur
        y = coef * avg + ap_x - coef * ap_y
        ap_x, ap_y = avg, y
        line[idx] = y
        out[i] = cur
        idx += 1
        if idx >= size:
            idx = 0
    return out


def _sustained(inst, freq, length_s, vib):
    n = count(length_s + 0.06)
    freqs = [freq * 2.0 ** (vib / 12.0 * math.sin(TWO_PI * 5.5 * i / SR) * min(1.0, i / (0.15 * SR)))
             for i in range(n)]
    tone = oscillator(freqs, HARMONICS[inst])
    attack = count(0.012 if inst != "brass" else 0.025)
    release = count(0.06)
    body = n - release
    for i in range(n):
        if i < attack:
            g = i / attack
        elif i < body:
            g = 1.0 - 0.25 * (i - attack) / max(1, body - attack)
        else:
            g = 0.75 * (n - i) / release
        tone[i] *= g
    if inst == "brass":
        tone = one_pole_lp(tone, min(6000.0, freq * 8))
    return tone
