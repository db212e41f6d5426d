"""Light bars. Each has a dim shell, and a bright half and a glow on each side that its clips flash."""
from dataclasses import dataclass

from common.animation import AnimatedModel, Channel
from common.outlines import oval, star
from common.palette import mix, shade
from common.shapes import Shapes, slab, upright
from vehicles.fittings import add_halo

RED, BLUE = 'ff2d2d', '1f7bff'
DARK = (.01,) * 3  # a flash rests shrunk inside the bar
FLASH_SECONDS = .7


def _add_block(mesh, colour, sides):
    swell = (0, .08), (0, .22), (.05, .28), (.16, .31)
    rings = [slab(.58 - inset, .36 - inset, y, .12 - inset * .3, sides // 5, .41) for inset, y in swell]
    mesh.loft(rings, [shade(colour, .3), colour, mix(colour, 'white', .14), colour], 'Lamp')
    for yaw, side in ((0, 1), (180, -1)):
        with mesh.at(yaw=yaw):
            for x in (.31, .51):
                mesh.panel(x * side, .16, -.186, .15, .08, mix(colour, 'white', .75), 'Lamp')


def _add_dome(mesh, colour, sides):
    with mesh.at(.42):
        mesh.lathe([(.22, .08), (.22, .13)], 'steel', sides, 'Gloss')
        profile = (.2, .12), (.2, .22), (.19, .32), (.14, .43), (.05, .47)
        mesh.lathe(profile, [shade(colour, .3), colour, mix(colour, 'white', .45), colour, colour], sides, 'Lamp')


def _add_blades(mesh, colour, sides):
    for index in range(3):
        with mesh.at(.15 + index * .23, .15, .1 - index * .1, yaw=22):
            mesh.box((0, 0, 0), (.23, .15, .3), lambda point: mix(colour, 'white', point[1] * 3), 'Lamp', .035)


def _add_star(mesh, colour, sides):
    for yaw, side in ((0, 1), (180, -1)):
        with mesh.at(yaw=yaw):
            rings = [upright(star(.42 * side, .33, radius, waist=.55), z)
                     for radius, z in ((.31, 0), (.2, -.1), (.01, -.13))]
            mesh.loft(rings, [colour, mix(colour, 'white', .1), 'white'], 'Lamp', smooth=20)


def _add_lolly(mesh, colour, sides):
    with mesh.at(.42, .04, roll=-8):
        mesh.lathe([(.07, 0), (.17, .26)], ['wood', 'straw'], sides, 'Gloss')
        mesh.ball((0, .37, 0), (.22, .19, .22), lambda point: mix(colour, 'white', point[1] - .35), sides, sides // 2,
                  'Lamp')
        mesh.ball((0, .58, 0), .05, RED, sides // 2, sides // 3, 'Lamp')


def _add_siren(mesh, sides):
    mesh.box((0, .17, 0), (.22, .2, .32), 'steel', 'Gloss', .04)


def _add_horn(mesh, sides):
    with mesh.at(0, .24, -.14, pitch=90):
        mesh.lathe([(.06, 0), (.07, .18), (.15, .34), (.04, .24)], ['orange', 'yellow', 'yellow', 'wood'], sides,
                   'Gloss', (True, True))


def _add_badge(mesh, sides):
    mesh.extrude(oval(0, .17, .1, .1, sides), -.05, .05, 'yellow', 'Gloss')


@dataclass(frozen=True)
class LightBar:
    add_lens: object  # builds the right-hand half in a colour
    add_centre: object = None
    colours: tuple = (RED, BLUE)


LIGHT_BARS = dict(
    Classic=LightBar(_add_block, _add_siren),
    Beacons=LightBar(_add_dome, _add_horn),
    Arrow=LightBar(_add_blades, colours=('ff9a1f', '19c8ff')),
    Stars=LightBar(_add_star, _add_badge, ('ff3fb4', '8f5bff')),
    Sundae=LightBar(_add_lolly, _add_badge, ('ff7fae', '4fe0b0')),
)


def _flashing(node, offset):
    """Two quick flashes in one half of the cycle."""
    keys = [(0, DARK)]
    for start in (offset + .02, offset + .26):
        keys += [(start, DARK), (start + .01, (1, 1, 1)), (start + .17, (1, 1, 1)), (start + .18, DARK)]
    return Channel(node, 'scale', [(share * FLASH_SECONDS, scale) for share, scale in [*keys, (1, DARK)]])


def light_bar(bar, sides=10):
    model, shell, flashes = AnimatedModel(), Shapes(), []
    shell.box((0, .03, 0), (1.42, .11, .46), 'trim', 'Gloss', .03)
    if bar.add_centre:
        bar.add_centre(shell, sides)
    model.add('Bar', shell)
    for name, side, colour in zip(('FlashLeft', 'FlashRight'), (-1, 1), bar.colours):
        with shell.at(scale=(side, 1, 1)):
            bar.add_lens(shell, colour, sides)
        glow = Shapes()
        add_halo(glow, (0, 0, -.22), 1.05, colour, .85, 'Glow', 14)
        add_halo(glow, (0, 0, -.25), .42, mix(colour, 'white', .8), 1, 'Glow')
        flashes.append(model.add(name, glow, position=(.43 * side, .22, 0), scale=DARK, extras={'castsShadow': False}))
    model.clips['Lights01'] = [_flashing(node, offset) for node, offset in zip(flashes, (0, .5))]
    model.clips['Lights_Idle'] = [Channel(node, 'scale', [(0, DARK), (FLASH_SECONDS, DARK)]) for node in flashes]
    return model
