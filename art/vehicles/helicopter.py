"""The police helicopter that offers the chase: fuselage, skids and tail as one mesh, and the two rotors apart so
that the game can spin them."""
from common.lettering import write
from common.model import Model
from common.outlines import oval
from common.shapes import Shapes, level

BLADE_LENGTH, BLADE_WIDTH = 5.2, .32
MAST_HEIGHT = 2.05
TAIL_ROTOR_AT = (.24, 1.55, -6.05)
NO_SHADOW = {'castsShadow': False}


def _add_cabin(mesh):
    mesh.ball((0, 1.05, .2), (1.05, .95, 2.0), 'navy', 12, 7, 'Paint')
    # A white belly band with the title on both flanks.
    mesh.ball((0, .82, .05), (1.07, .42, 1.92), 'white', 12, 5, 'Paint')
    mesh.ball((0, 1.3, 1.05), (.86, .62, 1.02), 'glass', 10, 6, 'Glass')
    mesh.box((0, 1.98, -.1), (.9, .22, 1.5), 'navy', 'Paint', bevel=.08)
    for side in (-1, 1):
        with mesh.at(side * 1.075, .85, -.35, yaw=-90 * side):
            write(mesh, 'POLICE', 0, 0, 0, .3, 'navy', 'Gloss', width=1.5)


def _add_tail(mesh):
    boom = [(0, 1.35, -1.6), (0, 1.45, -3.5), (0, 1.55, -5.9)]
    mesh.tube(boom, [.34, .22, .16], 'navy', 7, 'Paint')
    mesh.box((0, 2.05, -5.85), (.1, 1.1, .7), 'white', 'Paint', bevel=.04)
    mesh.box((0, 1.6, -5.4), (1.3, .08, .42), 'navy', 'Paint', bevel=.03)
    mesh.box((0, 1.47, -2.6), (.24, .06, 1.2), 'red', 'Gloss')


def _add_skids(mesh):
    for side in (-1, 1):
        x = side * .95
        mesh.tube([(x, .08, -1.3), (x, .05, 1.4), (x, .22, 1.9)], .07, 'steel', 5, 'Gloss')
        for z in (-.8, .9):
            mesh.tube([(x, .08, z), (side * .62, .55, z)], .05, 'steel', 4, 'Gloss')


def _add_beacons(mesh):
    mesh.box((-.22, 2.14, .2), (.3, .1, .16), 'red', 'Lamp', bevel=.03)
    mesh.box((.22, 2.14, .2), (.3, .1, .16), 'blue', 'Lamp', bevel=.03)
    mesh.ball((0, .2, 1.55), .16, 'lamp', 6, 3, 'Lamp')


def _body():
    mesh = Shapes()
    _add_cabin(mesh)
    _add_tail(mesh)
    _add_skids(mesh)
    _add_beacons(mesh)
    mesh.tube([(0, 2.05, -.1), (0, MAST_HEIGHT + .3, -.1)], .09, 'trim', 6, 'Gloss')
    return mesh


def _rotor():
    mesh = Shapes()
    mesh.ball((0, 0, 0), (.22, .1, .22), 'trim', 6, 3, 'Gloss')
    for yaw in (0, 90):
        with mesh.at(yaw=yaw):
            mesh.box((0, 0, 0), (BLADE_WIDTH, .05, BLADE_LENGTH * 2), 'ink', 'Matte')
            for end in (-1, 1):
                mesh.box((0, .005, end * (BLADE_LENGTH - .25)), (BLADE_WIDTH + .01, .05, .4), 'yellow', 'Matte')
    return mesh


def _disc():
    """The blur that a spinning rotor leaves; it does the work of many blades."""
    mesh = Shapes()
    mesh.polygon(level(oval(0, 0, BLADE_LENGTH, BLADE_LENGTH, 24), -.02), (.1, .12, .2, .16), 'Glass')
    return mesh


def _tail_rotor():
    mesh = Shapes()
    for pitch in (0, 90):
        with mesh.at(pitch=pitch):
            mesh.box((0, 0, 0), (.04, .1, 1.1), 'ink', 'Matte')
    return mesh


def helicopter():
    model = Model()
    airframe = model.add('Airframe')
    airframe.add('Body', _body())
    rotor = airframe.add('Rotor', _rotor(), position=(0, MAST_HEIGHT + .32, -.1))
    rotor.add('Disc', _disc(), extras=NO_SHADOW)
    airframe.add('TailRotor', _tail_rotor(), position=TAIL_ROTOR_AT)
    airframe.add('Cockpit', position=(0, 1.4, 1.2))
    return model


def _add_barrier(mesh, x):
    """A striped plank on two trestles, with a lamp on top."""
    for leg in (-1.1, 1.1):
        mesh.box((x + leg, .45, 0), (.12, .9, .5), 'trim', 'Matte')
    for stripe in range(6):
        paint = 'red' if stripe % 2 == 0 else 'white'
        mesh.box((x - 1.25 + stripe * .5 + .25, .82, 0), (.5, .3, .1), paint, 'Gloss')
    mesh.ball((x + 1.1, 1.1, 0), .12, 'orange', 6, 3, 'Lamp')


def road_block():
    model, mesh = Model(), Shapes()
    for x in (-1.6, 1.6):
        _add_barrier(mesh, x)
    for x in (-3.4, 3.4):
        with mesh.at(x, 0, 0):
            mesh.lathe([(.28, 0), (.2, .1), (.05, .75)], 'orange', 8, 'Gloss')  # a cone at each end
    model.add('RoadBlock', mesh)
    return model
