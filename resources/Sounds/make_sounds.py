#!/usr/bin/env python3
"""Makes the application's sound effects: small 16-bit mono WAV files, synthesised here so the
project owns every clip. Run it from anywhere; it writes next to itself.

    python3 resources/Sounds/make_sounds.py
"""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))


def envelope(i, n, attack=0.01, release=0.6):
    t = i / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = max(0.0, (n - i) / (n * release)) if release > 0 else 1.0
    return a * min(1.0, r)


def tone(freqs, seconds, volume=0.5, attack=0.005, release=0.7, harmonics=(1.0, 0.3, 0.1)):
    """A chord (or glide, when a frequency is a (start, end) pair) with a soft envelope."""
    n = int(RATE * seconds)
    out = []
    phases = [0.0] * len(freqs)
    for i in range(n):
        value = 0.0
        for k, f in enumerate(freqs):
            if isinstance(f, tuple):
                f = f[0] + (f[1] - f[0]) * i / n
            phases[k] += 2 * math.pi * f / RATE
            value += sum(h * math.sin(phases[k] * (j + 1)) for j, h in enumerate(harmonics))
        value /= max(1, len(freqs)) * sum(harmonics)
        out.append(value * volume * envelope(i, n, attack, release))
    return out


def sequence(*parts, gap=0.0):
    out = []
    for part in parts:
        out += part + [0.0] * int(RATE * gap)
    return out


def click(seconds=0.03, volume=0.6, seed=1):
    rng = random.Random(seed)
    n = int(RATE * seconds)
    return [rng.uniform(-1, 1) * volume * (1 - i / n) ** 3 for i in range(n)]


def write(name, samples):
    path = os.path.join(HERE, name)
    with wave.open(path, "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


CLIPS = {
    # windows and scenes
    "apre_finestra.wav": tone([(520, 780)], 0.14, 0.45),
    "chiude_finestra.wav": tone([(700, 430)], 0.14, 0.45),
    "apre_scena.wav": sequence(tone([523], 0.08, 0.4), tone([659], 0.08, 0.4), tone([784], 0.16, 0.4)),
    "chiude_scena.wav": sequence(tone([784], 0.08, 0.4), tone([659], 0.08, 0.4), tone([523], 0.16, 0.4)),
    "apre_quiz.wav": sequence(tone([392, 494], 0.1, 0.4), tone([523, 659], 0.25, 0.45)),
    # outcomes
    "quiz_superato.wav": sequence(tone([523], 0.1, 0.4), tone([659], 0.1, 0.4), tone([784], 0.1, 0.4),
                                  tone([1047, 784, 659], 0.45, 0.45)),
    "errore.wav": tone([196, 207], 0.32, 0.5, harmonics=(1.0, 0.5, 0.35, 0.2)),
    "ok.wav": sequence(tone([880], 0.07, 0.4), tone([1175], 0.16, 0.4)),
    "fatto.wav": tone([(600, 900)], 0.1, 0.4),
    "preferito.wav": sequence(tone([1319], 0.06, 0.35), tone([1568], 0.12, 0.35)),
    # dashboard
    "scorre_su.wav": tone([(300, 900)], 0.25, 0.35, release=0.4),
    "tachimetro.wav": tone([(180, 620)], 0.6, 0.35, attack=0.05, release=0.3),
    "tachimetro2.wav": click(0.025, 0.5, seed=7),
    "coin_tap.wav": sequence(tone([1976], 0.04, 0.3), tone([2637], 0.1, 0.3)),
    # the widgets' own tap
    "click.wav": click(0.02, 0.45, seed=3),
}

if __name__ == "__main__":
    for name, samples in CLIPS.items():
        write(name, samples)
        print(name, len(samples), "samples")
