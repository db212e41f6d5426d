"""Animals, real and otherwise. Each stands side on, with its head towards -x."""
from common.outlines import oval
from common.palette import ramp, shade
from common.shapes import upright


def _legs(site, length, width, height, radius, colour):
    for x in (-length, length):
        for z in (-width, width):
            site.rod([(x, 0, z), (x, height, z)], radius, colour)


def cow(site):
    site.block((0, 1.15, 0), (2.1, 1.1, 1.05), 'white', .22)
    if site.far:
        return
    _legs(site, .7, .3, .8, .15, ramp('ink', 'white', 0, .4))
    site.block((-1.25, 1.6, 0), (.7, .7, .66), 'ink', .14)
    site.box((-1.65, 1.45, 0), (.3, .4, .56), 'pink')
    for _ in site.both_ways():
        for x, y, radius in [(-.4, 1.25, .3), (.45, 1.08, .25)]:
            site.polygon(upright(oval(x, y, radius * 1.25, radius, 7), -.54), 'ink')
    for z in (-1, 1):
        site.rod([(-1.2, 1.9, z * .2), (-1.2, 2.2, z * .42)], [.09, .02], 'cream', 3)


def sheep(site):
    site.blob((0, .85, 0), (.85, .6, .62), ramp('d9cfe0', 'white', .3, 1))
    if not site.far:
        _legs(site, .4, .25, .5, .09, 'ink')
        site.blob((-.88, 1.05, 0), (.32, .26, .23), 'ink', 5)


def dinosaur(site):
    """The plaster kind."""
    hide = ramp('mint', 'teal', 1.5, 5)
    spine = [(8, .5, 0), (5.5, 1.5, 0), (3, 3.2, 0), (.5, 3.9, 0), (-2, 4, 0), (-3.7, 5.4, 0), (-4.3, 8, 0),
             (-4.6, 10.2, 0)]
    site.rod(spine, [.1, .65, 1.5, 2.1, 1.75, 1, .7, .58], hide, 9)
    _legs(site, 1.7, 1, 3.4, .7, ramp(shade('teal', .4), 'teal', 0, 3))
    site.blob((-5.2, 10.4, 0), (1.4, .8, .85), 'teal')
    for x, y in [(4.3, 3.2), (2.6, 4.8), (.8, 5.8), (-1.2, 5.7)]:
        site.extrude([(x - .7, y - .3), (x + .7, y - .7), (x + .3, y + .9)], -.12, .12, 'orange')
    for z in (-1, 1) if not site.far else []:
        site.blob((-5.2, 10.8, z * .62), .3, 'white', 6)
        site.blob((-5.3, 10.82, z * .84), .14, 'ink', 4)


def snowman(site):
    for y, radius in [(.7, .95), (1.9, .7), (2.85, .52)]:
        site.blob((0, y, 0), radius, ramp('ice', 'snow', y - radius, y), 9)
    site.turned([(.6, 3.22), (.6, 3.28), (.36, 3.28), (.4, 3.9)], 'ink', smooth=40)
    site.turned([(.6, 2.3), (.5, 2.55)], 'red')
    for _ in site.both_ways() if not site.far else []:
        site.rod([(.6, 2, 0), (1.5, 2.7, 0)], .05, 'wood', 3)
    if not site.far:
        site.rod([(0, 2.85, -.45), (0, 2.8, -1.05)], [.11, .01], 'ff7420')
        for x, y, z in [(-.19, 3.02, -.45), (.19, 3.02, -.45), (0, 2, -.69), (0, 1.65, -.66)]:
            site.blob((x, y, z), .08, 'ink', 4)


def scarecrow(site):
    site.rod([(0, 0, 0), (0, 2, 0)], .07, 'wood')
    site.turned([(.5, 1.2), (.32, 2.4)], 'blue', 6)
    site.rod([(-1.1, 2.2, 0), (1.1, 2.2, 0)], .17, 'red')
    site.blob((0, 2.75, 0), .38, 'orange', 6)
    site.turned([(.75, 2.95), (.3, 3.1), (0, 3.7)], 'straw', 7)
