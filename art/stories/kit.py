"""The props of the second four stories that neither the road nor the first sets have: the ambulance, the pool, the
tank, the saucer and its cow. Each faces +z and stands on its origin, as the other props do."""
from common.lettering import write
from common.palette import shade
from common.model import Model
from story.sets import built, prop

BEAM = (.62, 1, .55, .28)  # the saucer's see-through tractor beam


def _wheels(site, xs, zs, radius=.38, width=.26):
    for x in xs:
        for z in zs:
            site.blob((x, radius, z), (width / 2, radius, radius), 'tyre', 10)
            site.blob((x + (.02 if x > 0 else -.02), radius, z), (width / 2, radius * .5, radius * .5), 'steel', 6)


def ambulance(site):
    """A box-bodied ambulance, 2.1 wide and 5.8 long, its cab at +z."""
    site.block((0, 1.55, -.7), (2.1, 2.2, 3.9), 'white', .06)
    site.block((0, 1.25, 1.9), (2.0, 1.5, 1.5), 'white', .06)
    site.block((0, 2.05, 2.0), (1.9, .5, 1.2), 'glass', .04)
    site.block((0, 1.6, 2.66), (1.8, .55, .04), 'glass')
    for side in (-1, 1):
        site.block((side * 1.06, 1.35, -.7), (.02, .28, 3.9), 'red')
        site.block((side * 1.06, 1.8, -.9), (.03, .5, .16), 'red')
        site.block((side * 1.06, 1.8, -.9), (.03, .16, .5), 'red')
        site.block((side * .7, .85, 2.68), (.34, .16, .04), 'lamp', 0, 'NightGlow')
    site.block((0, .5, -2.7), (2.0, .3, .1), 'trim')
    site.block((0, .45, 2.65), (2.0, .3, .12), 'trim')
    site.block((0, 1.6, -2.66), (.03, 1.9, .03), 'trim')
    for x in (-.55, .55):
        site.block((x, 2.72, 1.1), (.5, .16, .3), 'blue', .04, 'NightGlow')
    site.block((0, 2.72, 1.1), (.6, .1, .24), 'red', .03, 'NightGlow')
    with site.at(0, 1.6, 2.7):
        write(site, 'AMBULANCE', 0, 0, .01, .16, 'red', 'Matte', 1.4)
    _wheels(site, (-.92, .92), (-1.8, 1.7))


def stretcher(site):
    site.block((0, .72, 0), (.62, .1, 1.9), 'steel')
    site.block((0, .8, 0), (.56, .08, 1.8), 'white', .03)
    site.block((0, .86, .7), (.48, .1, .32), 'sky', .04)
    for x in (-.26, .26):
        for z in (-.8, .8):
            site.block((x, .36, z), (.04, .7, .04), 'trim')


def pool_deck(site):
    """The lido: a tiled deck 24 wide and 26 deep, a pool 8 by 14 from z 4 to 18, a hedge and a changing block."""
    site.block((0, -.05, 12), (24, .1, 26), 'paving')
    for row in range(13):
        for column in range(12):
            if (row + column) % 2:
                x, z = -11.5 + column * 2, -.5 + row * 2
                site.floor(x - 1, x + 1, z - 1, z + 1, .004, shade('paving', .1))
    site.floor(-4.6, 4.6, 3.4, 18.6, .012, 'kerb')
    site.floor(-4, 4, 4, 18, .02, shade('water', .15))
    for k in range(7):
        site.floor(-3.9, 3.9, 4.6 + k * 2, 4.8 + k * 2, .024, 'sky')
    for x in (-2, 0, 2):
        site.floor(x - .06, x + .06, 4.3, 17.7, .026, 'navy')
    # The ladder, the diving board and the lifeguard's chair.
    for x in (3.3, 3.8):
        site.rod([(x, 0, 4.3), (x, 1.0, 4.3), (x, 1.0, 3.6)], .04, 'steel')
    site.block((-2.2, .45, 18.9), (.6, .9, .8), 'white', .04)
    site.block((-2.2, .95, 18.0), (.55, .08, 2.4), 'teal', .02)
    for z in (8, 8.7):
        site.block((5.6, 1.0, z), (.08, 2.0, .08), 'white')
    site.block((5.6, 2.0, 8.35), (.8, .1, .8), 'white')
    site.block((5.6, 2.4, 8.7), (.8, .7, .08), 'red')
    # Loungers and umbrellas down the right side, towels on the left.
    for z in (5, 11, 14.5):
        with site.at(7.8, 0, z, yaw=-90):
            site.block((0, .35, 0), (.7, .08, 1.9), 'white', .02)
            site.block((0, .6, -.8), (.7, .5, .08), 'white', .02)
            site.block((0, .4, .1), (.6, .04, 1.4), site.pick(['coral', 'yellow', 'mint'], z))
        with site.at(9.3, 0, z + 1.4):
            site.rod([(0, 0, 0), (0, 2.4, 0)], .04, 'white')
            site.turned([(.02, 2.7), (1.3, 2.2), (1.25, 2.15), (0, 2.6)], site.pick(['red', 'teal', 'orange'], z), 8)
    for z, colour in ((6, 'lilac'), (10, 'lime'), (14, 'pink')):
        site.floor(-7.6, -6.2, z - .9, z + .9, .015, colour)
        site.floor(-7.6, -6.2, z - .3, z - .15, .018, 'white')
    # The hedge round the back, the changing block at the far end with its sign.
    for side in (-1, 1):
        site.block((side * 12.4, .9, 12), (.8, 1.8, 26), shade('pine', .2), .3)
    site.block((0, 1.6, 24.6), (16, 3.2, 2.4), 'white', .05)
    site.block((0, 3.3, 24.6), (16.6, .2, 2.8), 'teal')
    for x in (-4, 4):
        site.block((x, 1.1, 23.38), (1.2, 2.2, .04), 'shadow')
    with site.at(0, 2.6, 23.37):
        site.block((0, 0, 0), (4.6, .6, .04), 'blue', .02)
        write(site, 'LIDO', 0, 0, -.03, .42, 'white', 'Matte', 1.4)
    site.block((-9, .5, 22), (1.6, 1, .8), 'teal', .03)
    site.block((-9, 1.05, 22), (1.4, .1, .6), 'white')


def drips(site):
    """A trail of wet footprints along +z, 6 long, from the pool's edge."""
    for k in range(10):
        x, z = (.12 if k % 2 else -.12), .3 + k * .6
        site.floor(x - .07, x + .07, z - .13, z + .13, .03, shade('water', .05), radius=.07)
    for x, z in ((.3, .1), (-.25, 1.9), (.2, 4.4)):
        site.floor(x - .16, x + .16, z - .16, z + .16, .028, 'sky', radius=.16)


def flamingo(site):
    """A pink ring to float on, with a long neck, 1.4 across."""
    site.turned([(.3, .08), (.45, .2), (.7, .12), (.72, 0), (.7, -.1), (.45, -.14), (.3, -.06)], 'pink', 14)
    site.rod([(0, .1, .55), (0, .9, .7), (0, 1.15, .5)], .09, 'pink', 6)
    site.blob((0, 1.15, .45), (.13, .12, .18), 'pink', 8)
    site.block((0, 1.13, .27), (.06, .06, .16), 'ink')


def tank(site):
    """A battle tank gone astray: a hull 3.4 wide and 6.6 long on its tracks, the turret's gun along +z."""
    hull = shade('moss', .25)
    for side in (-1, 1):
        site.block((side * 1.45, .55, 0), (.7, 1.1, 6.6), 'tyre', .2)
        site.block((side * 1.45, 1.12, 0), (.78, .06, 6.5), shade('moss', .4))
        for z in (-2.4, -1.2, 0, 1.2, 2.4):
            site.blob((side * 1.82, .5, z), (.05, .36, .36), 'steel', 8)
    site.block((0, 1.2, -.1), (2.3, .9, 6.0), hull, .12)
    site.block((0, 1.1, 3.1), (2.2, .5, .6), shade('moss', .35), .1)
    with site.at(0, 1.65, -.4):
        site.turned([(1.35, 0), (1.4, .2), (1.2, .75), (0, .8)], 'moss', 12)
        site.turned([(.36, .8), (.36, .95), (0, 1.0)], shade('moss', .4), 10)
    site.block((0, 2.05, 2.5), (.22, .22, 3.6), shade('moss', .3))
    site.block((0, 2.05, 4.35), (.32, .32, .5), shade('moss', .45))
    site.block((0, 1.66, 2.0), (2.0, .04, .04), 'yellow')
    with site.at(1.18, 1.35, -.6, yaw=90):
        site.block((0, 0, 0), (1.6, .4, .02), 'white')
        write(site, 'NO 9', 0, 0, .01, .26, 'ink', 'Matte', 1.2)
    site.block((.6, 2.45, -1.2), (.08, 1.2, .08), 'charcoal')


def saucer(site):
    """A flying saucer 6 across, hovering from its origin: the disc at 2.6 up, with lamps round its rim."""
    with site.at(0, 2.6, 0):
        site.turned([(0, -.45), (1.6, -.35), (3.0, -.05), (3.05, .05), (2.2, .3), (1.3, .45), (0, .5)], 'silver', 20)
        site.turned([(1.25, .45), (1.2, .9), (.8, 1.3), (0, 1.45)], 'lime', 16, 'NightGlow')
        for k in range(10):
            angle = k * 36
            with site.at(0, 0, 0, yaw=angle):
                site.blob((0, -.02, 2.85), (.14, .1, .14), site.pick(['yellow', 'coral', 'mint'], k), 6, 'NightGlow')
        site.turned([(.7, -.45), (.7, -.6), (0, -.62)], 'lime', 12, 'NightGlow')
        for k in range(3):
            with site.at(0, 0, 0, yaw=k * 120):
                site.rod([(0, -.4, 1.3), (0, -2.6, 1.8)], .06, 'steel')


def beam(site):
    """The tractor beam under the saucer: a cone of green light from the ground up to its belly."""
    site.turned([(1.7, 0), (.65, 2.15), (0, 2.15)], BEAM, 16, 'Glass')


def cow(site):
    """Buttercup: a black and white cow 2 long, facing +z."""
    site.blob((0, 1.05, 0), (.42, .42, .95), 'white', 10)
    for x, z, size in ((.3, .2, .3), (-.32, -.3, .35), (.1, -.6, .25), (-.2, .45, .22)):
        site.blob((x * 1.05, 1.15, z), (size * .45, size, size), 'ink', 8)
    site.blob((0, 1.25, 1.05), (.22, .24, .3), 'white', 8)
    site.blob((0, 1.12, 1.3), (.18, .13, .12), 'pink', 8)
    for x in (-.14, .14):
        site.block((x, 1.45, 1.0), (.04, .14, .04), 'cream')
        site.blob((x * 1.9, 1.36, .95), (.1, .04, .06), 'ink', 6)
    for x in (-.24, .24):
        for z in (-.65, .65):
            site.block((x, .35, z), (.14, .7, .14), 'white')
            site.block((x, .05, z), (.15, .1, .15), 'ink')
    site.blob((0, .7, -.2), (.16, .1, .16), 'pink', 6)
    site.rod([(0, 1.2, -.95), (0, .6, -1.1)], .03, 'ink')


def hatch(site):
    site.turned([(.34, -.02), (.36, .06), (.3, .1), (0, .1)], shade('moss', .45), 10)


def tank_model():
    """The hull, with the commander's hatch as a node of its own, "Seat", where a figure can sit in it."""
    model = prop(tank)
    model.add('Seat', built(hatch), position=(-.5, 1.75, -.9))
    return model


def _plain(builder):
    return lambda: prop(builder)


# Each prop's name under Models/Story/Sets/, how it is made, and the most triangles it may have.
MODELS = (('Ambulance', _plain(ambulance), 3000), ('Stretcher', _plain(stretcher), 400),
          ('Lido', _plain(pool_deck), 9000), ('Flamingo', _plain(flamingo), 800), ('Drips', _plain(drips), 400),
          ('Tank', tank_model, 3000), ('Saucer', _plain(saucer), 3000), ('Beam', _plain(beam), 200),
          ('Cow', _plain(cow), 1500))
