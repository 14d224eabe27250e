"""From mixed samples to the delivered MP3: levels, edges, encoding."""

import array
import math
import os
import subprocess
import sys
import wave

import dsp
from dsp import SR, count

TARGET_DB = -17.0      # K-weighted RMS of the active part
CEILING = dsp.db(-3.0)  # below -1 dBFS after MP3 overshoot
MAX_SQUEEZE_DB = 6.0   # how far the soft limiter may be driven
LEAD_DB = -30.0        # the first sample this loud starts the file
LEAD_KEEP = 0.002      # seconds kept before it, faded in
TAIL_DB = -60.0        # relative to peak; quieter tails are cut
LAME = ["lame", "--quiet", "--noreplaygain", "--nohist", "-m", "m", "-b", "56",
        "--resample", "44.1", "-q", "2"]


def run(cmd, what):
    done = subprocess.run(cmd, capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"{what}: {' '.join(cmd)} failed: {done.stderr.decode(errors='replace').strip()}")
    return done


def apply_fx(samples, effects, tmp, what):
    """Runs a sox effect chain over samples (raw 32-bit float in and out)."""
    src = os.path.join(tmp, "fx-in.f32")
    dst = os.path.join(tmp, "fx-out.f32")
    array.array("f", samples).tofile(open(src, "wb"))
    raw = ["-t", "f32", "-r", str(SR), "-c", "1"]
    run(["sox", "-R", "-V1"] + raw + [src] + raw + [dst] + effects.split(), what)
    out = array.array("f")
    with open(dst, "rb") as f:
        out.frombytes(f.read())
    return list(out)


def _biquad(x, b0, b1, b2, a1, a2):
    y = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    for i, v in enumerate(x):
        o = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, o
        y[i] = o
    return y


def _k_weighted(x):
    """The loudness pre-filter: a high shelf near 1.7 kHz and a 38 Hz high-pass."""
    f0, gain, q = 1681.97, 3.9998, 0.7072
    a = 10 ** (gain / 40)
    w = 2 * math.pi * f0 / SR
    alpha = math.sin(w) / (2 * q)
    cw = math.cos(w)
    sa = 2 * math.sqrt(a) * alpha
    a0 = (a + 1) - (a - 1) * cw + sa
    shelf = _biquad(x, a * ((a + 1) + (a - 1) * cw + sa) / a0,
                    -2 * a * ((a - 1) + (a + 1) * cw) / a0,
                    a * ((a + 1) + (a - 1) * cw - sa) / a0,
                    2 * ((a - 1) - (a + 1) * cw) / a0,
                    ((a + 1) - (a - 1) * cw - sa) / a0)
    w = 2 * math.pi * 38.0 / SR
    alpha = math.sin(w) / (2 * 0.5)
    cw = math.cos(w)
    a0 = 1 + alpha
    return _biquad(shelf, (1 + cw) / 2 / a0, -(1 + cw) / a0, (1 + cw) / 2 / a0,
                   -2 * cw / a0, (1 - alpha) / a0)


def loudness_db(x):
    """Mean power of the 50 ms blocks within 12 dB of the loudest one."""
    k = _k_weighted(x)
    size = count(0.05)
    powers = []
    for start in range(0, max(1, len(k) - size // 2), size // 2):
        block = k[start:start + size]
        if block:
            powers.append(sum(v * v for v in block) / len(block))
    top = max(powers, default=0.0)
    if top <= 0.0:
        return -200.0
    active = [p for p in powers if p >= top * 10 ** (-1.2)]
    return 10 * math.log10(sum(active) / len(active))


def _soft_limit(x):
    knee = 0.6
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        u = abs(v) / CEILING
        if u > knee:
            u = knee + (1 - knee) * math.tanh((u - knee) / (1 - knee))
            out[i] = math.copysign(u * CEILING * 0.995, v)
        else:
            out[i] = v
    return out


def _dc_block(x):
    r = math.exp(-2 * math.pi * 20.0 / SR)
    out = [0.0] * len(x)
    px = py = 0.0
    for i, v in enumerate(x):
        py = v - px + r * py
        px = v
        out[i] = py
    return out


def master(samples, looped, what):
    """Level and edges: the same loudness everywhere, peaks under the ceiling,
    sound from the first millisecond and no click at the end."""
    x = samples if looped else _dc_block(samples)
    top = dsp.peak(x)
    if top <= 0.0:
        raise RuntimeError(f"{what}: the recipe renders silence")
    if not looped:
        floor = top * dsp.db(TAIL_DB)
        last = max(i for i, v in enumerate(x) if abs(v) >= floor)
        x = x[:last + 1]
    gain_db = TARGET_DB - loudness_db(x)
    headroom_db = 20 * math.log10(CEILING / top) + MAX_SQUEEZE_DB
    x = _soft_limit(dsp.scale(x, dsp.db(min(gain_db, headroom_db))))
    if looped:
        return x
    lead = dsp.db(LEAD_DB)
    first = next(i for i, v in enumerate(x) if abs(v) >= lead)
    start = max(0, first - count(LEAD_KEEP))
    x = x[start:]
    fade_in = first - start
    for i in range(fade_in):
        x[i] *= i / fade_in
    fade_out = min(count(0.012), len(x) // 4)
    for i in range(fade_out):
        x[len(x) - 1 - i] *= i / fade_out
    return x


def encode(samples, target, tmp, what):
    wav = os.path.join(tmp, "master.wav")
    pcm = array.array("h", (max(-32767, min(32767, int(round(v * 32767)))) for v in samples))
    if sys.byteorder == "big":
        pcm.byteswap()
    with wave.open(wav, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(pcm.tobytes())
    os.makedirs(os.path.dirname(target), exist_ok=True)
    partial = target + ".part"
    run(LAME + [wav, partial], what)
    os.replace(partial, target)
