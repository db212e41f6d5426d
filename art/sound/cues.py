"""Answers to what the player does: scans, verdicts and rewards."""

import numpy as np

from sound.dsp import TAU, clock, contour, gate, hiss, mix, reverb, saw, tone
from sound.instruments import beep, bell, brass, burst, chord, marimba, metal, phrase, pop, scatter, thump, whoosh


def chime(notes, step=0.07):
    return reverb(mix((0, phrase(marimba, notes, step)), (0, 0.5 * phrase(bell, notes, step))))


def click(start, end):
    return mix((0, pop(start, end)), (0, 0.3 * burst(1500, 6000, 0.004)))


def ratchet(count, step):
    return mix(*((i * step, 0.3 * metal(1500 + 70 * i, 0.008)) for i in range(count)))


def fanfare(call, final, step=0.11):
    landing = step * len(call.split())
    sparkle = 0.25 * phrase(lambda frequency: bell(4 * frequency), final, 0.06)
    finish = (chord(final, 0.75), sparkle, 0.6 * thump(), 0.3 * burst(4000, 11000, 0.2))
    return reverb(mix((0, phrase(brass, call, step)), *((landing, part) for part in finish)), 0.25, 0.8)


def groan(*frequencies):
    """A muted trombone whose last note sags."""
    *first, last = frequencies
    sag = tone(last * contour(0.5, 1, 1, 0.88) * (1 + 0.025 * np.sin(TAU * 8 * clock(0.5))), saw(9))
    notes = ((i * 0.2, brass(frequency, 0.18)) for i, frequency in enumerate(first))
    return reverb(mix(*notes, (0.2 * len(first), 0.55 * sag * gate(0.5, 0.03, 0.25))), 0.12)


def scanning():
    warble = 1 + 0.07 * np.sin(TAU * 22 * clock(0.5))
    return reverb(tone(contour(0.5, 620, 860, 1320) * warble, (1, 0.2)) * gate(0.5, 0.02, 0.2), 0.15, 0.3)


def scanned():
    return reverb(mix((0, 0.6 * phrase(beep, "G5 C6", 0.07)), (0.14, bell(1568))))


def till():
    return reverb(
        mix(
            (0, ratchet(3, 0.03)),
            (0.08, 0.5 * thump(200, 0.03)),
            (0.12, bell(2093)),
            (0.16, scatter(5, 0.25, 2200, 3200, 2)),
        )
    )


def spanner():
    return mix((0, ratchet(7, 0.028)), (0.23, 0.4 * metal(620, 0.06)), (0.23, 0.6 * thump(170, 0.04)))


def coin_shower(count, seconds, notes):
    return mix((0, scatter(count, seconds, 2000, 3300, count)), (0, 0.4 * chime(notes, seconds / len(notes.split()))))


def tally(notes):
    return phrase(lambda frequency: metal(frequency, 0.02), notes, 0.06)


def handcuffs():
    cuff = mix((0, ratchet(6, 0.02)), (0.13, 0.45 * metal(1900, 0.035)))
    return reverb(
        mix(
            (0, cuff),
            (0.24, cuff),
            (0.52, chord("G3 D4 G4", 0.12)),
            (0.68, chord("C4 G4 C5", 0.4)),
            (0.68, 0.7 * thump()),
        )
    )


def ticket():
    scribble = 0.5 * hiss(0.4, 1800, 5000) * np.sin(TAU * 6.25 * clock(0.4)) ** 2
    tear = hiss(0.2, 900, 6000, 1) * (0.6 + 0.4 * tone(contour(0.2, 60, 170))) * gate(0.2)
    stamp = mix((0, thump(190, 0.035)), (0, 0.6 * burst(300, 2000, 0.02)))
    return reverb(mix((0, scribble), (0.43, 0.8 * tear), (0.7, stamp), (0.76, 0.4 * bell(1568))), 0.12)


def bribe():
    riffle = mix(*((i * 0.045, 0.6 * burst(1200, 5000, 0.012, i)) for i in range(7)))
    return mix((0, riffle), (0.3, phrase(marimba, "E4 G4 A#4 B4", 0.11)), (0.7, 0.5 * till()))


def friendly_toot():
    toot = chord("F4 A4", 0.09)
    return reverb(mix((0, toot), (0.13, chord("F4 A4", 0.16)), (0.1, 0.5 * whoosh(0.7, 250, 1600))), 0.15)


def unfolding():
    return mix((0, whoosh(0.2, 900, 5000)), (0.14, whoosh(0.28, 600, 4000)), (0.3, 0.35 * chime("G4 D5")))
