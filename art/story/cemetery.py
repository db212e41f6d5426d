"""The cemetery at night: headstones, railings and a gate, a crypt, and the digger's fresh hole."""
import math

from common.lettering import write
from common.outlines import oval, rectangle
from common.palette import mix, ramp, shade
from scenery.kit.plants import tree, tuft

STONE = 'c9c3d6'
MOSSY = mix('moss', STONE, .45)


def _weathered(height):
    return ramp(MOSSY, STONE, 0, height * .6)


def _flowers(site, x, z):
    for k, colour in enumerate(('red', 'yellow', 'pink')):
        site.blob((x + .07 * (k - 1), .1, z), .06, colour, 5)
    site.rod([(x, 0, z), (x, .1, z)], .02, 'leaf', 3)


def headstone(site, shape):
    """`shape` is Round, Cross or Slab."""
    site.block((0, .06, 0), (.9, .12, .42), _weathered(.3), .03)
    if shape == 'Cross':
        site.block((0, .62, 0), (.18, 1.05, .16), _weathered(1.2), .03)
        site.block((0, .84, 0), (.62, .16, .16), _weathered(1.2), .03)
    else:
        height = 1.0 if shape == 'Round' else .8
        radius = .34 if shape == 'Round' else .08
        outline = rectangle(-.36, .36, .1, .1 + height, radius, 5)
        lean = 8 if shape == 'Slab' else 0
        with site.at(0, 0, 0, pitch=-lean):
            site.extrude(outline, -.09, .09, _weathered(height))
        plaque_y = .55 if shape == 'Round' else .5
    if shape == 'Cross':
        with site.at(0, .065, .215, yaw=180):
            write(site, 'RIP', 0, 0, -.005, .08, shade(STONE, .65), 'Matte', .5)
    else:
        with site.at(0, plaque_y, .1, yaw=180):
            write(site, 'RIP', 0, 0, -.005, .17, shade(STONE, .65), 'Matte', .5)
    site.block((0, .08, .62), (.8, .16, 1.05), ramp(shade('soil', .2), 'soil', 0, .16), .06)
    _flowers(site, .22, .28)
    site.put(tuft, -.3, .3, scale=.35)


def railing(site, length=3):
    site.block((0, .15, 0), (length, .3, .3), _weathered(.3), .03)
    bars = int(length / .16)
    for k in range(bars):
        x = -length / 2 + (k + .5) * length / bars
        site.rod([(x, .3, 0), (x, 1.45, 0)], .022, 'charcoal', 4)
        site.rod([(x, 1.45, 0), (x, 1.55, 0)], [.04, .005], 'charcoal', 4)
    for y in (.45, 1.3):
        site.block((0, y, 0), (length, .05, .04), 'charcoal')


def pillar(site):
    site.block((0, 1.15, 0), (.6, 2.3, .6), ramp(shade('brick', .45), 'brick', 0, 2.3), .04)
    site.block((0, 2.36, 0), (.76, .14, .76), STONE, .03)
    site.turned([(.2, 2.43), (.22, 2.55), (.06, 2.8), (0, 2.85)], STONE, 8)


def gate_leaf(site, side):
    """One half of the gate, hinged at its origin and reaching 1.3 towards -x times `side`."""
    with site.at(scale=(side, 1, 1)):
        for k in range(8):
            x = -.08 - k * .16
            top = 1.8 + .35 * math.sin(math.pi * (k + .5) / 8) ** .7
            site.rod([(x, .1, 0), (x, top, 0)], .025, 'charcoal', 4)
            site.rod([(x, top, 0), (x, top + .1, 0)], [.045, .005], 'yellow', 4)
        for y in (.25, 1.0, 1.75):
            site.block((-.65, y, 0), (1.3, .06, .05), 'charcoal')
        scroll = [(-.65 + .3 * math.cos(a), 1.38 + .3 * math.sin(a), 0) for a in (k * math.tau / 10 for k in range(11))]
        site.tube(scroll, .02, 'charcoal', 4)


def gate_posts(site):
    for x in (-1.65, 1.65):
        site.put(pillar, x, 0)
    site.rod([(-1.65, 2.9, 0), *((1.65 * math.cos(a), 2.9 + .7 * math.sin(a), 0) for a in
                                  (math.pi * k / 8 for k in range(8, -1, -1)))], .05, 'charcoal', 5)


def crypt(site):
    site.block((0, .15, .2), (3, .3, 3.2), _weathered(.3), .04)
    site.block((0, 1.55, 0), (2.4, 2.5, 2.6), ramp(shade(STONE, .35), STONE, .3, 2.8), .05)
    site.extrude([(-1.45, 2.8), (1.45, 2.8), (0, 3.65)], -1.4, 1.4, shade(STONE, .2))
    site.block((0, 2.85, 0), (2.9, .14, 2.9), STONE, .03)
    site.block((0, 1.25, 1.31), (1.1, 1.9, .04), 'shadow', .02)
    for x in (-.28, .28):
        site.block((x, 1.25, 1.34), (.5, 1.8, .04), mix('teal', 'charcoal', .5), .02)
        site.blob((x * .35, 1.25, 1.38), .04, 'yellow', 5)
    for x in (-.95, .95):
        with site.at(x, 0, 1.45):
            site.turned([(.2, .3), (.15, .42), (.15, 2.6), (.22, 2.78)], STONE, 8)
    for step in range(2):
        site.block((0, .05 + step * .1, 1.9 - step * .3), (1.6, .1 + step * .1, .4), _weathered(.3), .02)
    with site.at(0, 3.1, 1.45, yaw=180):
        write(site, 'REST', 0, 0, -.02, .26, shade(STONE, .6), 'Matte', 1.4)


def open_grave(site):
    site.block((0, .01, 0), (1.2, .02, 2.1), 'shadow')
    for z in (-1.08, 1.08):
        site.block((0, .04, z), (1.3, .08, .1), 'soil', .03)
    site.blob((1.25, .05, .2), (.6, .42, 1.0), ramp(shade('soil', .3), 'soil', 0, .4), 9)
    site.blob((1.1, .05, -.7), (.35, .22, .4), ramp(shade('soil', .3), 'soil', 0, .3), 7)
    with site.at(1.3, .34, .35, roll=-20, pitch=12):
        shovel(site)


def shovel(site):
    """Held at its origin, the middle of the shaft, with the blade at -y."""
    site.rod([(0, -.45, 0), (0, .55, 0)], .025, 'wood', 5)
    site.rod([(-.09, .6, 0), (.09, .6, 0)], .03, 'ink', 4)
    site.rod([(0, .55, 0), (0, .6, 0)], .02, 'ink', 4)
    site.extrude([(-.14, -.5), (.14, -.5), (.12, -.75), (0, -.82), (-.12, -.75)], -.012, .012, 'steel')


def watering_can(site):
    site.turned([(.13, 0), (.14, .02), (.14, .26), (.1, .28), (0, .28)], ramp(shade('leaf', .3), 'leaf', 0, .3), 9)
    site.rod([(.1, .08, 0), (.32, .32, 0)], [.035, .022], 'leaf', 5)
    with site.at(.33, .33, 0, roll=-45):
        site.turned([(.02, 0), (.055, .05)], 'yellow', 6)
    site.tube([(-.1, .27, 0), (-.02, .4, 0), (.08, .27, 0)], .018, 'leaf', 4)


def footprints(site, steps=8):
    """A trail of muddy boot prints that runs along +z from the origin."""
    for k in range(steps):
        x, z = (.1 if k % 2 else -.1), .3 + k * .45
        site.polygon([(px, .012, pz) for px, pz in
                      ((x + u * .09, z + v * .16) for u, v in oval(0, 0, 1, 1, 8))][::-1], shade('soil', .35))
        site.polygon([(px, .013, pz) for px, pz in
                      ((x + u * .07, z - .2 + v * .06) for u, v in oval(0, 0, 1, 1, 6))][::-1], shade('soil', .35))


def bare_tree(site):
    site.rod([(0, 0, 0), (.1, 1.6, 0), (-.05, 2.6, .1), (.1, 3.4, 0)], [.22, .16, .11, .05], 'espresso', 6)
    for (x, y, z), height in (((.9, 2.6, .3), 1.6), ((-.8, 2.9, -.2), 2.2), ((.3, 3.5, -.7), 2.9),
                              ((-.4, 3.3, .8), 2.5)):
        site.rod([(0, height, 0), (x * .6, y - .2, z * .6), (x, y, z)], [.08, .05, .015], 'espresso', 4)


def ground(site):
    """The churchyard at night: a lawn with a gravel path running along +z, hedges and trees round it."""
    for i in range(8):
        for j in range(8):
            x0, z0 = -16 + 4 * i, -4 + 4 * j
            site.floor(x0, x0 + 4, z0, z0 + 4, 0, ramp(mix('grass', 'moss', .5), 'grass', -4, 28, axis=2)
                       if (i + j) % 2 else ramp(mix('grass', 'moss', .65), mix('grass', 'moss', .2), -4, 28, axis=2))
    site.floor(-1.1, 1.1, -4, 28, .01, ramp(shade('sand', .25), 'sand', -4, 28, axis=2))
    for z in range(-4, 28, 2):
        for x in (-1.15, 1.15):
            site.block((x, .04, z + 1), (.14, .08, 2), STONE)
    for z in (27, ):
        for k in range(9):
            site.blob((-16 + 4 * k, .8, z), (2.3, 1.3, 1.2), ramp(shade('pine', .3), 'pine', 0, 2), 8)
    for x, z in ((-10, 20), (9, 22), (-13, 8), (12, 10)):
        site.put(tree, x, z, ('pine', 'leaf'))


def bench(site):
    """A memorial bench that the figures fit: its seat is 0.27 high and 0.3 deep, from its front edge on the origin
    back to -z. A figure sitting on it stands 0.1 in front of the edge."""
    for x in (-.7, .7):
        site.block((x, .12, -.15), (.12, .24, .34), STONE, .03)
    for z in (-.06, -.16, -.26):
        site.block((0, .255, z), (1.7, .04, .085), 'wood', .015)
    for y in (.45, .6):
        site.block((0, y, -.33), (1.7, .1, .04), 'wood', .015)
    for x in (-.7, .7):
        site.block((x, .42, -.34), (.06, .36, .05), STONE, .02)
