"""The shop's pictures: each item by itself, outlined like the interface's icons."""
from common import studio
from common.model import Model
from common.raster import Camera
from common.shapes import Shapes
from vehicles import patrol
from vehicles.light_bars import LIGHT_BARS, light_bar
from vehicles.paints import PATROL_PAINTS

SIZE, OUTLINE, SUN = (320, 224), 4, (.55, .75, .4)
ROUND = 32  # sides: an item is far bigger here than on the road
STOCK_PAINT = PATROL_PAINTS['Midnight']


def _picture(model, camera, paint=STOCK_PAINT, sun=SUN):
    picture = studio.photograph(model, camera, SIZE, sun, paint.colour, 'Chrome' if paint.is_chrome else 'Paint')
    return studio.png(studio.outlined(picture, OUTLINE, '1b1f4b'))


def assembled(body='Cruiser', bar='Classic', wheels='Steel'):
    car = patrol.body(*patrol.BODIES[body])
    socket = next(node for node in car.descendants() if node.name == 'LightBar')
    socket.children += light_bar(LIGHT_BARS[bar]).children
    car.children += patrol.wheel_set(patrol.WHEELS[wheels]).children
    return car


def car_picture(body, paint):
    return _picture(assembled(body), Camera((10, 4.6, 8), (0, .98, .15), 15.9), paint)


def light_bar_picture(bar):
    return _picture(light_bar(bar, ROUND), Camera((2, 1.9, 5), (0, .23, 0), 12))


def wheel_picture(add_wheel):
    model, mesh = Model(), Shapes()
    with mesh.at(roll=-90):
        add_wheel(mesh, 14 if add_wheel is patrol.WHEELS['OffRoad'] else ROUND)
    model.add('Wheel', mesh)
    return _picture(model, Camera((5, .7, 2.2), (0, 0, 0), 10.6), sun=(.7, .7, -.1))
