"""The building site, its crane's load, and the ramp of the car chase: sets that the road's scenery has no block for.
Like the other sets they face +z from the origin, where the officer comes in."""
import math

from common.lettering import write
from common.palette import mix, ramp, shade
from scenery.kit import furniture, glow, novelties, signs
from story.sets import prop

SITE = (26, 30)  # width and depth of the yard inside its hoarding
FRAME = (-6.5, 12)  # the middle of the concrete frame's front, on the officer's left
CRANE = (5.5, 19)  # the foot of the crane's tower, behind the yard on the right
JIB_HEIGHT = 17


def building_site(site):
    width, depth = SITE
    half = width / 2
    # Trodden earth, with a gravel track from the gate and puddles of shadow.
    site.block((0, -.05, depth / 2), (width + 8, .1, depth + 8), mix('soil', 'sand', .45))
    site.floor(-1.6, 1.6, -2, depth - 4, .01, shade('setts', .25))
    for k in range(10):
        x, z = site.vary(-10, 10, k, 1), site.vary(2, depth - 3, k, 2)
        site.floor(x - .9, x + .9, z - .6, z + .6, .006, shade(mix('soil', 'sand', .3), .3), radius=.6)
    _hoarding(site, half, depth)
    _frame(site)
    _crane(site)
    # A cabin for the foreman, bricks on pallets, cones along the track, and the floodlight on the left.
    with site.at(7.5, 0, 7, yaw=-90):
        site.block((0, 1.3, 0), (5, 2.6, 2.4), ramp(shade('white', .3), 'white', 0, 2.6), .05)
        site.block((0, 2.65, 0), (5.2, .1, 2.6), 'slate')
        for x in (-1.4, .6):
            site.panel(x, 1.6, -1.22, 1.1, .8, ramp('glass', 'glint', 1.2, 2), 'NightLamp')
        site.panel(1.9, 1.1, -1.22, .8, 2, 'navy')
        write(site, 'SITE OFFICE', 0, 2.3, -1.23, .24, 'navy', 'Matte', 4)
    for x, z, rows in ((-2.8, 5.5, 4), (3.2, 9.5, 3), (-3.4, 15, 5)):
        site.block((x, .08, z), (1.2, .16, 1.2), 'wood')
        for row in range(rows):
            site.block((x, .26 + row * .2, z), (1.1, .2, 1.1), shade('brick', .06 * (row % 2)))
    for z in (3, 6.5, 10, 13.5):
        for x in (-1.9, 1.9):
            site.put(furniture.traffic_cone, x, z)
    site.put(furniture.mast_light, -9.5, 6, yaw=90)
    site.put(furniture.barrel, 4.4, 13, 'blue')
    site.put(furniture.barrel, 4.9, 13.6, 'orange')


def _hoarding(site, half, depth):
    """Blue panels round the yard, with a gate at the front and the site's name over it."""
    colour = ramp(shade('blue', .35), 'blue', 0, 2.4)
    for side in (-1, 1):
        site.block((side * (half + .05), 1.2, depth / 2), (.1, 2.4, depth), colour)
        site.block((side * (half + 2.6) / 2, 1.2, -.05), (half - 2.6, 2.4, .1), colour)
    site.block((0, 1.2, depth + .05), (2 * half, 2.4, .1), colour)
    for side in (-1, 1):
        site.rod([(side * 2.6, 0, 0), (side * 2.6, 4.9, 0)], .12, 'yellow', 6)
    with site.at(0, 4.6, -.02, yaw=180):
        site.block((0, 0, 0), (5.4, .6, .08), 'yellow', .02)
        write(site, 'KEEP OUT', 0, 0, -.05, .34, 'ink', 'Matte', 4.8)


def _frame(site):
    """Three floors of concrete on columns, the top one only half cast, with scaffolding up its front."""
    x0, z0 = FRAME
    floors = [(0, 9), (3.2, 9), (6.4, 9), (9.6, 4.5)]
    concrete = ramp(shade('concrete', .35), 'concrete', 0, 12)
    for y, width in floors:
        site.block((x0 + (9 - width) / 2, y + .15, z0 + 3), (width, .3, 6), concrete)
    for x in (x0 - 4.2, x0, x0 + 4.2):
        for z in (z0, z0 + 6):
            site.block((x, 4.8, z), (.4, 9.6, .4), concrete)
    for y in (1.6, 4.8, 8):
        site.rod([(x0 - 4.6, y, z0 - .8), (x0 + 4.6, y, z0 - .8)], .05, 'orange', 4)
    for x in (x0 - 4.6, x0 - 1.5, x0 + 1.5, x0 + 4.6):
        site.rod([(x, 0, z0 - .8), (x, 9.6, z0 - .8)], .05, 'orange', 4)
    for y in (3.2, 6.4):
        site.block((x0, y + .35, z0 - .8), (9.2, .06, .8), 'wood')
    for x in (x0 - 3.6, x0 + 3.6):  # rebar sticking out of the top
        for z in (z0 + 1, z0 + 5):
            site.rod([(x, 9.6, z), (x, 10.5, z)], .03, 'rust', 3)


def _crane(site):
    """A yellow lattice tower, the jib over the yard towards the officer's left, and the cab."""
    x0, z0 = CRANE
    yellow = 'yellow'
    for dx in (-.7, .7):
        for dz in (-.7, .7):
            site.rod([(x0 + dx, 0, z0 + dz), (x0 + dx, JIB_HEIGHT, z0 + dz)], .08, yellow, 4)
    for k in range(int(JIB_HEIGHT / 1.4)):
        y0, y1 = k * 1.4, (k + 1) * 1.4
        for (ax, az), (bx, bz) in (((-.7, -.7), (.7, -.7)), ((-.7, -.7), (-.7, .7))):
            site.rod([(x0 + ax, y0, z0 + az), (x0 + bx, y1, z0 + bz)], .04, yellow, 3)
        site.rod([(x0 - .7, y1, z0 - .7), (x0 + .7, y1, z0 - .7)], .04, yellow, 3)
    # The jib reaches to the left over the frame; the counter-jib and its weights to the right.
    for dz in (-.5, .5):
        site.rod([(x0 + 4, JIB_HEIGHT, z0 + dz), (x0 - 16, JIB_HEIGHT, z0 + dz)], .08, yellow, 4)
    site.rod([(x0 + 4, JIB_HEIGHT + .9, z0), (x0 - 16, JIB_HEIGHT + .9, z0)], .07, yellow, 4)
    for k in range(20):
        x = x0 + 4 - k
        site.rod([(x, JIB_HEIGHT, z0 - .5), (x - .5, JIB_HEIGHT + .9, z0)], .035, yellow, 3)
    site.rod([(x0, JIB_HEIGHT, z0), (x0, JIB_HEIGHT + 3, z0)], .1, yellow, 4)
    site.block((x0 + 3.4, JIB_HEIGHT - .6, z0), (1.6, 1.2, 1.4), 'slate')
    with site.at(x0 - 1, JIB_HEIGHT - .8, z0 - .9):
        site.block((0, 0, 0), (1.4, 1.5, 1.2), 'white', .05)
        site.panel(0, .1, -.61, 1.1, .8, ramp('glass', 'glint', -.4, .5), 'NightLamp')
    glow.halo(site, x0 - 16, JIB_HEIGHT + .3, z0, .5, 'red')
    glow.halo(site, x0, JIB_HEIGHT + 3.2, z0, .5, 'red')


def building_site_model():
    return prop(building_site)


def crane_load(site):
    """Planks on a pallet slung from the hook: its origin is the hook, 4 above the load's base."""
    site.block((0, -4 + .08, 0), (2.4, .16, 1.2), 'wood')
    for row in range(3):
        site.block((0, -4 + .24 + row * .16, 0), (2.3, .14, 1.1), shade('wood', -.1 + .08 * row), .01)
    for x in (-1.1, 1.1):
        for z in (-.5, .5):
            site.rod([(x, -3.4, z), (0, -.3, 0)], .02, 'ink', 3)
    site.turned([(.2, -.3), (.16, 0), (.06, .25)], 'red', 8)
    site.rod([(0, .2, 0), (0, 5.5, 0)], .025, 'ink', 3)


def crane_load_model():
    return prop(crane_load)


def ramp_prop(site):
    """A car transporter's ramp left by the road: it rises to +z, striped for the eye."""
    length, width, height = 7, 3.4, 1.3
    points = [(-width / 2, 0, 0), (width / 2, 0, 0), (width / 2, height, length), (-width / 2, height, length)]
    site.polygon(points, ramp('steel', 'white', 0, height))
    for side in (-1, 1):
        x = side * width / 2
        side_points = [(x, 0, 0), (x, 0, length), (x, height, length)]
        site.polygon(side_points if side > 0 else side_points[::-1], shade('steel', .3))
    site.polygon([(-width / 2, 0, length), (-width / 2, height, length), (width / 2, height, length),
                  (width / 2, 0, length)], shade('steel', .45))
    for k in range(5):
        z = 1 + k * 1.2
        y = height * z / length + .01
        tilt = math.atan2(height, length)
        site.polygon([(1.2, y, z - .2), (0, y + .25 * math.sin(tilt), z + .3), (-1.2, y, z - .2)], 'yellow')
    site.put(signs.warning, 2.3, -.5)


def ramp_model():
    return prop(ramp_prop)


def pizza_box(site):
    """A pizza in its box, left on the pavement for the hostage-taker."""
    site.block((0, .03, 0), (.42, .06, .42), 'white', .01)
    site.floor(-.17, .17, -.17, .17, .061, 'red', radius=.04)


def pizza_box_model():
    return prop(pizza_box)


def lunch_table(site):
    """The officer's table at the drive-in: a burger, a fizzy drink and a paper napkin, left half eaten."""
    site.turned([(.46, .72), (.46, .76), (0, .76)], 'white', 14)
    site.rod([(0, 0, 0), (0, .72, 0)], .04, 'slate', 6)
    site.turned([(.28, 0), (.02, .04)], 'slate', 10)
    site.put(novelties.burger, -.12, .05, y=.76, scale=.05)
    site.put(novelties.coffee_cup, .18, -.08, y=.76, scale=.045)
    site.block((-.05, .765, -.22), (.2, .01, .16), 'pink')


def lunch_table_model():
    return prop(lunch_table)


def cordon(site, length=7):
    """Cones across the street with the police's striped tape sagging between them, centred on the origin along x."""
    count = 5
    xs = [-length / 2 + length * k / (count - 1) for k in range(count)]
    for x in xs:
        site.put(furniture.traffic_cone, x, 0)
    for a, b in zip(xs, xs[1:]):
        for k in range(6):
            x0, x1 = a + (b - a) * k / 6, a + (b - a) * (k + 1) / 6
            sag = lambda x: .62 - .08 * math.sin(math.pi * (x - a) / (b - a))
            site.rod([(x0, sag(x0), 0), (x1, sag(x1), 0)], .025, 'yellow' if k % 2 else 'navy', 3)


def cordon_model():
    return prop(cordon)
