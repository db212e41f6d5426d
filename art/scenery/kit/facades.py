"""What dresses a wall. The wall lies in the plane z = 0."""
from common.outlines import rectangle
from common.palette import fade, mix, ramp, shade
from common.shapes import upright
from scenery.kit.glow import WARM, pool


def pane(site, x, y, z, width, height, lit=.75):
    """Glass that mirrors the sky by day; `lit` is the chance that a lamp burns behind it after dark."""
    site.panel(x, y, z, width, height, ramp('glass', 'glint', y - height * .7, y + height * .55))
    if site.vary(0, 1, x, y) >= lit:
        return
    site.panel(x, y, z - .02, width, height, ramp('ffe48c', 'ffa52e', y - height / 2, y + height / 2), 'NightGlow')
    if site.near:
        rims = [upright(rectangle(x - width / 2 - m, x + width / 2 + m, y - height / 2 - m, y + height / 2 + m),
                        z - .02)
                for m in (.6, 0)]
        site.loft(rims, [fade(WARM, 0), fade(WARM, .4)], 'NightGlow', (False, False))


def window(site, x, y, shutters=None, frame='white'):
    if site.shadow:
        return
    if not site.far:
        site.panel(x, y, -.05, 1.5, 1.9, frame)
    if shutters and not site.far:
        site.panel(x, y, -.025, 2.55, 1.75, shutters)
    pane(site, x, y, -.08, 1.16, 1.56)
    if site.near:
        site.sheet([[(x - .9, y + v, z), (x + .9, y + v, z)] for v, z in [(-1.15, 0), (-.95, -.28), (-.9, 0)]],
                   [shade(frame, .5), frame, frame], smooth=0)
        site.panel(x, y, -.125, .1, 1.56, frame)
        site.panel(x, y + .2, -.125, 1.16, .1, frame)


def awning(site, width, colour, y=3.5):
    stripes = 1 if site.far else int(width / .85) | 1
    section = site.by_detail([(-.95, -1.7), (-.6, -1.55), (-.2, -.9), (0, 0)], [(-1.1, -1.7), (-.45, -1.4), (0, 0)],
                             [(-.95, -1.7), (0, 0)])
    for i in range(stripes):
        x0, x1 = width * (i / stripes - .5), width * ((i + 1) / stripes - .5)
        paint = mix(colour, 'white', .35) if site.far else 'white' if i % 2 else colour
        site.sheet([[(x0, y + v, z), (x1, y + v, z)] for v, z in section], paint)
        if site.near:
            hem = [(x0, y - .95), (x0 + .2, y - 1.2), (x1 - .2, y - 1.2), (x1, y - .95)]
            site.polygon(upright(hem, -1.7), paint)
    for side in (-1, 1):
        site.polygon([(side * width / 2, y + v, z) for v, z in section + [(-.95, 0)]][::-side], colour)


def shopfront(site, width, colour):
    awning(site, width, colour)
    if site.shadow:
        return
    site.panel(0, 1.6, -.04, width, 3.2, ramp(shade(colour, .3), colour, 0, 2))
    for x, y, across, height in [(-.31, 1.65, .3, 1.7), (0, 1.3, .17, 2.3), (.31, 1.65, .3, 1.7)]:
        if not site.far:
            site.panel(x * width, y, -.07, across * width + .24, height + .24, 'white')
        pane(site, x * width, y, -.1, across * width, height, lit=1)
    if not site.far:
        pool(site, 0, .08, -1.2, width * .7, 2.8, alpha=.55)


def door(site, colour, frame='white'):
    if site.far:
        return
    site.panel(0, 1.35, -.05, 1.7, 2.7, frame)
    site.panel(0, 1.25, -.08, 1.25, 2.4, colour)
    pane(site, 0, 1.85, -.11, .7, .7, lit=1)
    site.box((0, .12, -.5), (2.2, .25, 1), 'kerb')
    site.extrude([(-1.4, 2.8), (1.4, 2.8), (0, 3.6)], -1.1, 0, colour, smooth=0)
