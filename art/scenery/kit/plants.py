"""Trees, bushes and what grows between them."""
from common.outlines import oval, star
from common.palette import mix, ramp, shade
from common.shapes import level, upright

GREEN, BLOSSOM, AUTUMN = ('leaf', 'lime'), ('rose', 'ffd3de'), ('d9622b', 'yellow')
CROWN = [(0, 4.3, 0, 1.2), (-.8, 3.4, -.4, .98), (.85, 3.5, -.3, .92), (0, 3.4, .8, .98)]


def tree(site, leaves=GREEN, fruit=None):
    dark, light = leaves
    site.rod([(0, 0, 0), (0, .5, 0), (0, 3, 0)], [.32, .19, .15], ramp('wood', shade('wood', .7), 1, 3), 5)
    if site.far:
        site.blob((0, 3.9, 0), (1.75, 1.65, 1.75), ramp(dark, light, 2.7, 5.8), 11)
        return
    for x, y, z, radius in CROWN:
        site.blob((x, y, z), (radius, radius * .9, radius),
                  lambda p: mix(dark, light, (p[1] - 2.9) * .25 + (p[1] - y) * .3))
    for k, (x, z) in enumerate(oval(0, 0, 1.6, 1.6, 7) if fruit and site.near else []):
        site.blob((x, 3.3 + k % 3 * .3, z), .22, fruit, 4)


def poplar(site, leaves=GREEN):
    site.rod([(0, 0, 0), (0, 1.6, 0)], .22, 'wood')
    site.turned([(.3, 1.2), (1.15, 2.4), (1.25, 4.2), (.8, 6.6), (0, 8.4)], ramp(*leaves, 1.5, 9.5), 8)


def fir(site, snow=False):
    site.rod([(0, -.5, 0), (0, 1.4, 0)], .28, shade('wood', .4))
    for k, (radius, y) in enumerate([(2.2, 1.1), (1.7, 2.8), (1.15, 4.4)]):
        green, top = mix('pine', 'cactus', k * .2), y + 2.5
        if not snow:
            site.turned([(radius, y), (0, top)], [shade(green, .3), mix(green, 'lime', .3)], 8)
        elif site.near:
            hem = [(x, y + .55 + i % 2 * .45, z) for i, (x, z) in enumerate(star(0, 0, radius * .9, 5, .8))]
            site.turned([(radius, y), (radius * .4, y + 1.3)], [shade(green, .25), green], 7)
            site.loft([hem, [(0, top, 0)] * len(hem)], ['dcecff', 'snow'], caps=(False, False), smooth=100)
        else:
            site.turned([(radius, y), (radius * .74, y + .8), (0, top)],
                        [mix(green, 'snow', .06), mix(green, 'snow', .7), 'snow'], 8)


def palm(site):
    trunk = [(.16 * k * k / 2, k * 1.9, 0) for k in range(5)]
    site.rod(trunk, [.36, .26, .23, .2, .18], ['wood', 'd19a5e', 'wood', 'd19a5e', 'wood'], 5)
    arch = [(1, .75, .55), (2.2, .6, .55)] if site.near else [(1.6, .8, .65)]
    spine = [(0, 0, .1), *arch, (3.3, -.5, 0)]
    for k in range(7):
        with site.at(*trunk[-1], yaw=k * 51, pitch=k % 2 * 24 - 12):
            rows = [[(-w, y - w * .6, z), (0, y, z), (w, y - w * .6, z)][::1 + site.far] for z, y, w in spine]
            site.sheet(rows, ramp('leaf', 'lime', 0, 4.5, axis=2))
            site.sheet([row[::-1] for row in rows], ramp('leaf', 'lime', 0, 7, axis=2))
    for x, z in oval(trunk[-1][0], 0, .33, .33, 3) if site.near else []:
        site.blob((x, 7.3, z), .27, 'soil', 5)


def saguaro(site):
    paint = ramp(shade('cactus', .35), mix('cactus', 'lime', .35), 0, 5)
    site.turned([(.42, 0), (.52, 2.5), (.48, 4.5), (.3, 4.95), (0, 5.1)], paint, 7)
    for side, y, top in ((-1, 1.7, 3.6), (1, 2.4, 4.2)):
        arm = [(0, y, 0), (side * .95, y + .05, 0), (side * 1.3, y + .55, 0), (side * 1.3, top - .25, 0),
               (side * 1.3, top, 0)]
        site.rod(arm, [.3, .32, .33, .31, .05], paint, 6)


def prickly_pear(site):
    if not site.far:
        for x, y, radius in [(0, .45, .5), (-.5, 1.1, .38), (.45, 1.15, .42)]:
            site.blob((x, y, 0), (radius, radius * 1.2, .2), ramp('leaf', 'mint', 0, 3), 6)
        site.blob((.55, 1.7, 0), .14, 'rose', 4)


def bush(site, leaves=GREEN):
    if not site.far:
        site.blob((0, .4, 0), (1, .8, 1), ramp(*leaves, 0, 1.6), 7)
        site.blob((.85, .25, .2), (.7, .55, .7), ramp(*leaves, 0, 1.3), 6)


def tuft(site, leaves=GREEN):
    for k in range(4 * site.near):
        with site.at(yaw=k * 95, pitch=22):
            site.lathe([(.09, 0), (0, .55 + k % 2 * .2)], list(leaves), 3, caps=(False, False), smooth=180)


def flowers(site, colours=('pink', 'yellow', 'white')):
    if not site.far:
        site.blob((0, .15, 0), (.6, .45, .6), ramp('leaf', 'lime', 0, 1), 6)
    for k, (x, z) in enumerate(oval(0, 0, .36, .36, 4) if site.near else []):
        site.blob((x, .55, z), (.19, .14, .19), site.pick(colours, k), 4)


def sunflower(site):
    if site.far:
        return
    site.rod([(0, 0, 0), (0, 1.9, 0)], .05, 'leaf', 3)
    with site.at(y=2):
        for _ in site.both_ways():
            petals = star(0, 0, .55, 7, .66) if site.near else oval(0, 0, .48, .48, 5)
            site.polygon(upright(petals, -.05), 'yellow')
            site.polygon(upright(oval(0, 0, .22, .22, site.sides(6)), -.08), shade('wood', .4))


def boulder(site, colour='slate', top=None):
    sides = site.by_detail(7, 7, 5)
    rings = [level([(x * site.vary(.8, 1.15, k), z * site.vary(.8, 1.15, k, 1))
                    for k, (x, z) in enumerate(oval(0, 0, radius, radius * .85, sides))], y)
             for radius, y in [(.95, -.2), (1.05, .4), (.6, 1)]]
    site.loft(rings, [shade(colour, .4), colour, top or mix(colour, 'white', .25)], smooth=30)


def pebble(site, colour):
    if site.near:
        site.lathe([(.3, -.05), (.17, .2)], [shade(colour, .3), colour], 5, smooth=30)
