"""Two eight-bar loops on one tune: brisk for the road, easy for the menus."""

from sound.dsp import mix, reverb, wrap
from sound.instruments import bass, bell, brass, burst, marimba, phrase, thump

BARS = (  # melody in quavers, bass in crotchets, off-beat chord
    ("E5 - C5 E5 - G5 - E5", "C3 G2 C3 G2", "E4 G4 C5"),
    ("A5 - G5 E5 - C5 - -", "A2 E3 A2 G2", "E4 A4 C5"),
    ("F5 - A5 F5 - C5 D5 F5", "F2 C3 F2 F#2", "F4 A4 C5"),
    ("G5 D5 G5 D5 G5 - - -", "G2 D3 G2 B2", "D4 G4 B4"),
    ("E5 - C5 E5 - G5 - C6", "C3 G2 C3 D3", "E4 G4 C5"),
    ("B5 - G#5 E5 - D5 - -", "E3 B2 G#2 E2", "E4 G#4 B4"),
    ("C5 F5 A5 - G5 - D5 -", "F2 A2 G2 B2", "D4 F4 A4"),
    ("C5 - - - - G4 A4 B4", "C3 G2 A2 B2", "E4 G4 C5"),
)


def theme(beat, lead, drums):
    parts = []
    for index, (melody, roots, harmony) in enumerate(BARS):
        bar = 4 * beat * index
        parts += [(bar, 0.6 * phrase(lead, melody, beat / 2)), (bar, 0.5 * phrase(bass, roots, beat))]
        for count in range(4):
            start = bar + count * beat
            drum = 0.7 * burst(900, 6000, 0.04, count) if count % 2 else 0.6 * thump(100, 0.05)
            offbeat = mix((0, 0.13 * phrase(marimba, harmony, 0.008)), (0, 0.12 * burst(6000, 12000, 0.015, index)))
            parts += [(start, drums * drum), (start + beat / 2, offbeat)]
    return wrap(reverb(mix(*parts)), 4 * beat * len(BARS))


def patrol():
    return theme(0.45, lambda frequency: brass(frequency, 0.19), drums=1)


def menu():
    return theme(0.6, bell, drums=0.3)
