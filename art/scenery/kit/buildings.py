"""Walls and roofs. A building is centred on its origin; a roof stands on the top of its walls."""
import math

from common.outlines import oval
from common.palette import mix, ramp, shade
from common.shapes import slab, upright
from scenery.kit.facades import pane, window

STOREY = 2.8


def walls(site, width, depth, height, colour):
    """Darker at the foot and under the eaves, in place of baked occlusion."""
    levels = [(-.3, shade(colour, .45)), (min(2.2, height / 2), colour), (height - .9, mix(colour, 'cream', .1)),
              (height, shade(colour, .35))]
    if site.far:
        levels = [(-.3, shade(colour, .2)), (height, colour)]
    site.loft([slab(width, depth, y) for y, _ in levels], [tone for _, tone in levels])


def sides(site, width, depth):
    """Steps to the front wall and then to each end wall, yielding (is it the front, its length)."""
    for yaw, length, reach in ((0, width, depth), (90, depth, width), (-90, depth, width)):
        with site.at(yaw=yaw), site.at(z=-reach / 2):
            yield yaw == 0, length


def window_row(site, length, y, spacing=2.8, shutters=None, frame='white'):
    count = max(1, int(length / spacing))
    for k in range(count):
        window(site, (k - (count - 1) / 2) * spacing, y, shutters, frame)


def band(site, width, depth, y, height, colour, jut=.2):
    site.box((0, y, 0), (width + jut * 2, height, depth + jut * 2), colour)


def chimney(site, cap='brick'):
    site.box((0, 0, 0), (.9, 2.6, .9), ramp(shade('cream', .6), 'cream', -1, 1))
    if not site.far:
        site.box((0, 1.4, 0), (1.2, .3, 1.2), cap)


def gable(site, width, depth, wall, colour, slope=37, eaves=.6, edging='white'):
    """A pitched roof whose ridge runs along z."""
    rise = width / 2 * math.tan(math.radians(slope))
    length = width / 2 / math.cos(math.radians(slope)) + eaves
    courses = site.by_detail(4, 2, 1)
    site.extrude([(-width / 2, 0), (width / 2, 0), (0, rise)], -depth / 2, depth / 2, wall, smooth=0)
    site.put(chimney, width * .22, depth * .2, y=rise - .4)
    for _ in site.both_ways():
        with site.at(y=rise + .12, roll=-slope):
            step = length / courses
            steps = [point for k in range(courses) for point in ((k * step, .1), ((k + 1) * step, .3))]
            site.sheet([[(x, y, z) for z in (-depth / 2 - eaves, depth / 2 + eaves)] for x, y in steps[::-1]],
                       [colour, shade(colour, .18)] * courses, smooth=0)
            site.box((length / 2, -.08, 0), (length + .05, .34, depth + eaves * 2 + .1), edging)
        if not site.far:
            site.polygon(upright(oval(0, rise * .38, .72, .72, site.sides(10)), -depth / 2 - .04), edging)
            pane(site, 0, rise * .38, -depth / 2 - .08, .75, .75)
    if not site.far:
        site.rod([(0, rise + .25, z * (depth / 2 + eaves)) for z in (-1, 1)], .26, mix(colour, 'cream', .2), 5)


def side_gable(site, width, depth, wall, colour):
    with site.at(yaw=90):
        gable(site, depth, width, wall, colour)


def mansard(site, width, depth, _wall, colour):
    rings = [slab(width + grow, depth + grow, y, .3 * site.near)
             for grow, y in [(.5, .1), (-.5, 1), (-1.3, 2.7), (-5, 3.3)]]
    site.loft(rings, ramp(shade(colour, .35), colour, 0, 2.5))
    for _ in sides(site, width, depth) if not site.far else []:
        site.extrude([(-.95, .2), (.95, .2), (.95, 2), (0, 2.6), (-.95, 2)], .1, 1.6, 'white', smooth=0)
        pane(site, 0, 1.25, .06, 1.2, 1.3)


def parapet(site, width, depth, wall, colour):
    steps = [(0, 0, wall), (0, .5, wall), (.4, .55, colour), (.4, .85, colour), (-.6, .85, colour), (-.6, .3, 'setts')]
    steps = steps[:4:3] if site.far else steps
    site.loft([slab(width + grow, depth + grow, y) for grow, y, _ in steps], [tone for *_, tone in steps], smooth=0)


def water_tower(site, colour='wood', roof='brick'):
    for x, z in oval(0, 0, 1.7, 1.7, 4):
        site.rod([(x * 1.3, 0, z * 1.3), (x, 6, z)], .16, shade('wood', .4))
        if not site.far:
            site.rod([(x * 1.25, 1, z * 1.25), (-z, 5.5, x)], .07, 'wood', 3)
    site.turned([(.1, 5.9), (2.2, 6), (2.2, 7.4), (2.28, 7.5), (2.2, 7.6), (2.2, 9.2)],
                ['trim', shade(colour, .3), colour, 'trim', colour, colour], 12, smooth=40)
    site.turned([(.1, 9.1), (2.6, 9.1), (0, 10.8)], [shade(roof, .6), roof, mix(roof, 'cream', .3)], 12)
