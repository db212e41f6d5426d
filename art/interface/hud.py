"""What is laid over the road: the scanner, the pedal, hints, markers, the earnings gauge and backdrops."""

from interface.menu_icons import arrow
from interface.paint import at, flat, inked, line, mirrored, ramp, shadowed, solid, tube
from interface.shapes import centred, disc, polar, rounded, sector, spokes
from interface.sprite import Sprite
from interface.tints import FACE, INK, LIGHT, SHADE, WHITE
from interface.tool_icons import steering_wheel

SUNLIGHT = "#fff6c4"
GAUGE_ZONES = (("blue", -70, -42), ("blue", 42, 70), ("green", -42, -14), ("green", 14, 42), ("amber", -14, 14))


def pedal(edge=6):
    def pad(inset):
        corners = [
            (-20 + inset, -60 + inset),
            (36 - inset, -60 + inset),
            (36 - inset, 58 - inset),
            (-42 + inset * 1.2, 58 - inset),
        ]
        return rounded(corners, 22 - inset)

    ribs = "".join(f"M{-6 - 3.4 * i} {-38 + 18 * i}H19" for i in range(5))
    return at(
        2,
        0,
        at(2, 6, inked(pad(0), SHADE["slate"], edge)),
        solid(pad(0), "snow", edge, 4),
        at(-0.5, -2, solid(pad(8), "green", edge / 2, 2)),
        at(-1, 2, line(ribs, SHADE["green"], 7)),
        at(-1, -1, line(ribs, WHITE, 7)),
    )


def reticle():
    corner = "M100 26V44Q100 64 80 64H52"
    half = tube(corner, WHITE, 14, 5) + tube("M100 0h14", WHITE, 6, 4) + mirrored(tube(corner, WHITE, 14, 5))
    return half + at(0, 0, half, turn=180)


def scan_ring():
    return "".join(inked(sector(98, 118, a + 6, a + 39), WHITE, 5) for a in range(0, 360, 45))


def swipe_arrows():
    head = at(196, 0, arrow(), scale=0.9)
    dots = "".join(inked(disc(x, 0, 7 + abs(x) / 24), WHITE, 5) for x in range(-110, 111, 44))
    return shadowed(8, head, mirrored(head), dots)


def steering_hint():
    sweep = tube("M70 -128Q132 -98 152 -36", LIGHT["amber"], 16, 6)
    sweep += at(156, -22, solid(rounded([(-28, -16), (28, -16), (0, 28)], 7), "amber", 6, 4), turn=-14)
    return shadowed(8, at(0, 16, steering_wheel(), scale=2), sweep, mirrored(sweep))


def gauge():
    """The needle turns about a point 150 below the centre."""
    zones = "".join(
        solid(sector(186, 352 if tint == "amber" else 326, start, end), tint, 6, 10) for tint, start, end in GAUGE_ZONES
    )
    dial = inked(sector(1, 190, -90, 90), FACE["navy"], 6) + line(spokes(142, 164, range(-81, 82, 9)), LIGHT["blue"], 5)
    return at(0, 150, shadowed(12, dial, zones))


def needle():
    blade = solid(rounded([(0, -92), (24, 96), (-24, 96)], 10), "red")
    return at(0, 0, at(0, -14, blade), solid(disc(0, 96, 32), "snow"), flat(disc(0, 94, 11), FACE["red"]))


def rays():
    beams = "".join("M0 0L{} {}L{} {}z".format(*polar(512, a - 7), *polar(512, a + 7)) for a in range(0, 360, 30))
    return ramp(beams, (0.15, SUNLIGHT, 1), (1, SUNLIGHT, 0), kind="out")


def sprites():
    marker = solid(rounded([(-52, -46), (0, -26), (52, -46), (0, 54)], 10), "red")
    cell = centred(64, 256, 0)
    return [
        Sprite("Reticle", 256, 160, reticle(), scale=2),
        Sprite("ScanRing", 256, 256, scan_ring(), scale=1.5),
        Sprite("Ring", 256, 256, line(disc(0, 0, 114), WHITE, 24)),
        Sprite("ScanBeam", 64, 256, ramp(cell, (0, WHITE, 0.7), (1, WHITE, 0))),
        Sprite("ScanSweep", 64, 256, ramp(cell, (0, WHITE, 0), (0.9, WHITE, 0.5), (0.92, WHITE, 1), kind="right")),
        Sprite("Pedal", 256, 368, shadowed(10, at(0, -12, pedal(2.6), scale=2.6))),
        Sprite("SwipeArrows", 512, 128, swipe_arrows()),
        Sprite("SteeringHint", 400, 312, steering_hint()),
        Sprite("Marker", 128, 128, marker, scale=2),
        Sprite("Gauge", 720, 432, gauge()),
        Sprite("Needle", 96, 272, needle(), scale=1.5),
        Sprite("Rays", 1024, 1024, rays(), scale=0.5),
        Sprite("Veil", 64, 256, ramp(cell, (0, SHADE["violet"], 0.7), (0.75, INK, 0.94))),
        Sprite("Vignette", 256, 256, ramp(centred(256, 256, 0), (0.6, WHITE, 0), (1, WHITE, 0.8), kind="out")),
    ]
