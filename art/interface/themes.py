"""One round postcard for each theme."""

from interface.paint import at, flat, inked, inside, line, ramp, solid, tube
from interface.shapes import box, disc, rounded, spokes
from interface.sprite import Sprite
from interface.tints import FACE, INK, LIGHT, SHADE, WHITE


def postcard(sky, ground, *scenery):
    view = disc(0, 0, 52)
    road = inked("M-5 18H5L32 60H-32z", "#565b8c", 1.5) + line("M0 24v3M0 34v6M0 47v9", WHITE, 2.5)
    backdrop = ramp(view, (0, sky[0], 1), (0.65, sky[1], 1))
    land = inked(box(-60, 18, 120, 50, 0), ground, 1.5)
    far, *near = scenery
    return solid(disc(0, 0, 58), "snow", 4, 3) + inside(view, backdrop, far, land, road, *near) + line(view, INK, 3)


def piece(d, colour):
    return inked(d, colour, 2)


def cloud(x, y):
    return at(x, y, flat(box(-14, 0, 30, 9, 4.5) + disc(-3, 0, 7) + disc(6, 2, 5), WHITE))


def house(x, height, tint):
    windows = "".join(box(dx, y, 5, 7, 1) for dx in (-8, 3) for y in range(6 - height, -8, 12))
    roof = piece(rounded([(-15, -height), (0, -height - 14), (15, -height)], 2), SHADE[tint])
    return at(x, 20, piece(box(-12, -height, 24, height, 0), LIGHT[tint]), roof, flat(windows, WHITE))


def fir(x, y, scale):
    tiers = (rounded([(0, top), (w, top + 20), (-w, top + 20)], 2) for top, w in ((-20, 17), (-31, 14), (-42, 11)))
    boughs = "".join(piece(tier, "#1f9b72") for tier in tiers)
    return at(x, y, boughs, flat("M0 -42L7 -29L0 -32L-7 -29z", WHITE), scale=scale)


def town():
    street = house(-38, 30, "amber") + house(38, 28, "violet") + house(-13, 44, "red") + house(13, 34, "green")
    hedges = piece(disc(-36, 28, 10) + disc(36, 28, 10), FACE["green"])
    return postcard((FACE["blue"], "#c9efff"), "#ecd9c6", cloud(22, -38) + street, hedges)


def highway():
    towers = flat(box(-48, -8, 14, 30, 2) + box(-30, 2, 16, 20, 2) + box(16, -2, 13, 24, 2), "#8fb4f0")
    gantry = tube("M-33 34V-20H33V34", FACE["snow"], 3, 2) + piece(box(-24, -35, 48, 28, 5), SHADE["green"])
    arrows = line("M-10 -13V-28M-15 -23l5 -5l5 5M7 -13V-19L15 -27M8 -28h8v8", WHITE, 3)
    return postcard((FACE["blue"], "#c9efff"), FACE["green"], towers, gantry, arrows)


def desert():
    mesa = piece(rounded([(4, 20), (14, -10), (38, -10), (42, 2), (54, 2), (60, 20)], 3), "#d9603b")
    cactus = tube("M-27 34V-12M-39 -2V6Q-39 13 -27 13M-15 -7V0Q-15 6 -27 6", FACE["green"], 7, 2)
    return postcard((FACE["red"], LIGHT["amber"]), "#f7c566", flat(disc(4, -18, 17), "#fff6c4") + mesa, cactus)


def farm():
    barn = piece("M-44 22V-4L-37 -18L-24 -25L-11 -18L-4 -4V22z", FACE["red"])
    door = line(box(-33, 2, 18, 18, 0) + "M-33 2l18 18M-15 2l-18 18" + disc(-24, -11, 3), WHITE, 2.5)
    sails = at(27, -14, tube(spokes(4, 17, range(35, 360, 90)), WHITE, 4, 2))
    mill = piece("M20 20L24 -14H30L34 20z", FACE["paper"]) + sails
    hill = flat(disc(20, 52, 50), LIGHT["green"])
    return postcard((FACE["blue"], "#e4f8ff"), FACE["amber"], cloud(-2, -40) + hill + mill, barn, door)


def snow():
    peak = rounded([(-44, 22), (2, -42), (48, 22)], 5)
    cap = inside(peak, flat("M-30 -50H34V-14L16 -8L8 -17L0 -7L-8 -16L-30 -6z", WHITE))
    flakes = flat("".join(disc(x, y, 2) for x, y in ((-30, -30), (-17, -41), (24, -34), (38, -20), (-42, -14))), WHITE)
    mountain = piece(peak, "#8fa6e8") + cap + flakes
    return postcard((SHADE["blue"], "#b5e2ff"), WHITE, mountain, fir(-34, 32, 0.95), fir(35, 30, 0.8))


THEMES = {"Town": town, "Highway": highway, "Desert": desert, "Farm": farm, "Snow": snow}


def sprites():
    return [Sprite(name, 192, 192, at(0, 0, draw(), scale=1.5), scale=1.5) for name, draw in THEMES.items()]
