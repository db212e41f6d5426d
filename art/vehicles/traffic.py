"""The traffic's models: one for the road, with levels of detail, and a close-up with a cabin to sit in."""
from common.animation import AnimatedModel, Channel
from common.model import Model
from common.palette import shade
from common.shapes import Shapes
from vehicles import cabin, fittings, kits, styles, wheels
from vehicles.hull import add_hull
from vehicles.interior import add_interior
from vehicles.styles import AXLES, PLATE_FACE, PLATE_HEIGHT, TAIL, WHEEL_RADIUS, Detail

TRAFFIC = dict(
    Pickup=(styles.PICKUP, kits.pumpkins),
    Sedan=(styles.SEDAN, kits.luggage),
    Suv=(styles.SUV, kits.camping_gear),
    Taxi=(styles.TAXI, kits.taxi_sign),
    Hatchback=(styles.HATCHBACK, kits.surfboard),
    Van=(styles.VAN, kits.pie_shop),
    Coupe=(styles.COUPE, kits.racing_trim),
)
NEAR_RANGE, FAR_RANGE, GLOW_RANGE = 65, 700, 160
WINDOW_SECONDS = 1.2  # longer than the driver takes to look round
NO_SHADOW = {'castsShadow': False}


def built(add, *arguments):
    mesh = Shapes()
    add(mesh, *arguments)
    return mesh


def _add_running_gear(mesh):
    """Seen only when a pursuit ends with the car on its roof."""
    with mesh.at(scale=(1, -1, 1)):
        for z in AXLES:
            mesh.floor(-.85, .85, z - .1, z + .1, -.2, 'steel', 'Gloss')
        mesh.floor(-.08, .08, AXLES[0] + .1, AXLES[1] - .1, -.2, 'steel', 'Gloss')
        mesh.floor(.2, .7, -1, -.1, -.2, 'red', 'Gloss')
        mesh.floor(-.55, -.4, -2, 1, -.19, 'white', 'Gloss')


def _add_body(mesh, style, kit, detail):
    add_hull(mesh, style, detail)
    cabin.add_closed_cabin(mesh, style, detail)
    fittings.add_fittings(mesh, style, detail)
    kit(mesh, style, detail)
    if detail == Detail.FAR:
        wheels.add_far_wheels(mesh, style.hubs)
    else:
        _add_running_gear(mesh)


def shadow_caster(style):
    mesh = Shapes()
    mesh.box((0, (style.waist + .1) / 2, (style.nose + TAIL) / 2), (1.86, style.waist - .3, style.nose - TAIL - .2),
             'ink', bevel=.2)
    half, back, front = cabin.bounds(style, style.roof)
    mesh.box((0, (style.waist + style.roof) / 2 - .12, (back + front) / 2),
             (half * 2 - .1, style.roof - style.waist + .1, front - back), 'ink', bevel=.12)
    return mesh


def add_plate_socket(node):
    node.add('Plate', position=(0, PLATE_HEIGHT, PLATE_FACE - .015))


def _add_axles(node):
    return [node.add(name, position=(0, WHEEL_RADIUS, z)) for name, z in zip(('RearAxle', 'FrontAxle'), AXLES)]


def road_model(style, kit):
    model = Model()
    holder = model.add('Holder')
    levels = [built(_add_body, style, kit, detail) for detail in (Detail.NEAR, Detail.FAR)]
    holder.add_levels('Body', levels, (NEAR_RANGE, FAR_RANGE), shadow_caster(style))
    tyres = wheels.axle(12, style.hubs)
    for axle in _add_axles(holder):
        axle.add_levels(axle.name.replace('Axle', 'Tyres'), [tyres], [NEAR_RANGE + 5])
    holder.add_levels('Glows', [built(fittings.add_night_glows, style)], [GLOW_RANGE])
    add_plate_socket(holder)
    holder.add('Seat', position=style.roomy().seat)
    holder.add('Overhead', position=(0, style.roof + 1, 0))
    model.add_levels('ContactShadow', [built(fittings.add_contact_shadow, style)], [NEAR_RANGE * 2])
    return model


def _add_open_body(mesh, style, kit):
    lining = shade(style.upholstery, .7)
    add_hull(mesh, style, Detail.CLOSE)
    cabin.add_open_cabin(mesh, style, lining)
    fittings.add_fittings(mesh, style, Detail.CLOSE)
    add_interior(mesh, style, lining)
    kit(mesh, style, Detail.CLOSE)


def _winding(window, style, start, end):
    """The pane is taller than the door, so it shrinks as it sinks. 0 is shut and 1 open."""
    x, y, z = window.position
    drop = (style.roof - style.waist) * .42
    progress = [(WINDOW_SECONDS * t, start + (end - start) * eased)
                for t, eased in ((0, 0), (.15, .06), (.85, .94), (1, 1))]
    return [Channel(window, 'translation', [(time, (x - .03 * k, y - drop * k, z)) for time, k in progress]),
            Channel(window, 'scale', [(time, (1 - .5 * k, 1 - .52 * k, 1)) for time, k in progress])]


def close_up(style, kit):
    style, model, pane = style.roomy(), AnimatedModel(), Shapes()
    model.add('Shell', built(_add_open_body, style, kit))
    window = model.add('Window', pane, position=cabin.add_drivers_pane(pane, style), extras=NO_SHADOW)
    model.clips = dict(WindowDown=_winding(window, style, 0, 1), WindowUp=_winding(window, style, 1, 0))
    tyres = wheels.axle(24, style.hubs)
    for axle in _add_axles(model):
        axle.mesh = tyres
    add_plate_socket(model)
    model.add('Seat', position=style.seat)
    model.add('ContactShadow', built(fittings.add_contact_shadow, style), extras=NO_SHADOW)
    return model
