"""Engines, sirens, tyres and crashes."""

import numpy as np

from sound.dsp import RATE, TAU, clock, contour, gate, hiss, mix, resonate, reverb, saw, tone, unit
from sound.instruments import burst, metal, scatter, thump


def engine(firing, looped=False):
    """Follows a firing rate. Its weight lies in the harmonics, which a phone's speaker can play."""
    seconds = len(firing) / RATE
    uneven = [level * (1 if number % 2 else 0.4) for number, level in enumerate(saw(44, 0.8))]
    wander = 1 + 0.02 * hiss(seconds, 0.5, 7, 1)
    pulses = tone(firing * wander / 2, uneven, looped)
    exhaust = unit(resonate(pulses, 150, 330, 640, width=0.35))
    return exhaust * (1 + 0.5 * hiss(seconds, 100, 900, 2))


def driving():
    return engine(contour(4, 84), looped=True) + 0.3 * hiss(4, 120, 1100, 5)


def idling(seconds=20):
    chug = 1 + 0.3 * np.sin(TAU * 9 * clock(seconds))
    return engine(contour(seconds, 46)) * chug * gate(seconds, 0.3, 3)


def pulling_away():
    return engine(contour(1.8, 48, 80, 125, 88, 108, 120)) * gate(1.8, 0.08, 1)


def siren():
    t = clock(4)
    wail, yelp = 0.5 - 0.5 * np.cos(TAU * t / 1.5), 0.5 - 0.5 * np.cos(TAU * 4 * t)
    horn = tone(620 + 560 * np.where(t < 3, wail, yelp) ** 0.8, (1, 0.25, 0.3, 0.06, 0.08), looped=True)
    return horn + 0.2 * np.roll(horn, 5000)


def rotor():
    t = clock(3)
    blade = (0.5 + 0.5 * np.cos(TAU * 12 * t)) ** 5
    chop = blade * (hiss(3, 90, 1100, 7) + 0.35 * np.sin(TAU * 96 * t))
    return chop + 0.12 * hiss(3, 200, 2600, 8) + 0.012 * np.sin(TAU * 2100 * t)


def skid(seconds, frequency, seed):
    slip = frequency * contour(seconds, 0.9, 1.06, 1, 0.94, 0.75) * (1 + 0.05 * hiss(seconds, 6, 70, seed))
    rubber = tone(slip, (1, 0.5, 0.2)) + 0.5 * tone(slip * 1.19) + hiss(seconds, 700, 3500, seed)
    return 0.4 * rubber * gate(seconds, 0.06, seconds / 2)


def collision(panel, seed):
    crunch = np.tanh(3 * burst(200, 3800, 0.07, seed))
    debris = 0.5 * scatter(6, 0.4, 1500, 3400, seed)
    return reverb(mix((0, thump()), (0, 0.8 * crunch), (0.005, 0.4 * metal(panel, 0.1)), (0.09, debris)), 0.15)


def crash(panel, seed):
    """Two impacts, glass, and a hubcap that takes its time to settle."""
    hubcap = mix(*((0.9 * (1 - 0.84**i), 0.12 * 0.92**i * metal(panel * 3.1, 0.03)) for i in range(16)))
    impacts = (0, collision(panel, seed)), (0.22, 0.6 * collision(panel * 0.8, seed + 1))
    return mix(*impacts, (0, burst(60, 700, 0.2, seed)), (0.1, 0.5 * scatter(14, 0.6, 2800, 4600, seed)), (0.7, hubcap))


def getaway():
    roar = engine(contour(2, 70, 150, 190, 130, 175, 160)) * gate(2, 0.05, 1.1)
    return mix((0, roar), (0.08, 0.5 * skid(0.9, 1150, 4)))
