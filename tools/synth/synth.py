#!/usr/bin/env python3
"""Builds the game's sound clips from tones, noise, envelopes and short note sequences.

Every clip is one row of CLIPS at the bottom of this file. Output is 16-bit mono PCM WAV at
22050 Hz under assets/Resources/Sounds. Noise is seeded from the clip's path, so a rerun writes
identical bytes.

    python3 tools/synth/synth.py            # write every clip
    python3 tools/synth/synth.py --check    # exit 1 when a file on disk differs from its recipe
    python3 tools/synth/synth.py --list     # path, length and size of every clip

Standard library only.
"""

import argparse
import io
import math
import sys
import wave
import zlib
from dataclasses import dataclass, replace
from pathlib import Path

RATE = 22050
REPO = Path(__file__).resolve().parents[2]
DEFAULT_OUT = REPO / "assets" / "Resources"


def samples(seconds):
    return int(round(seconds * RATE))


# --- building blocks ----------------------------------------------------------------------------


@dataclass(frozen=True)
class Env:
    """Attack, decay to sustain, release; the release ends exactly at the end of the note."""

    attack: float = 0.005
    decay: float = 0.0
    sustain: float = 1.0
    release: float = 0.02

    def levels(self, n):
        a, d = samples(self.attack), samples(self.decay)
        r = min(samples(self.release), n)
        gate = n - r
        out = [0.0] * n
        level = 0.0
        for i in range(gate):
            if i < a:
                level = i / a
            elif i < a + d:
                x = (i - a) / d
                level = self.sustain + (1.0 - self.sustain) * (1.0 - x) ** 2
            else:
                level = self.sustain
            out[i] = level
        for i in range(gate, n):
            x = (i - gate + 1) / r
            out[i] = level * (1.0 - x) ** 2
        return out


PERC = Env(attack=0.002, decay=0.2, sustain=0.0, release=0.01)


class Noise32:
    """xorshift32: the same stream on every machine and every Python version."""

    def __init__(self, seed):
        self.state = (seed & 0xFFFFFFFF) or 0x9E3779B9

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


def _blep(t, dt):
    # Smooths the jump of a square or saw so high notes do not alias into hiss.
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def oscillator(shape, f0, f1, n, duty=0.5, vibrato=(0.0, 0.0)):
    """One tone; the pitch glides exponentially from f0 to f1 over the n samples."""
    glide = math.log(f1 / f0) / n if f1 != f0 else 0.0
    vib_rate, vib_depth = vibrato
    out = [0.0] * n
    phase = 0.5 if shape == "saw" else 0.0  # every shape starts at a zero crossing
    for i in range(n):
        f = f0 * math.exp(glide * i)
        if vib_depth:
            f *= 1.0 + vib_depth * math.sin(2.0 * math.pi * vib_rate * i / RATE)
        dt = min(f / RATE, 0.5)
        if shape == "sine":
            v = math.sin(2.0 * math.pi * phase)
        elif shape == "triangle":
            v = 1.0 - 4.0 * abs((phase + 0.25) % 1.0 - 0.5)
        elif shape == "saw":
            v = 2.0 * phase - 1.0 - _blep(phase, dt)
        elif shape == "square":
            v = (1.0 if phase < duty else -1.0) + _blep(phase, dt) - _blep((phase - duty) % 1.0, dt)
            v -= 2.0 * duty - 1.0  # a narrow pulse would otherwise carry a DC offset
        else:
            raise ValueError("unknown wave shape " + shape)
        out[i] = v
        phase += dt
        phase -= math.floor(phase)
    return out


def svf(signal, mode, f0, f1=None, q=0.707):
    """State-variable filter ("low", "band", "high"); the cut-off glides from f0 to f1."""
    n = len(signal)
    f1 = f0 if f1 is None else f1
    glide = math.log(f1 / f0) / max(n, 1)
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = [0.0] * n
    for i, x in enumerate(signal):
        f = min(f0 * math.exp(glide * i), 0.45 * RATE)
        g = math.tan(math.pi * f / RATE)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        v3 = x - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        out[i] = v2 if mode == "low" else v1 if mode == "band" else x - k * v1 - v2
    return out


@dataclass(frozen=True)
class Tone:
    shape: str
    freq: float
    to: float = None  # end of a pitch glide
    at: float = 0.0
    length: float = 0.1
    env: Env = Env()
    gain: float = 1.0
    duty: float = 0.5
    vibrato: tuple = (0.0, 0.0)  # rate in Hz, depth as a fraction of the pitch
    lowpass: float = None

    def render(self, _rng):
        n = samples(self.length)
        wave_ = oscillator(self.shape, self.freq, self.to or self.freq, n, self.duty, self.vibrato)
        if self.lowpass:
            wave_ = svf(wave_, "low", self.lowpass)
        return [w * e * self.gain for w, e in zip(wave_, self.env.levels(n))]


@dataclass(frozen=True)
class Noise:
    mode: str = "low"  # filter: "low", "band" or "high"
    cutoff: float = 2000.0
    cutoff_to: float = None
    q: float = 0.707
    at: float = 0.0
    length: float = 0.1
    env: Env = Env()
    gain: float = 1.0

    def render(self, rng):
        n = samples(self.length)
        raw = [rng.next() for _ in range(n)]
        filtered = svf(raw, self.mode, self.cutoff, self.cutoff_to, self.q)
        return [w * e * self.gain for w, e in zip(filtered, self.env.levels(n))]


def at(offset, layers):
    """The same layers, started `offset` seconds later."""
    return [replace(layer, at=layer.at + offset) for layer in layers]


# --- instruments: a note (frequency or None for a hit, start, length, accent) -> layers ---------


def lead(f, t, n, accent):
    env = Env(attack=0.012, decay=0.09, sustain=0.55, release=0.05)
    return [
        Tone("square", f, at=t, length=n, env=env, gain=0.22 * accent, duty=0.25, lowpass=3200),
        Tone("triangle", f, at=t, length=n, env=env, gain=0.45 * accent, vibrato=(5.5, 0.004)),
    ]


def bass(f, t, n, accent):
    env = Env(attack=0.008, decay=0.06, sustain=0.7, release=0.03)
    return [Tone("saw", f, at=t, length=n, env=env, gain=0.5 * accent, lowpass=700)]


def bell(f, t, n, accent):
    ring = Env(attack=0.004, decay=n, sustain=0.0, release=0.02)
    return [
        Tone("sine", f, at=t, length=n, env=ring, gain=0.5 * accent),
        Tone("sine", f * 2.76, at=t, length=n * 0.6, env=ring, gain=0.12 * accent),
        Tone("sine", f * 5.4, at=t, length=n * 0.3, env=ring, gain=0.05 * accent),
    ]


def pad(f, t, n, accent):
    env = Env(attack=0.08, decay=0.2, sustain=0.6, release=0.25)
    return [
        Tone("triangle", f, at=t, length=n, env=env, gain=0.25 * accent, vibrato=(4.0, 0.003)),
        Tone("saw", f * 1.003, at=t, length=n, env=env, gain=0.08 * accent, lowpass=1500),
    ]


def kick(_f, t, n, accent):
    return [Tone("sine", 150, to=45, at=t, length=min(n, 0.16), env=PERC, gain=0.9 * accent)]


def snare(_f, t, n, accent):
    d = min(n, 0.14)
    return [
        Noise("band", 2200, q=0.8, at=t, length=d, env=Env(0.002, d, 0.0, 0.01), gain=0.7 * accent),
        Tone("triangle", 190, to=150, at=t, length=min(d, 0.07), env=PERC, gain=0.35 * accent),
    ]


def hat(_f, t, n, accent):
    d = min(n, 0.04)
    return [Noise("high", 7000, at=t, length=d, env=Env(0.001, d, 0.0, 0.005), gain=0.35 * accent)]


NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """Frequency of a note name: "A4" is 440 Hz; sharps and flats as in "C#5" and "Bb3"."""
    step = NOTE_STEPS[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        step += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + step
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def sequence(step_samples, tracks):
    """Tracks of (instrument, pattern). A pattern has one token per step: a note ("C5"), a hit
    ("x", "X" louder), "-" to hold the previous one or "." for a rest; "|" marks bars."""
    step = step_samples / RATE
    layers = []
    for instrument, pattern in tracks:
        tokens = [tok for tok in pattern.split() if tok != "|"]
        i = 0
        while i < len(tokens):
            tok = tokens[i]
            held = 1
            while i + held < len(tokens) and tokens[i + held] == "-":
                held += 1
            if tok not in (".", "-"):
                freq = None if tok in ("x", "X") else note_freq(tok)
                accent = 1.0 if tok != "x" else 0.7
                layers += instrument(freq, i * step, held * step, accent)
            i += held
    return layers


def steps_length(step_samples, count):
    return step_samples * count / RATE


# --- clips --------------------------------------------------------------------------------------


@dataclass(frozen=True)
class Clip:
    path: str  # resource path under assets/Resources, no extension
    serves: str  # the sound field it fills
    length: float  # seconds
    layers: tuple
    loop: bool = False  # layers that run past the end wrap round to the start
    peak_db: float = -6.0


MUSIC_STEP = 2400  # a sixteenth note at about 138 beats a minute
JINGLE_STEP = 2205  # 0.1 s
TRAIN_STEP = 2205


def coin():
    chime = Env(attack=0.003, decay=0.2, sustain=0.0, release=0.02)
    return [
        Tone("square", note_freq("B5"), length=0.07, env=Env(0.003, 0.0, 1.0, 0.01), gain=0.25, lowpass=5000),
        Tone("sine", note_freq("B5"), length=0.07, env=Env(0.003, 0.0, 1.0, 0.01), gain=0.4),
        Tone("square", note_freq("E6"), at=0.065, length=0.26, env=chime, gain=0.25, lowpass=5000),
        Tone("sine", note_freq("E6"), at=0.065, length=0.26, env=chime, gain=0.5),
        Tone("sine", note_freq("E7"), at=0.065, length=0.15, env=chime, gain=0.12),
    ]


def powerup():
    notes = ["C5", "E5", "G5", "C6", "E6"]
    layers = [Tone("sine", 300, to=1500, length=0.5, env=Env(0.02, 0.3, 0.3, 0.15), gain=0.25)]
    for i, name in enumerate(notes):
        layers += at(i * 0.06, bell(note_freq(name), 0, 0.3, 1.0))
    return layers


def powerdown():
    layers = [Tone("triangle", 900, to=180, length=0.55, env=Env(0.01, 0.2, 0.5, 0.2), gain=0.5)]
    for i, name in enumerate(["G5", "E5", "C5", "G4"]):
        layers += [Tone("square", note_freq(name), at=i * 0.09, length=0.12, env=PERC, gain=0.18,
                        lowpass=2500)]
    return layers


def stumble():
    return [
        Tone("sine", 160, to=55, length=0.22, env=PERC, gain=0.9),
        Noise("low", 900, at=0.0, length=0.18, env=Env(0.002, 0.16, 0.0, 0.02), gain=0.7),
        Tone("triangle", 330, to=220, at=0.08, length=0.22, env=Env(0.02, 0.1, 0.4, 0.08), gain=0.25),
    ]


def stumble_bush():
    layers = [Tone("sine", 140, to=60, length=0.18, env=PERC, gain=0.6)]
    for i, t in enumerate([0.0, 0.05, 0.11, 0.16, 0.24, 0.3]):
        layers += [Noise("band", 3000 + 400 * (i % 3), q=1.2, at=t, length=0.12,
                         env=Env(0.004, 0.1, 0.0, 0.01), gain=0.8 - 0.1 * i)]
    return layers


def stumble_side():
    ring = Env(attack=0.002, decay=0.35, sustain=0.0, release=0.02)
    return [
        Noise("high", 2500, cutoff_to=900, length=0.3, env=Env(0.005, 0.25, 0.1, 0.05), gain=0.5),
        Tone("sine", 620, length=0.4, env=ring, gain=0.3),
        Tone("sine", 1480, length=0.3, env=ring, gain=0.2),
        Tone("sine", 2310, length=0.2, env=ring, gain=0.12),
        Tone("sine", 150, to=70, length=0.15, env=PERC, gain=0.6),
    ]


def helmet_crash():
    ring = Env(attack=0.002, decay=0.5, sustain=0.0, release=0.02)
    layers = [
        Tone("sine", 120, to=45, length=0.35, env=PERC, gain=0.8),
        Noise("low", 5000, cutoff_to=800, length=0.5, env=Env(0.002, 0.45, 0.0, 0.03), gain=0.8),
    ]
    for f, g in [(1830, 0.2), (2470, 0.15), (3320, 0.12), (4100, 0.08)]:
        layers += [Tone("sine", f, at=0.01, length=0.55, env=ring, gain=g)]
    return layers


def die():
    return [
        Tone("sine", 110, to=38, length=0.5, env=Env(0.002, 0.45, 0.0, 0.03), gain=1.0),
        Noise("low", 1600, cutoff_to=300, length=0.45, env=Env(0.002, 0.4, 0.0, 0.03), gain=0.8),
        Tone("saw", 320, to=70, at=0.08, length=0.65, env=Env(0.03, 0.3, 0.4, 0.2), gain=0.3, lowpass=1200),
    ]


def headstart():
    return [
        Noise("low", 300, cutoff_to=4500, q=1.1, length=0.85, env=Env(0.15, 0.3, 0.6, 0.3), gain=0.8),
        Tone("saw", 140, to=620, length=0.85, env=Env(0.1, 0.3, 0.5, 0.3), gain=0.3, lowpass=2000),
        Tone("sine", 70, to=110, length=0.6, env=Env(0.05, 0.3, 0.3, 0.2), gain=0.5),
    ]


def jump():
    return [
        Tone("triangle", 260, to=720, length=0.2, env=Env(0.005, 0.12, 0.2, 0.06), gain=0.7),
        Noise("band", 900, cutoff_to=2400, q=1.3, length=0.12, env=Env(0.01, 0.08, 0.0, 0.02), gain=0.35),
    ]


def roll():
    return [Noise("band", 2200, cutoff_to=500, q=1.1, length=0.3, env=Env(0.03, 0.2, 0.2, 0.07), gain=0.9),
            Tone("sine", 180, to=120, length=0.2, env=PERC, gain=0.3)]


def land():
    return [
        Tone("sine", 130, to=60, length=0.14, env=PERC, gain=0.8),
        Noise("low", 1200, length=0.1, env=Env(0.002, 0.08, 0.0, 0.02), gain=0.5),
    ]


def button():
    return [
        Noise("high", 5000, length=0.01, env=Env(0.001, 0.008, 0.0, 0.001), gain=0.3),
        Tone("sine", 880, length=0.07, env=Env(0.002, 0.05, 0.0, 0.015), gain=0.8),
    ]


def dodge():
    return [Noise("band", 600, cutoff_to=2600, q=1.4, length=0.24, env=Env(0.07, 0.1, 0.3, 0.07), gain=1.0)]


def score_tick():
    return [
        Tone("sine", 1760, length=0.045, env=Env(0.002, 0.035, 0.0, 0.006), gain=0.8),
        Tone("square", 3520, length=0.02, env=PERC, gain=0.08, lowpass=6000),
    ]


def slide_in():
    return [
        Noise("band", 500, cutoff_to=1800, q=1.2, length=0.22, env=Env(0.06, 0.1, 0.3, 0.06), gain=0.7),
    ] + at(0.15, bell(note_freq("A5"), 0, 0.2, 0.8))


def slide_in_fanfare():
    layers = []
    for i, name in enumerate(["G5", "C6", "E6"]):
        layers += at(i * 0.08, lead(note_freq(name), 0, 0.14 if i < 2 else 0.4, 1.0))
    layers += at(0.16, bell(note_freq("G6"), 0, 0.45, 0.6))
    return layers


def double_coins():
    layers = []
    for i, name in enumerate(["E6", "B6"]):
        layers += at(i * 0.09, bell(note_freq(name), 0, 0.3, 1.0))
    layers += [Tone("square", note_freq("E5"), length=0.06, env=PERC, gain=0.2, lowpass=3000),
               Tone("square", note_freq("B5"), at=0.09, length=0.06, env=PERC, gain=0.2, lowpass=3000)]
    return layers


def free_video_box():
    layers = [
        Noise("low", 2000, cutoff_to=400, length=0.2, env=Env(0.05, 0.1, 0.3, 0.05), gain=0.4),
        Tone("sine", 130, to=55, at=0.18, length=0.2, env=PERC, gain=0.9),
        Noise("low", 700, at=0.18, length=0.12, env=PERC, gain=0.6),
    ]
    for i, name in enumerate(["C6", "G6", "E6", "C7"]):
        layers += at(0.3 + i * 0.07, bell(note_freq(name), 0, 0.3, 0.6))
    return layers


def select():
    return [
        Noise("high", 4000, length=0.012, env=Env(0.001, 0.01, 0.0, 0.001), gain=0.4),
        Tone("triangle", 1200, to=1500, length=0.09, env=Env(0.003, 0.06, 0.0, 0.02), gain=0.8),
    ]


def purchase_success():
    layers = []
    for i, name in enumerate(["C6", "E6", "G6", "C7"]):
        layers += at(i * 0.06, bell(note_freq(name), 0, 0.6, 1.0))
    layers += [Noise("high", 6000, at=0.0, length=0.08, env=PERC, gain=0.3)]
    return layers


def run_start():
    return sequence(JINGLE_STEP, [
        (lead, "G4 C5 E5 G5 -  E5 G5 C6 -  -  -  -  -  -  .  ."),
        (bass, "C3 -  -  -  -  -  -  C3 -  -  -  -  -  -  .  ."),
        (kick, "X  .  .  .  x  .  .  X  .  .  .  .  .  .  .  ."),
        (bell, ".  .  .  .  .  .  .  C7 -  -  -  -  -  .  .  ."),
    ])


def revive():
    layers = [Noise("band", 400, cutoff_to=5000, q=1.5, length=1.2, env=Env(0.4, 0.3, 0.5, 0.5), gain=0.4)]
    for i, name in enumerate(["C5", "G5", "C6", "E6", "G6", "C7"]):
        layers += at(0.1 + i * 0.12, bell(note_freq(name), 0, 0.8, 0.8))
    layers += [Tone("sine", note_freq("C4"), length=1.5, env=Env(0.3, 0.3, 0.6, 0.6), gain=0.25,
                    vibrato=(5, 0.006))]
    return layers


def unlock():
    return sequence(JINGLE_STEP, [
        (lead, "G4 .  C5 .  E5 .  G5 -  -  .  E5 G5 C6 -  -  -  -  -  -  -  -  -  -  .  ."),
        (pad, ".  .  .  .  .  .  .  .  .  .  .  .  C5 -  -  -  -  -  -  -  -  -  -  -  ."),
        (pad, ".  .  .  .  .  .  .  .  .  .  .  .  E5 -  -  -  -  -  -  -  -  -  -  -  ."),
        (bass, "C3 -  -  -  -  -  G2 -  -  .  .  .  C3 -  -  -  -  -  -  -  -  -  .  .  ."),
        (kick, "X  .  .  .  x  .  X  .  .  .  .  .  X  .  .  .  .  .  .  .  .  .  .  .  ."),
        (bell, ".  .  .  .  .  .  .  .  .  .  .  .  C7 -  -  -  G7 -  -  -  -  -  .  .  ."),
    ])


def chest_open():
    layers = [
        Tone("saw", 85, to=140, length=0.6, env=Env(0.1, 0.2, 0.6, 0.15), gain=0.35,
             vibrato=(11, 0.05), lowpass=900),
        Noise("low", 1200, at=0.62, length=0.1, env=PERC, gain=0.7),
        Tone("sine", 250, to=600, at=0.62, length=0.12, env=PERC, gain=0.6),
        Noise("band", 2000, cutoff_to=7000, q=1.2, at=0.7, length=0.9, env=Env(0.2, 0.3, 0.4, 0.4),
              gain=0.25),
    ]
    for i, name in enumerate(["C6", "E6", "G6", "C7", "E7", "G7"]):
        layers += at(0.72 + i * 0.09, bell(note_freq(name), 0, 0.9, 0.7))
    return layers


def chest_reward():
    return sequence(JINGLE_STEP, [
        (lead, "C5 .  C5 .  C5 .  E5 -  -  G5 -  -  C6 -  -  -  -  -  -  -  -  .  ."),
        (pad, ".  .  .  .  .  .  .  .  .  .  .  .  E5 -  -  -  -  -  -  -  -  -  ."),
        (pad, ".  .  .  .  .  .  .  .  .  .  .  .  G5 -  -  -  -  -  -  -  -  -  ."),
        (bass, "C3 .  C3 .  C3 .  G2 -  -  G2 -  -  C3 -  -  -  -  -  -  -  -  .  ."),
        (snare, "x  .  x  .  x  .  X  .  .  x  .  .  X  .  .  .  .  .  .  .  .  .  ."),
        (bell, ".  .  .  .  .  .  .  .  .  .  .  .  C7 -  -  -  E7 -  -  -  -  .  ."),
    ])


INGAME_TRACKS = [
    (lead, "| C5 - E5 - G5 - E5 - C6 - - - G5 - E5 - | D5 - G5 - B5 - G5 - D6 - - - B5 - G5 - "
           "| E5 - A5 - C6 - A5 - E6 - - - C6 - A5 - | F5 - A5 - C6 - A5 - G5 - F5 - E5 - D5 - |"),
    (bass, "| C3 - C4 - C3 - C4 - C3 - C4 - C3 - C4 - | G2 - G3 - G2 - G3 - G2 - G3 - G2 - G3 - "
           "| A2 - A3 - A2 - A3 - A2 - A3 - A2 - A3 - | F2 - F3 - F2 - F3 - G2 - G3 - G2 - G3 - |"),
    (kick, "| X . . . X . . . X . . . X . . . | X . . . X . . . X . . . X . . . "
           "| X . . . X . . . X . . . X . . . | X . . . X . . . X . . . X . X . |"),
    (snare, "| . . . . X . . . . . . . X . . . | . . . . X . . . . . . . X . . . "
            "| . . . . X . . . . . . . X . . . | . . . . X . . . . . . . X . x x |"),
    (hat, "| . . x . . . x . . . x . . . x . | . . x . . . x . . . x . . . x . "
          "| . . x . . . x . . . x . . . x . | . . x . . . x . . . x . . . x . |"),
]


def engine_pulse(base, drop, cutoff):
    def pulse(_f, t, n, accent):
        return [
            Tone("saw", base, to=base * drop, at=t, length=n, env=Env(0.004, n * 0.5, 0.3, n * 0.3),
                 gain=0.8 * accent, lowpass=cutoff),
            Noise("low", cutoff * 0.5, at=t, length=n, env=Env(0.002, n * 0.4, 0.0, n * 0.2),
                  gain=0.3 * accent),
        ]
    return pulse


def magnet_swell(_f, t, n, accent):
    env = Env(attack=n * 0.45, decay=0.0, sustain=1.0, release=n * 0.55)
    return [
        Tone("sine", 196, at=t, length=n, env=env, gain=0.5 * accent),
        Tone("sine", 294, at=t, length=n, env=env, gain=0.3 * accent),
        Tone("sine", 1175, at=t, length=n, env=env, gain=0.12 * accent, vibrato=(9, 0.01)),
    ]


def thrust(_f, t, n, accent):
    env = Env(attack=n * 0.3, decay=0.0, sustain=1.0, release=n * 0.6)
    return [
        Noise("low", 1400, q=0.9, at=t, length=n, env=env, gain=0.8 * accent),
        Noise("band", 320, q=1.5, at=t, length=n, env=env, gain=0.6 * accent),
        Tone("sine", 62, at=t, length=n, env=env, gain=0.3 * accent),
    ]


def rumble(_f, t, n, accent):
    env = Env(attack=n * 0.3, decay=0.0, sustain=1.0, release=n * 0.6)
    return [Noise("low", 260, q=1.0, at=t, length=n, env=env, gain=1.0 * accent)]


def clack(_f, t, n, accent):
    d = min(n, 0.05)
    return [
        Noise("band", 2600, q=2.5, at=t, length=d, env=Env(0.001, d, 0.0, 0.005), gain=0.5 * accent),
        Tone("triangle", 900, at=t, length=d, env=PERC, gain=0.25 * accent),
    ]


def footstep(_f, t, n, accent):
    d = min(n, 0.09)
    return [
        Noise("low", 450, at=t, length=d, env=Env(0.002, d, 0.0, 0.01), gain=0.9 * accent),
        Tone("sine", 95, to=55, at=t, length=min(d, 0.07), env=PERC, gain=0.6 * accent),
    ]


def pant(_f, t, n, accent):
    env = Env(attack=n * 0.3, decay=0.0, sustain=1.0, release=n * 0.6)
    return [Noise("band", 1300, q=1.8, at=t, length=n, env=env, gain=0.35 * accent)]


def keys(_f, t, n, accent):
    d = min(n, 0.06)
    return [Tone("sine", f, at=t, length=d, env=PERC, gain=0.08 * accent) for f in (3900, 5200, 6100)]


MOTO_IDLE_STEP, MOTO_IDLE_COUNT = 1764, 12  # 12.5 firings a second
MOTO_RUN_STEP, MOTO_RUN_COUNT = 660, 32  # about 33 firings a second
MAGNET_STEP, MAGNET_COUNT = 5512, 8
THRUST_STEP, THRUST_COUNT = 1837, 24

CLIPS = [
    # Run and runner effects.
    Clip("Sounds/Effects/coin", "PickupParticles.CoinPickup (coins, race energy)", 0.33, coin()),
    Clip("Sounds/Effects/powerup", "PickupParticles.PowerUpPickup, CharacterAudio.PowerupSound", 0.6,
         powerup()),
    Clip("Sounds/Effects/powerdown",
         "CoinMagnet/ScoreMultiplier/HHelmet.powerDownSound, CharacterAudio.PowerdownSound", 0.6,
         powerdown()),
    Clip("Sounds/Effects/dodge", "CharacterAudio.DodgeLeft, CharacterAudio.DodgeRight", 0.24, dodge()),
    Clip("Sounds/Effects/jump", "the runner's jump", 0.22, jump()),
    Clip("Sounds/Effects/roll", "the runner's roll", 0.32, roll()),
    Clip("Sounds/Effects/land", "the runner landing", 0.16, land()),
    Clip("Sounds/Effects/stumble", "CharacterAudio.StumbleSound (StumbleType.Normal)", 0.35, stumble()),
    Clip("Sounds/Effects/stumble_bush", "CharacterAudio.StumbleBushSound (StumbleType.Bush)", 0.45,
         stumble_bush()),
    Clip("Sounds/Effects/stumble_side", "CharacterAudio.StumbleSideSound (StumbleType.Side)", 0.42,
         stumble_side()),
    Clip("Sounds/Effects/helmet_crash", "HHelmet.crashSound", 0.6, helmet_crash()),
    Clip("Sounds/Effects/die", "Game.DieSound", 0.75, die()),
    Clip("Sounds/Effects/headstart", "CharacterAudio.TurboHeadstartSound", 0.85, headstart()),
    # Menu and screen effects.
    Clip("Sounds/Effects/score_tick", "ScoreCounterSoundPlayer.scoreSound (game-over count-up)", 0.045,
         score_tick()),
    Clip("Sounds/Effects/slide_in", "UISliderInController.slideInSound", 0.36, slide_in()),
    Clip("Sounds/Effects/slide_in_fanfare", "UISliderInController.slideInFanfare", 0.65, slide_in_fanfare()),
    Clip("Sounds/Effects/double_coins", "GameOverScreen/RaceGameOverScreen.doubleAmiSound", 0.4,
         double_coins()),
    Clip("Sounds/Effects/free_video_box", "FreeViewBox.audioClip", 0.9, free_video_box()),
    Clip("Sounds/Effects/select", "CharacterScreen.selectSound (select button)", 0.1, select()),
    Clip("Sounds/Effects/button", "a menu button press", 0.08, button()),
    Clip("Sounds/Effects/purchase_success", "InAppHelper.purchaseSuccessSound", 0.8, purchase_success()),
    # Jingles: each plays once while the music is ducked.
    Clip("Sounds/Jingles/run_start", "StartSound.startSound", steps_length(JINGLE_STEP, 16), run_start()),
    Clip("Sounds/Jingles/revive", "ReviveLoop.reviveSound", 1.5, revive()),
    Clip("Sounds/Jingles/unlock", "UnlockSound.unlockSound", steps_length(JINGLE_STEP, 25), unlock()),
    Clip("Sounds/Jingles/chest_open", "ChestOpenSound.chestOpenSound", 2.2, chest_open()),
    Clip("Sounds/Jingles/chest_reward", "ChestShowSound.chestRewardShowSound", steps_length(JINGLE_STEP, 23),
         chest_reward()),
    # Loops.
    Clip("Sounds/Music/ingame", "IngameLoop.bgclip (menus filtered, runs unfiltered)",
         steps_length(MUSIC_STEP, 64), sequence(MUSIC_STEP, INGAME_TRACKS), loop=True),
    Clip("Sounds/Loops/moto_idle", "MotoLoop.motoIdleclip, CharacterAudio.MotoIdleSound",
         steps_length(MOTO_IDLE_STEP, MOTO_IDLE_COUNT),
         sequence(MOTO_IDLE_STEP, [(engine_pulse(62, 0.85, 650), " ".join(["X x x"] * 4))]), loop=True),
    Clip("Sounds/Loops/moto_run", "MotoLoop.motoRunClip, CharacterAudio.MotoRunSound",
         steps_length(MOTO_RUN_STEP, MOTO_RUN_COUNT),
         sequence(MOTO_RUN_STEP, [(engine_pulse(118, 0.9, 1100), " ".join(["X x x x"] * 8))]),
         loop=True),
    Clip("Sounds/Loops/magnet", "MagnetLoop.magnetLoop", steps_length(MAGNET_STEP, MAGNET_COUNT),
         sequence(MAGNET_STEP, [(magnet_swell, "X x X x X x X x")]), loop=True),
    Clip("Sounds/Loops/jetpack", "FlybackLoop.flypackLoop", steps_length(THRUST_STEP, THRUST_COUNT),
         sequence(THRUST_STEP, [(thrust, " ".join(["X x x"] * 8))]), loop=True),
    Clip("Sounds/Loops/train_pass", "MovingTrain.trianPassClip", steps_length(TRAIN_STEP, 24),
         sequence(TRAIN_STEP, [
             (rumble, "X x x x x x X x x x x x X x x x x x X x x x x x"),
             (clack, "X x . . . . X x . . . . X x . . . . X x . . . ."),
         ]), loop=True),
    Clip("Sounds/Loops/guard_proximity", "FollowingGuard proximity loop", steps_length(TRAIN_STEP, 24),
         sequence(TRAIN_STEP, [
             (footstep, "X . . x . . X . . x . . X . . x . . X . . x . ."),
             (footstep, ". x . . x . . x . . x . . x . . x . . x . . x ."),
             (pant, "x - - x - - x - - x - - x - - x - - x - - x - -"),
             (keys, "x . . . . . x . . . . . x . . . . . x . . . . ."),
         ]), loop=True),
]


# --- rendering ----------------------------------------------------------------------------------


def render(clip):
    n = samples(clip.length)
    mix = [0.0] * n
    rng = Noise32(zlib.crc32(clip.path.encode()))
    for layer in clip.layers:
        start = samples(layer.at)
        wave_ = layer.render(rng)
        if not clip.loop and start + len(wave_) > n:
            over = (start + len(wave_) - n) / RATE
            raise ValueError(f"{clip.path}: a layer ends {over:.3f} s past the clip")
        for i, v in enumerate(wave_):
            mix[(start + i) % n] += v
    peak = max(abs(v) for v in mix)
    if peak == 0.0:
        raise ValueError(clip.path + " is silent")
    scale = 10.0 ** (clip.peak_db / 20.0) / peak
    return [max(-32767, min(32767, int(round(v * scale * 32767.0)))) for v in mix]


def wav_bytes(pcm):
    out = io.BytesIO()
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(v.to_bytes(2, "little", signed=True) for v in pcm))
    return out.getvalue()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, default=DEFAULT_OUT,
                        help="resources folder (default: %(default)s)")
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    parser.add_argument("--list", action="store_true", help="print path, length and size of every clip")
    args = parser.parse_args(argv)

    paths = [c.path for c in CLIPS]
    if len(set(paths)) != len(paths):
        sys.exit("two recipes share a path")

    stale = []
    for clip in CLIPS:
        data = wav_bytes(render(clip))
        file = args.out / (clip.path + ".wav")
        if args.list:
            print(f"{clip.path:34} {clip.length:6.3f} s {len(data):8d} bytes  {clip.serves}")
        if args.check:
            if not file.is_file() or file.read_bytes() != data:
                stale.append(str(file))
        elif not args.list:
            file.parent.mkdir(parents=True, exist_ok=True)
            file.write_bytes(data)
    if stale:
        print("differs from its recipe:\n  " + "\n  ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
