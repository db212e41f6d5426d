"""The patrol car's bodies and wheels. Every body has the same nodes, so any light bar and wheels fit it."""
from dataclasses import replace

from common.lettering import write
from common.model import Model
from common.outlines import oval, star
from common.shapes import Shapes, level, upright
from vehicles import cabin, fittings, kits, styles, wheels
from vehicles.cab import add_cab
from vehicles.fittings import both_sides
from vehicles.hull import add_chequers, add_door_panel, add_hull, flank
from vehicles.styles import AXLES, TAIL, TRACK, WHEEL_RADIUS, Detail
from vehicles.traffic import FAR_RANGE, NO_SHADOW, add_plate_socket, built, shadow_caster

NEAR = Detail.NEAR


def _add_livery(mesh, style):
    for _ in both_sides(mesh):
        add_door_panel(mesh, style, NEAR, 'white')
        add_chequers(mesh, style, NEAR, (.31, .44, .57), ('blue', 'white'), 13)
        with mesh.at(*flank(style, NEAR, .56, 0, .028), yaw=-90):
            mesh.polygon(upright(oval(0, 0, .23, .23, 12), 0), 'navy', 'Gloss')
            mesh.polygon(upright(star(0, 0, .2), -.008), 'yellow', 'Gloss')
    if style.nose - style.front > .9:
        z = style.front + .42
        with mesh.at(0, style.deck(z) + .062, z, pitch=5):
            mesh.polygon(level(star(0, 0, .24), 0), 'yellow', 'Gloss')


def _add_push_bar(mesh, style):
    top, z = style.deck(style.nose) - .02, style.nose + .16
    course = (-.42, .3), (-.42, top - .1), (-.32, top), (.32, top), (.42, top - .1), (.42, .3)
    mesh.tube([(x, y, z) for x, y in course], .05, 'trim', 5, 'Gloss')


def _add_title(mesh, height, colour, **placement):
    with mesh.at(**placement):
        write(mesh, 'POLICE', 0, 0, 0, height, colour, 'Lamp', width=1.4)


def _cruiser(hull, roof, style):
    _add_push_bar(hull, style)
    _add_title(hull, .3, 'white', y=style.waist + .055, z=-1.74, pitch=84)


def _interceptor(hull, roof, style):
    kits.wing(hull, style, NEAR, 'ink')
    _add_title(hull, .25, 'white', y=style.deck(TAIL) + .32, z=TAIL + .22, pitch=90)


def _ranger(hull, roof, style):
    _add_push_bar(hull, style)
    kits.spare_wheel(hull, style, NEAR)
    kits.add_roof_rails(roof, style, NEAR)
    # Lettering flat on the roof thins to dashes from the patrol's camera, so it stands on a board facing back.
    with roof.at(0, style.roof - .02, style.back + style.back_rake + .32, pitch=-14):
        roof.box((0, .15, 0), (1.08, .28, .05), 'white', 'Gloss', .02)
        write(roof, 'POLICE', 0, .15, -.028, .19, 'navy', 'Lamp', width=.98)


def _hauler(hull, roof, style):
    _add_push_bar(hull, style)
    kits.load_bed(hull, style, NEAR)
    for x, z in ((-.42, -1.65), (.4, -1.25)):
        with hull.at(x, style.waist + .05, z):
            cone = (.25, 0), (.19, .24), (.188, .245), (.135, .44), (.133, .445), (.06, .7)
            hull.lathe(cone, ['ff7420'] * 2 + ['white'] * 2 + ['ff7420'] * 2, 7, 'Gloss')


def _wagon(hull, roof, style):
    kits.back_doors(roof, style)
    _add_title(roof, .24, 'navy', y=style.roof + .015, z=-1.35, pitch=90)
    for yaw, u in ((cabin.RIGHT, -.92), (cabin.LEFT, .92)):
        x, y, z = cabin.Wall(style, yaw).point(u, 1.54, .02)
        _add_title(roof, .28, 'navy', x=x, y=y, z=z, yaw=yaw, pitch=5)


def _wind_up(hull, roof, style):
    """A toy's key in the right flank, turned to face the road behind, where it leaves the light bar in sight."""
    with hull.at(.8, style.waist - .18, (style.back + style.front) / 2 - .25, roll=-90, scale=.8), hull.at(yaw=15):
        hull.lathe([(.07, -.1), (.06, .5)], 'yellow', 6, 'Gloss')
        for x in (-.21, .21):
            with hull.at(x, .55, pitch=90):
                loop = (.2, -.04), (.23, 0), (.2, .04), (.1, .04), (.1, -.04), (.2, -.04)
                hull.lathe(loop, 'yellow', 10, 'Gloss', (False, False))


BODIES = dict(
    Cruiser=(replace(styles.TAXI, roof=1.74, bumper='steel', tail_lamps='wide'), _cruiser),
    Bubble=(replace(styles.HATCHBACK, roof=1.86), _wind_up),
    Ranger=(styles.SUV, _ranger),
    Hauler=(styles.PICKUP, _hauler),
    Wagon=(replace(styles.VAN, roof_colour=None), _wagon),
    Interceptor=(replace(styles.COUPE, roof=1.6), _interceptor),
)
WHEELS = dict(
    Steel=wheels.add_stock_wheel,
    Whitewall=wheels.add_whitewall,
    OffRoad=wheels.add_off_road_wheel,
    Sheriff=wheels.add_star_wheel,
    Neon=wheels.add_neon_wheel,
    Doughnut=wheels.add_doughnut,
)


def body(style, add_kit):
    model, hull, roof = Model(), Shapes(), Shapes()
    add_hull(hull, style, NEAR)
    fittings.add_fittings(hull, style, NEAR)
    _add_livery(hull, style)
    cabin.add_closed_cabin(roof, style, NEAR, 'white', capped=True)
    add_kit(hull, roof, style)
    model.add_levels('Hull', [hull], [FAR_RANGE], shadow_caster(style))
    bar_z = max(style.front - style.front_rake - .7,
                (style.back + style.back_rake + style.front - style.front_rake) / 2)
    model.add('Roof', roof, extras=NO_SHADOW).add('LightBar', position=(0, style.roof, bar_z))
    add_cab(model, style)
    add_plate_socket(model)
    model.add('Glows', built(fittings.add_night_glows, style), extras=NO_SHADOW)
    return model


def wheel_set(add_wheel):
    """Four wheels in their places; those on the left are turned right round."""
    model, mesh = Model(), Shapes()
    with wheels.upright_wheel(mesh):
        add_wheel(mesh)
    for end, z in zip(('Rear', 'Front'), AXLES):
        for name, side in (('Left', -1), ('Right', 1)):
            model.add(f'Wheel{end}{name}', mesh, position=(TRACK * side, WHEEL_RADIUS, z),
                      rotation=(0, 90 - 90 * side, 0))
    return model
