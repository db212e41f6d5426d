"""Icons of menus, settings and hints, each in a 128 unit cell."""

from interface.paint import at, flat, inked, line, mirrored, solid, tube
from interface.shapes import SHIELD, box, centred, disc, polar, rounded
from interface.tints import FACE, LIGHT, SHADE, WHITE


def gear():
    tooth = ((40, -17), (57, -10), (57, 10), (40, 17))
    rim = rounded([polar(r, i * 45 + a) for i in range(8) for r, a in tooth], 5)
    return solid(rim, "snow") + inked(disc(0, 0, 14), FACE["blue"], 6)


def hand():
    palm = "M-22 -4H44V22Q44 40 32 48H-12L-43 14C-51 2 -37 -8 -28 2L-22 8z"
    fingers = (
        box(-23, -60, 21, 76, 10.5) + box(-4, -24, 18, 40, 9) + box(12, -19, 17, 36, 8.5) + box(27, -13, 17, 36, 8.5)
    )
    return at(
        0,
        -2,
        solid(palm + fingers, "snow"),
        line("M-3 -18V0M13 -14V2M28 -10V4", width=4),
        solid(box(-18, 46, 56, 17, 8), "amber"),
        turn=-18,
    )


def glyph(d, width=18):
    return tube(d, SHADE["snow"], width, 6) + at(-0.5, -2, line(d, WHITE, width - 5))


def arrow(tint="snow"):
    return solid(rounded([(-50, -18), (0, -18), (0, -48), (56, 0), (0, 48), (0, 18), (-50, 18)], 9), tint)


def speaker():
    return solid(rounded([(-56, -20), (-32, -20), (2, -50), (2, 50), (-32, 20), (-56, 20)], 9), "snow")


def sound():
    return speaker() + tube("M22 -18Q34 0 22 18M40 -36Q64 0 40 36", LIGHT["amber"], 9, 5)


def music():
    stems = rounded([(-24, -42), (46, -56), (46, 26), (34, 26), (34, -28), (-12, -19), (-12, 38), (-24, 38)], 4)
    return solid(stems + disc(-32, 36, 20) + disc(26, 24, 20), "snow", depth=5)


def vibration():
    buzz = tube("M44 -28l10 14l-10 14l10 14l-10 14", LIGHT["amber"], 6, 4)
    phone = solid(centred(56, 102, 13), "snow") + flat(box(-19, -39, 38, 68, 5), FACE["blue"])
    return at(0, 0, buzz, mirrored(buzz), phone, turn=10)


def mail():
    cover = solid(centred(108, 78, 12), "paper") + line("M-50 -32L0 8L50 -32", width=5)
    return at(0, 0, cover, solid(disc(0, 8, 11), "red", 4, 3), turn=-8)


def privacy():
    return solid(SHIELD, "blue") + inked(disc(0, -10, 13) + box(-6, -6, 12, 34, 5), WHITE, 4)


def info():
    return solid(disc(0, 0, 52), "blue") + tube("M0 -27v0.1M0 0V28", WHITE, 14, 4)


def offline():
    waves = glyph("M-52 -20Q0 -66 52 -20M-30 8Q0 -20 30 8M0 34v0.1", 14)
    return waves + at(38, 34, solid(disc(0, 0, 21), "red", 5, 4), line("M-8 -8L8 8M8 -8L-8 8", WHITE, 7))


def clock():
    dial = solid(disc(0, 6, 48), "red") + inked(disc(0, 5, 34), WHITE, 3) + line("M0 -16V6L15 16", width=7)
    return solid(box(-14, -58, 28, 20, 6), "amber", 5, 3) + dial


def pin():
    drop = "M0 60C-20 32 -42 10 -42 -14A42 42 0 0 1 42 -14C42 10 20 32 0 60z"
    return solid(drop, "red") + inked(disc(0, -15, 14), WHITE, 5)


ICONS = {
    "Settings": gear,
    "Hand": hand,
    "Arrow": arrow,
    "Back": lambda: mirrored(arrow()),
    "Upgrade": lambda: at(0, 0, arrow("green"), turn=-90),
    "Close": lambda: glyph("M-32 -32L32 32M32 -32L-32 32", 22),
    "Tick": lambda: glyph("M-38 2L-12 30L40 -30", 22),
    "Plus": lambda: glyph("M-38 0H38M0 -38V38", 22),
    "Skip": lambda: glyph("M-40 -32L-8 0L-40 32M8 -32L40 0L8 32"),
    "Play": lambda: solid(rounded([(-34, -52), (54, 0), (-34, 52)], 16), "snow"),
    "Restart": lambda: glyph("M36 20A41 41 0 1 1 34 -24M42 -48V-18H12", 16),
    "Sound": sound,
    "SoundOff": lambda: speaker() + tube("M24 -15L54 15M54 -15L24 15", FACE["red"], 10, 5),
    "Music": music,
    "Vibration": vibration,
    "Mail": mail,
    "Privacy": privacy,
    "Info": info,
    "Offline": offline,
    "Clock": clock,
    "Pin": pin,
}
