"""What the officer does in a story, one verb an icon, each in a 128 unit cell: the pictures of the decision buttons."""

from interface.paint import at, flat, inked, inside, line, solid, tube
from interface.shapes import SHIELD, box, disc, rounded, spikes
from interface.tints import FACE, INK, LIGHT, SHADE, WHITE


def magnifier():
    glass = disc(-10, -12, 34)
    return (
        tube("M14 12L46 46", FACE["amber"], 20, 6)
        + tube(glass, SHADE["snow"], 13, 6)
        + inked(glass, "#c9efff", 0)
        + inside(glass, flat(disc(-26, -30, 26), WHITE, 0.7))
        + line(glass, WHITE, 5)
    )


def bubble(mark):
    shape = rounded([(-56, -46), (56, -46), (56, 26), (-6, 26), (-30, 50), (-26, 26), (-56, 26)], 18)
    return at(0, 0, solid(shape, "snow", depth=6), mark, turn=-6)


def ask():
    mark = tube("M-14 -20Q-14 -34 0 -34Q14 -34 14 -22Q14 -12 2 -6V4", INK, 10, 0) + flat(disc(2, 15, 6.5), INK)
    return bubble(mark)


def talk():
    return bubble(flat(disc(-25, -10, 9) + disc(0, -10, 9) + disc(25, -10, 9), FACE["blue"]))


def sole(x, y, turn):
    return at(x, y, solid(box(-13, -30, 26, 40, 13), "navy", 5, 4), solid(box(-11, 14, 22, 18, 9), "navy", 5, 3), turn=turn)


def footprints():
    return sole(-22, 14, -14) + sole(24, -14, 10)


def door():
    frame = box(-40, -58, 80, 116, 8)
    return (
        solid(frame, "slate", 6, 5)
        + solid(box(-30, -48, 60, 106, 6), "amber", 5, 6)
        + line(box(-20, -38, 40, 34, 4) + box(-20, 6, 40, 38, 4), SHADE["amber"], 4)
        + inked(disc(18, 4, 7), LIGHT["amber"], 4)
    )


def phone():
    case = box(-30, -56, 60, 112, 14)
    return at(
        0,
        0,
        solid(case, "navy"),
        inked(box(-20, -42, 40, 70, 5), "#c9efff", 3),
        flat(disc(0, 42, 6), LIGHT["blue"]),
        tube("M40 -40q14 14 0 28M52 -52q26 26 0 52", WHITE, 5, 4),
        turn=-12,
    )


def first_aid():
    cross = "M-12 -34H12V-12H34V12H12V34H-12V12H-34V-12H-12z"
    return solid(box(-54, -42, 108, 90, 16), "snow") + solid(cross, "red", 5, 5) + tube("M-20 -42v-12h40v12", FACE["slate"], 7, 5)


def hard_hat():
    dome = "M-44 12Q-44 -44 0 -46Q44 -44 44 12z"
    return (
        solid(box(-60, 6, 120, 22, 11), "amber", 6, 4)
        + solid(dome, "amber")
        + inside(dome, flat(box(-9, -50, 18, 62, 4), LIGHT["amber"]))
    )


def ladder():
    rungs = "".join(f"M-24 {y}H24" for y in (-34, -10, 14, 38))
    return at(0, 0, tube(rungs, FACE["amber"], 9, 5), tube("M-28 -60V60M28 -60V60", FACE["red"], 12, 6), turn=10)


def camera():
    body = box(-56, -28, 112, 76, 16)
    return (
        solid(box(-26, -44, 40, 22, 6), "slate", 5, 3)
        + solid(body, "navy")
        + tube(disc(4, 10, 24), SHADE["snow"], 10, 5)
        + inked(disc(4, 10, 16), "#7fd0ff", 0)
        + flat(disc(-2, 4, 6), WHITE)
        + flat(disc(-40, -14, 6), LIGHT["amber"])
    )


def sleep():
    z = "M-14 -14H14L-14 14H14"
    return (
        at(-18, 18, tube(z, SHADE["snow"], 8, 5), scale=1.6)
        + at(26, -16, tube(z, SHADE["snow"], 8, 5), scale=1.1)
        + at(44, -44, tube(z, SHADE["snow"], 8, 5), scale=0.7)
    )


def pizza():
    slice_ = rounded([(-46, -40), (46, -40), (0, 58)], 10)
    crust = "M-52 -46Q0 -62 52 -46V-30Q0 -46 -52 -30z"
    pepperoni = flat(disc(-18, -20, 9) + disc(16, -16, 9) + disc(0, 14, 8), FACE["red"])
    return at(0, 0, solid(slice_, "amber"), pepperoni, solid(crust, "paper", 5, 4), turn=-10)


def splash():
    drop = "M0 -58C18 -30 40 -8 40 16C40 40 22 54 0 54C-22 54 -40 40 -40 16C-40 -8 -18 -30 0 -58z"
    return (
        tube("M-60 40q10 -12 20 0M40 40q10 -12 20 0", LIGHT["blue"], 6, 4)
        + solid(drop, "blue")
        + line("M-20 8Q-22 28 -4 36", WHITE, 7, 0.8)
    )


def cow():
    head = box(-34, -34, 68, 74, 30)
    return (
        tube("M-30 -30Q-44 -44 -38 -56M30 -30Q44 -44 38 -56", LIGHT["amber"], 8, 5)
        + solid(rounded([(-58, -28), (-30, -36), (-34, -10)], 8) + rounded([(58, -28), (30, -36), (34, -10)], 8), "snow", 5, 3)
        + solid(head, "snow")
        + inside(head, flat(disc(-30, -22, 18) + disc(26, 4, 12), INK))
        + solid(box(-30, 14, 60, 36, 18), "red", 5, 4)
        + flat(disc(-12, 32, 5) + disc(12, 32, 5), SHADE["red"])
        + flat(disc(-14, -6, 6) + disc(14, -6, 6), INK)
    )


def cone():
    body = "M-10 -56H10L36 40H-36z"
    return (
        solid(box(-54, 36, 108, 20, 8), "red", 6, 4)
        + solid(body, "red")
        + inside(body, flat(box(-40, -26, 80, 14, 0) + box(-40, 6, 80, 16, 0), WHITE))
    )


def push_button():
    return (
        solid(box(-54, 18, 108, 36, 12), "slate")
        + solid(box(-36, -16, 72, 42, 14), "red")
        + flat(box(-22, -8, 22, 8, 4), WHITE, 0.7)
        + tube("M-46 -44l10 10M0 -58v14M46 -44l-10 10", LIGHT["amber"], 6, 4)
    )


def shield():
    return solid(SHIELD, "navy") + solid(spikes(5, 26, 12, 2), "amber", 5, 4)


def ghost():
    sheet = "M-40 50V-10Q-40 -56 0 -56Q40 -56 40 -10V50L26 38L13 50L0 38L-13 50L-26 38z"
    return at(
        0,
        0,
        solid(sheet, "snow"),
        flat(box(-22, -22, 14, 20, 7) + box(8, -22, 14, 20, 7), INK),
        flat(disc(0, 14, 7), INK),
        turn=8,
    )


ICONS = {
    "Look": magnifier,
    "Ask": ask,
    "Talk": talk,
    "Footprints": footprints,
    "Door": door,
    "Phone": phone,
    "FirstAid": first_aid,
    "HardHat": hard_hat,
    "Ladder": ladder,
    "Camera": camera,
    "Sleep": sleep,
    "Pizza": pizza,
    "Splash": splash,
    "Cow": cow,
    "Cone": cone,
    "RedButton": push_button,
    "Cover": shield,
    "Ghost": ghost,
}
