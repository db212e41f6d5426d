"""The rooms and yards that the stories are played in, built as the road's scenery is. A set faces +z from its
origin, where the officer comes in."""
from common.lettering import write
from common.palette import ramp, shade
from story.sets import prop

HALL = (14, 16, 5.2)  # width, depth, height of the bank's hall
DOOR = (13, 1.6)  # where along the right wall the back door is, and its width


def bank_hall(site):
    width, depth, height = HALL
    half = width / 2
    # The floor: pale marble squares with a navy border, and a runner from the door to the counter.
    site.block((0, -.05, depth / 2), (width, .1, depth), 'concrete')
    for row in range(8):
        for column in range(7):
            if (row + column) % 2:
                x, z = -half + 1 + column * 2, 1 + row * 2
                site.floor(x - 1, x + 1, z - 1, z + 1, .005, shade('concrete', .12))
    site.floor(-1, 1, 0, 11, .012, 'wine')
    site.floor(-.85, .85, 0, 11, .016, shade('berry', .1))
    # The walls, with a dado and a cornice, and tall windows on the sides.
    wall = ramp(shade('cream', .1), 'cream', 0, height)
    site.block((-(half + .15), height / 2, depth / 2), (.3, height, depth), wall)
    # The right wall has the back door the crew makes for, with the dark of the yard beyond it.
    before, after = DOOR[0] - DOOR[1] / 2, DOOR[0] + DOOR[1] / 2
    site.block((half + .15, height / 2, before / 2), (.3, height, before), wall)
    site.block((half + .15, height / 2, (after + depth) / 2), (.3, height, depth - after), wall)
    site.block((half + .15, (2.6 + height) / 2, DOOR[0]), (.3, height - 2.6, DOOR[1]), wall)
    site.block((half + 1.2, 1.3, DOOR[0]), (.1, 2.6, DOOR[1] + .4), 'shadow')
    for z in (before, after):
        site.block((half, 1.35, z), (.36, 2.7, .14), 'white')
    site.block((half, 2.68, DOOR[0]), (.36, .14, DOOR[1] + .14), 'white')
    with site.at(half - .03, 3.1, DOOR[0], yaw=90):
        site.block((0, 0, 0), (1.1, .34, .05), 'leaf', .02)
        write(site, 'EXIT', 0, 0, -.03, .2, 'white', 'Matte', 1.2)
    for side in (-1, 1):
        site.block((side * (half - .02), .55, depth / 2), (.06, 1.1, depth), shade('wood', .2))
        site.block((side * (half - .05), height - .2, depth / 2), (.12, .3, depth), 'white')
        for z in (3.5, 7.5, 11.5) if side < 0 else (3.5, 7.5):
            with site.at(side * (half - .04), 0, z, yaw=90 * side):
                site.panel(0, 2.9, 0, 2.0, 2.8, 'white')
                site.panel(0, 2.9, -.01, 1.6, 2.4, ramp('glass', 'glint', 1.8, 4.2))
                site.panel(0, 2.9, -.02, .08, 2.4, 'white')
    site.block((0, height / 2, depth + .15), (width, height, .3), wall)
    site.block((0, .55, depth - .02), (width, 1.1, .06), shade('wood', .2))
    site.block((0, height - .2, depth - .05), (width, .3, .12), 'white')
    # The front wall, round the door the officer comes in by.
    for side in (-1, 1):
        site.block((side * (half + 1.5) / 2, height / 2, -.15), (half - 1.5, height, .3), wall)
    site.block((0, 3.9, -.15), (3, height - 2.6, .3), wall)
    # The ceiling, its beams and lamps.
    site.block((0, height + .1, depth / 2), (width + .6, .2, depth + .6), shade('cream', .25))
    for z in (2, 6, 10, 14):
        site.block((0, height - .15, z), (width, .3, .4), 'white')
        for x in (-3.5, 3.5):
            with site.at(x, height - .3, z):
                site.turned([(.02, 0), (.5, -.05), (.55, -.35), (0, -.38)], 'lamp', 10, 'NightGlow')
    # Pillars down the hall.
    for x in (-4.5, 4.5):
        for z in (4, 8.5):
            site.block((x, .2, z), (.9, .4, .9), 'white', .03)
            site.turned([(.34, 0), (.34, height - .7), (.42, height - .6), (.42, height - .4)],
                        ramp(shade('white', .15), 'white', 0, height), 12)
            with site.at(x, height - .4, z):
                site.block((0, .1, 0), (.95, .2, .95), 'white', .03)
    # A clock and the bank's name over the counter.
    with site.at(0, 4.1, depth - .01):
        site.block((0, 0, 0), (5.4, .7, .08), 'navy', .04)
        write(site, 'CITY BANK', 0, 0, -.05, .4, 'yellow', 'Matte', 1.2)


def bank_hall_model():
    return prop(bank_hall)


def cemetery_ground(site):
    """The churchyard's grass inside its hedge, a gravel path from the gate to the crypt, and the dark beyond."""
    site.block((0, -.05, 12), (44, .1, 44), shade('grass', .45))
    for k in range(9):
        for j in range(9):
            if (k + j) % 3 == 0:
                x, z = -18 + k * 4.5 + site.vary(-1, 1, k, j), -4 + j * 4.5 + site.vary(-1, 1, j, k)
                site.floor(x - 1.2, x + 1.2, z - 1.2, z + 1.2, .004, shade('grass', .55), radius=1)
    site.floor(-.9, .9, -2, 15.5, .012, shade('setts', .35))
    for side in (-1, 1):
        site.block((side * 11, .9, 9), (1.4, 1.8, 24), shade('pine', .35), .3)
        for z in range(-2, 22, 3):
            site.blob((side * 11, 1.9, z + site.vary(-.5, .5, z, side)), (1.0, .7, 1.6), shade('pine', .3), 6)
    site.block((0, .9, 21.5), (23.4, 1.8, 1.4), shade('pine', .35), .3)
    for side in (-1, 1):
        site.block((side * 6.3, .9, -.3), (9.4, 1.8, 1.2), shade('pine', .35), .3)


def cemetery_ground_model():
    return prop(cemetery_ground)
