"""The pickup's secret cargo: llamas, and the lumpy sheet that hides them, sized for the pickup's bed."""
import math

from common.palette import mix, ramp, shade

WOOL = 'fff1dc'


NECK = (0, 1.05, .42)  # where the head and neck turn on the body
WOOL_RAMP = ramp(mix('sand', WOOL, .6), WOOL, .5, 1.3)


LYING = .62  # how much lower a llama lying with its legs folded under it is


def llama(site, blanket='teal', lying=False):
    """Side on, facing +z as the figures do; the head and neck are a part of their own, `llama_head`."""
    drop = LYING if lying else 0
    with site.at(0, -drop, 0):
        site.blob((0, .95, 0), (.32, .34, .62), WOOL_RAMP, 9)
        site.blob((0, 1.24, .05), (.35, .08, .42), blanket, 7)
        for z in (-.35, 0, .35):
            site.block((0, 1.25, z), (.6, .06, .06), 'yellow' if z else 'red')
        site.rod([(0, 1.05, -.6), (0, .9, -.75)], [.08, .03], WOOL_RAMP, 5)
    for x in (-.17, .17):
        for z in (-.4, .4):
            if lying:
                site.blob((x * 1.7, .14, z * .9), (.1, .12, .24), WOOL_RAMP, 5)
            else:
                site.rod([(x, 0, z), (x, .75, z)], [.07, .1], WOOL_RAMP, 5)
                site.blob((x, .04, z + .02), (.075, .05, .1), 'espresso', 5)


def llama_head(site):
    """1.7 to the tips of the ears when it stands, from the turning point at the foot of the neck."""
    with site.at(*(-value for value in NECK)):
        wool = WOOL_RAMP
        site.rod([(0, 1.0, .4), (0, 1.42, .6), (0, 1.6, .62)], [.17, .13, .12], wool, 7)
        site.blob((0, 1.66, .7), (.13, .13, .2), wool, 8)
        site.blob((0, 1.62, .86), (.09, .08, .07), mix('sand', 'wood', .4), 6)
        for x in (-.075, .075):
            site.blob((x * 1.35, 1.72, .8), (.03, .035, .03), 'ink', 4)
            site.rod([(x, 1.74, .66), (x * 1.4, 1.92, .63)], [.035, .012], wool, 4)


def tarp(site, length=1.55, width=1.8):
    """A sheet roped over the pickup's load, its lumps the llamas' heads and humps, lying on the bed's floor.

    Its origin is the middle of its front edge, against the cab, and it runs back to -z; a positive turn about x
    lifts its back edge off the load, as a hand at the tailgate would.
    """
    with site.at(z=-length / 2):
        _sheet(site, length, width)


def _sheet(site, length, width):
    lumps = [((.4, .35), .95, .22), ((.38, -.1), .5, .42), ((-.38, -.25), .85, .22), ((-.4, .2), .45, .4)]

    def height(x, z):
        return .12 + sum(h * math.exp(-((x - px) ** 2 + (z - pz) ** 2) / (2 * r * r)) for (px, pz), h, r in lumps)

    columns, rows = 10, 12

    def point(i, j):
        x, z = -width / 2 + width * i / columns, -length / 2 + length * j / rows
        hem = min(1, 6 * min(i, columns - i) / columns + .1)  # the sides hang down to the bed
        return x, height(x, z) * hem, z

    grid = [[point(i, j) for i in range(columns + 1)] for j in range(rows + 1)]
    site.sheet(grid, ramp(shade('moss', .45), 'moss', 0, .7))
    site.sheet([list(reversed(row)) for row in grid], shade('moss', .5))
    for z in (-.5, .45):
        k = round((z + length / 2) / length * rows)
        site.rod([(x, y + .02, z) for x, y, _ in grid[k]], .02, 'straw', 3)
