"""Icons of the officer's tools and actions, each in a 128 unit cell."""

from interface.paint import at, flat, inked, inside, line, solid, tube
from interface.shapes import box, centred, disc, rounded, spikes
from interface.tints import FACE, INK, LIGHT, SHADE, WHITE


def thumb():
    palm = "M-30 -4C-14 -12 -9 -28 -7 -46C-5 -61 18 -59 18 -38Q18 -26 13 -14H30V52H-2Q-16 52 -30 44z"
    fingers = "".join(box(10, -15 + 16 * i, 47 - i * i * 1.3, 19, 9.5) for i in range(4))
    return at(
        0,
        0,
        solid(palm + fingers, "snow"),
        line("M34 3h20M33 19h18M32 35h14", width=4),
        solid(box(-60, -6, 24, 54, 6), "navy"),
        solid(box(-42, -12, 16, 66, 8), "amber", 5),
        turn=-10,
    )


def pull_over():
    arrow = line("M-9 8V-6Q-9 -20 6 -20", width=11) + flat(rounded([(3, -37), (26, -20), (3, -3)], 4), INK)
    return at(
        0,
        0,
        solid(box(-9, 20, 18, 44, 8), "amber"),
        solid(disc(0, -14, 46), "red"),
        flat(disc(0, -14, 33), WHITE),
        arrow,
        turn=12,
    )


def loudspeaker():
    return at(
        -4,
        0,
        solid(box(-30, 8, 20, 44, 8), "navy"),
        solid(box(-54, -20, 34, 38, 14), "red"),
        solid("M-24 -20Q2 -22 24 -44V42Q2 20 -24 18z", "snow"),
        solid(box(22, -49, 16, 96, 8), "red"),
        tube("M54 -26l8 -7M56 -1h10M54 24l8 7", LIGHT["amber"], 6, 4),
        turn=-14,
    )


def tyre(x, y, r):
    return (
        inked(disc(x, y, r), "#3a3f6b", 4)
        + flat(disc(x, y, r * 0.56), FACE["snow"])
        + flat(disc(x, y, r * 0.22), FACE["slate"])
    )


def ram():
    shell = rounded([(-50, 26), (-50, -4), (-40, -6), (-32, -32), (4, -32), (16, -6), (38, -2), (38, 26)], 9)
    vehicle = (
        solid(shell, "blue"),
        inked(rounded([(-30, -8), (-25, -23), (-1, -23), (6, -8)], 4), WHITE, 2),
        flat(disc(30, 7, 5), LIGHT["amber"]),
        tyre(-27, 27, 12),
        tyre(15, 27, 12),
    )
    burst = solid(spikes(8, 50, 29, 3), "red", 5) + flat(spikes(8, 33, 18, 2), LIGHT["amber"])
    return at(22, -14, burst) + at(-15, 16, *vehicle, turn=-14, scale=0.95)


def ticket():
    teeth = [(38 - i * 9.5, 54 - i % 2 * 9) for i in range(9)]
    slip = rounded([(-38, -54), (38, -54)] + teeth, 4)
    pencil = (
        inked("M-9 22H9L0 44z", SHADE["paper"], 5),
        solid(box(-9, -38, 18, 62, 4), "blue", 5),
        flat("M-4 35H4L0 45z", INK),
    )
    return at(
        -10,
        0,
        solid(slip, "paper"),
        inside(slip, flat(box(-40, -56, 80, 28, 0), FACE["red"])),
        line("M-24 -10h46M-24 7h38M-24 24h22", FACE["slate"], 7),
        turn=-10,
    ) + at(40, 10, *pencil, turn=24)


def handcuffs():
    cuff = (
        tube(disc(0, 0, 22), SHADE["snow"], 11, 6),
        line(disc(-1, -1.5, 22), WHITE, 6),
        solid(box(-15, -38, 30, 22, 7), "snow", 5),
        flat(disc(0, -28, 4), INK),
    )
    links = "".join(tube(disc(x, y, 7), LIGHT["amber"], 5, 4) for x, y in ((-22, -20), (23, -30), (-14, -37), (5, -44)))
    return links + at(-33, 28, *cuff, turn=14) + at(34, 18, *cuff, turn=-14)


def beacon():
    return (
        solid("M-30 18L-26 -18Q-23 -42 0 -42T26 -18L30 18z", "red")
        + flat(disc(0, -6, 12), LIGHT["amber"])
        + line("M-16 -14Q-15 -28 -6 -31", WHITE, 6)
        + solid(box(-40, 14, 80, 20, 9), "snow")
    )


def chase():
    return tube("M-48 -28h22M-60 -6h28M-52 16h12", WHITE, 7, 5) + at(
        18, -4, beacon(), tyre(-23, 41, 13), tyre(23, 41, 13), turn=-10
    )


def banknotes():
    note = centred(104, 58, 8)
    bill = solid(note, "green", 5, 5) + line(centred(84, 38, 6), SHADE["green"], 3) + flat(disc(0, 0, 14), "#e4ffd0")
    return at(-2, -16, bill, turn=-22) + at(2, 14, bill, solid(centred(22, 62, 3), "amber", 4, 4), turn=-4)


def swag():
    sack = "M-15 -30H15C58 -4 66 56 0 56C-66 56 -58 -4 -15 -30z"
    neck = rounded([(-27, -56), (-6, -49), (8, -59), (28, -52), (13, -28), (-13, -28)], 5)
    mask = "M-42 4Q-20 -8 0 2Q20 -8 42 4Q40 32 14 28L0 22L-14 28Q-40 32 -42 4z"
    eyes = flat(disc(-19, 13, 8) + disc(19, 13, 8), WHITE) + flat(disc(-15, 13, 4) + disc(23, 13, 4), INK)
    cord = tube("M-17 -28H17", FACE["red"], 7, 4)
    return at(0, 0, solid(neck, "paper"), solid(sack, "paper", depth=10), cord, flat(mask, INK), eyes, turn=8)


def radio():
    body = tube("M-16 -30V-58", FACE["slate"], 7, 5) + solid(box(8, -42, 16, 20, 4), "red", 5, 3)
    body += solid(box(-31, -30, 62, 88, 15), "blue") + inked(box(-18, -16, 36, 20, 5), LIGHT["green"], 3)
    return at(0, 0, body, line("M-16 19h32M-16 30h32M-16 41h32", width=5), turn=12)


def helicopter():
    tail = solid(rounded([(-60, -22), (-48, -22), (-42, -4), (0, -8), (0, 18), (-56, 6)], 5), "blue", 5, 4)
    cabin = box(-20, -22, 78, 56, 28)
    glass = inside(cabin, inked(box(22, -28, 50, 36, 12), "#c9efff", 4))
    frame = tube("M2 34v12M34 34v12M-12 48H48q8 0 11 -7M14 -22V-38M-30 -40H58", WHITE, 5, 4)
    return at(0, 0, frame, tail, solid(cabin, "blue"), glass, flat(disc(2, 8, 8), LIGHT["amber"]), turn=8)


def steering_wheel():
    arms = tube("M-44 -4Q0 -16 44 -4M0 0V44", FACE["slate"], 14, 5)
    rim = tube(disc(0, 0, 48), SHADE["snow"], 13, 6) + line(disc(-1, -2, 48), WHITE, 7)
    return arms + rim + solid(disc(0, 0, 19), "blue", 5, 4) + flat(spikes(5, 12, 6, 1), LIGHT["amber"])


ICONS = {
    "LetGo": thumb,
    "PullOver": pull_over,
    "Loudspeaker": loudspeaker,
    "Ram": ram,
    "Ticket": ticket,
    "Arrest": handcuffs,
    "Pursuit": chase,
    "Siren": beacon,
    "Bribe": banknotes,
    "Robber": swag,
    "Radio": radio,
    "Helicopter": helicopter,
    "SteeringWheel": steering_wheel,
}
