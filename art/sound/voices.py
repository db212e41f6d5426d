"""Wordless speech, as heard through a radio or a loudspeaker."""

import numpy as np

from sound.dsp import RATE, band, contour, gate, hiss, mix, resonate, saw, tone, unit
from sound.instruments import beep, burst

FORMANTS = {
    "a": (760, 1200, 2600),
    "e": (520, 1850, 2550),
    "i": (320, 2250, 3000),
    "o": (480, 860, 2500),
    "u": (340, 800, 2300),
}


def babble(vowels, melody, pace):
    """One syllable for each vowel, along a melody in hertz. A capital is stressed and a space is a breath."""
    pitches = np.interp(np.linspace(0, 1, len(vowels)), np.linspace(0, 1, len(melody)), melody)
    parts, start = [], 0
    for index, (vowel, frequency) in enumerate(zip(vowels, pitches)):
        seconds, lift = (pace * 1.8, 1.22) if vowel.isupper() else (pace, 1.04)
        if vowel != " ":
            throat = tone(frequency * contour(seconds, 0.95, lift, 0.92), saw(30, 0.7))
            parts.append((start + 0.015, unit(resonate(throat, *FORMANTS[vowel.lower()])) * gate(seconds, 0.02, 0.04)))
            parts.append((start, 0.3 * burst(1200 + 900 * (index % 3), 5000, 0.01, index)))
        start += seconds + 0.012
    return mix(*parts)


def radio(vowels, melody, pace=0.085):
    speech = band(np.tanh(3 * babble(vowels, melody, pace)), 450, 2800)
    seconds = len(speech) / RATE + 0.2
    static = 0.14 * hiss(seconds, 700, 4000) * gate(seconds)
    squelch = 0.8 * burst(900, 4500, 0.04)
    return mix(
        (0, 0.4 * beep(1400)), (0.08, static), (0.18, speech), (seconds, squelch), (seconds + 0.1, 0.3 * beep(1050))
    )


def loudspeaker(vowels, melody, drive):
    whoop = 0.5 * tone(contour(0.22, 500, 1100, 1350), (1, 0.2, 0.3)) * gate(0.22)
    speech = band(np.tanh(drive * babble(vowels, melody, 0.11)), 500, 3200)
    return mix((0, whoop), (0.28, speech), (0.41, 0.22 * speech), (0.54, 0.07 * speech))
