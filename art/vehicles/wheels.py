"""Wheels. Each is built lying flat with its outer face up, and stood on its axle by `upright_wheel`."""
from contextlib import contextmanager

from common.outlines import oval, star
from common.palette import shade
from common.shapes import Shapes, level
from vehicles.fittings import both_sides
from vehicles.styles import AXLES, TRACK, WHEEL_RADIUS

RIM, FACE = .27, .16  # the rim's radius, and the height of the tyre's outer face


@contextmanager
def upright_wheel(mesh, x=0, y=0, z=0):
    """Turns the outer face to +x."""
    with mesh.at(x, y, z, roll=-90):
        yield


def add_tyre(mesh, sides, wall='tyre'):
    profile = (WHEEL_RADIUS - .02, -.14), (WHEEL_RADIUS, FACE - .07), (WHEEL_RADIUS - .06, FACE), (RIM, FACE - .01)
    mesh.lathe(profile, ['shadow', 'tyre', 'trim', wall], sides, 'Gloss', (False, False))


def add_stock_wheel(mesh, sides=16, hub='steel'):
    add_tyre(mesh, sides)
    mesh.lathe([(RIM, FACE - .01), (RIM - .05, FACE + .012)], [shade(hub, .3), hub], sides, 'Gloss')
    for spoke in range(5):
        with mesh.at(yaw=spoke * 72):
            mesh.polygon(level([(.09, -.015), (.195, -.06), (.195, .06), (.09, .015)], FACE + .018), 'ink', 'Gloss')
    if sides > 12:
        mesh.lathe([(.06, FACE), (.04, FACE + .04)], hub, 6, 'Gloss')


def add_whitewall(mesh, sides=16):
    add_tyre(mesh, sides)
    mesh.lathe([(.345, FACE + .004), (.24, FACE + .008)], 'white', sides, 'Gloss', (False, False))
    mesh.lathe([(.24, FACE + .008), (.18, FACE - .005)], 'red', sides, 'Gloss', (False, False))
    mesh.lathe([(.18, FACE - .005), (.13, FACE + .05), (.04, FACE + .07)], ['slate', 'steel', 'white'], sides, 'Gloss')


def add_star_wheel(mesh, sides=16):
    add_tyre(mesh, sides)
    mesh.lathe([(RIM + .03, FACE), (RIM, FACE + .025), (RIM - .03, FACE)], 'yellow', sides, 'Gloss', (False, False))
    mesh.polygon(level(oval(0, 0, RIM, RIM, sides), FACE), 'navy', 'Gloss')
    mesh.loft([level(star(0, 0, RIM - .01), FACE + .004), level(star(0, 0, .01), FACE + .07)], ['orange', 'yellow'],
              'Gloss', smooth=0)


def add_off_road_wheel(mesh, sides=10):
    add_tyre(mesh, sides)
    mesh.lathe([(RIM, FACE - .01), (RIM - .03, FACE + .03), (.15, FACE - .02), (.07, FACE + .04)],
               ['orange', 'orange', 'rust', 'steel'], sides, 'Gloss')
    for lug in range(sides):
        with mesh.at(yaw=lug * 360 / sides):
            mesh.box((WHEEL_RADIUS - .035, .04, 0), (.11, .3, .13), 'trim', 'Gloss')


def add_neon_wheel(mesh, sides=16):
    add_tyre(mesh, sides)
    mesh.lathe([(RIM + .05, FACE + .004), (RIM, FACE + .012)], '35f0ff', sides, 'Lamp', (False, False))
    mesh.polygon(level(oval(0, 0, RIM, RIM, sides), FACE), 'ink', 'Gloss')
    for blade in range(6):
        with mesh.at(yaw=blade * 60):
            mesh.polygon(level([(.04, -.02), (.16, -.02), (.235, .09), (.13, .05)], FACE + .01), 'ff4fd0', 'Lamp')
    mesh.lathe([(.06, FACE), (.04, FACE + .04)], 'white', 6, 'Lamp')


def add_doughnut(mesh, sides=14):
    mesh.lathe([(.34, -.14), (WHEEL_RADIUS, -.04), (WHEEL_RADIUS - .01, .09)], ['wood', 'e9a74f', 'straw'], sides,
               'Gloss', (False, False))
    icing = (WHEEL_RADIUS, .08), (.35, .18), (.24, .2), (.14, .14), (.11, .06)
    mesh.lathe(icing, ['rose', 'pink', 'pink', 'rose', 'wood'], sides, 'Gloss')
    for sprinkle in range(12):
        with mesh.at(yaw=sprinkle * 30), mesh.at(.25 + sprinkle % 2 * .06, yaw=sprinkle * 70):
            mesh.floor(-.04, .04, -.014, .014, .205, ('white', 'yellow', 'teal')[sprinkle % 3], 'Lamp')


def axle(sides, hub):
    """Both wheels of an axle as one mesh, so that they turn together in one draw."""
    mesh = Shapes()
    for _ in both_sides(mesh):
        with upright_wheel(mesh, TRACK):
            add_stock_wheel(mesh, sides, hub)
    return mesh


def add_far_wheels(mesh, hub):
    for _ in both_sides(mesh):
        for z in AXLES:
            with upright_wheel(mesh, TRACK, WHEEL_RADIUS, z):
                mesh.lathe([(WHEEL_RADIUS, -.16), (WHEEL_RADIUS, FACE)], 'tyre', 7, 'Gloss')
                mesh.polygon(level(oval(0, 0, RIM, RIM, 6), FACE + .02), hub, 'Gloss')
