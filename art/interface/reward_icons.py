"""Icons of rewards and of the shop, each in a 128 unit cell."""

from interface.paint import at, flat, inked, inside, line, mirrored, solid, tube
from interface.shapes import SHIELD, box, disc, polar, rounded, spikes
from interface.tool_icons import tyre
from interface.tints import FACE, INK, LIGHT, SHADE, WHITE


def coin():
    return (
        solid(disc(0, 0, 52), "amber", depth=8)
        + flat(disc(-1, -2, 37), SHADE["amber"])
        + flat(disc(-1, 1, 34), "#f9a318")
        + at(-1, -1, flat(SHIELD, "#fff09a"), scale=0.42)
        + line("M-40 -20A44 44 0 0 1 -18 -42", WHITE, 6)
    )


def video():
    return (
        tube("M-20 -52L0 -34L22 -54", WHITE, 5, 5)
        + solid(box(-54, -32, 108, 82, 20), "snow")
        + flat(box(-43, -22, 84, 56, 12), SHADE["violet"])
        + flat(rounded([(-15, -16), (23, 6), (-15, 28)], 6), WHITE)
    )


def padlock():
    return (
        tube("M-24 0V-24a24 24 0 0 1 48 0V0", FACE["snow"], 14, 6)
        + solid(box(-44, -10, 88, 66, 16), "amber")
        + flat(disc(0, 14, 10) + box(-5, 14, 10, 24, 4), INK)
    )


def wrench():
    jaw = "M-12 -64V-38L0 -30L12 -38V-64C40 -52 38 -16 13 -6V52a13 13 0 0 1 -26 0V-6C-38 -16 -40 -52 -12 -64z"
    return at(0, 0, solid(jaw, "snow"), solid(box(-14, 10, 28, 56, 13), "red"), flat(disc(0, 51, 5), INK), turn=42)


def star():
    return at(0, 4, solid(spikes(5, 66, 33, 10), "amber"), line("M-10 -22L-2 -38", WHITE, 6, 0.8))


def light_bar():
    return (
        tube("M-48 -28l-8 -12M0 -34v-15M48 -28l8 -12", LIGHT["amber"], 7, 5)
        + solid(box(-54, -12, 54, 44, 17), "red")
        + solid(box(0, -12, 54, 44, 17), "blue")
        + inked(box(-8, -12, 16, 40, 2), WHITE, 5)
        + line("M-42 2q2 -4 16 -4M22 -2h16", WHITE, 5)
        + solid(box(-60, 26, 120, 16, 8), "snow")
    )


def paint():
    return (
        tube("M-40 -18C-48 -70 48 -70 40 -18", WHITE, 4, 4)
        + solid(rounded([(-42, -24), (42, -24), (35, 54), (-35, 54)], 10), "snow")
        + solid(
            "M-38 -30H38Q48 -30 46 -18L42 2a8 8 0 0 1 -18 0V-2a7 7 0 0 0 -14 0V22a10 10 0 0 1 -20 0V2"
            "a8 8 0 0 0 -16 0a9 9 0 0 1 -17 0L-46 -18Q-48 -30 -38 -30z",
            "violet",
            5,
        )
    )


def wheel():
    spokes = "".join("M0 0L{} {}".format(*polar(29, i * 72)) for i in range(5))
    treads = "".join("M{} {}L{} {}".format(*polar(47, a), *polar(54, a + 4)) for a in range(0, 360, 20))
    return (
        inked(disc(0, 0, 53), SHADE["slate"], 6)
        + line(treads, INK, 4)
        + flat(disc(0, 0, 38), INK)
        + line(disc(0, 0, 30) + spokes, FACE["snow"], 8)
        + inked(disc(0, 0, 8), FACE["amber"], 3)
    )


def coins():
    spots = ((-28, -14, -14), (30, -20, 16), (-32, 28, 8), (34, 26, -10), (0, 12, 0))
    return "".join(at(x, y, coin(), scale=0.56, turn=turn) for x, y, turn in spots)


def patrol_car():
    shell = rounded([(-60, 30), (-61, 0), (-42, -3), (-30, -30), (16, -30), (33, -3), (60, 2), (61, 30)], 11)
    lamps = solid(box(-24, -44, 17, 18, 6), "red", 4, 3) + solid(box(-7, -44, 17, 18, 6), "blue", 4, 3)
    trim = inside(shell, flat(box(-20, 3, 40, 30, 4), FACE["navy"]), flat(disc(59, 10, 7), LIGHT["amber"]))
    glass = inked(rounded([(-31, -5), (-24, -21), (11, -21), (21, -5)], 4), "#a9e4ff", 2) + line("M-6 -21V-5", width=4)
    badge = at(0, 16, flat(spikes(5, 10, 5, 1), LIGHT["amber"]))
    return at(0, 2, lamps, solid(shell, "snow", 5), trim, glass, badge, tyre(-35, 30, 13), tyre(36, 30, 13))


def key():
    blade = solid(box(-8, -16, 16, 76, 7) + box(0, 22, 26, 13, 4) + box(0, 43, 26, 13, 4), "amber", 6, 4)
    return at(0, 0, blade, solid(disc(0, -32, 28), "amber"), inked(disc(0, -35, 6), WHITE, 5), turn=-40)


def _chest_base():
    base = rounded([(-52, 0), (52, 0), (47, 50), (-47, 50)], 8)
    straps = "".join(solid(box(x, 0, 15, 50, 3), "amber", 4, 3) for x in (-40, 25))
    return solid(base, "blue") + straps + at(0, 8, solid(SHIELD, "amber", 14), flat(disc(0, 0, 18), INK), scale=0.28)


def chest():
    straps = "".join(solid(box(x, -43, 15, 43, 5), "amber", 4, 3) for x in (-40, 25))
    return solid("M-54 0V-16Q-54 -42 -28 -42H28Q54 -42 54 -16V0z", "blue") + straps + _chest_base()


def open_chest():
    lid = solid(rounded([(-44, -56), (44, -56), (52, 0), (-52, 0)], 14), "navy")
    heap = "".join(at(x, y, coin(), scale=0.36) for x, y in ((-14, -24), (16, -26), (-31, -6), (31, -6), (0, -8)))
    return lid + heap + _chest_base()


def gift():
    bow = tube("M0 -28C-14 -64 -50 -44 -24 -28z", FACE["amber"], 8, 5)
    parcel = solid(box(-42, -10, 84, 64, 9), "violet") + solid(box(-50, -28, 100, 26, 8), "violet")
    return at(0, 0, bow, mirrored(bow), parcel, solid(box(-10, -28, 20, 82, 3), "amber", 4, 3), turn=-8)


def trophy():
    handle = tube("M-30 -38H-52Q-54 -4 -24 -2", FACE["amber"], 8, 5)
    cup = solid("M-36 -52H36Q38 6 8 16V38H-8V16Q-38 6 -36 -52z", "amber")
    emblem = at(0, -23, flat(spikes(5, 19, 9, 2), WHITE))
    return handle + mirrored(handle) + cup + emblem + solid(box(-30, 36, 60, 20, 7), "navy")


def crown():
    points = [(-56, -26), (-26, -2), (0, -44), (26, -2), (56, -26), (44, 42), (-44, 42)]
    pearls = "".join(solid(disc(x, y, 8), "snow", 5, 3) for x, y in ((-53, -28), (0, -45), (53, -28)))
    return solid(rounded(points, 8), "amber") + pearls + solid(disc(0, 16, 11), "red", 4, 3)


def bolt():
    return solid(rounded([(-8, -58), (32, -58), (12, -14), (42, -14), (-18, 62), (-6, 10), (-38, 10)], 5), "amber")


ICONS = {
    "Coin": coin,
    "Coins": coins,
    "Video": video,
    "Padlock": padlock,
    "Wrench": wrench,
    "Star": star,
    "StarEmpty": lambda: at(0, 4, solid(spikes(5, 66, 33, 10), "slate")),
    "Body": patrol_car,
    "LightBar": light_bar,
    "Paint": paint,
    "Wheel": wheel,
    "Key": key,
    "Chest": chest,
    "ChestOpen": open_chest,
    "Gift": gift,
    "Trophy": trophy,
    "Crown": crown,
    "Bolt": bolt,
}
