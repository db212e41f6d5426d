"""Giant things that advertise from a roof, and the balloon."""
from common.outlines import oval
from common.palette import ramp
from scenery.kit.furniture import hooped, striped


def doughnut(site):
    with site.at(y=2, pitch=-90):
        dough = [(1.3 + r, y) for r, y in oval(0, 0, .68, .68, site.sides(8))]
        site.lathe(dough + dough[:1], 'e9a74f', site.sides(14), caps=(False, False), smooth=100)
        for side in (1, -1):
            with site.at(scale=(1, side, 1)):
                icing = [(1.96, .3), (1.72, .62), (1.3, .76), (.88, .62), (.64, .3)][::1 if site.near else 2]
                site.lathe(icing, ramp('e8508c', 'ff9cc2', -2, 1.5, axis=2), site.sides(14), 'NightLamp',
                           (False, False))
                for k in range(11 * site.near):
                    with site.at(yaw=k * 33), site.at(1.15 + k % 2 * .3, yaw=k * 70):
                        site.floor(-.17, .17, -.06, .06, .78, ('white', 'yellow', 'teal')[k % 3], 'NightLamp')


def coffee_cup(site):
    site.turned([(.8, 0), (1.9, .3), (.8, .3), (1.35, 1), (1.48, 1.6), (1.5, 1.62), (1.55, 2.1), (1.55, 2.12),
                 (1.58, 2.6)],
                ['setts', 'white', 'setts', 'cream', 'white', 'red', 'red', 'white', 'white'], 11, 'NightLamp')
    site.rod([(1.3, 1, 0), (2, 1.1, 0), (2.3, 1.6, 0), (2.1, 2.15, 0), (1.5, 2.2, 0)], .2, 'white', 4, 'NightLamp')
    for x, y, radius in [(-.2, 3, .45), (.25, 3.6, .36), (-.05, 4.15, .25)]:
        site.blob((x, y, 0), (radius * 1.3, radius, radius), 'white', 6, 'NightLamp')


def ice_cream(site):
    site.turned([(.2, 0), (1, 2.4)], ramp('wood', 'ffcf7d', -1, 2))
    for y, radius, colour in [(2.7, 1.2, 'mint'), (3.9, 1, 'pink'), (5, .3, 'red')]:
        site.blob((0, y, 0), (radius, radius * .85, radius), colour, 8, 'NightLamp')


def burger(site):
    layers = [('e9a74f', [(1.4, 0), (1.9, .25), (1.9, .7)]), ('7a3f2a', [(2.05, .7), (2.05, 1.2)]),
              ('yellow', [(2.2, 1.1), (1.9, 1.35)]), ('red', [(1.95, 1.35), (1.95, 1.6)]),
              ('lime', [(2.25, 1.5), (1.9, 1.8)]), ('f2b45a', [(1.95, 1.8), (1.85, 2.4), (1.2, 3), (0, 3.2)])]
    for colour, profile in layers:
        site.turned(profile, colour, 11, 'NightLamp')


def rocket(site):
    hooped(site, [(.5, .6), (.9, 1.4), (1, 2.4), (.9, 3.4), (.6, 4.3), (0, 5.2)], ('red', 'white'), 9)
    for yaw in (0, 120, 240):
        with site.at(yaw=yaw):
            site.extrude([(.7, .9), (1.7, 0), (1.6, 1.3), (.9, 2.2)], -.08, .08, 'blue')


def balloon(site, colour):
    striped(site, [(.25, 0), (.7, .6), (1, 1.25), (.95, 1.75), (.6, 2.15), (0, 2.3)], ('cream', colour), 12)
    site.lathe([(.14, -.5), (.18, -.25), (.04, -.25), (.2, 0)], 'wood', 6)
