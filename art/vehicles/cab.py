"""The patrol car from the driver's seat. It sits on the centre line, so that the wheel points where the car goes."""
from common.outlines import oval, rectangle
from common.palette import ramp
from common.shapes import Shapes, level, upright
from vehicles.cabin import plan
from vehicles.fittings import both_sides
from vehicles.interior import WHEEL_RADIUS, add_steering_wheel

EYE_HEIGHT, EYE_BACK = .56, 1.52  # above the waist, and behind the foot of the windscreen
DASH_DEPTH = .55


def _add_dial(mesh, x, y, radius, angle, colour):
    with mesh.at(x, y, -.02):
        for size, depth, paint in ((1.16, 0, 'steel'), (1, -.003, 'ink'), (.88, -.006, colour), (.7, -.009, 'ink')):
            mesh.polygon(upright(oval(0, 0, radius * size, radius * size, 14), depth), paint, 'Lamp')
        with mesh.at(roll=angle):
            mesh.polygon(upright([(-.007, -.01), (.007, -.01), (0, radius * .9)], -.012), 'white', 'Lamp')


def _add_dashboard(mesh):
    """The origin is the middle of its near edge, at the waist."""
    section = (-.5, .03), (-.02, -.02), (.05, 0), (.085, .08), (.06, .3), (.02, DASH_DEPTH - .14)
    rows = [[(x, y, z) for x in (-.8, .8)] for y, z in section]
    mesh.sheet(rows, ['shadow', 'slate', 'concrete', 'concrete', 'slate', 'ink'], 'Gloss', smooth=85)
    with mesh.at(y=.06, pitch=18):
        mesh.extrude(rectangle(-.2, .2, -.09, .085, .075, 3), -.015, .2, ramp('shadow', 'trim', -.05, .09), 'Gloss')
        _add_dial(mesh, -.085, .005, .058, -50, 'mint')
        _add_dial(mesh, .085, .005, .058, 20, 'coral')
        mesh.panel(.33, -.07, -.03, .17, .09, 'ink', 'Lamp', .015)
        for index, colour in enumerate(('red', 'yellow', 'sky')):
            mesh.panel(.28 + index * .05, -.07, -.035, .035, .05, colour, 'Lamp')
    with mesh.at(-.31, .075, .13):
        mesh.lathe([(.03, 0), (.035, .03), (.039, .07), (.042, .1)], ['white', 'wood', 'wood', 'white'], 8, 'Gloss')
        mesh.lathe([(.047, .1), (.04, .118)], 'white', 8, 'Gloss')
    with mesh.at(.31, .115, .14, pitch=-55):
        ring = (.045, -.018), (.062, 0), (.045, .024), (.018, .005)
        mesh.lathe(ring, ['wood', 'straw', 'pink', 'rose'], 10, 'Gloss', (False, False), smooth=85)


def cab(style):
    mesh = Shapes()
    tub = [level(plan(style, style.waist, 1, .05), height)[::-1] for height in (.5, style.waist + .02)]
    mesh.loft(tub, 'ink', 'Gloss', (True, False))
    with mesh.at(0, style.waist, style.front - DASH_DEPTH):
        _add_dashboard(mesh)
    return mesh


def steering_wheel():
    """With the officer's gloved hands on it."""
    mesh = Shapes()
    add_steering_wheel(mesh, 'trim', 'yellow', 22, 5)
    for _ in both_sides(mesh):
        with mesh.at(roll=22), mesh.at(WHEEL_RADIUS + .005):
            mesh.ball((0, 0, -.005), (.046, .058, .05), 'white', 8, 4, 'Gloss')
            mesh.ball((-.04, .022, -.03), (.028, .018, .018), 'white', 5, 3, 'Gloss')
            sleeve = (0, -.02, -.03), (0, -.05, -.06), (0, -.052, -.062), (0, -.42, -.3)
            mesh.tube(sleeve, [.04, .044, .047, .06], ['sky', 'sky', 'blue', 'navy'], 7, 'Gloss', (False, False))
    return mesh


def add_cab(node, style):
    node.add('Cab', cab(style), extras={'castsShadow': False})
    column = node.add('SteeringColumn', position=(0, style.waist + .07, style.front - DASH_DEPTH - .2),
                      rotation=(24, 0, 0))
    column.add('SteeringWheel', steering_wheel(), extras={'castsShadow': False})
    eye = style.waist + EYE_HEIGHT, style.front - EYE_BACK
    node.add('ChaseCamera', position=(0, *eye))
    node.add('ChaseLookAt', position=(0, eye[0] - 1.2, eye[1] + 20))
