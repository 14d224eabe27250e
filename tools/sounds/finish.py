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
LOUDNESS_SLACK_DB = 0.5  # how far the encoded file may miss TARGET_DB
CEILING_DB = -3.0      # limiter ceiling before encoding
PEAK_LIMIT_DB = -2.0   # decoded peaks stay under this, with room for other decoders
PASSES = 4             # masterings tried before a file is given up
MAX_SQUEEZE_DB = 9.0   # how far the soft limiter may be driven (only clicks get near it)
LEAD_DB = -30.0        # the first sample this loud starts the file
LEAD_KEEP = 0.002      # seconds kept before it, faded in
TAIL_DB = -60.0        # relative to peak; quieter tails are cut
ENCODER_LOWPASS = 15000.0
LAME = ["lame", "--quiet", "--noreplaygain", "--nohist", "-m", "m", "-b", "56",
        "--resample", "44.1", "-q", "2"]


def run(cmd, what):
    done = subprocess.run(cmd, capture_output=True)
    if done.returncode != 0:
        raise RuntimeError(f"{what}: {' '.join(cmd)} failed: {done.stderr.decode(errors='replace').strip()}")
    return done


def apply_fx(samples, effects, tmp, what):
    """Runs a sox effect chain over samples (raw 32-bit float in and out).
    sox works in fixed point and clips at full scale, so the layer goes in
    with headroom and comes back at its own level."""
    src = os.path.join(tmp, "fx-in.f32")
    dst = os.path.join(tmp, "fx-out.f32")
    top = dsp.peak(samples)
    headroom = 0.25 / top if top > 0 else 1.0
    with open(src, "wb") as f:
        array.array("f", dsp.scale(samples, headroom)).tofile(f)
    raw = ["-t", "f32", "-r", str(SR), "-c", "1"]
    run(["sox", "-R", "-V1"] + raw + [src] + raw + [dst] + effects.split(), what)
    out = array.array("f")
    with open(dst, "rb") as f:
        out.frombytes(f.read())
    return [v / headroom for v in out]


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


def _as_encoded(x):
    """The band the encoder keeps (it cuts above ~15 kHz at our bit rate), so
    that hiss is levelled by what is heard, not by what is thrown away."""
    return dsp.svf(dsp.svf(x, ENCODER_LOWPASS, 0.541), ENCODER_LOWPASS, 1.307)


def _soft_limit(x, ceiling):
    knee = 0.6
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        u = abs(v) / ceiling
        if u > knee:
            u = knee + (1 - knee) * math.tanh((u - knee) / (1 - knee))
            out[i] = math.copysign(u * ceiling * 0.995, v)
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


def master(samples, looped, what, correction_db=0.0, ceiling_db=CEILING_DB):
    """Level and edges: the same loudness everywhere, peaks under the ceiling,
    sound from the first millisecond and no click at the end. correction_db
    makes up what the encoder takes away."""
    ceiling = dsp.db(ceiling_db)
    x = samples if looped else _dc_block(samples)
    top = dsp.peak(x)
    if top <= 0.0:
        raise RuntimeError(f"{what}: the recipe renders silence")
    if not looped:
        floor = top * dsp.db(TAIL_DB)
        last = max(i for i, v in enumerate(x) if abs(v) >= floor)
        x = x[:last + 1]
    gain_db = TARGET_DB - loudness_db(_as_encoded(x)) + correction_db
    headroom_db = 20 * math.log10(ceiling / top) + MAX_SQUEEZE_DB
    x = _soft_limit(dsp.scale(x, dsp.db(min(gain_db, headroom_db))), ceiling)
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


def read_wav(path):
    with wave.open(path, "rb") as w:
        pcm = array.array("h")
        pcm.frombytes(w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        pcm.byteswap()
    return [v / 32768.0 for v in pcm]


def measure_encoded(mp3, tmp, what):
    """Loudness and peak (dB) of the file as a player will decode it."""
    wav = os.path.join(tmp, "decoded.wav")
    run(["lame", "--quiet", "--decode", mp3, wav], what)
    x = read_wav(wav)
    return loudness_db(x), 20 * math.log10(max(dsp.peak(x), 1e-9))


def deliver(mixed, looped, target, tmp, what):
    """Masters, encodes and checks the decoded file; the encoder thins out
    hiss and overshoots on sharp attacks, so what it changed is made up and
    the file mastered again. Returns the samples that were encoded."""
    correction = 0.0
    ceiling = CEILING_DB
    for _ in range(PASSES):
        samples = master(mixed, looped, what, correction, ceiling)
        encode(samples, target, tmp, what)
        loudness, peak = measure_encoded(target, tmp, what)
        if peak >= PEAK_LIMIT_DB:
            ceiling -= peak - PEAK_LIMIT_DB + 0.5
        elif abs(TARGET_DB - loudness) > LOUDNESS_SLACK_DB and abs(correction) < MAX_SQUEEZE_DB:
            correction += TARGET_DB - loudness
        else:
            return samples
    if peak >= PEAK_LIMIT_DB:
        os.remove(target)
        raise RuntimeError(f"{what}: decoded peak {peak:.1f} dB stays above {PEAK_LIMIT_DB} dB")
    return samples
