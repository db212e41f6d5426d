"""The bank: a teller's counter, the vault door, money bags and the queue's number machine."""
import math

from common.lettering import write
from common.outlines import oval, rectangle
from common.palette import mix, ramp, shade
from common.shapes import level, upright

WIDTH = 3.2  # of the counter


def counter(site):
    site.block((0, .5, 0), (WIDTH, 1, .7), ramp(shade('wood', .35), 'wood', 0, 1), .05)
    site.block((0, .06, .33), (WIDTH - .06, .12, .06), 'navy', .02)
    for x in (-1.05, 0, 1.05):
        site.block((x, .56, .36), (.86, .6, .05), shade('wood', .18), .02)
        site.block((x, .56, .385), (.7, .46, .02), 'cream', .01)
    site.block((0, 1.03, 0), (WIDTH + .12, .07, .86), 'cream', .02)
    for x in (-1.6, -.53, .53, 1.6):
        site.rod([(x, 1.06, -.05), (x, 1.95, -.05)], .035, 'yellow', 6)
    site.rod([(-1.6, 1.95, -.05), (1.6, 1.95, -.05)], .04, 'yellow', 6)
    for x in (-1.065, 0, 1.065):
        site.box((x, 1.52, -.05), (1.0, .86, .02), (.5, .75, .9, .35), 'Glass')
        site.polygon(upright(oval(x, 1.15, .16, .06, 8), -.035)[::-1], 'ink')  # the slot for papers
    with site.at(.75, 1.065, .22):
        site.turned([(.1, 0), (.1, .015), (.075, .06), (.02, .1), (.012, .125)], ramp('steel', 'white', 0, .1), 10)
    with site.at(-1.1, 1.065, .25):
        site.box((0, .05, 0), (.36, .1, .22), 'white', bevel=.02)
    with site.at(0, 2.32, 0, yaw=180):
        site.block((0, 0, 0), (1.5, .48, .1), 'navy', .04)
        write(site, 'TELLERS', 0, 0, -.06, .26, 'yellow', 'Matte', 1.3)


def vault_frame(site):
    """The wall round the door, and the dark strongroom seen when it opens."""
    site.block((0, 1.6, -.3), (4, 3.2, .4), ramp(shade('concrete', .3), 'concrete', 0, 3.2), .04)
    ring = [(1.32 * math.cos(a), 1.45 + 1.32 * math.sin(a), 0) for a in (k * math.tau / 20 for k in range(21))]
    site.tube(ring, .16, 'steel', 8, smooth=70)
    site.polygon(upright(oval(0, 1.45, 1.22, 1.22, 20), -.095)[::-1], 'shadow')


def vault_door(site):
    """Hinged at its left edge, which is its origin; it opens by turning about y."""
    with site.at(1.2, 0, 0):
        rim = oval(0, 1.45, 1.2, 1.2, 24)
        site.extrude(rim, -.05, .3, ramp(shade('steel', .35), 'steel', .3, 2.6))
        site.extrude(oval(0, 1.45, .95, .95, 24), .3, .36, 'steel')
        for k in range(12):
            a = k * math.tau / 12
            site.blob((1.06 * math.cos(a), 1.45 + 1.06 * math.sin(a), .32), .06, 'trim', 5)
        for k in range(3):
            a = k * math.tau / 3 + .3
            site.rod([(0, 1.45, .5), (.5 * math.cos(a), 1.45 + .5 * math.sin(a), .5)], .05, 'yellow', 5)
        site.tube([(.52 * math.cos(a), 1.45 + .52 * math.sin(a), .5) for a in (k * math.tau / 16 for k in range(17))],
                  .05, 'yellow', 6)
        site.rod([(0, 1.45, .36), (0, 1.45, .55)], .09, 'yellow', 8)
        site.block((.72, 2.05, .38), (.28, .36, .06), 'ink', .03)
        for row in range(3):
            for column in range(3):
                site.box((.64 + column * .08, 2.15 - row * .09, .42), (.05, .05, .02), 'lime', 'NightLamp')
    for y in (.8, 2.1):
        site.block((0, y, .1), (.18, .36, .3), 'trim', .05)


def money_bag(site):
    site.turned([(.05, 0), (.3, .05), (.38, .25), (.34, .45), (.16, .6), (.09, .66)],
                ramp('d9b77a', 'sand', 0, .5), 9)
    site.turned([(.1, .63), (.11, .7), (.16, .78), (.1, .8)], 'sand', 7)
    site.rod([(-.11, .66, 0), (.11, .66, 0)], .025, 'wine', 4)
    with site.at(0, .32, .37, yaw=180):
        site.polygon(upright(oval(0, 0, .14, .14, 10), -.005), 'moss')
        write(site, 'B', 0, 0, -.025, .17, 'cream', 'Matte')


def ticket_machine(site):
    site.turned([(.25, 0), (.22, .05), (.05, .08), (.05, 1.05)], 'navy', 8)
    site.block((0, 1.25, 0), (.42, .44, .3), 'red', .06)
    site.block((0, 1.36, .16), (.3, .14, .02), 'ink', .02)
    with site.at(0, 1.36, .175, yaw=180):
        write(site, '87', 0, 0, 0, .09, 'lime', 'NightLamp')
    site.box((0, 1.12, .17), (.16, .02, .08), 'ink')
    with site.at(0, 1.07, .2, pitch=60):
        site.box((0, 0, 0), (.12, .004, .14), 'white')


def queue_post(site):
    site.turned([(.2, 0), (.16, .05), (.035, .07), (.035, .9), (.06, .95), (.05, 1)], 'yellow', 8)
    site.rod([(0, .88, 0), (.4, .62, 0), (.85, .62, 0), (1.25, .88, 0)], .03, 'wine', 4)


HALL = dict(width=12, depth=11, height=5.6)  # the floor runs from x -6 to 6 and z -1 to 10


def _inside_wall(site, length, height, paint):
    """A wall seen from the hall, with its wainscot and a cornice, facing -z at depth 0."""
    site.panel(0, height / 2, 0, length, height, paint)
    site.box((0, .55, -.03), (length, 1.1, .06), ramp(shade('wood', .3), 'wood', 0, 1.1))
    site.box((0, 1.12, -.06), (length, .06, .08), shade('wood', .4))
    site.box((0, height - .12, -.08), (length, .24, .16), 'white')


def hall(site):
    """The banking hall: chequered floor, cream walls with columns and tall windows, the clock and the way out."""
    width, depth, height = HALL['width'], HALL['depth'], HALL['height']
    across, along = 16, 15
    for i in range(across):
        for j in range(along):
            x0, z0 = -width / 2 + width * i / across, -1 + depth * j / along
            site.floor(x0, x0 + width / across, z0, z0 + depth / along, 0,
                       'cream' if (i + j) % 2 else mix('navy', 'cream', .45))
    site.polygon(level(rectangle(-width / 2, width / 2, -1, depth - 1), height)[::-1], shade('white', .2))
    for x in (-3, 0, 3):
        for z in (1.5, 5.5):
            with site.at(x, height - .02, z):
                site.turned([(.55, -.1), (.4, 0)], 'yellow', 8)
                site.polygon(level(oval(0, 0, .42, .42, 8), -.1)[::-1], 'lamp', 'NightLamp')
    wall = ramp(mix('sand', 'cream', .6), 'cream', 0, height)
    with site.at(0, 0, depth - 1):
        _inside_wall(site, width, height, wall)
        site.block((0, height + .3, -.1), (width, .6, .2), 'white')
        with site.at(0, 4.3, -.12):
            site.block((0, 0, 0), (3.2, .7, .1), 'navy', .05)
            write(site, 'BANK', 0, 0, -.06, .46, 'yellow', 'Matte', 3)
        with site.at(3.6, 3.1, -.1):
            site.polygon(upright(oval(0, 0, .5, .5, 16), 0), 'white')
            site.polygon(upright(oval(0, 0, .42, .42, 16), -.01), 'cream')
            site.box((0, .14, -.03), (.05, .3, .02), 'ink')
            site.box((.1, 0, -.03), (.22, .04, .02), 'ink')
    for side in (-1, 1):
        with site.at(side * width / 2, 0, depth / 2 - 1, yaw=90 * side):
            _inside_wall(site, depth, height, wall)
            for z in (-3, 1):
                site.block((z, 2.6, -.05), (1.3, 2.3, .04), 'white', .03)
                site.box((z, 2.6, -.08), (1.1, 2.1, .02), ramp('glass', 'glint', 1.5, 3.7), 'NightLamp')
                site.box((z, 2.6, -.09), (.06, 2.1, .02), 'white')
            for z in (-5, -1, 3):
                site.box((z, height / 2, -.25), (.5, height, .5), 'white', bevel=.04)
                site.box((z, .15, -.25), (.7, .3, .7), shade('white', .15))
                site.box((z, height - .2, -.25), (.7, .3, .7), shade('white', .15))
    with site.at(-width / 2, 0, 8.3, yaw=-90):
        site.block((0, 1.2, -.05), (1.6, 2.4, .06), 'white', .03)
        site.box((0, 1.15, -.09), (1.4, 2.3, .02), mix('teal', 'navy', .4))
        site.block((0, 2.75, -.1), (1.1, .32, .08), 'leaf', .04)
        write(site, 'EXIT', 0, 2.75, -.15, .2, 'white', 'NightLamp', .9)
