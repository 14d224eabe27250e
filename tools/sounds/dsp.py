"""Signal primitives on plain lists of float samples at SR Hz (mono)."""

import math

SR = 44100
TWO_PI = 2.0 * math.pi


def count(seconds):
    return max(0, int(round(seconds * SR)))


def curve(points, length, log=False):
    """Per-sample values through equally spaced points; log interpolates ratios
    (for frequencies, so glides sound even)."""
    if length <= 0:
        return []
    if len(points) == 1 or length == 1:
        return [float(points[0])] * length
    spans = len(points) - 1
    out = [0.0] * length
    step = spans / (length - 1)
    for i in range(length):
        pos = i * step
        k = min(int(pos), spans - 1)
        frac = pos - k
        a, b = points[k], points[k + 1]
        if log:
            out[i] = a * (b / a) ** frac
        else:
            out[i] = a + (b - a) * frac
    return out


def envelope_points(pairs, length):
    """Piecewise-linear envelope from (seconds, level) pairs; flat after the last."""
    out = [0.0] * length
    if not pairs:
        return out
    pairs = sorted(pairs)
    j = 0
    for i in range(length):
        t = i / SR
        while j + 1 < len(pairs) and pairs[j + 1][0] <= t:
            j += 1
        t0, v0 = pairs[j]
        if j + 1 < len(pairs) and t >= t0:
            t1, v1 = pairs[j + 1]
            out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0) if t1 > t0 else v1
        elif t < t0:
            out[i] = v0 * t / t0 if t0 > 0 else v0
        else:
            out[i] = v0
    return out


def percussive(length, attack, decay):
    """Linear attack, then exponential fall reaching -60 dB after decay seconds."""
    a = max(1, count(attack))
    rate = 6.9078 / max(decay * SR, 1.0)
    out = [0.0] * length
    for i in range(length):
        if i < a:
            out[i] = i / a
        else:
            out[i] = math.exp(-(i - a) * rate)
    return out


def oscillator(freqs, harmonics=((1, 1.0),), phase=0.0):
    """Additive oscillator following a per-sample frequency list.
    Harmonics above Nyquist are skipped sample by sample."""
    out = [0.0] * len(freqs)
    ph = phase
    nyq = SR * 0.48
    for i, f in enumerate(freqs):
        s = 0.0
        for k, amp in harmonics:
            if k * f < nyq:
                s += amp * math.sin(k * ph)
        out[i] = s
        ph += TWO_PI * f / SR
        if ph > 1e6:
            ph = math.fmod(ph, TWO_PI)
    return out


def sine(freqs, phase=0.0):
    out = [0.0] * len(freqs)
    ph = phase
    for i, f in enumerate(freqs):
        out[i] = math.sin(ph)
        ph += TWO_PI * f / SR
    return out


def white(length, rng):
    r = rng.random
    return [2.0 * r() - 1.0 for _ in range(length)]


def pink(length, rng):
    """Paul Kellet's economy pink filter over white noise."""
    b0 = b1 = b2 = 0.0
    out = [0.0] * length
    r = rng.random
    for i in range(length):
        w = 2.0 * r() - 1.0
        b0 = 0.99765 * b0 + w * 0.0990460
        b1 = 0.96300 * b1 + w * 0.2965164
        b2 = 0.57000 * b2 + w * 1.0526913
        out[i] = (b0 + b1 + b2 + w * 0.1848) * 0.2
    return out


def brown(length, rng):
    out = [0.0] * length
    y = 0.0
    r = rng.random
    for i in range(length):
        y = 0.98 * y + 0.2 * (2.0 * r() - 1.0)
        out[i] = y
    return out


def svf(x, cutoff, q=0.707, mode="lp"):
    """Topology-preserving state-variable filter; cutoff is a number or a
    per-sample list so that sweeps stay smooth."""
    n = len(x)
    varying = isinstance(cutoff, list)
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = [0.0] * n
    g = math.tan(math.pi * min(cutoff if not varying else cutoff[0], SR * 0.45) / SR)
    for i in range(n):
        if varying and (i & 7) == 0:
            g = math.tan(math.pi * min(cutoff[i], SR * 0.45) / SR)
        a1 = 1.0 / (1.0 + g * (g + k))
        v0 = x[i]
        v3 = v0 - ic2
        v1 = a1 * ic1 + g * a1 * v3
        v2 = ic2 + g * v1
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        if mode == "lp":
            out[i] = v2
        elif mode == "bp":
            out[i] = v1 * k
        else:
            out[i] = v0 - k * v1 - v2
    return out


def resonator(x, freq, bandwidth):
    """Two-pole resonator with unity gain at DC-normalised peak (Klatt form);
    freq and bandwidth may be per-sample lists."""
    n = len(x)
    fv = isinstance(freq, list)
    bv = isinstance(bandwidth, list)
    out = [0.0] * n
    y1 = y2 = 0.0
    a = b = c = 0.0
    for i in range(n):
        if i == 0 or ((fv or bv) and (i & 15) == 0):
            f = freq[i] if fv else freq
            bw = bandwidth[i] if bv else bandwidth
            c = -math.exp(-TWO_PI * bw / SR)
            b = 2.0 * math.exp(-math.pi * bw / SR) * math.cos(TWO_PI * f / SR)
            a = 1.0 - b - c
        y = a * x[i] + b * y1 + c * y2
        y2 = y1
        y1 = y
        out[i] = y
    return out


def one_pole_lp(x, cutoff):
    p = math.exp(-TWO_PI * cutoff / SR)
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = (1.0 - p) * v + p * y
        out[i] = y
    return out


def multiply(x, env):
    return [a * b for a, b in zip(x, env)]


def scale(x, g):
    return [v * g for v in x]


def mix_into(dst, src, offset=0, gain=1.0):
    """Adds src into dst at a sample offset, growing dst as needed."""
    end = offset + len(src)
    if end > len(dst):
        dst.extend([0.0] * (end - len(dst)))
    for i, v in enumerate(src):
        dst[offset + i] += v * gain
    return dst


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def normalized(x, level=1.0):
    p = peak(x)
    return scale(x, level / p) if p > 0 else list(x)


def db(value):
    return 10.0 ** (value / 20.0)


NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note_freq(name):
    """'A4' = 440 Hz; sharps with '#', flats with 'b' (e.g. 'F#4', 'Bb3')."""
    letter = name[0].upper()
    rest = name[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    semis = NOTE_STEPS[letter] + shift + 12 * (octave - 4)
    return 440.0 * 2.0 ** (semis / 12.0)
