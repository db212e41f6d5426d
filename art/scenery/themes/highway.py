"""A coast highway: the beach on the left; fuel, food and freight on the right."""
from functools import partial

from common.palette import mix, ramp, shade
from common.space import lerp
from scenery import road
from scenery.kit import buildings, facades, furniture, glow, ground, land, lines, novelties, plants, signs
from scenery.site import TO_ROAD
from scenery.theme import LAY_BY, SHOULDER, Theme

TARMAC, LAWN, BEACH, SEA = '646c8c', '6cc95c', 'ffe3a3', '1fa9dc'
HARD_SHOULDER = [(0, 0, 'a9a8bd'), (SHOULDER, 0, 'b9b6c6'), (SHOULDER + .05, .1, 'kerb'), (SHOULDER + .7, .1, 'kerb')]
INLAND = [(3.7, .1, 'leaf'), (5, .1, LAWN), (10, .05, LAWN), (20, .05, LAWN), (40, land.GROUND_LEVEL, LAWN)]
SHORE = [(3.7, .1, 'sand'), (6, .1, BEACH), (10, .05, BEACH), (11, 0, 'f0c27e'), (11.1, 0, 'white'), (11.7, 0, 'white'),
         (11.9, 0, '6fe8dc'), (16, -.03, '2cc0e0'), (40, -.06, SEA)]


def roadside(site, profile):
    ground.verge(site, HARD_SHOULDER, .05)
    ground.verge(site, profile, .08, wander=.5 if profile is SHORE else 0)
    for z in ground.stations(20)[:-1] if site.near else []:
        site.floor(.15, .55, z, z + .75, .02, 'white')
    site.put(lines.crash_barrier, 3.4, 0)
    site.put(furniture.mast_light, 4.2, -7.5, yaw=TO_ROAD)


def palms(site, *places):
    for x, z in places:
        site.put(plants.palm, x, z, yaw=site.vary(90, 270, x, z), scale=site.vary(.95, 1.35, z, x))


def beach_hut(site, colour):
    buildings.walls(site, 2.8, 3, 2.6, colour)
    site.extrude([(-1.8, 2.5), (1.8, 2.5), (0, 3.9)], -1.8, 1.8, lambda p: 'white' if p[1] < 3 else colour, smooth=0)
    for _ in buildings.sides(site, 2.8, 3) if not site.far else []:
        site.panel(0, 1.4, -.03, 1.2, 1.3, 'white')
        facades.pane(site, 0, 1.4, -.06, .9, 1)


def sailing_boat(site, colour):
    site.extrude([(-2.2, 0), (2, 0), (3, 1), (-2.6, 1)], -.8, .8, ramp(colour, 'white', .2, 1.2))
    site.extrude([(-2.4, 1.4), (.2, 1.4), (.2, 7.5)], -.05, .05, 'white', smooth=0)
    site.extrude([(.5, 1.3), (2.8, 1.3), (.5, 6.5)], -.05, .05, colour, smooth=0)


def lighthouse(site):
    site.put(plants.boulder, 0, 0, scale=(5, 2.4, 5))
    furniture.hooped(site, [(2.1 - k * .16, 2 + k * 2.3) for k in range(6)], ('red', 'white'), 12)
    site.turned([(1.3, 13.3), (2, 13.6), (2, 14.1)], 'navy', 12, smooth=30)
    site.turned([(1, 14.1), (1, 15.7)], 'lamp', material='NightLamp')
    site.turned([(1.5, 15.7), (.9, 16.5), (0, 17.1)], 'red', 12)
    glow.halo(site, 0, 14.9, 0, 6)


def beach(site):
    roadside(site, SHORE)
    palms(site, (6, -11), (6.5, 7))
    for x, z, colour in [(7.5, -5, 'red'), (8.5, 2, 'blue'), (7.5, 12, 'orange')]:
        site.put(furniture.parasol, x, z, colour)
        site.floor(x - .4, x + 1.8, z - 2.2, z - 1.2, .13, mix(colour, 'white', .3))
    site.put(sailing_boat, 27, 0, 'red', y=-.2, yaw=20)


def huts(site):
    roadside(site, SHORE)
    for k, colour in enumerate(('coral', 'sky', 'yellow', 'mint')):
        site.put(beach_hut, 8.5, k * 5 - 11, colour, yaw=TO_ROAD)
    palms(site, (6, 12), (9, 9))
    site.put(sailing_boat, 42, 6, 'yellow', y=-.2, yaw=160, scale=1.2)


def point(site):
    roadside(site, SHORE)
    site.put(lighthouse, 16, 0, y=-.2)
    site.scatter(plants.boulder, 6, (11, 15), (-14, 14), scales=(.7, 1.7))
    palms(site, (6, -9), (6, 10))


def fuel_station(site):
    roadside(site, INLAND)
    site.floor(6, 22, -12, 12, .13, 'concrete')
    site.block((11, 5.4, 0), (9, 1.1, 16), 'red', .25)
    site.box((11, 5.4, 0), (9.1, .3, 16.1), 'white', 'NightLamp')
    for z in (-4.5, 4.5):
        site.box((10, 2.5, z), (.5, 5, .5), 'white')
        site.block((8.8, 1, z), (1.1, 2, .8), 'yellow', .15)
        site.box((8.8, 1.45, z), (.7, .45, .86), 'mint', 'NightLamp')
    glow.pool(site, 10, .2, 0, 8, 11, 'ffe9a8')
    site.put(kiosk, 19, 0, 'cream', 'red', yaw=TO_ROAD)
    site.put(signs.pylon, 5.6, -12, 'FUEL', 'red', scale=1.25)
    palms(site, (7, 13))


def kiosk(site, wall, accent):
    buildings.walls(site, 10, 7, 4.2, wall)
    for is_front, length in buildings.sides(site, 10, 7):
        if is_front:
            facades.shopfront(site, length - 1, accent)
        else:
            buildings.window_row(site, length, 2.1, 2.2)
    site.put(buildings.parapet, 0, 0, 10, 7, wall, accent, y=4.2)


def drive_in(site):
    roadside(site, INLAND)
    site.put(kiosk, 11, 2, 'yellow', 'blue', yaw=TO_ROAD)
    site.put(novelties.burger, 10, 2, y=5, scale=1.3)
    site.put(signs.pylon, 5.6, 11, 'EAT', 'blue', scale=1.15)
    site.put(furniture.parasol, 7, -6, 'teal')
    palms(site, (6, -12), (16, -9))
    site.scatter(plants.bush, 4, (5, 6), (-14, 8), plants.BLOSSOM)


def container(site, colour):
    site.box((0, 1.3, 0), (6, 2.55, 2.5), ramp(shade(colour, .25), colour, 0, 2))
    for _ in site.both_ways() if site.near else []:
        for k in range(-4, 5):
            site.panel(k * .6, 1.3, -1.28, .2, 2.1, shade(colour, .45))


def crane(site):
    for x in (-4.5, 4.5):
        for z in (-3, 3):
            site.box((x, 6, z), (.6, 12, .6), 'yellow')
        site.box((x, 12, 0), (.8, .8, 7), 'yellow')
    site.box((-1.5, 12.9, 0), (16, 1.1, 1.2), 'yellow')
    site.box((3.5, 14.2, 0), (3, 1.8, 2.2), 'white')
    site.rod([(-6.5, 9.5, 0), (-6.5, 12.5, 0)], .07, 'ink', 3)
    site.put(container, -6.5, 0, 'rose', y=7.6, scale=.8)
    glow.halo(site, -9.3, 13.7, 0, 1, 'red')


def freight_yard(site):
    roadside(site, INLAND)
    site.floor(6, 26, -14, 14, .13, 'concrete')
    for x, z, tiers in [(10, -11, 1), (10, -8, 2), (17, -9, 3), (16, 0, 2), (10, 8, 2), (10, 11, 1), (17, 10, 3)]:
        for tier in range(tiers):
            site.put(container, x + tier * .3, z, site.pick(('red', 'blue', 'teal', 'orange', 'lilac'), x, z, tier),
                     y=tier * 2.6)
    site.put(crane, 16, 0)


def hoardings(site, words, colour, ink):
    roadside(site, INLAND)
    site.put(signs.hoarding, 10, 2, words, colour, ink, 9.5, 4.6, 5, yaw=14)
    palms(site, (7, 12), (17, -12), (22, -3))
    site.scatter(plants.bush, 6, (5.2, 9), (-15, 15))
    site.scatter(plants.flowers, 4, (4.6, 5.4), (-15, 15))
    site.put(resort, 27, 6, mix(colour, 'white', .45))


def resort(site, colour):
    buildings.walls(site, 11, 11, 15, colour)
    for storey in range(5):
        buildings.band(site, 11, 11, 3 + storey * 3, .7, 'white', .6)
        with site.at(yaw=TO_ROAD):
            for _ in buildings.sides(site, 11, 11) if not site.shadow else []:
                for x in (-3.4, 0, 3.4):
                    facades.pane(site, x, 1.5 + storey * 3, -.08, 2.4, 1.7, .55)


def verge_signs(site, half, notices):
    """A notice on legs at each side of the road. Hung overhead, they climbed into the top of the picture as the
    patrol drove under them; at the verges they pass by the edges."""
    reach = half + 3.4
    for side, (words, colour) in zip((-1, 1), notices):
        with site.at(side * reach, 0, 0):
            for leg in (-1.9, 1.9):
                site.box((leg, 2.3, .25), (.28, 4.6, .28), ramp('slate', 'steel', 0, 5))
            with site.at(0, 4.1, -.1):
                signs.board(site, words, 5, 2.4, colour)


def sail_bridge(site):
    """Hangs from two leaning masts, each with a fan of stays."""
    site.box((0, 26, 0), (560, 2.6, 6), 'navy')
    for x in range(-240, 241, 30):
        site.box((x, 12, 0), (3, 26, 4), 'steel')
        site.panel(x, 28.5, -3, 1.4, 1.4, 'lamp', 'NightGlow')
    for foot, top in (((-30, 0, 0), (-46, 84, 0)), ((66, 0, 0), (78, 70, 0))):
        site.rod([foot, top], [3.6, 1.3], ramp('blue', 'navy', 20, 80), 10, 'NightLamp')
        glow.halo(site, top[0], top[1] + 1, -3, 4, 'coral')
        for k in range(1, 6):
            for side in (-1, 1):
                stay = [lerp(foot, top, .6 + k * .07), (foot[0] + side * k * 9.5, 27, 0)]
                site.rod(stay, .42, 'blue', 3, 'NightLamp')


def horizon(site):
    land.plain(site, SEA)
    site.sheet([[(x, -.11, z) for x in (0, 60, 150, 400)] for z in range(-400, 401, 100)], LAWN)
    land.ridge(site, land.FIRST_RIDGE, 20, (5, 8), 'leaf', LAWN, start=-11)
    land.copse(site, 210, 6, 1.5, plants.palm, scales=(1.2, 1.7))
    land.ridge(site, land.SECOND_RIDGE, 40, (15, 24), 'leaf', LAWN, start=-14)
    land.ridge(site, land.RANGE, 60, (34, 60), 'teal', LAWN, 11, start=10)
    for start, end in [(-150, -115), (-100, -72), (-62, -20)]:
        land.ridge(site, land.RANGE, 40, (30, 46), 'teal', LAWN, 17, start, end)
    site.put(sail_bridge, -18, 345)


def lay_by(site):
    edge, back = LAY_BY
    ground.verge(site, [(edge, 0, 'a9a8bd'), (2.4, 0, 'b9b6c6'), (2.45, .1, 'kerb'), (3, .1, 'kerb'), (3.05, .1, LAWN),
                        (back - .3, .1, LAWN), (back, 0, 'kerb')], half=45)
    site.put(lines.crash_barrier, 2.8, 0, 45)
    site.put(furniture.mast_light, 3.6, 7, yaw=TO_ROAD)
    palms(site, (6.5, 3), (6, -9), (6, 16))
    site.scatter(plants.flowers, 9, (4, 6.5), (-9, 12), y=.1)
    for z in (4.5, 7):
        site.put(furniture.traffic_cone, 1.9, z)


THEME = Theme(
    name='Highway',
    blocks={'Beach': beach, 'Huts': huts, 'Lighthouse': point, 'Fuel': fuel_station, 'DriveIn': drive_in,
            'Freight': freight_yard,
            'Resort': partial(hoardings, words=('FIZZO', 'NOW WITH FLAVOUR'), colour='rose', ink='white')},
    chunks=[('Beach Huts Beach Lighthouse Beach Huts Beach Beach',
             'Resort DriveIn Resort Fuel Freight Freight Resort DriveIn'),
            ('Huts Beach Beach Huts Beach Beach Lighthouse Beach',
             'Fuel Resort Freight Resort DriveIn Resort Fuel Resort'),
            ('Beach Lighthouse Huts Beach Beach Huts Huts Beach',
             'Freight Freight Resort DriveIn Fuel Resort DriveIn Resort')],
    asphalt=TARMAC, dust='steel', edge_line='line',
    spans={60: road.arrows, 180: road.arrows,
           90: partial(verge_signs,
                       notices=[(('BEACH', 'YOU ARE LOOKING AT IT'), 'leaf'), (('CITY 12', 'OR THEREABOUTS'), 'blue')]),
           210: partial(verge_signs, notices=[(('EXIT 9', 'NO REFUNDS'), 'blue'), (('DOCKS', 'MIND THE GULLS'), 'leaf')])},
    horizon=horizon, lay_by=lay_by)
