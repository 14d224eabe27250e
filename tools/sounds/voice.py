"""Wordless character voices from a small cascade formant synthesiser.

A character fixes pitch, vocal-tract size (formant scale), breathiness,
speed, vibrato and roughness; a mood is a list of syllables, each with its
own pitch contour, so that the same mood has the same melody on every
character and every character keeps its own timbre across moods."""

import math

from dsp import SR, TWO_PI, count, curve, resonator, one_pole_lp, svf

# Formant frequencies (Hz) of an adult tract; a character scales them.
VOWELS = {
    "a": (730, 1090, 2440, 3400),
    "e": (440, 1950, 2550, 3400),
    "i": (290, 2300, 3000, 3700),
    "o": (480, 830, 2500, 3400),
    "u": (330, 760, 2250, 3300),
    "m": (260, 1150, 2300, 3300),
}
BANDWIDTHS = (70, 100, 160, 220)
NASAL_BANDWIDTHS = (60, 350, 450, 600)

CHARACTERS = {
    # f0 Hz, formant scale, breath, speed, vibrato Hz, vibrato depth
    # (semitones), roughness, spectral tilt cutoff Hz
    "lumo": dict(f0=290, scale=1.16, breath=0.06, speed=1.0,
                 vib_rate=5.5, vib_depth=0.25, rough=0.0, tilt=7500),
    "lapin": dict(f0=420, scale=1.30, breath=0.30, speed=1.12,
                  vib_rate=7.5, vib_depth=0.35, rough=0.0, tilt=5500),
    "ecureuil": dict(f0=620, scale=1.52, breath=0.08, speed=1.45,
                     vib_rate=9.0, vib_depth=0.30, rough=0.0, tilt=9000),
    "renard": dict(f0=185, scale=1.02, breath=0.16, speed=0.9,
                   vib_rate=4.5, vib_depth=0.20, rough=0.18, tilt=6000),
    "cochon": dict(f0=128, scale=0.90, breath=0.06, speed=0.85,
                   vib_rate=4.0, vib_depth=0.15, rough=0.45, tilt=4500),
}


def syl(onset, vowel, dur, f0, amp=(1.0,), gap=0.0, rough=0.0):
    """onset: '', 'h', 'm' or 'w'; vowel: 'a' or a path 'o>u'; f0: pitch
    contour as multiples of the character's pitch; gap: silence after."""
    return dict(onset=onset, vowel=vowel, dur=dur, f0=f0, amp=amp, gap=gap,
                rough=rough)


def _laugh(vowel, peaks, dur, gap, fall=0.88):
    return [syl("h", vowel, dur, (p, p * 1.02, p * fall), (1.0, 0.9, 0.6), gap)
            for p in peaks]


MOODS = {
    # a friendly "hey!"
    "Normal": [syl("h", "e", 0.26, (1.0, 1.16, 1.05), (1.0, 1.0, 0.8))],
    # "oh?!" that climbs
    "Etonne": [syl("h", "o", 0.46, (0.92, 1.0, 1.3, 1.75), (0.8, 1.0, 1.0, 0.9))],
    # a pleased "mm-ah!" rising then settling
    "Content": [syl("m", "m", 0.12, (1.12, 1.2), (0.7, 0.8)),
                syl("", "a", 0.36, (1.3, 1.55, 1.42, 1.18), (1.0, 1.0, 0.9, 0.7))],
    # a low, rough "hm-mm!"
    "Mecontent": [syl("m", "m", 0.15, (0.9, 0.86), (0.9, 0.9), gap=0.06, rough=0.35),
                  syl("m", "m", 0.30, (0.86, 0.8, 0.66), (1.0, 0.9, 0.5), rough=0.45)],
    # "oh... ohhh" sinking
    "Triste": [syl("", "o", 0.22, (1.05, 1.0), (0.8, 0.7), gap=0.07),
               syl("", "o>u", 0.70, (1.0, 0.88, 0.72, 0.6), (1.0, 0.8, 0.5, 0.2))],
    # "ha ha ha ha" bouncing
    "Rire": _laugh("a", (1.45, 1.3, 1.4, 1.15), 0.12, 0.05),
    # a scared "haaaa!"
    "peur": [syl("h", "a", 0.75, (1.5, 1.8, 1.75, 1.45), (0.9, 1.0, 1.0, 0.7))],
    # an evil "mwa-ha-ha-ha"
    "mechant": [syl("m", "a", 0.30, (1.0, 1.25, 1.05), (1.0, 1.0, 0.7), gap=0.05)]
    + _laugh("a", (1.1, 1.0, 0.92, 0.8), 0.15, 0.05, fall=0.8),
    # a witch's cackle "hi-hi-hi-hiii"
    "sorciere": _laugh("i", (2.3, 2.2, 2.1, 2.0, 1.9), 0.085, 0.035)
    + [syl("h", "i", 0.35, (2.0, 2.4, 2.2), (1.0, 0.9, 0.5), rough=0.3)],
    # a tickled giggle
    "gloussement": _laugh("i", (1.7, 1.9, 1.75, 2.0, 1.8, 2.1), 0.07, 0.03, fall=0.95)
    + [syl("h", "i", 0.22, (2.0, 2.3, 1.9), (1.0, 0.8, 0.4))],
    # a yawn opening wide and closing on a hum
    "baillement": [syl("h", "a", 0.55, (1.0, 1.45, 1.35), (0.6, 1.0, 1.0)),
                   syl("", "a>o>m", 0.65, (1.3, 0.95, 0.75), (1.0, 0.7, 0.3))],
    # a bear's growl
    "grogner": [syl("", "o", 0.75, (0.7, 0.8, 0.62), (0.8, 1.0, 0.6), rough=1.0)],
    # a ghost's wavering "wooOOoo"
    "fantome": [syl("w", "o>u", 1.2, (1.0, 1.45, 0.95, 1.3, 0.8), (0.6, 1.0, 0.9, 0.8, 0.4))],
}


def _vowel_path(path, scale):
    return [tuple(f * scale for f in VOWELS[v]) for v in path.split(">")]


def render(who, mood, rng, pitch=1.0):
    """Samples of one character speaking one mood."""
    ch = CHARACTERS[who]
    speed = ch["speed"]
    base = ch["f0"] * pitch
    total = sum(count(s["dur"] / speed) + count(s["gap"] / speed) for s in MOODS[mood])
    f0 = [base] * total
    voiced = [0.0] * total
    aspir = [0.0] * total
    rough = [ch["rough"]] * total
    formants = [[0.0] * total for _ in range(4)]
    widths = [[0.0] * total for _ in range(4)]
    pos = 0
    for s in MOODS[mood]:
        n = count(s["dur"] / speed)
        gap = count(s["gap"] / speed)
        pitch_track = curve([base * m for m in s["f0"]], n, log=True)
        amp_track = curve(list(s["amp"]), n)
        targets = _vowel_path(s["vowel"], ch["scale"])
        track = [curve([t[k] for t in targets], n, log=True) for k in range(4)]
        onset = s["onset"]
        lead = count((0.06 if onset == "h" else 0.09) / speed)
        attack = count(0.012)
        release = count(0.04)
        nasal_vowel = s["vowel"].startswith("m")
        for i in range(n):
            j = pos + i
            f0[j] = pitch_track[i]
            a = amp_track[i]
            env = min(1.0, i / attack if attack else 1.0, (n - i) / release)
            v = a * env
            h = 0.0
            fr = [track[k][i] for k in range(4)]
            bw = BANDWIDTHS
            if onset == "h" and i < lead:
                ramp = i / lead
                # breath swells in before it fades into the voice: a sudden
                # start of noise would be heard as a click, not an "h"
                h = a * min(1.0, ramp / 0.3) * (1.0 - ramp) * 1.2
                v *= ramp * ramp
            elif onset == "m" and i < lead and not nasal_vowel:
                nasal = _vowel_path("m", ch["scale"])[0]
                mix = min(1.0, max(0.0, (i - lead * 0.7) / (lead * 0.3)))
                fr = [nasal[k] + (fr[k] - nasal[k]) * mix for k in range(4)]
                bw = NASAL_BANDWIDTHS
                v *= 0.6 + 0.4 * mix
            elif onset == "w" and i < lead:
                glide = _vowel_path("u", ch["scale"])[0]
                mix = i / lead
                fr = [glide[k] + (fr[k] - glide[k]) * mix for k in range(4)]
            if nasal_vowel:
                bw = NASAL_BANDWIDTHS
            voiced[j] = v
            aspir[j] = h
            rough[j] = max(ch["rough"], s["rough"])
            for k in range(4):
                formants[k][j] = fr[k]
                widths[k][j] = bw[k] * (0.8 + 0.2 * ch["scale"])
        for i in range(gap):
            j = pos + n + i
            for k in range(4):
                formants[k][j] = formants[k][pos + n - 1]
                widths[k][j] = widths[k][pos + n - 1]
        pos += n + gap
    source = _glottal(f0, voiced, aspir, rough, ch, rng)
    out = source
    for k in range(4):
        out = resonator(out, formants[k], widths[k])
    # a fifth formant and a little of the bare source keep the top end alive
    out = resonator(out, 4900.0 * ch["scale"], 400.0)
    air = svf(source, 3000.0, 0.7, "hp")
    out = [a + 0.012 * b for a, b in zip(out, air)]
    return _emphasis(one_pole_lp(out, ch["tilt"]))


def _emphasis(x, amount=0.9):
    """+6 dB per octave above a few hundred Hz: the cascade alone sounds muffled."""
    out = [0.0] * len(x)
    prev = 0.0
    for i, v in enumerate(x):
        out[i] = v - amount * prev
        prev = v
    return out


def _glottal(f0, voiced, aspir, rough, ch, rng):
    """Differentiated Rosenberg pulses with vibrato, jitter, subharmonic
    roughness and breath noise gated by the open phase."""
    n = len(f0)
    out = [0.0] * n
    phase = 0.0
    sub = 0.0
    prev = 0.0
    drift = 0.0
    vib_w = TWO_PI * ch["vib_rate"] / SR
    vib_d = ch["vib_depth"] / 12.0
    breath = ch["breath"]
    growl_w = TWO_PI * 27.0 / SR
    r = rng.random
    for i in range(n):
        drift = 0.995 * drift + 0.005 * (2.0 * r() - 1.0)
        f = f0[i] * 2.0 ** (vib_d * math.sin(vib_w * i) + 0.06 * drift)
        phase += f / SR
        if phase >= 1.0:
            phase -= 1.0
            sub = 1.0 - sub
        if phase < 0.42:
            flow = 0.5 * (1.0 - math.cos(math.pi * phase / 0.42))
        elif phase < 0.54:
            flow = math.cos(0.5 * math.pi * (phase - 0.42) / 0.12)
        else:
            flow = 0.0
        g = (flow - prev) * SR / max(f, 1.0) * 0.1
        prev = flow
        rg = rough[i]
        if rg > 0.0:
            # period doubling for a creaky edge, a slow flutter for a growl
            g *= 1.0 - rg * 0.6 * sub
            g *= 1.0 - rg * rg * 0.45 * (1.0 + math.sin(growl_w * i))
        noise = 2.0 * r() - 1.0
        v = voiced[i]
        out[i] = v * g + noise * (aspir[i] * 2.0 + v * breath * (0.3 + flow) * 0.8)
    return out
