"""Fenced fields, red barns and a county fair that is always just ahead."""
from common.outlines import oval
from common.palette import mix, ramp, shade
from common.shapes import upright
from scenery.kit import buildings, creatures, facades, furniture, glow, ground, land, lines, novelties, plants, signs
from scenery.site import TO_ROAD
from scenery.theme import LAY_BY, SHOULDER, Theme

MEADOW = '9bd24f'
SECTION = [(0, 0, 'b5a69c'), (SHOULDER - .9, 0, 'd8bd92'), (SHOULDER - .3, .02, 'c9a46a'),
           (SHOULDER - .25, .08, '6db548'), (5, .08, 'grass'), (9, .03, MEADOW), (18, .03, 'grass'), (30, .03, MEADOW),
           (60, land.GROUND_LEVEL, 'grass')]


def roadside(site, seed, fence='white'):
    ground.verge(site, SECTION, wander=.3)
    ground.grit(site, .3, 2.4, ('cream', 'ab9478'))
    site.put(lines.fence, 4.8, 0, fence)
    site.put(furniture.lantern, 4, -7.5, 'wood', yaw=TO_ROAD)
    with site.at(x=seed / 16):
        site.scatter(plants.tuft, 8, (3.2, 4.2), (-15, 15))
        site.scatter(plants.flowers, 3, (3.7, 4.1), (-15, 15), ('red', 'white', 'yellow'), scales=(.7, 1))
        site.scatter(plants.poplar, 3, (38, 42), (-15, 15), scales=(1.1, 1.6))


def hay_bale(site):
    with site.at(0, .9, .7, pitch=-90):
        site.lathe([(.8, 0), (.95, .12), (.95, 1.3), (.8, 1.42)],
                   [shade('straw', .3), 'straw', 'straw', shade('straw', .3)],
                   site.sides(12), caps=(True, True))
    for _ in site.both_ways() if site.near else []:
        for radius, z, tone in [(.6, -.73, .45), (.5, -.74, .1), (.3, -.75, .45), (.2, -.76, .1)]:
            site.polygon(upright(oval(0, .9, radius, radius, 8), z), shade('straw', tone))


def standing_corn(site, x0, x1):
    """Ragged screens of ears, one behind another."""
    count = round((x1 - x0) * site.by_detail(2, 1, .5))
    for z in ground.stations(site.by_detail(11, 5, 2), 14) if not site.shadow else []:
        for side in (1, -1):
            for k in range(count):
                x, reach = x0 + (x1 - x0) * (k + site.vary(.2, .8, k, z)) / count, (x1 - x0) / count
                ear = [(x - reach, .3, z), (x + reach, .3, z), (x + .15, site.vary(1.3, 1.8, k, z, 1), z)]
                site.add(ear[::side], [(0, 1, 2)], ramp('d9a032', 'ffe98a', .3, 1.5), normals=[(0, 1, 0)] * 3)


def pumpkin(site):
    if not site.far:
        site.blob((0, .4, 0), (.6, .45, .6), ramp('e8641c', 'orange', 0, .8), 7)
        site.rod([(0, .8, 0), (.06, 1.05, 0)], .07, 'leaf', 3)


def barn(site):
    gambrel = [(5, 4.6), (3.4, 8), (0, 9.6), (-3.4, 8), (-5, 4.6)]
    site.extrude([(-5, -.2), (5, -.2), *gambrel], -6, 6, ramp(shade('barn', .4), 'barn', 0, 4), smooth=0)
    for grow, depth, colour in [(1.09, 6.4, 'navy'), (1.06, 6.55, 'white')]:
        outer = [(x * grow, 4.3 + (y - 4.6) * (grow + .06)) for x, y in gambrel]
        site.extrude(outer + [(x * .97, y - .2) for x, y in gambrel[::-1]], -depth, depth, colour, smooth=0)
    for _ in site.both_ways() if not site.shadow else []:
        site.panel(0, 2.1, -6.05, 5, 4.2, 'white')
        site.panel(0, 2, -6.1, 4.4, 3.8, shade('barn', .25))
        for roll in (-49, 49):
            with site.at(0, 2, -6.15, roll=roll):
                site.panel(0, 0, 0, .3, 5.6, 'white')
        with site.at(z=-6):
            facades.window(site, 0, 6.6)
        glow.halo(site, 0, 4.7, -6.4, 1.2)
    with site.at(-5, yaw=TO_ROAD):
        buildings.window_row(site, 12, 2.4, 3.6)


def silo(site):
    furniture.hooped(site, [(2.2, y * 2.2) for y in range(6)], ('steel', 'white'), 12)
    site.turned([(2.35, 11), (2, 12.2), (1.1, 13), (0, 13.3)], 'teal', 12)


def tractor(site):
    site.block((-.7, 1.25, 0), (2.2, .9, 1), 'leaf', .15)
    site.block((.8, 1.9, 0), (1.2, 1.5, 1.1), ramp('glass', 'glint', 1.2, 2.6))
    site.block((.8, 2.7, 0), (1.5, .2, 1.4), 'yellow')
    site.rod([(-1.2, 1.6, 0), (-1.2, 2.6, 0)], .08, 'ink')
    for x, radius in ((-1.3, .55), (.9, .95)):
        site.extrude(oval(x, radius, radius, radius, site.sides(12)), -.9, .9, 'tyre')
        site.extrude(oval(x, radius, radius * .55, radius * .55, site.sides(8)), -.94, .94, 'yellow')


def windmill(site):
    site.turned([(3.2, -.2), (2.9, 2), (2, 10)], [shade('cream', .45), 'cream', 'white'], 10)
    site.turned([(2.4, 10), (2, 11.6), (0, 13)], 'brick', 10)
    for _ in site.both_ways():
        with site.at(z=-2.62, pitch=6):
            facades.window(site, 0, 5.4)
    with site.at(y=10.6, yaw=60), site.at(z=-2.9):
        site.rod([(0, 0, -.4), (0, 0, 1.5)], .4, 'wood')
        for k in range(4):
            with site.at(roll=k * 90 + 25):
                site.box((0, 3.4, 0), (.25, 6.8, .25), 'wood')
                site.box((.9, 4.2, 0), (1.6, 5, .1), 'white')
                for y in (2.5, 4.2, 5.9) if not site.far else []:
                    site.box((.9, y, 0), (1.62, .3, .16), 'red')


def farmyard(site):
    roadside(site, 0)
    site.put(ground.patch, 13, -3, 7.5, 12, 'd8bd92', 'grass')
    site.put(barn, 13, 3)
    site.put(silo, 21.5, 0)
    site.put(tractor, 9, -9, yaw=20)
    site.scatter(hay_bale, 3, (14, 19), (-14, -6))
    site.put(plants.tree, 7, 13, scale=1.2)


def wheat_field(site):
    roadside(site, 1, 'wood')
    ground.furrows(site, 8.4, 36, 9, .6, 'd9a032', 'ffd95e')
    standing_corn(site, 8.6, 18)
    site.put(creatures.scarecrow, 11, -4, y=.4, scale=1.3)
    site.scatter(hay_bale, 3, (6.6, 7.4), (-15, 15))


def sunflower_field(site):
    roadside(site, 2)
    ground.furrows(site, 10.5, 36, 8, 1.5, 'leaf', 'yellow')
    for x in (6, 7.6, 9.2):
        for z in ground.stations(12, 13.5):
            site.put(plants.sunflower, x + site.vary(-.4, .4, x, z), z + x % 1, yaw=25, scale=site.vary(1, 1.3, z, x))
    site.put(signs.hoarding, 9, -14.3, ('EGGS', 'LAID WHILE YOU WAIT'), 'cream', 'barn', 5.5, 2.6, 3, 'wood', yaw=12)


def pasture(site):
    roadside(site, 3, 'wood')
    for x, z, yaw in [(8, -9, -20), (12, 1, 200), (8, 10, 15)]:
        site.put(creatures.cow, x, z, yaw=yaw, scale=1.25)
    site.scatter(creatures.sheep, 5, (13, 26), (-15, 15), scales=(1.1, 1.4))
    site.put(ground.patch, 21, 4, 5, 7, 'water')
    site.put(plants.tree, 15, -11, scale=2.1)


def mill(site):
    roadside(site, 4)
    site.put(windmill, 12, 4)
    ground.furrows(site, 17, 36, 8, .8, '6a5ac0', 'lilac')
    site.put(ground.patch, 10, -8.5, 4.5, 6, 'soil', 'grass')
    site.scatter(pumpkin, 8, (6.5, 13), (-13, -4), scales=(.9, 1.7))


def farmhouse(site):
    buildings.walls(site, 8, 8, 6, 'cream')
    for is_front, length in buildings.sides(site, 8, 8):
        buildings.window_row(site, length, 4.6, 3.6, 'teal')
        if is_front:
            facades.door(site, 'red')
        else:
            buildings.window_row(site, length, 1.9, 3.6, 'teal')
    site.put(buildings.side_gable, 0, 0, 8, 8, 'cream', 'brick', y=6)


def orchard(site):
    roadside(site, 5)
    site.put(farmhouse, 16, 9, yaw=TO_ROAD)
    for x, z, leaves in [(7.5, -11, plants.GREEN), (7.5, -3, plants.GREEN), (7.5, 5, plants.AUTUMN),
                         (14, -8, plants.BLOSSOM), (21, -4, plants.GREEN)]:
        site.put(plants.tree, x, z, leaves, 'red' if leaves == plants.GREEN else None, yaw=x * z, scale=1.25)


def fair_banner(site, half):
    lines.festoon(site, half + 4.2, 10.4, ('yellow', 'red', 'white', 'leaf'))
    with site.at(0, 9.2, -.3):
        signs.board(site, ('COUNTY FAIR', 'SEE THE BIG TURNIP'), 8.4, 2.4, 'barn')


def turbine(site):
    site.rod([(0, 0, 0), (0, 30, 0)], [1, .5], 'white', 8)
    for k in range(3):
        with site.at(0, 30, -1.2, roll=k * 120 + site.vary(0, 120)):
            site.polygon(upright([(0, 0), (1.3, 3), (0, 15), (-.5, 3)], 0), 'white')
    glow.halo(site, 0, 30, -2, 2, 'red')


def horizon(site):
    land.plain(site, 'grass')
    land.ridge(site, land.FIRST_RIDGE, 20, (4, 7), 'grass', MEADOW)
    land.ridge(site, 255, 28, (8, 16), 'e0a83c', 'ffdf6b', 19)
    land.ridge(site, land.SECOND_RIDGE + 10, 40, (16, 30), 'leaf', MEADOW, 15)
    land.ridge(site, land.RANGE, 70, (34, 62), mix('leaf', 'teal', .4), 'grass', 11)
    land.copse(site, 212, 7, 1.4, plants.tree, scales=(1.2, 2))
    for angle in (-13, -8, 7, 12.5, 24, -30, 85, 95):
        with land.bearing(site, angle, 315), site.at(y=14, scale=site.vary(1, 1.3)):
            turbine(site)
    site.put(novelties.balloon, 14, 200, 'blue', y=50, scale=4.4)
    site.put(novelties.balloon, -8, 260, 'orange', y=52, scale=3)


def lay_by(site):
    edge, back = LAY_BY
    ground.verge(site,
                 [(edge, 0, 'b5a69c'), (1.6, 0, 'd8bd92'), (2.2, .02, 'c9a46a'), (2.4, .08, '6db548'), (4, .1, 'grass'),
                        (back - .4, .1, MEADOW), (back, 0, 'b5a69c')], half=45)
    ground.grit(site, edge, 2, ('cream', 'ab9478'))
    site.put(lines.fence, 3.4, 0, 'white', 18)
    site.put(creatures.cow, 6, 2.2, yaw=-35)
    site.put(hay_bale, 6, -3.4, yaw=60)
    site.scatter(plants.sunflower, 5, (4, 4.6), (-7, -1.5))
    site.scatter(plants.flowers, 7, (2.7, 3), (-9, 11), scales=(.6, .8))
    site.scatter(plants.tuft, 24, (2.4, 7), (-12, 14))
    site.put(furniture.lantern, 3, -4.6, 'wood', yaw=TO_ROAD)


THEME = Theme(
    name='Farm',
    blocks={'Barn': farmyard, 'Wheat': wheat_field, 'Sunflowers': sunflower_field, 'Pasture': pasture, 'Mill': mill,
            'Orchard': orchard},
    chunks=[('Wheat Sunflowers Mill Pasture Orchard Wheat Barn Pasture',
             'Orchard Sunflowers Barn Mill Wheat Wheat Pasture Orchard'),
            ('Pasture Barn Wheat Wheat Sunflowers Mill Orchard Sunflowers',
             'Wheat Mill Pasture Orchard Pasture Barn Sunflowers Wheat'),
            ('Orchard Pasture Pasture Barn Wheat Sunflowers Sunflowers Mill',
             'Sunflowers Wheat Orchard Mill Barn Pasture Wheat Pasture')],
    asphalt='777a94', dust='d8bd92', edge_line='line', spans={120: fair_banner}, horizon=horizon, lay_by=lay_by)
