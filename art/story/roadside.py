"""The pickup's secret cargo: llamas, and the lumpy sheet that hides them."""
import math

from common.palette import mix, ramp, shade

WOOL = 'fff1dc'


def llama(site, blanket='teal'):
    """Side on, its head towards +z as the figures face, 1.7 to the tips of its ears."""
    wool = ramp(mix('sand', WOOL, .6), WOOL, .5, 1.3)
    site.blob((0, .95, 0), (.32, .34, .62), wool, 9)
    for x in (-.17, .17):
        for z in (-.4, .4):
            site.rod([(x, 0, z), (x, .75, z)], [.07, .1], wool, 5)
            site.blob((x, .04, z + .02), (.075, .05, .1), 'espresso', 5)
    site.rod([(0, 1.05, .42), (0, 1.42, .6), (0, 1.6, .62)], [.17, .13, .12], wool, 7)
    site.blob((0, 1.66, .7), (.13, .13, .2), wool, 8)
    site.blob((0, 1.62, .86), (.09, .08, .07), mix('sand', 'wood', .4), 6)
    for x in (-.075, .075):
        site.blob((x * 1.35, 1.72, .8), (.03, .035, .03), 'ink', 4)
        site.rod([(x, 1.74, .66), (x * 1.4, 1.92, .63)], [.035, .012], wool, 4)
    site.blob((0, 1.24, .05), (.35, .08, .42), blanket, 7)
    for z in (-.35, 0, .35):
        site.block((0, 1.25, z), (.6, .06, .06), 'yellow' if z else 'red')
    site.rod([(0, 1.05, -.6), (0, .9, -.75)], [.08, .03], wool, 5)


def tarp(site, length=1.9, width=1.6):
    """A sheet roped over the pickup's load, its lumps the llamas' heads and humps; it lies on the bed's floor."""
    lumps = [((.35, .1), .55, .35), ((-.35, -.3), .5, .32), ((.4, -.55), .25, .3), ((-.3, .55), .3, .3)]

    def height(x, z):
        return .12 + sum(h * math.exp(-((x - px) ** 2 + (z - pz) ** 2) / (2 * r * r)) for (px, pz), h, r in lumps)

    columns, rows = 10, 12
    grid = [[(-width / 2 + width * i / columns, height(-width / 2 + width * i / columns,
                                                         -length / 2 + length * j / rows) * min(1, 6 * min(i, columns - i) / columns + .1),
              -length / 2 + length * j / rows) for i in range(columns + 1)] for j in range(rows + 1)]
    site.sheet(grid, ramp(shade('moss', .45), 'moss', 0, .7))
    site.sheet([list(reversed(row)) for row in grid], shade('moss', .5))
    for z in (-.5, .45):
        k = round((z + length / 2) / length * rows)
        site.rod([(x, y + .02, z) for x, y, _ in grid[k]], .02, 'straw', 3)
