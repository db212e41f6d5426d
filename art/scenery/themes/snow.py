"""A mountain pass of firs and chalets, under a cable car."""
import math

from common.outlines import oval, star
from common.palette import mix, ramp, shade
from scenery.kit import buildings, creatures, facades, furniture, glow, ground, land, lines, plants, signs
from scenery.site import TO_ROAD
from scenery.theme import LAY_BY, SHOULDER, Theme

DRIFT = 'e6f0ff'
FAIRY_LIGHTS = ('red', 'yellow', 'mint', 'sky', 'pink')
SECTION = [(0, 0, '98a3c2'), (1.9, 0, 'a8b4d2'), (1.95, .05, 'snow'), (SHOULDER - .3, .06, DRIFT),
           (SHOULDER + .1, .5, 'c9dcf8'), (3.8, .8, 'snow'), (4.6, .6, 'snow'), (5.6, .12, 'cfe0fa'), (10, .1, DRIFT),
           (20, .15, DRIFT), (32, 1.2, 'snow'), (46, .8, DRIFT), (60, land.GROUND_LEVEL, DRIFT)]


def marker_pole(site):
    if not site.far:
        furniture.hooped(site, [(.07, k * .55) for k in range(5)], ('white', 'red'), 4)


def firs(site, count, xs, scales=(1.1, 1.9)):
    site.scatter(plants.fir, count, xs, (-15, 15), True, scales=scales)


def roadside(site, seed):
    ground.verge(site, SECTION, .06, .35, wander=.45)
    ground.grit(site, .2, 1.7, (DRIFT, 'c9dcf8'))
    site.put(furniture.lantern, 4.3, -7.5, 'navy', 'snow', yaw=TO_ROAD, scale=1.15)
    for z in (0, 10):
        site.put(marker_pole, 3.3, z, y=.2)
    with site.at(x=seed / 16):
        firs(site, 4, (22, 40), (1.6, 2.3))


def chalet(site, timber, accent, storeys):
    height = storeys * buildings.STOREY + .6
    buildings.walls(site, 8.6, 8, height, timber)
    site.box((0, 1.3, 0), (8.7, 3.2, 8.1), ramp(shade('cream', .4), 'cream', 0, 2))
    for y in range(7, int(height * 2)) if site.near else []:
        buildings.band(site, 8.6, 8, y / 2, .07, shade(timber, .45), .015)
    for is_front, length in buildings.sides(site, 8.76, 8.16):
        for storey in range(storeys):
            buildings.window_row(site, length, 1.7 + storey * buildings.STOREY, 3.8, accent)
        if is_front:
            facades.door(site, accent, 'wood')
        for k in range(7):
            glow.bulb(site, (k - 3) * length / 6.4, 3.1 - k % 2 * .15, -.25, FAIRY_LIGHTS[k % 5], .13)
    with site.at(y=height, yaw=90):
        buildings.gable(site, 8, 8.6, timber, 'snow', 40, 1, shade(timber, .3))
    glow.pool(site, 0, .3, -5, 6, 4)


def forest(site):
    roadside(site, 0)
    firs(site, 4, (7.5, 10))
    firs(site, 3, (13, 19), (1.6, 2.3))
    site.put(signs.warning, 4, 5, y=.3)


def village(site):
    roadside(site, 1)
    site.put(chalet, 11.5, -7, 'b9733f', 'red', 2, yaw=TO_ROAD)
    site.put(chalet, 12.5, 7.5, 'barn', 'leaf', 2, yaw=TO_ROAD, scale=1.1)


def lodge(site):
    roadside(site, 2)
    site.put(chalet, 12.5, 4, 'd0904f', 'blue', 3, yaw=TO_ROAD)
    site.put(signs.pylon, 6.2, -4, 'COCOA', 'barn', 2.6, scale=1.1)
    site.put(creatures.snowman, 7, -10, yaw=35, scale=1.2)
    site.put(plants.fir, 14, -10, True, scale=1.6)


def festive_tree(site):
    plants.fir(site)
    for k in range(22):
        reach, angle = 2.15 - k * .08, k * 2.4
        glow.bulb(site, reach * math.cos(angle), 1.35 + k * .21, reach * math.sin(angle), FAIRY_LIGHTS[k % 5], .13)
    site.extrude(star(0, 7.2, .6), -.08, .08, 'yellow', 'NightLamp', 0)
    glow.halo(site, 0, 7.2, 0, 3)


def igloo(site):
    furniture.hooped(site, [(2.6 * math.cos(a), 2.4 * math.sin(a)) for a in (0, .35, .7, 1.1, 1.57)],
                     ('snow', 'cfe6fb'), 10)
    site.extrude(oval(0, .3, 1.1, 1.2, site.sides(10)), -3.3, -1.5, 'snow')
    site.extrude(oval(0, .3, .75, .85, site.sides(10)), -3.35, -3, 'orange', 'NightLamp')


def pond(site):
    roadside(site, 3)
    site.put(ground.patch, 14, -4, 7, 9, '7fd0f5', 'snow', y=.25)
    site.put(festive_tree, 9, 9.5, scale=1.9)
    site.put(igloo, 17, 9, yaw=50)
    site.put(creatures.snowman, 6.6, -12, yaw=30)
    site.put(lines.fence, 6, -3, 'wood', 6, 'snow')


def crags(site):
    roadside(site, 4)
    for x, z, radius, height in [(14, -5, 5.5, 9), (19, 7, 6.5, 14)]:
        with site.at(x, 0, z):
            land.crag(site, radius,
                      [(1.3, -.2, 'slate'), (1.05, height * .4, DRIFT), (.9, height * .46, mix('slate', 'ice', .3)),
                                     (.7, height * .85, 'snow'), (.76, height * .88, 'snow'), (.35, height, 'snow')])
    site.scatter(plants.boulder, 4, (6, 8), (-15, 15), 'slate', 'snow', scales=(1, 1.7))
    site.put(plants.fir, 8, 11, True, scale=1.3)
    site.put(plants.fir, 8.5, -12, True)


def fairy_lights(site, half):
    lines.festoon(site, half + 4.4, 9.6, FAIRY_LIGHTS, flags=False)


def gondola(site, colour):
    site.rod([(0, -1.3, 0), (0, 0, 0)], .07, 'ink')
    site.block((0, -2.3, 0), (2.3, 2.1, 1.8), colour, .35)
    site.box((0, -2, 0), (1.5, .75, 1.86), 'ffe9b0', 'NightLamp')
    site.block((0, -1.22, 0), (1.9, .25, 1.5), 'snow', .1)


def cable_car(site, half):
    reach = half + 5.5
    cable = lines.sag((-reach, 13, 0), (reach, 16, 0), .8, 6)
    site.rod([(-70, 0, 0), *cable, (70, 0, 0)], .06, 'ink', 3)
    for x, height, _ in (cable[0], cable[-1]):
        site.rod([(x, 0, 0), (x, height, 0)], [.45, .25], 'navy', 6)
        site.box((x, height, 0), (2.6, .4, .6), 'yellow')
    for (x, y, _), colour in zip(cable[2:5:2], ('red', 'yellow')):
        site.put(gondola, x, 0, colour, y=y)


def horizon(site):
    land.plain(site, DRIFT)
    land.ridge(site, land.FIRST_RIDGE, 20, (4, 7), DRIFT, 'snow')
    land.ridge(site, land.SECOND_RIDGE - 10, 40, (14, 24), 'bcd4f5', 'snow')
    land.copse(site, 204, 15, 1.1, plants.fir, True, scales=(1.5, 2.3))
    for k, angle in enumerate(land.bearings(9, 17, -178)):
        with land.bearing(site, angle, 345 + k % 2 * 50):
            land.peak(site, site.vary(52, 68), site.vary(58, 76, 1) + k % 2 * 42, '5666ad')


def lay_by(site):
    edge, back = LAY_BY
    ground.verge(site,
                 [(edge, 0, '98a3c2'), (1.7, 0, 'a8b4d2'), (1.75, .05, 'snow'), (2.4, .35, 'c9dcf8'), (3, .5, 'snow'),
                        (4, .2, DRIFT), (back - .6, .25, 'snow'), (back, 0, DRIFT)], .06, .3, 45)
    ground.grit(site, edge, 1.6, (DRIFT, 'c9dcf8'))
    site.put(lines.fence, 4, 0, 'wood', 15, 'snow')
    site.put(creatures.snowman, 6, 2.4, yaw=70, scale=.75)
    for z, scale in [(-3.8, .8), (-9, 1.1), (8, 1), (16, 1.2)]:
        site.put(plants.fir, 6.6, z, True, scale=scale)
    site.put(furniture.lantern, 3.2, -4.8, 'navy', 'snow', yaw=TO_ROAD)
    site.put(marker_pole, 2.6, 5)


THEME = Theme(
    name='Snow',
    blocks={'Forest': forest, 'Village': village, 'Lodge': lodge, 'Pond': pond, 'Crags': crags},
    chunks=[('Forest Pond Village Forest Crags Forest Lodge Forest',
             'Forest Lodge Forest Village Pond Forest Crags Village'),
            ('Crags Forest Lodge Pond Forest Crags Forest Village',
             'Pond Village Forest Crags Forest Forest Lodge Forest'),
            ('Forest Village Village Lodge Forest Pond Crags Crags',
             'Crags Forest Pond Village Lodge Forest Forest Crags')],
    asphalt='6c789c', dust='snow', edge_line='yellow',
              spans={30: fairy_lights, 90: fairy_lights, 150: cable_car, 210: fairy_lights},
    horizon=horizon, lay_by=lay_by)
