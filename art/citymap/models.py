"""The map's own models: the ground of streets and blocks, the district walls, the cash piles and the patrol car."""
from citymap import layout
from common.model import Model
from common.shapes import Shapes

UNLIT = {'castsShadow': False}


def ground():
    """Streets in one colour, kerbed blocks of lawn and paving on them, dashed lines down the middle of each street."""
    mesh = Shapes()
    mesh.floor(layout.X0, -layout.X0, layout.Z0, -layout.Z0, 0, 'asphalt')
    for column in range(layout.COLUMNS):
        for row in range(layout.ROWS):
            x, z = layout.block_centre(column, row)
            half_w, half_d = layout.BLOCK_WIDTH / 2, layout.BLOCK_DEPTH / 2
            mesh.box((x, .06, z), (layout.BLOCK_WIDTH, .12, layout.BLOCK_DEPTH), 'kerb')
            mesh.floor(x - half_w + .5, x + half_w - .5, z - half_d + .5, z + half_d - .5, .13, 'grass', radius=.6)
    dash, gap = 1.4, 1.2
    for column in range(layout.COLUMNS + 1):
        x = layout.street_x(column)
        for z in _dashes(layout.Z0, -layout.Z0, dash, gap):
            mesh.floor(x - .08, x + .08, z, z + dash, .02, 'line')
    for row in range(layout.ROWS + 1):
        z = layout.street_z(row)
        for x in _dashes(layout.X0, -layout.X0, dash, gap):
            mesh.floor(x, x + dash, z - .08, z + .08, .02, 'line')
    model = Model()
    model.add('Ground', mesh, extras=UNLIT)
    return model


def _dashes(start, end, dash, gap):
    position = start + gap
    while position + dash < end - gap:
        yield position
        position += dash + gap


def wall(length, along_x):
    """A low pale wall with amber posts, long enough to close its street."""
    mesh = Shapes()
    posts = max(2, round(length / 3))
    for i in range(posts + 1):
        at = -length / 2 + i * length / posts
        x, z = (at, 0) if along_x else (0, at)
        mesh.box((x, .55, z), (.55, 1.1, .55), 'orange', bevel=.08)
        mesh.ball((x, 1.2, z), (.3, .22, .3), 'yellow', sides=6, bands=3)
    size = (length, .7, .3) if along_x else (.3, .7, length)
    mesh.box((0, .35, 0), size, 'cream', bevel=.05)
    model = Model()
    model.add('Wall', mesh)
    return model


def pile():
    """Stacks of gold coins, bright in any light."""
    stacks = [(0, 0, 5), (.55, .25, 3), (-.45, .35, 4), (.1, -.55, 2), (-.5, -.4, 1)]
    model = Model()
    model.add('Pile', _placed(stacks))
    return model


def _placed(stacks):
    mesh = Shapes()
    for x, z, coins in stacks:
        with mesh.at(x=x, z=z):
            for i in range(coins):
                y = i * .16
                mesh.lathe([(0, y), (.3, y), (.3, y + .13), (0, y + .13)], 'yellow', sides=10, material='Lamp')
    return mesh


def patrol_car():
    """A toy police car, nose to +z: white body, navy doors, a light bar."""
    mesh = Shapes()
    mesh.box((0, .45, 0), (1.5, .5, 3.2), 'white', bevel=.12)
    mesh.box((0, .45, 0), (1.54, .3, 1.3), 'navy')
    mesh.box((0, .9, -.15), (1.3, .45, 1.6), 'glass', bevel=.1)
    mesh.box((0, 1.16, -.15), (1.1, .06, 1.3), 'white')
    mesh.box((-.28, 1.26, -.15), (.5, .16, .3), 'red', material='Lamp')
    mesh.box((.28, 1.26, -.15), (.5, .16, .3), 'blue', material='Lamp')
    for x in (-.72, .72):
        for z in (-1.05, 1.05):
            with mesh.at(x=x, y=.3, z=z, roll=90):
                mesh.lathe([(0, -.14), (.3, -.14), (.3, .14), (0, .14)], 'tyre', sides=8, caps=(True, True))
    model = Model()
    model.add('Car', mesh)
    return model


def land():
    """Lawn far beyond the city, so that the edge of the map never shows the sky."""
    mesh = Shapes()
    mesh.floor(-400, 400, -400, 400, 0, 'grass')
    model = Model()
    model.add('Land', mesh, extras=UNLIT)
    return model
