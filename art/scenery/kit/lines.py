"""Fences, wires and other things that run from post to post."""
import math

from common.palette import shade
from scenery.kit.glow import bulb
from scenery.kit.ground import stations
from scenery.theme import HALF_BLOCK


def sag(a, b, drop, count):
    """The points of a line slung between two others."""
    return [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t - drop * math.sin(t * math.pi),
             a[2] + (b[2] - a[2]) * t)
            for t in (k / count for k in range(count + 1))]


def fence(site, colour, half=HALF_BLOCK, cap=None):
    """Posts and two rails along z."""
    if site.far and not site.shadow:
        site.box((0, .95, 0), (.08, .22, half * 2), colour)
        return
    for z in stations(round(half / 1.5), half)[:-1]:
        site.box((0, .6, z + 1.5), (.22, 1.45, .22), lambda p: shade(colour, .4 - p[1] * .35))
        if cap and site.near:
            site.blob((0, 1.35, z + 1.5), (.22, .15, .22), cap, 5)
    for y in (.5, 1):
        site.box((0, y, 0), (.08, .2, half * 2), colour)


def crash_barrier(site, half=HALF_BLOCK):
    section = [(.05, .45), (-.12, .55), (-.02, .7), (-.12, .85), (.05, .95), (.12, .95)]
    tones = ['slate', 'white', 'slate', 'white', 'steel', 'steel']
    site.sheet([[(x, y, z) for z in (half, -half)] for x, y in section], tones)
    for z in stations(round(half / 1.5), half)[:-1] if not site.far else []:
        site.box((.16, .45, z + 1.5), (.16, .9, .16), 'slate')
        if round(z) % 6 == 3:
            site.box((.1, 1.05, z + 1.5), (.2, .2, .08), 'orange', 'NightLamp')


def telegraph(site):
    """A pole, and its wires as far as the next block's."""
    site.rod([(0, 0, 0), (0, 8.4, 0)], [.2, .14], [shade('wood', .4), 'wood'], 5)
    site.box((0, 7.7, 0), (2.4, .2, .18), 'wood')
    for x in (-1, 1) if not site.far else []:
        site.box((x, 7.92, 0), (.14, .26, .14), 'mint')
        site.rod(sag((x, 8, -HALF_BLOCK * 2), (x, 8, 0), .9, 6)[3:], .03, 'trim', 3)
        site.rod(sag((x, 8, 0), (x, 8, HALF_BLOCK * 2), .9, 6)[:4], .03, 'trim', 3)


def festoon(site, half, height, colours, flags=True):
    """A string of lights, and of flags, slung between two poles across the road."""
    line = sag((-half, height, 0), (half, height, 0), 1.7, round(half * 2))
    for side in (-1, 1):
        site.rod([(side * half, 0, 0), (side * half, height + .3, 0)], .1, 'navy')
    site.rod(line[::2], .035, 'navy', 3)
    for k, ((x0, y0, _), (x1, y1, _)) in enumerate(zip(line, line[1:])):
        colour = colours[k % len(colours)]
        if flags:
            site.polygon([(x0 + .1, y0, 0), (x0 + .5, (y0 + y1) / 2 - .85, 0), (x1 - .1, y1, 0)], colour)
        if k % 2 or not flags:
            bulb(site, x0, y0 - .1, -.1, 'fff0bd' if flags else colour, .11 if flags else .19)
