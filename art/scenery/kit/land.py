"""The land round the horizon, which travels with the patrol car.

Its first ridge closes the road just short of where traffic appears, and the higher ones stand before the point where
blocks stop being drawn. Whatever comes into view therefore rises gradually out of a hillside.
"""
import math
from contextlib import contextmanager

from common.outlines import oval
from common.palette import mix, shade
from common.shapes import level

GROUND_LEVEL = -.15
FIRST_RIDGE, SECOND_RIDGE, RANGE = 222, 290, 400


@contextmanager
def bearing(site, degrees, distance):
    """Stands at a bearing from straight ahead, facing the middle."""
    with site.at(yaw=degrees), site.at(z=distance):
        yield


def plain(site, paint):
    rings = [level(oval(0, 0, radius, radius, 16), GROUND_LEVEL) for radius in (900, 420, 260, 140, 60)]
    site.loft(rings, paint)


def bearings(ahead, elsewhere, start=-180, end=180):
    """Close together in front, where the camera mostly looks."""
    angle = start
    while angle < end:
        yield angle
        angle += ahead if abs(angle) < 42 else elsewhere


def ridge(site, distance, depth, heights, low, high, waves=23, start=-180, end=180):
    """Rolling hills whose crest, between the two heights, lies at a distance."""
    def crest(angle):
        a = math.radians(angle)
        swell = .5 + .3 * math.sin(a * waves + distance) + .2 * math.sin(a * (waves * 2 + 1) + 1)
        taper = 1 if end - start == 360 else min(1, (angle - start) / 9, (end - angle) / 9)
        return (heights[0] + (heights[1] - heights[0]) * swell) * taper

    angles = [*bearings(1.5, 6, start, end), end]
    rows = [[(math.sin(math.radians(a)) * (distance - depth * back), crest(a) * rise - .3,
              math.cos(math.radians(a)) * (distance - depth * back)) for a in angles]
            for back, rise in [(1, 0), (.5, .68), (0, 1)]]
    site.sheet(rows, lambda p: mix(low, high, p[1] / heights[1]))


def crag(site, radius, strata, sides=8, squash=.8):
    """A rock in flat-shaded layers, each (share of the radius, y, the colour from there to the next)."""
    plan = [(x * reach, z * reach) for k, (x, z) in enumerate(oval(0, 0, radius, radius * squash, sides))
            for reach in [site.vary(.8, 1.15, k)]]
    rings = [level([(x * share, z * share) for x, z in plan], y) for share, y, _ in strata]
    for k, (_, _, colour) in enumerate(strata[:-1]):
        site.loft(rings[k:k + 2], [shade(colour, .12), colour], caps=(False, k == len(strata) - 2), smooth=20)


def peak(site, radius, height, rock, snow='snow'):
    """A mountain of ribs and gullies, with a ragged snow line."""
    lean = radius * site.vary(-.18, .18)

    def ring(share, rise, jitter):
        for k, (x, z) in enumerate(oval(0, 0, radius * share, radius * share * .8, 14)):
            rib = site.vary(.4, 1, k, rise) * (1 if k % 2 else -1)
            yield x * (1 + rib * .2) + lean * rise, height * (rise + jitter * rib), z * (1 + rib * .2)

    foot, line, shoulder, top = (list(ring(*step))
                                 for step in [(1.15, 0, 0), (.56, .48, .07), (.27, .76, .05), (0, 1, 0)])
    site.loft([foot, line], [mix(rock, snow, .3), rock], caps=(False, False), smooth=0)
    site.loft([line, shoulder, top], ['cfe0fa', snow, snow], caps=(False, False), smooth=0)


def copse(site, distance, half_angle, spacing, builder, *arguments, scales=(2, 3)):
    """Two staggered ranks of trees across the road's end."""
    for k in range(-int(half_angle / spacing), int(half_angle / spacing) + 1):
        with bearing(site, k * spacing, distance + k % 2 * 9):
            site.put(builder, 0, 0, *arguments, y=k % 2 * 2, scale=site.vary(*scales))
