"""Lamps, seats and the small things of a roadside."""
import math

from common.palette import fade, ramp, shade
from scenery.kit.glow import halo, pool
from scenery.kit.plants import flowers

BULB = 'fff3cf'


def _shine(site, y, z, spread):
    halo(site, 0, y, z, 1.6, alpha=.9)
    if site.near and y < 6:  # the camera would pass through a taller lamp's cone
        with site.at(z=z):
            site.lathe([(y * .42, 0), (y * .24, y * .5), (.3, y)], [fade('lamp', alpha) for alpha in (0, .04, .22)], 8,
                       'NightGlow', (False, False))
    pool(site, 0, .12, z - 1.2, spread, spread, 'ffbb55')


def street_light(site):
    angles = [k * 2.8 / site.by_detail(6, 3, 2) for k in range(site.by_detail(7, 4, 3))]
    site.rod([(0, 0, 0), *((0, 6 + math.sin(a), math.cos(a) - 1) for a in angles)], .09, 'navy')
    if not site.far:
        site.turned([(.24, 0), (.2, .9), (.09, 1.1)], 'navy', 6)
    with site.at(0, 5.95, -1.95):
        site.turned([(.5, 0), (.36, .28), (.1, .46)], 'navy', 7)
        site.blob((0, -.02, 0), .32, BULB, 5, 'NightLamp')
    _shine(site, 5.85, -1.95, 6.5)


def mast_light(site):
    site.rod([(0, 0, 0), (0, 8, 0), (0, 9.3, -.8), (0, 9.7, -3.6)], [.2, .13, .11, .09], ramp('slate', 'white', 0, 6),
             5)
    site.block((0, 9.7, -4.1), (.7, .26, 1.5), 'white', .1)
    site.box((0, 9.5, -4.1), (.5, .16, 1.1), BULB, 'NightLamp')
    _shine(site, 9.4, -4.1, 6)


def lantern(site, colour='ink', cap=None):
    site.rod([(0, 0, 0), (0, 4.7, 0)], .12, colour)
    site.rod([(0, 4.5, .2), (0, 4.5, -1.5)], .07, colour)
    with site.at(0, 3.5, -1.3):
        site.turned([(.18, 0), (.32, .6)], BULB, 6, 'NightLamp')
        site.turned([(.46, .6), (.06, 1)], cap or colour, 6)
    _shine(site, 3.8, -1.3, 6)


def hydrant(site):
    if not site.far:
        site.turned([(.3, 0), (.2, .12), (.2, .7), (.28, .74), (.18, .95), (.05, 1.08)], 'red', 6)
        site.box((0, .52, 0), (.68, .17, .17), 'white')


def bench(site, colour='orange'):
    if not site.far:
        for y, z, height, depth in [(.55, 0, .12, .65), (.85, .35, .2, .1), (1.12, .38, .2, .1)]:
            site.box((0, y, z), (2, height, depth), colour)
        for x in (-.8, .8):
            site.box((x, .25, .05), (.12, .5, .6), 'navy')
            site.box((x, .8, .45), (.1, .8, .08), 'navy')


def planter(site):
    if not site.far:
        site.turned([(.4, 0), (.58, .6)], ramp(shade('brick', .4), 'brick', 0, .5), 7)
        site.put(flowers, 0, 0, y=.55)


def post_box(site):
    if not site.far:
        site.turned([(.42, 0), (.36, .2), (.36, 1.2), (.45, 1.25), (.2, 1.5)], 'blue', 8)
        site.box((0, 1, 0), (.36, .1, .76), 'white')


def traffic_cone(site):
    if not site.far:
        site.box((0, .04, 0), (.62, .08, .62), 'orange')
        site.turned([(.24, .08), (.18, .34), (.178, .35), (.125, .58), (.123, .59), (.06, .85)],
                    ['ff7420'] * 2 + ['white'] * 2 + ['ff7420'] * 2, 7)


def barrel(site, colour):
    if not site.far:
        site.turned([(.42, 0), (.52, .4), (.52, .8), (.42, 1.2)],
                    [shade(colour, .4), colour, colour, shade(colour, .1)])


def striped(site, profile, colours, gores=8):
    """A body of revolution in gores of alternating colour."""
    for k in range(gores):
        angles = (k * math.tau / gores, (k + 1) * math.tau / gores)
        site.sheet([[(r * math.cos(a), y, r * math.sin(a)) for a in angles] for r, y in profile],
                   colours[k % len(colours)])


def hooped(site, profile, colours, sides=8):
    """A body of revolution in hoops of alternating colour."""
    for k, hoop in enumerate(zip(profile, profile[1:])):
        site.lathe(hoop, colours[k % len(colours)], site.sides(sides), caps=(False, k == len(profile) - 2), smooth=75)


def parasol(site, colour):
    site.rod([(0, 0, 0), (0, 2.5, 0)], .05, 'white', 3)
    striped(site, [(1.7, 2.15), (1.1, 2.65), (0, 2.95)][::1 if site.near else 2], (colour, 'white'))
