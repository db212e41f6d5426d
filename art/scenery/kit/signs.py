"""Signs, lettered on both faces and lit after dark."""
from common.lettering import write
from common.outlines import oval
from common.palette import ramp, shade
from common.shapes import upright
from scenery.kit.glow import halo


def board(site, lines, width, height, colour, ink='white', rim='white'):
    """Centred on its origin. The first line is the headline."""
    site.box((0, 0, 0), (width, height, .3), rim)
    for _ in site.both_ways() if not site.shadow else []:
        site.panel(0, 0, -.19, width - .3, height - .3, ramp(shade(colour, .2), colour, -height / 2, height / 2),
                   'NightLamp')
        places = [(0, .56)] if len(lines) == 1 else [(.14, .38), (-.25, .2)]
        for words, (y, size) in zip(lines[:site.by_detail(2, 1, 0)], places):
            write(site, words, 0, y * height, -.24, size * height, ink, 'NightLamp', width * .84)


def blade(site, word, colour):
    """Reads downwards, and stands on its origin."""
    height = len(word) + .5
    site.box((0, height / 2, 0), (1.45, height, .34), 'white')
    for _ in site.both_ways() if not site.shadow else []:
        site.panel(0, height / 2, -.2, 1.17, height - .28, colour, 'NightLamp')
        for k, letter in enumerate(word if not site.far else ''):
            write(site, letter, 0, height - .75 - k, -.25, .8, 'white', 'NightLamp')


def hoarding(site, lines, colour, ink='white', width=8, height=3.8, lift=4.5, legs='slate'):
    for x in (-width * .3, width * .3):
        site.rod([(x, -.3, 0), (x, lift, 0)], .03 * width, ramp(shade(legs, .4), legs, 0, lift))
    with site.at(y=lift + height / 2):
        board(site, lines, width, height, colour, ink)


def pylon(site, word, colour, lift=4):
    """A tall roadside sign with a beacon on top."""
    site.rod([(0, 0, 0), (0, lift, 0)], .2, 'white')
    site.put(blade, 0, 0, word, colour, y=lift)
    top = lift + len(word) + 1
    site.blob((0, top, 0), .55, 'yellow', 6, 'NightLamp')
    halo(site, 0, top, 0, 1.8)


def speed_limit(site, number):
    site.rod([(0, 0, 0), (0, 2.6, 0)], .06, 'steel')
    for _ in site.both_ways() if not site.far else []:
        for radius, z, colour in [(.62, -.07, 'red'), (.46, -.1, 'white')]:
            site.polygon(upright(oval(0, 2.8, radius, radius, site.sides(14)), z), colour, 'NightLamp')
        write(site, number, 0, 2.8, -.13, .44, 'ink')


def warning(site):
    site.rod([(0, 0, 0), (0, 2.4, 0)], .06, 'steel')
    for _ in site.both_ways() if not site.far else []:
        for radius, z, colour in [(.85, -.07, 'ink'), (.74, -.1, 'yellow')]:
            site.polygon(upright(oval(0, 2.8, radius, radius, 4), z), colour, 'NightLamp')
        write(site, '!', 0, 2.8, -.13, .75, 'ink')
