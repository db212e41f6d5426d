"""Faces and marks that pass judgement, each in a 128 unit cell."""

from interface.paint import flat, inked, inside, line, solid, tube
from interface.shapes import box, disc, rounded, spikes
from interface.tints import FACE, INK, LIGHT, WHITE


def head(tint):
    return solid(disc(0, 0, 54), tint, depth=8) + line("M-38 -28A46 46 0 0 1 -20 -43", WHITE, 5, 0.8)


def happy():
    grin = "M-29 13Q0 20 29 9Q26 42 0 42Q-24 42 -29 13z"
    shades = "M-47 -24H47V-15Q44 5 26 5Q8 5 5 -13H-5Q-8 5 -26 5Q-44 5 -47 -15z"
    return (
        head("amber")
        + inked(grin, INK, 2)
        + inside(grin, flat(disc(2, 50, 18), FACE["red"]), flat("M-30 8H30V17Q0 28 -30 20z", WHITE))
        + inked(shades, INK, 2)
        + line("M-33 -6l9 -11M-23 -5l4 -5M19 -6l9 -11M29 -5l4 -5", LIGHT["blue"], 4)
    )


def unsure():
    return (
        head("amber")
        + flat(box(-26, -14, 13, 20, 6.5) + box(13, -14, 13, 20, 6.5), INK)
        + line("M-31 -23h19M11 -29q10 -9 21 -1M-18 28L20 21")
        + solid("M48 -42q16 22 10 30q-10 9 -19 -1q-4 -9 9 -29z", "blue", 4, 4)
    )


def furious():
    return (
        head("red")
        + flat(disc(-19, -3, 7.5) + disc(19, -3, 7.5), INK)
        + line("M-34 -22L-9 -10M34 -22L9 -10", width=8)
        + inked(box(-23, 18, 46, 16, 8), WHITE, 5)
        + line("M-8 18v16M8 18v16", width=3)
    )


def good(tint="green"):
    return solid(disc(0, 0, 50), tint) + tube("M-23 0L-7 17L24 -18", WHITE, 13, 5)


def minor(tint="amber"):
    return (
        solid(rounded([(0, -62), (64, 50), (-64, 50)], 20), tint)
        + line("M0 -20V8", width=14)
        + flat(disc(0, 29, 8), INK)
    )


def serious(tint="red"):
    return solid(spikes(9, 64, 44, 4), tint) + tube("M-16 -16L16 16M16 -16L-16 16", WHITE, 12, 5)


ICONS = {
    "FaceGood": happy,
    "FaceNeutral": unsure,
    "FaceBad": furious,
    "MarkGood": good,
    "MarkMinor": minor,
    "MarkSerious": serious,
    # For players who read the record without colour coding: the shapes alone tell the severity.
    "MarkGoodPlain": lambda: good("slate"),
    "MarkMinorPlain": lambda: minor("slate"),
    "MarkSeriousPlain": lambda: serious("slate"),
}
