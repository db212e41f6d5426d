"""The logo, the splash picture and the app icon."""

import math

from interface.hud import rays
from interface.paint import at, faded, flat, inked, inside, line, lit, mirrored, ramp, shadowed, solid
from interface.reward_icons import light_bar, star
from interface.shapes import SHIELD, box, centred, disc, polar, rounded, spikes
from interface.sprite import Sprite
from interface.themes import cloud, house
from interface.tints import FACE, INK, LIGHT, SHADE, WHITE

WORD, ADVANCES = "PATHWARDEN", (64, 69, 65, 77, 97, 76, 70, 75, 65, 76)
TYPE_SIZE, ARCH_RADIUS = 130, 1900


def letter(index, drop, colour, swell):
    along = (sum(ADVANCES[:index]) + ADVANCES[index] / 2 - sum(ADVANCES) / 2) * TYPE_SIZE / 100
    turn = math.degrees(along / ARCH_RADIUS)
    style = f'font-size="{TYPE_SIZE}" text-anchor="middle" fill="{colour}" stroke="{colour}" stroke-width="{swell}"'
    return at(
        0, ARCH_RADIUS, at(*polar(ARCH_RADIUS, turn), f'<text y="{50 + drop}" {style}>{WORD[index]}</text>', turn=turn)
    )


def wordmark():
    backing = "".join(letter(i, drop, INK, 40) for i in range(len(WORD)) for drop in (0, 22))
    # Each letter gets an ink pass of its own, or neighbours fuse.
    faces = "".join(
        letter(i, 6, INK, 17)
        + letter(i, 11, SHADE[tint], 5)
        + letter(i, -2, LIGHT[tint], 5)
        + letter(i, 2, FACE[tint], 3)
        for i, tint in enumerate(["snow"] * 4 + ["amber"] * 6)
    )
    return backing + faces


def crest():
    road = inked("M-4 -6H4L44 62H-44z", FACE["navy"], 2) + line("M0 0v2M0 10v5M0 24v7M0 40v10", WHITE, 3)
    field = (
        lit(SHIELD, "blue") + inside(SHIELD, inked(disc(0, 114, 120), FACE["green"], 1.5), road) + line(SHIELD, INK, 3)
    )
    stars = "".join(
        at(x, y, star(), scale=s, turn=x / 6) for x, y, s in ((-96, -92, 0.46), (96, -92, 0.46), (0, -106, 0.74))
    )
    return (
        at(0, 0, solid(SHIELD, "amber", 2.4, 2), at(0, 0, field, scale=0.82), scale=4.1)
        + stars
        + at(0, -248, light_bar(), scale=1.5)
    )


def patrol_car_front():
    side = solid(box(-104, 50, 44, 52, 14), "navy", 5) + solid(box(-124, -34, 30, 24, 10), "snow", 5, 4)
    cabin = solid(rounded([(-72, -88), (72, -88), (98, 0), (-98, 0)], 26), "snow", 5)
    screen = rounded([(-60, -72), (60, -72), (77, -18), (-77, -18)], 14)
    glass = inked(screen, LIGHT["blue"], 4) + inside(screen, line("M-40 0l40 -80M-8 0l40 -80", WHITE, 12, 0.55))
    lamp = solid(disc(-72, 22, 20), "amber", 4, 3) + flat(disc(-76, 17, 8), WHITE)
    grille = inked("M-38 18H38Q34 46 0 46T-38 18z", INK, 3) + flat("M-32 20H32L28 30H-28z", WHITE)
    body = solid(box(-110, -14, 220, 84, 32), "blue", 5) + solid(box(-116, 56, 232, 24, 12), "snow", 5, 5)
    roof = at(0, -120, light_bar(), scale=0.9)
    return side + mirrored(side) + roof + cabin + glass + body + lamp + mirrored(lamp) + grille


def splash():
    sky = ramp(centred(1440, 2520, 0), (0.1, SHADE["blue"], 1), (0.4, FACE["blue"], 1), (0.62, "#c9efff", 1))
    clouds = "".join(
        at(x, y, cloud(0, 0), scale=s) for x, y, s in ((-420, -800, 9), (430, -700, 7), (-470, -60, 6), (440, -20, 8))
    )
    homes = ((-136, 50, "green"), (-108, 38, "violet"), (-80, 52, "red"), (-52, 40, "amber"), (-25, 26, "green"))
    street = "".join(house(x, height, tint) + house(-x, 58 - height // 2, tint) for x, height, tint in homes)
    land = ramp(box(-720, 300, 1440, 960, 0), (0, LIGHT["green"], 1), (0.5, FACE["green"], 1))
    road = flat("M-70 300H70L1000 1260H-1000z", FACE["paper"]) + ramp(
        "M-54 300H54L860 1260H-860z", (0, "#7379b0", 1), (1, SHADE["navy"], 1)
    )
    car = flat(box(-270, 676, 540, 64, 32), INK, 0.3) + at(0, 490, patrol_car_front(), scale=2.2)
    return sky + at(0, -380, faded(0.4, rays()), scale=2) + clouds + at(0, 200, street, scale=5) + land + road + car


def app_icon():
    tile = centred(512, 512, 112)
    backdrop = ramp(tile, (0, LIGHT["amber"], 1), (1, FACE["amber"], 1)) + flat(spikes(12, 420, 150, 0.1), WHITE, 0.25)
    road = inked(disc(0, 760, 620), FACE["navy"], 8)
    return inside(tile, backdrop, road, shadowed(12, at(0, 46, patrol_car_front(), scale=1.62, turn=-5)))


def sprites():
    return [
        Sprite("Logo", 1040, 640, shadowed(12, at(0, 30, crest(), at(0, 10, wordmark())))),
        Sprite("Crest", 480, 640, shadowed(12, at(0, 30, crest()))),
        Sprite("Splash", 1440, 2520, splash(), scale=0.75),
        Sprite("AppIcon", 512, 512, app_icon()),
    ]
