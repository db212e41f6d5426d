"""Hats, glasses and whatever else is worn on the head."""
from math import cos, radians

from mathutils import Vector

from people.curves import SIDES, Y, Z, around, lookup, spline, squircle, steps, turn
from people.head import skull
from people.rig import HEAD, face
from people.sculpt import tone

CROWN = HEAD + Z * .16


def glasses(mesh, person, power=2):
    style = dict(colour=person.accent, bone='Head', sides=3, occluded=False)
    for _, side in SIDES:
        mesh.hoop(face(.108 * side, .008, .036), .084, .009, rotation=turn(90, 0, 10 * side), count=16, power=power,
                  **style)
        mesh.tube([face(.193 * side, .02, .05), skull(person, 62 * side, 5, .02), skull(person, 92 * side, 5, .01)],
                  .008, **style)
    mesh.tube([face(-.025, .02, .044), face(.025, .02, .044)], .008, **style)


def square_glasses(mesh, person):
    glasses(mesh, person, power=3.6)


def earrings(mesh, person):
    for _, side in SIDES:
        mesh.hoop(skull(person, 87 * side, -24, .035), .036, .008, 'yellow', 'Head', turn(90, 0, 25 * side), 10,
                  sides=3, gloss=True)


def mask(mesh, person):
    top = ((0, 14), (12, 19.5), (24, 22), (37, 22), (50, 18), (62, 11), (75, 7), (180, 6))
    bottom = ((0, -6), (12, -13), (24, -18), (37, -18), (50, -13), (62, -5), (75, -1), (180, -2))
    azimuths = -180, -130, -95, -75, -62, -50, -37, -24, -12, 0, 12, 24, 37, 50, 62, 75, 95, 130
    rows = [[skull(person, a, (1 - t) * lookup(bottom, abs(a)) + t * lookup(top, abs(a)), lift) for a in azimuths]
            for t, lift in ((0, -.004), (.05, .007), (.5, .008), (.95, .007), (1, -.004))]
    mesh.loft(rows, person.lids, 'Head', occluded=False)


def hat(mesh, profile, colours, tilt, **style):
    mesh.lathe(CROWN, profile, colours, 'Head', 18, (1, .93, 1), tilt, 2.25, **style)


def visor(mesh, tilt, length, droop, colour, **style):
    def row(out, z):
        return [CROWN + tilt @ (squircle(a, 2.25) * Vector((.262, .245, 0)) + Z * z
                                         + Vector((0, -length, -droop)) * out * cos(radians(a * 1.2)) ** .7)
                for a in steps(-72, 72, 9)]
    mesh.loft([row(-.1, -.004), row(.95, -.006), row(1.02, .008), row(.9, .02), row(-.1, .03)], colour, 'Head',
           closed=False, **style)


def beanie(mesh, person):
    hat(mesh, [(.24, 0), (.283, .005), (.288, .04), (.27, .08), (.25, .085), (.235, .15), (.18, .215), (.1, .25),
               (0, .26)],
        [tone(person.hat, .7)] * 4 + [person.hat], turn(-11, 7))


def ball_cap(mesh, person):
    tilt = turn(-10, -3, -24)
    hat(mesh, [(.24, 0), (.28, .005), (.277, .08), (.25, .16), (.19, .21), (.1, .235), (0, .24)], person.hat, tilt)
    visor(mesh, tilt, .21, .035, person.accent)
    mesh.lathe(CROWN + tilt @ Vector((0, -.245, .115)), [(1.05, -.03), (1, .006), (0, .014)], 'cream', 'Head', 16,
               (.095, .045, 1),
            tilt @ turn(70), 6)


def peaked_cap(mesh, person):
    tilt = turn(-10, 3)
    hat(mesh, [(.24, 0), (.268, .003), (.268, .03), (.268, .07), (.325, .125), (.32, .155), (.2, .195), (0, .2)],
        ['navy', 'navy', 'white', 'navy'], tilt)
    visor(mesh, tilt, .12, .05, 'ink', gloss=True)
    mesh.lathe(CROWN + tilt @ Vector((0, -.288, .10)), [(.05, -.02), (.047, .012), (0, .026)], 'yellow', 'Head', 6,
            rotation=turn(92), gloss=True)


def bobble_hat(mesh, person):
    profile = (.24, 0), (.285, .005), (.29, .04), (.27, .075), (.25, .08), (.235, .125), (.19, .17), (.1, .2), (0, .21)
    hat(mesh, profile, ['cream'] * 4 + [person.hat, 'cream', person.hat], turn(-12, -6))
    mesh.blob(CROWN + Vector((-.03, .05, .235)), .062, 'cream', 'Head')


def flat_cap(mesh, person):
    tilt = turn(-6, 4, 10)
    hat(mesh, [(.24, 0), (.28, .005), (.31, .06), (.28, .125), (.16, .17), (0, .18)], person.hat, tilt)
    visor(mesh, tilt, .13, .02, tone(person.hat, .7))
    mesh.blob(CROWN + tilt @ Z * .18, .025, tone(person.hat, .7), 'Head', sides=6, rings=3)


def brimmed_hat(mesh, person):
    profile = (.22, 0), (.35, 0), (.385, .035), (.35, .025), (.26, .03), (.252, .085), (.225, .2), (.14, .225), (0, .2)
    hat(mesh, profile, [tone(person.hat, .8)] + [person.hat] * 3 + [person.accent, person.hat], turn(-14, 5))


def hard_hat(mesh, person):
    tilt = turn(-10, -4)
    hat(mesh, [(.24, 0), (.31, 0), (.31, .02), (.275, .035), (.255, .13), (.18, .205), (0, .235)], person.hat, tilt,
        gloss=True)
    visor(mesh, tilt, .12, .01, person.hat, gloss=True)
    ridge = [CROWN + tilt @ Vector((0, y, z))
             for y, z in ((-.245, .06), (-.2, .165), (0, .23), (.2, .165), (.245, .06))]
    mesh.tube(spline(ridge, 8), .04, person.hat, 'Head', sides=5, flat=.6, up=-Y, gloss=True)


def toque(mesh, person):
    tilt = turn(-10, 6)
    hat(mesh, [(.24, 0), (.272, .003), (.268, .1), (.2, .13)], 'white', tilt)
    for azimuth in around(6):
        mesh.blob(CROWN + tilt @ (squircle(azimuth + 30) * .17 + Z * .18), (.15, .15, .105), 'white', 'Head', rings=4,
                  occluded=False, lean=Z * .4)


def beret(mesh, person):
    tilt = turn(-10, 13)
    hat(mesh, [(.23, .02), (.265, .03), (.33, .08), (.31, .135), (.17, .185), (0, .195)], person.hat, tilt)
    mesh.tube([CROWN + tilt @ Z * z for z in (.18, .24)], .013, person.hat, 'Head', sides=4, up=Y)


def headband(mesh, person):
    band = [skull(person, a, 30 + 10 * cos(radians(a)), .03) for a in around(14)]
    mesh.tube(band, .024, person.accent, 'Head', sides=4, flat=1.7, loop=True, occluded=False)


def headphones(mesh, person):
    arch = [HEAD + turn(0, a) @ Vector((0, 0, .34 + .025 * cos(radians(a)))) for a in steps(-88, 88, 9)]
    mesh.tube(arch, .02, 'charcoal', 'Head', sides=4, flat=1.6, up=Y)
    for _, side in SIDES:
        mesh.lathe(skull(person, 90 * side, -4), [(.085, 0), (.1, .03), (.088, .05), (.07, .085), (0, .095)],
                   ['charcoal', 'charcoal', person.accent], 'Head', 10, rotation=turn(0, 90 * side), gloss=True)


def flower(mesh, person):
    centre, facing = skull(person, 52, 38, .085), turn(62, 0, 48)
    for angle in around(5):
        mesh.blob(centre + facing @ squircle(angle) * .045, (.034, .034, .016), person.accent, 'Head', 6, 2,
                  rotation=facing, occluded=False)
    mesh.blob(centre + facing @ Z * .01, .024, 'yellow', 'Head', 6, 3, occluded=False)
