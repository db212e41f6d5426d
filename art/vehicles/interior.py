"""What is seen through a close-up's windows. The steering wheel is where the seated clips put their hands."""
import math

from common.outlines import oval
from common.palette import ramp, shade
from common.shapes import level, slab
from vehicles.cabin import HALF_WIDTH, LINING, plan

WHEEL_FROM_SEAT, WHEEL_TILT, WHEEL_RADIUS = (0, .83, .39), 20, .175


def add_steering_wheel(mesh, rim, boss, sides=24, thickness=8):
    """A wheel in the xy plane that faces -z."""
    with mesh.at(pitch=-90):
        section = [(WHEEL_RADIUS + .026 * math.cos(a), .026 * math.sin(a))
                   for a in (math.tau * step / thickness for step in range(thickness + 1))]
        mesh.lathe(section, rim, sides, 'Gloss', (False, False), smooth=85)
        mesh.lathe([(.06, -.03), (.06, .015), (.042, .032)], boss, sides // 2, 'Gloss')
    for x, y in ((-1, 0), (1, 0), (0, -1)):
        mesh.tube([(0, 0, .01), (x * WHEEL_RADIUS, y * WHEEL_RADIUS, 0)], .018, 'steel', 5, 'Gloss', (False, False))


def _add_cushion(mesh, size, paint):
    width, height, depth = size
    shoulder = (.1, 0), (.055, .012), (.022, .045), (.005, .09), (0, .14)
    swell = [*shoulder, *((inset, height - y) for inset, y in shoulder[::-1])]
    rings = [slab(width - inset * 2, depth - inset * 1.2, y, depth * .47 - inset * .6, 4) for inset, y in swell]
    mesh.loft(rings, paint, caps=(True, True))


def _add_seat(mesh, colour):
    """Placed like a figure."""
    mesh.box((0, .38, .06), (.58, .16, .56), shade(colour, .5), bevel=.05)
    with mesh.at(0, .38, -.25, pitch=-7):
        _add_cushion(mesh, (.6, .72, .2), ramp(shade(colour, .8), colour, .15, .7))
        with mesh.at(0, .76, -.06):
            _add_cushion(mesh, (.36, .3, .15), colour)
        for x in (-.08, .08):
            mesh.tube([(x, .7, -.04), (x, .8, -.05)], .014, 'steel', 5, 'Gloss', (False, False))


def _add_air_freshener(mesh):
    mesh.tube([(0, 0, 0), (0, -.16, 0)], .004, 'white', 3)
    with mesh.at(y=-.22, yaw=55):
        mesh.extrude(oval(0, 0, .05, .065, 10), -.006, .006, 'yellow')
        mesh.extrude(oval(.03, .065, .032, .016, 6), -.008, .008, 'leaf')


def add_interior(mesh, style, lining):
    x, y, z = style.seat
    tub = [level(plan(style, style.waist, 2, LINING), height)[::-1] for height in (.4, style.waist + .02)]
    mesh.loft(tub, ramp(shade(lining, .9), lining, .5, style.waist), caps=(True, False))
    for side in (1, -1):
        with mesh.at(x * side, y, z):
            _add_seat(mesh, style.upholstery)
    if z - style.back > 1.1 and not style.panelled:
        with mesh.at(0, y + .4, z - 1.02, pitch=-10):
            _add_cushion(mesh, (1.5, .62, .2), ramp(shade(style.upholstery, .8), style.upholstery, .1, .62))
    dash = z + .56, style.front - .1
    mesh.box((0, style.waist - .06, sum(dash) / 2), ((HALF_WIDTH - LINING) * 2 - .08, .34, dash[1] - dash[0]), 'trim',
             bevel=.08)
    mesh.ball((x, style.waist + .09, dash[0] + .1), (.2, .1, .12), 'trim', 12, 6)
    with mesh.at(x, y, z), mesh.at(*WHEEL_FROM_SEAT, pitch=WHEEL_TILT):
        add_steering_wheel(mesh, 'red' if style.upholstery != 'red' else 'ink', 'cream')
        mesh.tube([(0, 0, .02), (0, 0, .3)], .035, 'ink', 8)
    with mesh.at(0, style.roof - .25, style.front - style.front_rake - .08):
        mesh.box((0, 0, 0), (.28, .1, .05), 'ink', 'Gloss', .02)
        mesh.tube([(0, 0, 0), (0, .18, 0)], .012, 'ink', 4, 'Gloss')
        _add_air_freshener(mesh)
