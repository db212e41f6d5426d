"""Hair styles and whiskers: a helmet that rolls into the skin, and a few fat locks over it."""
from mathutils import Vector

from people.curves import SIDES, X, Y, Z, around, ease, lookup, spline, steps, turn
from people.head import skull
from people.rig import HEAD, face
from people.sculpt import tone

SHORT_HAIR = (0, 42), (40, 40), (60, 26), (75, -4), (90, 8), (112, -10), (140, -32), (180, -38)
SWEPT_BACK = (0, 46), (38, 38), (72, 6), (100, 5), (130, -25), (180, -33)


def hair_tint(point):
    return Vector((1, 1, 1)) * (.72 + .55 * ease(-.1, .33, point.z - HEAD.z))


def scalp(mesh, person, hairline, thickness=.03, sides=20):
    """A helmet of hair that rolls into the skin along a hairline of (azimuth, height) pairs."""
    def row(t, lift):
        return [skull(person, a, (1 - t) * lookup(hairline, abs(a)) + t * 90, lift) for a in around(sides)]
    rows = [row(0, -.008), row(.03, thickness * .75), row(.22, thickness), row(.48, thickness), row(.75, thickness)]
    mesh.loft(rows + [[skull(person, 0, 90, thickness)]], person.hair, 'Head', tint=hair_tint)


def lock(mesh, person, route, radius, count=8, taper=(.6, .95, 1, .85, .55, .16)):
    """One fat, flattened tuft along (azimuth, height, lift) points."""
    path = spline([skull(person, *point) for point in route], count)
    mesh.tube(path, [radius * k for k in taper], person.hair, 'Head', sides=6, flat=.62,
              up=(path[0] - HEAD).normalized(), tint=hair_tint)


def quiff(mesh, person):
    scalp(mesh, person, SHORT_HAIR)
    lock(mesh, person, [(-48, 52, 0), (-15, 49, .05), (25, 43, .06), (54, 38, .09)], .08)
    lock(mesh, person, [(-62, 60, 0), (-18, 66, .065), (35, 61, .085), (60, 55, .14)], .085)
    lock(mesh, person, [(-105, 58, 0), (-110, 78, .06), (50, 83, .09), (70, 74, .15)], .085)
    lock(mesh, person, [(-35, 58, .0), (-52, 42, .035), (-68, 26, .035), (-78, 12, .045)], .062, 6)
    lock(mesh, person, [(170, 50, 0), (180, 58, .07), (200, 60, .13)], .05, 5)


def bun(mesh, person):
    scalp(mesh, person, SWEPT_BACK, .035, sides=16)
    for _, side in SIDES:
        lock(mesh, person, [(2 * side, 54, .01), (34 * side, 44, .035), (66 * side, 24, .04), (98 * side, 8, .03)],
             .075,
             count=7, taper=(.6, 1, 1, .7))
    mesh.blob(skull(person, 180, 78, .085), (.14, .13, .115), person.hair, 'Head', sides=12, rings=6, tint=hair_tint)
    mesh.tube([HEAD + Vector((-.19, .05, .35)), HEAD + Vector((.2, .05, .45))], (.007, .014), 'berry', 'Head', sides=4)


def puff(mesh, person):
    scalp(mesh, person, SWEPT_BACK, .02, sides=16)
    centre = HEAD + Vector((0, .085, .1))
    mesh.blob(centre, (.32, .24, .28), person.hair, 'Head', sides=10, tint=hair_tint)
    for a in steps(-104, 104, 9):
        mesh.blob(centre + turn(0, a) @ Vector((0, -.04, .265)), .112, person.hair, 'Head', sides=8, rings=4,
                  rotation=turn(90),
               tint=hair_tint, lean=turn(0, a) @ Vector((0, -1, .9)), occluded=False)
    band = [skull(person, a, h, .026)
            for a, h in ((-90, 12), (-72, 34), (-42, 47), (0, 51), (42, 47), (72, 34), (90, 12))]
    mesh.tube(spline(band, 11), .024, 'orange', 'Head', sides=5)


def cropped(mesh, person):
    scalp(mesh, person, SHORT_HAIR, .018)


def parting(mesh, person):
    scalp(mesh, person, SHORT_HAIR, .026)
    lock(mesh, person, [(42, 54, .01), (10, 50, .05), (-32, 42, .045), (-68, 22, .03)], .082)
    lock(mesh, person, [(50, 66, .01), (-10, 72, .05), (-62, 56, .04), (-92, 32, .025)], .085)
    lock(mesh, person, [(46, 54, .01), (62, 38, .035), (76, 16, .025)], .06, 5)


def curtain(mesh, person, drop, flare):
    """Hair that hangs round the back and sides of the head, `drop` below its centre."""
    def row(lift, fall, spread):
        rim = [skull(person, a, 8, lift) - HEAD for a in steps(74, 286, 13)]
        return [HEAD + point * Vector((spread, spread, 1)) - Z * fall for point in rim]

    crown = [skull(person, a, 26 if person.hat else 40, .02) for a in steps(74, 286, 13)]
    rows = [row(-.06, 0, 1), row(-.05, drop * .7, .97), row(0, drop + .04, flare), row(.055, drop, flare),
            row(.065, drop * .5, 1.03),
            row(.055, 0, 1), crown]
    mesh.loft(rows, person.hair, 'Head', closed=False, tint=hair_tint)
    for _, side in SIDES:
        temple = skull(person, 68 * side, 8, .012)
        roots = [(56, 34, -.025)] if person.hat else [(6, 56, .015), (42, 40, .035)]
        path = [*(skull(person, a * side, *place) for a, *place in roots), temple,
                temple + X * side * (flare - 1) * .25 - Z * drop]
        mesh.tube(spline(path, 8), (.05, .076, .076, .062), person.hair, 'Head', sides=8, flat=.85, tint=hair_tint)


def bob(mesh, person):
    scalp(mesh, person, ((0, 36), (40, 34), (70, 10), (180, 0)), .016 if person.hat else .04, sides=16)
    curtain(mesh, person, .19, .98)


def long_hair(mesh, person):
    scalp(mesh, person, ((0, 42), (40, 36), (70, 10), (180, 0)), .016 if person.hat else .035, sides=16)
    curtain(mesh, person, .3, 1.04)


def tail(mesh, person, root, way, radius, band):
    """A gathered bunch that springs out of the head along `way` and falls."""
    path = spline([root, root + way * .09 + Z * .02, root + way * .14 - Z * .1, root + way * .11 - Z * .28], 8)
    mesh.tube(path, [radius * k for k in (.45, .9, 1, .75, .15)], person.hair, 'Head', tint=hair_tint)
    mesh.blob(root + way * .015, .05, band, 'Head', sides=6, rings=4)


def ponytail(mesh, person):
    scalp(mesh, person, SWEPT_BACK, sides=16)
    lock(mesh, person, [(-30, 56, .01), (10, 46, .04), (48, 32, .04), (76, 6, .02)], .078)
    lock(mesh, person, [(-34, 54, .01), (-56, 36, .03), (-74, 8, .02)], .055, 5)
    tail(mesh, person, skull(person, -118, 46, .035), Vector((-.9, .4, .2)), .088, person.accent)


def bunches(mesh, person):
    scalp(mesh, person, SWEPT_BACK, sides=16)
    for _, side in SIDES:
        lock(mesh, person, [(2 * side, 56, .01), (30 * side, 42, .03), (68 * side, 18, .02)], .068, 6)
        mesh.blob(skull(person, 95 * side, 48, .085), .115, person.hair, 'Head', sides=12, rings=7, tint=hair_tint)


def curls(mesh, person):
    scalp(mesh, person, SHORT_HAIR, .03, sides=16)
    for height, azimuths in ((44, (-42, -14, 14, 42)), (30, (-112, -76, 76, 112)), (64, (-110, -35, 35, 110, 180))):
        for azimuth in azimuths:
            centre = skull(person, azimuth, height, .022)
            mesh.blob(centre, .084, person.hair, 'Head', sides=7, rings=4, tint=hair_tint, occluded=False,
                      lean=(centre - HEAD) * 2)


def mohawk(mesh, person):
    for azimuth, height in ((0, 46), (0, 64), (0, 84), (180, 72), (180, 50), (180, 28)):
        path = [skull(person, azimuth, height, lift) + Y * lift * .25 for lift in (-.02, .05, .11, .165)]
        mesh.tube(path, (.075, .07, .045, .01), person.hair, 'Head', up=X, flat=.8, tint=hair_tint)


def tufts(mesh, person):
    """What is left round the back of a bald head."""
    path = [skull(person, a, 16 - 20 * ease(70, 0, abs(a - 180)), .008) for a in steps(74, 286, 13)]
    mesh.tube(path, (.04, .07, .075, .075, .075, .07, .04), person.hair, 'Head', sides=6, tint=hair_tint)


def goatee(mesh, person):
    path = [face(0, -.208, 0), face(0, -.24, .025), face(0, -.25, .03) - Z * .05]
    mesh.tube(path, (.04, .052, .015), person.hair, 'Head', up=-Y, flat=.6)


def moustache(mesh, person):
    for _, side in SIDES:
        path = spline([face(x * side, z, .018)
                       for x, z in ((.012, -.094), (.06, -.102), (.105, -.102), (.135, -.08))], 6)
        mesh.tube(path, (.02, .03, .02, .006), person.hair, 'Head', up=-Y, flat=.8)


def beard(mesh, person):
    edge = (0, -48), (20, -44), (34, -24), (58, -18), (78, 4), (96, 4)

    def row(t, lift):
        return [skull(person, a, lookup(edge, abs(a)) * (1 - t) - 86 * t,
                      lift * (1.15 - abs(a) / 100) * (1 + .12 * (i % 2)))
                for i, a in enumerate(steps(-92, 92, 19))]
    mesh.loft([row(1, .02), row(.7, .065), row(.38, .08), row(.08, .04), row(0, -.008)], person.hair, 'Head',
              closed=False)


def freckles(mesh, person):
    for _, side in SIDES:
        for x, z in ((.135, -.074), (.168, -.064), (.160, -.094)):
            mesh.lathe(face(x * side, z, .001), [(.0055, 0), (0, .002)], tone(person.skin, .62, .4, .3), 'Head',
                       sides=5,
                    rotation=turn(90, 0, 25 * side), occluded=False)
