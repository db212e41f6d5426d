"""The goods on the posters of the desktop's local adverts."""

from interface.paint import at, flat, inked, inside, line, lit, ramp, shadowed, solid, tube
from interface.shapes import box, disc, polar, spikes, spokes
from interface.sprite import Sprite
from interface.tints import FACE, INK, LIGHT, SHADE, WHITE

ICING_LIGHT, ICING, ICING_SHADE = "#ffb3dc", "#ff6fb5", "#d9448f"
DOUGH_LIGHT, DOUGH, DOUGH_SHADE = "#ffdf9e", "#f5b860", "#cf8137"


def sparkle(x, y, size):
    return at(x, y, inked(spikes(4, 16, 5.5, 3), WHITE, 2.5), scale=size)


def doughnut():
    """The hole is left open, so the poster shows through."""
    ring = disc(0, 0, 120) + "M0 -34a34 34 0 0 0 0 68a34 34 0 0 0 0 -68z"
    icing = spikes(9, 114, 90, 40) + "M0 -48a48 48 0 0 0 0 96a48 48 0 0 0 0 -96z"
    dough = ramp(ring, (0, DOUGH_LIGHT, 1), (0.6, DOUGH, 1), (1, DOUGH_SHADE, 1))
    glaze = (
        at(0, 5, flat(icing, DOUGH_SHADE))
        + inked(icing, ICING_SHADE, 2.5)
        + inside(icing, at(-2, -6, ramp(icing, (0, ICING_LIGHT, 1), (0.7, ICING, 1))))
    )
    colours = (WHITE, LIGHT["amber"], LIGHT["blue"], LIGHT["green"], FACE["violet"])
    sprinkles = "".join(
        at(*polar(62 + i * 7 % 3 * 11, i * 19 - 8), tube("M-5 0H5", colours[i % 5], 5, 1.3), turn=i * 67)
        for i in range(17)
    )
    shine = line("M-70 -46Q-58 -66 -36 -76", WHITE, 7, 0.8)
    return line(ring, INK, 10) + dough + at(0, -4, glaze, sprinkles, shine)


def tyre():
    tread = spikes(20, 126, 112, 7)
    wall = line(disc(0, 0, 98), SHADE["navy"], 4) + line("M-76 -42Q-62 -68 -38 -78", WHITE, 6, 0.5)
    nuts = "".join(flat(disc(*polar(63, a), 3.5), SHADE["amber"]) for a in range(0, 360, 45))
    eyes = "".join(flat(box(x - 7, -28, 14, 24, 7), INK) + flat(disc(x - 2, -21, 3), WHITE) for x in (-20, 20))
    mouth = "M-34 6H34Q30 42 0 42T-34 6z"
    grin = inked(mouth, INK, 2.5) + inside(mouth, flat(box(-34, 4, 68, 13, 0), WHITE), flat(disc(0, 46, 18), FACE["red"]))
    grooves = line(spokes(106, 116, range(9, 360, 18)), INK, 3)
    return solid(tread, "navy", 5, 5) + grooves + wall + solid(disc(0, 0, 74), "amber", 4, 5) + nuts + eyes + grin


def bubble(x, y, r):
    return inked(disc(x, y, r), LIGHT["blue"], 2.5) + lit(disc(x, y, r), "snow") + line(
        f"M{x + r * 0.55} {y + r * 0.1}q{-r * 0.1} {r * 0.4} {-r * 0.45} {r * 0.48}", LIGHT["blue"], r * 0.2
    )


def suds():
    lather = "".join(disc(*puff) for puff in ((-58, -30, 30), (-24, -54, 36), (24, -52, 32), (58, -28, 28), (0, -20, 40)))
    pail = "M-78 -10H78L62 104Q60 118 46 118H-46Q-60 118 -62 104z"
    sponge = solid(box(-38, -26, 76, 52, 16), "amber", 4, 5) + "".join(
        flat(disc(*pore), SHADE["amber"]) for pore in ((-20, -10, 5), (4, -14, 3.5), (20, -4, 5))
    )
    drip = "M-60 -14H-8V14a10 10 0 0 1 -20 0v16a12 12 0 0 1 -24 0V8q0 -8 -8 -10z"
    return (
        at(44, -80, sponge, turn=24)
        + solid(lather, "snow", 4, 6)
        + solid(pail, "red", 5)
        + solid(box(-88, -18, 176, 24, 12), "red", 4, 4)
        + inked(drip, FACE["snow"], 2.5)
        + flat(box(-57, -26, 46, 20, 0), FACE["snow"])
        + at(16, 62, inked(spikes(5, 34, 16, 5), LIGHT["amber"], 3), turn=8)
        + "".join(bubble(*place) for place in ((-104, -78, 18), (-66, -114, 12), (112, -30, 13), (-112, 30, 10)))
    )


def sprites():
    sparkles = sparkle(-116, 108, 1) + sparkle(114, -112, 1.3)
    goods = {"Doughnut": doughnut, "Tyre": tyre, "Suds": suds}
    return [Sprite(name, 290, 290, shadowed(7, draw(), sparkles), scale=2.6) for name, draw in goods.items()]
