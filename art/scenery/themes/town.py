"""A high street of shops and gabled houses, hung with bunting."""
from collections import namedtuple
from functools import partial

from common.outlines import oval
from common.palette import mix, ramp, shade
from common.shapes import slab, upright
from scenery import road
from scenery.kit import buildings, facades, furniture, ground, land, lines, novelties, plants, signs
from scenery.kit.buildings import STOREY, gable, mansard, parapet, side_gable
from scenery.site import TO_ROAD
from scenery.theme import HALF_BLOCK, LAY_BY, SHOULDER, Theme

PAVEMENT = .2
FRONTAGE = 6.2
HOUSE = 8.8  # wide and deep
Lot = namedtuple('Lot', 'storeys wall accent roof tiles sign ornament', defaults=(None, None))
GARDEN, BLOSSOM_GARDEN = plants.GREEN, plants.BLOSSOM

STREETS = {  # three lots to a block, low beside tall so that each shows its flank
    'Bakery': [BLOSSOM_GARDEN, Lot(1, 'pink', 'teal', parapet, 'white', None, novelties.doughnut),
               Lot(3, 'yellow', 'blue', mansard, 'navy', 'DELI')],
    'Hotel': [Lot(2, 'coral', 'teal', gable, 'navy'), Lot(4, 'sky', 'orange', parapet, 'white', 'HOTEL'), GARDEN],
    'Cafe': [GARDEN, Lot(1, 'cream', 'red', parapet, 'teal', None, novelties.coffee_cup),
             Lot(3, 'mint', 'rose', side_gable, 'brick', 'BOOKS')],
    'Parlour': [Lot(2, 'yellow', 'blue', gable, 'brick'),
                Lot(2, 'coral', 'teal', parapet, 'white', 'ICES', novelties.ice_cream),
                Lot(2, 'cream', 'red', side_gable, 'teal', 'PIES')],
    'ToyShop': [Lot(3, 'lilac', 'teal', gable, 'teal'), Lot(1, 'sky', 'red', parapet, 'yellow', None, novelties.rocket),
                Lot(2, 'pink', 'blue', mansard, 'navy', 'TOYS')]}


def house(site, lot):
    height, is_shop = 1.3 + lot.storeys * STOREY, lot.sign or lot.ornament
    buildings.walls(site, HOUSE, HOUSE, height, lot.wall)
    buildings.band(site, HOUSE, HOUSE, height, .36, 'white', .25)
    if lot.storeys > 1 and not site.far:
        buildings.band(site, HOUSE, HOUSE, 3.9, .24, 'white', .12)
    for is_front, length in buildings.sides(site, HOUSE, HOUSE):
        for storey in range(is_front, lot.storeys):
            y = 2.7 + storey * STOREY if storey else 2.1
            buildings.window_row(site, length, y, 2.7 if is_front else 3.9, None if is_front else lot.accent)
        if is_front and is_shop:
            facades.shopfront(site, length - 1, lot.accent)
        elif is_front:
            facades.door(site, lot.accent)
            for x in (-2.7, 2.7):
                facades.window(site, x, 2)
                site.put(plants.flowers, x, -.5, scale=1.3)
    site.put(lot.roof, 0, 0, HOUSE, HOUSE, lot.wall, lot.tiles, y=height)
    if lot.sign:
        site.put(signs.blade, 3.6, -HOUSE / 2 - .9, lot.sign, lot.accent, y=max(3.9, height - 5), yaw=90)
    if lot.ornament:
        site.put(lot.ornament, 0, -HOUSE / 2 + .6, y=height + .7, yaw=90)


def hedge(site, length):
    site.block((0, .5, 0), (.9, 1.1, length), ramp('leaf', 'lime', 0, 1.7), .25)


def garden(site, leaves):
    site.floor(0, 9, -5, 5, .03, 'grass')
    site.put(hedge, .3, 0, 9)
    site.put(plants.tree, 2.4, 0, leaves, yaw=site.vary(0, 360), scale=1.7)
    site.blob((10, 1.5, 0), (2.2, 3.4, 5.5), ramp('leaf', 'lime', 0, 7))


def kerbside(site, x, width, half=HALF_BLOCK):
    ground.verge(site,
                 [(x, 0, shade('kerb', .6)), (x + .04, .2, 'kerb'), (x + .12, .26, 'kerb'), (x + .45, .26, 'kerb'),
                        (x + .46, PAVEMENT - .02, 'kerb')], half=half)
    ground.tiles(site, x + .4, round(width / 1.8), 1.8, 3, PAVEMENT, 'paving', half)


def street(site):
    ground.tiles(site, 0, SHOULDER, 1, 2.5, .01, 'setts')
    kerbside(site, SHOULDER, 3.6)
    ground.verge(site, [(7, PAVEMENT - .02, 'paving'), (16, PAVEMENT - .02, 'grass'), (30, land.GROUND_LEVEL, 'grass')],
                 0)


def street_furniture(site, seed):
    small = (furniture.planter, furniture.hydrant, furniture.bench, furniture.post_box, furniture.planter)
    for k, z in enumerate((-7.5, 7.5)):
        site.put(furniture.street_light, 3.9, z - 3.75, yaw=TO_ROAD)
        site.put(plants.tree, 4.1, z + 3.75, plants.BLOSSOM if (seed + k) % 4 == 0 else plants.GREEN, yaw=seed * 70,
                 scale=.82)
        site.put(small[(seed * 2 + k) % len(small)], 4, z, yaw=TO_ROAD)


def terrace(site, lots, seed):
    street(site)
    with site.at(y=PAVEMENT):
        street_furniture(site, seed)
        for z, lot in zip((-10, 0, 10), lots):
            if isinstance(lot, Lot):
                site.put(house, FRONTAGE + HOUSE / 2 + abs(z) * .03, z, lot, yaw=TO_ROAD)
            else:
                site.put(garden, FRONTAGE, z, lot)


def fountain(site):
    site.turned([(2.8, 0), (2.9, .7), (2.5, .7), (2.5, .5)], ['setts', 'kerb', 'kerb', 'water'], 12, smooth=40)
    site.turned([(.5, .5), (.3, 1.9), (1.5, 2.4)], 'kerb')
    site.turned([(1.4, 2.4), (.2, 2.7), (.25, 3.6), (.9, 3.8), (.6, 4.4), (0, 4.6)], ramp('water', 'white', 2.4, 4.8),
                material='NightLamp')


def park(site):
    street(site)
    with site.at(y=PAVEMENT):
        site.floor(7, 24, -HALF_BLOCK, HALF_BLOCK, .02, 'grass')
        street_furniture(site, 1)
        site.put(ground.patch, 10.5, 0, 4.6, 5.5, 'paving')
        site.put(fountain, 10.5, 0)
        site.put(signs.speed_limit, 3.6, -13.5, '40', scale=.85)
        for z, leaves, colour in [(-10, plants.AUTUMN, 'red'), (10, plants.GREEN, 'blue')]:
            site.put(hedge, 7, z, 9.5)
            site.put(plants.tree, 11, z, leaves, scale=1.9)
            site.put(plants.poplar, 18, z * .45, scale=1.4)
            site.put(furniture.parasol, 6, z * .35, colour)
    for x, z in [(.8, 9), (2, 11), (1.4, 13.5)]:
        site.put(furniture.traffic_cone, x, z)


def bunting(site, half):
    lines.festoon(site, half + 3.7, 10, ('red', 'yellow', 'teal', 'white'))


def tower(site, width, height, colour):
    crown = site.pick([[(1, 1), (.7, 1), (.7, 1.12)], [(1, 1), (.1, 1.25)], [(1, 1)],
                       [(1, 1), (.75, 1.07), (.4, 1.11), (.05, 1.12), (.03, 1.3)]])
    site.loft([slab(width * share, width * share, height * rise) for share, rise in [(1, 0)] + crown],
              ramp(mix(colour, 'white', .4), colour, 0, height * .7), smooth=0)
    for y in range(16, int(height) - 2, 5):
        for x in (-.27 * width, 0, .27 * width):
            if site.vary(0, 1, x, y) < .6:
                site.panel(x, y, -width / 2 - .5, width * .15, 2.4, mix(colour, 'white', .4))
                site.panel(x, y, -width / 2 - 1, width * .15, 2.4, 'lamp', 'NightGlow')


def clock_tower(site):
    site.loft([slab(width, width, y, .5) for width, y in [(7, 0), (6, 20), (8, 21), (8, 28), (9.5, 28.5)]],
              ramp('coral', 'cream', 5, 26))
    site.loft([slab(width, width, y, width * .1) for width, y in [(10, 28.5), (4, 33), (.3, 41)]], 'teal')
    site.polygon(upright(oval(0, 24.5, 3, 3, 14), -4.3), 'white', 'NightLamp')
    hands = [(-.3, -.3), (1.8, -.3), (1.8, .3), (.3, .3), (.3, 2.4), (-.3, 2.4)]
    site.polygon(upright([(x, 24.5 + y) for x, y in hands], -4.7), 'ink')


def horizon(site):
    land.plain(site, 'grass')
    land.ridge(site, land.FIRST_RIDGE, 16, (3.5, 6), 'grass', 'leaf')
    land.copse(site, 209, 10, 1, lambda s: s.blob((0, .7, 0), 1.5, ramp('leaf', 'lime', 0, 3), 14))
    land.ridge(site, land.SECOND_RIDGE, 40, (12, 18), 'leaf', 'grass')
    site.put(clock_tower, 0, 250, scale=1.15)
    for k, angle in enumerate(land.bearings(2.8, 16)):
        with land.bearing(site, angle, 310 + k % 2 * 30), site.at(yaw=site.vary(-20, 20)):
            tower(site, site.vary(11, 14, 1), site.vary(28, 42, 2) + k % 2 * 22,
                  site.pick(['4a8be0', '7583e6', '3fa2dc'], 3))
    site.put(novelties.balloon, -11, 190, 'red', y=46, scale=4.2)


def lay_by(site):
    edge, back = LAY_BY
    ground.tiles(site, edge, 4, 1, 2, .01, 'setts', 40)
    kerbside(site, edge + 4, back - edge - 4.4, 40)
    with site.at(y=PAVEMENT):
        for builder, x, z in [(furniture.hydrant, 3.5, 2.6), (furniture.bench, 5.6, -.6),
                              (furniture.planter, 5.6, -2.6), (furniture.planter, 5.6, 1.3),
                              (furniture.post_box, 3.7, 9), (furniture.street_light, 3.5, -4.5), (plants.tree, 6.5, 5),
                              (plants.tree, 6.5, -8), (plants.tree, 6, 18)]:
            site.put(builder, x, z, yaw=TO_ROAD)


THEME = Theme(
    name='Town',
    blocks={name: partial(terrace, lots=lots, seed=k)
            for k, (name, lots) in enumerate(STREETS.items())} | {'Park': park},
    chunks=[('Parlour Hotel ToyShop Cafe Park Bakery Parlour Hotel',
             'Park Bakery Parlour Cafe Hotel ToyShop Park Bakery'),
            ('Cafe Park Bakery Parlour ToyShop Hotel Cafe Bakery',
             'ToyShop Parlour Hotel Park Cafe Bakery ToyShop Parlour'),
            ('ToyShop Bakery Hotel Park Parlour Cafe ToyShop Park',
             'Hotel Park Cafe ToyShop Bakery Parlour Hotel Bakery')],
    asphalt='asphalt', dust='setts', edge_line='yellow',
    spans={22: road.manhole, 34.5: road.zebra, 62: road.arrows, 75: bunting, 142: road.manhole, 155: bunting,
           195: road.arrows, 235: bunting},
    horizon=horizon, lay_by=lay_by)
