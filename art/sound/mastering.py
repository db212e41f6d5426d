"""Brings a signal to its loudness, checks it and encodes it as Ogg Vorbis."""

import subprocess

import numpy as np

from sound.dsp import RATE, band, filtered, gate, samples

CEILING = 0.8  # leaves room for the encoder's overshoot


def loudness(signal):
    """Decibels below full scale of the loudest fifth of a second, weighted as the ear hears it."""
    window = samples(0.2)
    heard = filtered(
        np.pad(signal, window), lambda f: (1 + 0.58 * f**2 / (f**2 + 1500**2)) * f**2 / (f**2 + 38**2)
    )
    energy = np.cumsum(heard**2)
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def _trimmed(signal):
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() / 1000)
    signal = signal[: audible[-1]]
    return signal * gate(len(signal) / RATE, 0.0005, 0.01)


def _levelled(signal, target):
    # Rounding off peaks costs some loudness, so close in on the target.
    gain, result = 1, signal
    for _ in range(5):
        gain *= 10 ** ((target - loudness(result)) / 20)
        result = CEILING * np.tanh(gain * signal / CEILING)
    return result


def _check_seam(signal):
    if abs(signal[0] - signal[-1]) > np.percentile(np.abs(np.diff(signal)), 99.9):
        raise ValueError("a loop clicks where it joins")


def master(signal, target, looped):
    signal = _levelled(band(signal, 35, 14000) if looped else _trimmed(signal), target)
    if looped:
        _check_seam(signal)
    quality = 8 if looped else 5  # coding error differs at the two ends of a loop, and must not tick
    command = f"oggenc --quiet --raw --raw-chan=1 --raw-rate={RATE} --quality={quality} --serial=1 -".split()
    pcm = np.round(signal * 32767).astype("<i2").tobytes()
    return subprocess.run(command, input=pcm, stdout=subprocess.PIPE, check=True).stdout
