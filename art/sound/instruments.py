"""Pitched and struck sounds that the clips are played on."""

import numpy as np

from sound.dsp import TAU, clock, contour, decay, gate, hiss, mix, pitch, saw, tone


def struck(frequency, fall, modes):
    """Rings at each (ratio, level); higher modes die sooner."""
    seconds = fall * 6
    audible = [(ratio, level) for ratio, level in modes if ratio * frequency < 16000]
    return sum(
        level * np.sin(TAU * frequency * ratio * clock(seconds)) * decay(seconds, fall / ratio**0.7)
        for ratio, level in audible
    )


def marimba(frequency):
    return struck(frequency, 0.1, ((1, 1), (2, 0.15), (4, 0.4), (9.2, 0.1)))


def bell(frequency):
    return struck(frequency, 0.18, ((1, 1), (2, 0.35), (2.76, 0.22), (5.4, 0.1)))


def metal(frequency, fall=0.05):
    return struck(frequency, fall, ((1, 1), (1.47, 0.8), (2.09, 0.6), (2.56, 0.5), (3.39, 0.4), (4.71, 0.25)))


def beep(frequency, seconds=0.07):
    return tone(contour(seconds, frequency), (1, 0.1, 0.2)) * gate(seconds, 0.004, 0.02)


def brass(frequency, seconds=0.13):
    t = clock(seconds)
    lip = 1 - 0.04 * np.exp(-t / 0.02) + 0.008 * np.sin(TAU * 6 * t) * np.minimum(t / 0.3, 1)
    section = tone(frequency * lip, saw(10, 1.1)) + 0.5 * tone(frequency * lip * 1.005, saw(6))
    return 0.45 * section * gate(seconds, 0.02, seconds * 0.4)


def bass(frequency):
    return tone(contour(0.3, frequency), saw(7, 1.3)) * decay(0.3, 0.13, 0.005)


def pop(start, end, seconds=0.08):
    return tone(contour(seconds, start, end), (1, 0.2)) * decay(seconds, seconds / 3)


def thump(frequency=110, fall=0.07):
    seconds = fall * 6
    return tone(frequency * (0.6 + np.exp(-clock(seconds) / 0.03)), (1, 0.4, 0.2)) * decay(seconds, fall)


def burst(low, high, fall, seed=0):
    return hiss(fall * 6, low, high, seed) * decay(fall * 6, fall, 0.001)


def whoosh(seconds, low=500, high=3500):
    return hiss(seconds, low, high, 3) * contour(seconds, 0, 0.4, 1, 0.3, 0) ** 2


def phrase(instrument, notes, step):
    """Plays notes `step` seconds apart; "-" is a rest."""
    return mix(*((i * step, instrument(pitch(note))) for i, note in enumerate(notes.split()) if note != "-"))


def chord(notes, seconds):
    return 0.6 * phrase(lambda frequency: brass(frequency, seconds), notes, 0.006)


def scatter(count, seconds, low, high, seed, fall=0.04):
    """Small metal things landing one after another: coins, or bits of car."""
    dice = np.random.RandomState(seed)
    starts = seconds * (np.arange(count) + dice.uniform(0, 0.8, count)) / count
    return mix(*((at, metal(dice.uniform(low, high), fall) * 0.3 * (1 - 0.6 * at / seconds)) for at in starts))
