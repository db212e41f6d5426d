"""Red rock, cactus and whatever will make a driver stop."""
from common.palette import ramp, shade
from scenery.kit import buildings, creatures, facades, furniture, glow, ground, land, lines, plants, signs
from scenery.site import TO_ROAD
from scenery.theme import LAY_BY, SHOULDER, Theme

DRY, SAGE = ('soil', 'straw'), ('5f9a6a', 'c8dc8c')
SECTION = [(0, 0, 'b39a9a'), (SHOULDER - .5, 0, 'c4a496'), (SHOULDER - .45, .04, 'f2b671'), (4.2, .08, 'sand'),
           (7, .05, 'sand'), (12, .06, 'f2b671'), (20, .06, 'sand'), (30, .8, 'fbd99a'), (44, .4, 'f2b671'),
           (60, land.GROUND_LEVEL, 'sand')]


def strata(height):
    layers = [(1.9, 0, 'clay'), (1.3, .24, 'f09a5a'), (1.02, .4, 'rust'), (.95, .6, 'f4b070'), (.86, .64, 'd2603a'),
              (.82, .86, 'f4b070'), (.86, .9, 'rust'), (.78, .98, 'clay'), (.6, 1, 'sand')]
    return [(share, rise * height - .3, colour) for share, rise, colour in layers]


def butte(site, radius, height):
    """A table of rock with two lower ones beside it."""
    side = site.pick((-1, 1))
    for x, share, rise, sides in [(0, .78, 1, 8), (.7, .5, .72, 6), (-.85, .36, .5, 5)]:
        with site.at(x=x * side * radius):
            land.crag(site, radius * share, strata(height * rise), sides)


def rock_stack(site):
    """Slabs piled askew, with a wide one balanced on top."""
    slabs = [(3, 1.7, 'clay'), (2.3, 1.3, 'rust'), (2, 1.1, 'f4b070'), (1.1, .9, 'd2603a'), (3.1, 1, 'clay')]
    y = -.2
    for radius, height, colour in slabs:
        with site.at(site.vary(-.6, .6, y), y, 0, yaw=site.vary(0, 360, y, 1), roll=site.vary(-1.5, 1.5, y, 2) * y):
            land.crag(site, radius, [(.8, -.3, colour), (1, height * .3, colour), (.88, height, colour)], 6)
        y += height


def roadside(site, seed, cacti):
    ground.verge(site, SECTION, .1, .6, wander=.5)
    ground.grit(site, .3, 2.2, ('sand', 'a08890'))
    site.put(lines.telegraph, 4.6, -7.5)
    site.put(pole_lamp, 4.6, -7.5)
    for x, z in cacti:
        site.put(plants.saguaro, x, z, yaw=site.vary(-35, 35, x, z), scale=site.vary(.85, 1.4, z, x))
    with site.at(x=seed / 16):
        site.scatter(plants.tuft, 9, (3.3, 8), (-15, 15), DRY, scales=(1, 1.7))
        site.scatter(plants.pebble, 8, (3, 7), (-15, 15), 'clay')
        site.scatter(plants.prickly_pear, 2, (4, 6), (-15, 15))
        site.scatter(plants.bush, 3, (5, 7), (-15, 15), SAGE, scales=(.5, .9))
        site.scatter(plants.saguaro, 2, (26, 48), (-15, 15), scales=(1, 1.5))


def pole_lamp(site):
    site.rod([(0, 6, 0), (-2, 6.5, 0)], .06, 'trim', 3)
    site.blob((-2.1, 6.35, 0), (.36, .22, .28), furniture.BULB, 5, 'NightLamp')
    glow.halo(site, -2.1, 6.3, 0, 1.6, alpha=.9)
    glow.pool(site, -3.4, .2, 0, 7.5, 8)


def cactus_flat(site):
    roadside(site, 0, [(6.5, -10), (11, -3), (7.5, 6), (15, 10), (19, -9)])
    site.scatter(plants.boulder, 4, (8, 20), (-15, 15), 'clay', scales=(.8, 2))
    site.put(signs.warning, 3.8, 12)


def canyon(site):
    roadside(site, 1, [(6.3, 11)])
    site.put(butte, 21, -2, 9, 17)
    site.put(rock_stack, 9, -11)
    site.scatter(plants.boulder, 4, (6, 8), (-6, 15), 'clay', scales=(.7, 1.5))


def stacks(site):
    roadside(site, 2, [(6, -5), (15, 2)])
    for x, z, scale in [(9.5, 7, 1.1), (14, -8, 1.5), (22, 6, 1.9)]:
        site.put(rock_stack, x, z, scale=scale)
    site.put(signs.speed_limit, 3.8, -11, '55')


def false_front(site, word, wall, accent):
    buildings.walls(site, 8, 7, 4.6, wall)
    crest = [(-4.2, 4), (4.2, 4), (4.2, 6.2), (2.6, 6.2), (2.6, 7.2), (-2.6, 7.2), (-2.6, 6.2), (-4.2, 6.2)]
    site.extrude(crest, -3.7, -3.3, wall, smooth=0)
    buildings.band(site, 8, 7, 4.6, .3, 'cream')
    site.extrude([(-4.2, 3.1), (4.2, 3.1), (4.2, 3.35), (-4.2, 3.35)], -5.6, -3.5, accent)
    for x in (-4, -1.3, 1.3, 4) if not site.far else []:
        site.box((x, 1.55, -5.4), (.2, 3.1, .2), 'cream')
    for _, length in buildings.sides(site, 8, 7):
        buildings.window_row(site, length, 1.8, 3.2, accent, 'cream')
    with site.at(0, 5.7, -3.8):
        signs.board(site, [word], 4.8, 1.5, accent, rim='cream')
    glow.pool(site, 0, .15, -5, 6, 4)


def frontier(site):
    roadside(site, 3, [(6, 13.5)])
    site.put(false_front, 11.5, -8, 'SALOON', 'e9a05f', 'barn', yaw=TO_ROAD)
    site.put(false_front, 11.5, 3, 'JAIL', '7fcfc4', 'navy', yaw=TO_ROAD)
    site.put(buildings.water_tower, 12, 11.5, scale=1.2)
    for x, z in [(5.8, -2.8), (6.6, -2)]:
        site.put(furniture.barrel, x, z, 'wood')


def adobe(site, width, height, colour):
    site.block((0, height / 2 - .3, 0), (width, height + .6, 7), ramp(shade(colour, .3), colour, 0, 2.5), .35)
    for _, length in buildings.sides(site, width, 7):
        buildings.window_row(site, length - 1, height - 2.2, 2.7, frame='teal')
        for x in range(-int(length / 2) + 1, int(length / 2), 1) if site.near else []:
            site.box((x, height - .7, -.2), (.22, .22, .6), 'wood')


def motel(site):
    roadside(site, 4, [(6, 4)])
    site.put(adobe, 13, 1, 20, 4.2, 'ffb9a0', yaw=TO_ROAD)
    site.put(adobe, 14, 5, 9, 7.4, 'ffd2ae', yaw=TO_ROAD)
    with site.at(9.5, 0, -3, yaw=TO_ROAD):
        facades.awning(site, 10, 'teal')
    site.put(signs.pylon, 6.6, -11, 'MOTEL', 'teal', 3.4, scale=1.3)
    glow.pool(site, 7, .15, -9, 6, 7, 'teal', .4)


def attraction(site):
    roadside(site, 5, [(6, -3), (20, -10)])
    site.put(creatures.dinosaur, 12, 4, yaw=-10)
    site.put(signs.hoarding, 8.5, -11, ('BIG DOUG', 'HE DOES NOT BITE'), 'yellow', 'barn', 6, 2.8, 1.6, 'wood', yaw=12)
    glow.pool(site, 11, .15, 4, 9, 7)


def rock_arch(site, half):
    """Stacked slabs that lean in from both sides until they meet."""
    reach = half + 6
    courses = [(-.3, 4, 0, 8.5, 'rust'), (4, 7.5, .06, 7, 'clay'), (7.5, 8.6, .13, 6.4, 'f4b070'),
               (8.6, 11, .3, 6, 'd2603a'), (11, 12.4, .62, 5, 'f4b070'), (12.4, 14.6, 1.08, 3.6, 'rust'),
               (14.6, 15.8, 1.04, -2, 'clay')]
    for _ in site.both_ways():
        for bottom, top, overhang, flank, colour in courses:
            inner, outer, depth = reach * (1 - overhang), reach + flank, 4.2 - bottom * .12
            plan = [(inner, -depth * .6), (inner + 2, -depth), ((inner + outer) / 2, -depth * 1.2),
                    (outer, -depth * .5), (outer, depth * .6), ((inner + outer) / 2, depth * 1.1), (inner + 1.5, depth),
                    (inner, depth * .5)]
            rings = [[(x + site.vary(-.6, .6, x, y, z) - lean, y, z + site.vary(-.5, .5, z, y, x)) for x, z in plan]
                     for y, lean in ((bottom, -.3), (top, .5))]
            site.loft(rings, [shade(colour, .2), colour], caps=(True, True), smooth=15)


def horizon(site):
    land.plain(site, 'sand')
    land.ridge(site, land.FIRST_RIDGE, 22, (4, 7), 'sand', 'fbd99a')
    land.ridge(site, land.SECOND_RIDGE, 45, (12, 20), 'f2b671', 'clay')
    land.ridge(site, land.RANGE + 40, 50, (22, 44), 'clay', 'b8709a', 9)
    for angle, radius, height in [(-13.5, 28, 62), (-2.5, 18, 36), (7, 21, 54), (18.5, 27, 70), (-27, 30, 50),
                                  (33, 16, 62), (-44, 18, 70), (55, 40, 48), (-70, 42, 54), (80, 22, 72), (98, 34, 56),
                                  (-105, 26, 66), (135, 40, 56), (175, 24, 70)]:
        with land.bearing(site, angle, 335):
            butte(site, radius, height)
    land.copse(site, 214, 9, 3, plants.saguaro, scales=(1.4, 2))


def lay_by(site):
    edge, back = LAY_BY
    ground.verge(site,
                 [(edge, 0, 'b39a9a'), (1.9, 0, 'c4a496'), (1.95, .04, 'f2b671'), (3.4, .08, 'sand'), (6, .1, 'sand'),
                        (back, 0, 'b39a9a')], half=45)
    ground.grit(site, edge, 1.8, ('sand', 'a08890'))
    site.put(lines.fence, 3.6, 0, 'wood', 12)
    for x, z in [(6.5, 2.6), (5.5, -5), (6, 13)]:
        site.put(plants.saguaro, x, z, yaw=70, scale=.8)
    site.scatter(plants.prickly_pear, 4, (4.2, 6), (-7, 9))
    site.scatter(plants.tuft, 24, (2.4, 7), (-12, 14), DRY)
    site.scatter(plants.pebble, 16, (2, 7), (-12, 14), 'clay')
    site.put(furniture.lantern, 3.2, -4.2, 'wood', yaw=TO_ROAD)


THEME = Theme(
    name='Desert',
    blocks={'Cactus': cactus_flat, 'Canyon': canyon, 'Stacks': stacks, 'Frontier': frontier, 'Motel': motel,
            'Dinosaur': attraction},
    chunks=[('Cactus Stacks Frontier Cactus Canyon Canyon Cactus Motel',
             'Cactus Motel Cactus Dinosaur Stacks Canyon Frontier Cactus'),
            ('Stacks Cactus Dinosaur Cactus Canyon Stacks Frontier Cactus',
             'Canyon Cactus Frontier Motel Cactus Canyon Cactus Stacks'),
            ('Canyon Canyon Cactus Motel Stacks Canyon Cactus Stacks',
             'Stacks Canyon Canyon Cactus Cactus Stacks Dinosaur Cactus')],
    asphalt='7a7490', dust='sand', edge_line='yellow', spans={150: rock_arch}, horizon=horizon, lay_by=lay_by)
