"""Signals are mono numpy arrays. Filters work on the whole spectrum, so whatever loops still loops afterwards."""

import numpy as np

RATE = 44100
TAU = 2 * np.pi


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def pitch(note):
    """The frequency of a note such as "C5" or "F#4"."""
    semitone = "C D EF G A B".index(note[0]) + note.count("#") + 12 * int(note[-1])
    return 440 * 2 ** ((semitone - 57) / 12)


def contour(seconds, *points):
    """Passes through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(points)), points)


def decay(seconds, fall, attack=0.002):
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.exp(-t / fall) * np.minimum((seconds - t) / 0.02, 1)


def gate(seconds, attack=0.01, release=0.03):
    t = clock(seconds)
    return np.minimum(t / attack, 1) * np.minimum((seconds - t) / release, 1)


def tone(frequencies, harmonics=(1,), looped=False):
    """Follows one frequency for each sample. A looped tone is detuned a hair, to end on a whole cycle."""
    cycles = np.cumsum(frequencies) / RATE
    if looped:
        cycles *= round(cycles[-1]) / cycles[-1]
    return sum(level * np.sin(TAU * number * cycles) for number, level in enumerate(harmonics, 1))


def saw(count, slope=1):
    return [1 / number**slope for number in range(1, count + 1)]


def noise(seconds, seed=0):
    return np.random.RandomState(seed).standard_normal(samples(seconds))


def filtered(signal, response):
    frequencies = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    return np.fft.irfft(np.fft.rfft(signal) * response(frequencies), len(signal))


def band(signal, low, high):
    return filtered(signal, lambda f: 1 / np.sqrt((1 + (low / f) ** 6) * (1 + (f / high) ** 6)))


def resonate(signal, *peaks, width=0.14):
    return filtered(signal, lambda f: sum(1 / (1 + ((f - peak) / (peak * width)) ** 2) for peak in peaks))


def unit(signal):
    return signal / np.abs(signal).max()


def hiss(seconds, low, high, seed=0):
    return unit(band(noise(seconds, seed), low, high))


def mix(*parts):
    """Sums (start in seconds, signal) pairs."""
    total = np.zeros(max(samples(start) + len(signal) for start, signal in parts))
    for start, signal in parts:
        total[samples(start) : samples(start) + len(signal)] += signal
    return total


def wrap(signal, seconds):
    """Folds whatever overhangs the length back on to the start, which makes a loop."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def reverb(signal, wet=0.2, seconds=0.5):
    room = hiss(seconds, 300, 6000, 99) * decay(seconds, seconds / 6, 0.015)
    length = len(signal) + len(room)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(room / np.linalg.norm(room), size))[:length]
    return mix((0, signal), (0, wet * tail))
