"""The body under the clothes: torso, arms, hands and legs. Build lives in the mesh, so one skeleton fits all."""
from math import exp

from mathutils import Vector

from people.curves import SIDES, X, Z, around, ease, lookup, mirror, squircle, turn
from people.rig import blend, trunk
from people.sculpt import tone

TORSO = [(z, Vector(size)) for z, *size in (
    (.44, .11, .08), (.49, .175, .125), (.56, .186, .138), (.68, .184, .142), (.80, .186, .134), (.89, .188, .12),
    (.955, .16, .10), (1.0, .08, .07))]


def girth(person, z):
    return lookup(TORSO, z) * (1 + person.belly * exp(-((z - .66) / .2) ** 2))


def waist(person, azimuth, z, lift=0):
    width, depth = girth(person, z)
    return squircle(azimuth, 2.3) * Vector((width + lift, depth + lift, 0)) + Z * (z + lift * ease(.88, 1, z))


def chest(person):
    def surface(x, z, lift=0):
        width, depth = girth(person, z)
        return Vector((x, -depth * max(.02, 1 - abs(x / width) ** 2.3) ** (1 / 2.3) - lift, z))
    return surface


def torso(mesh, person):
    heights = .49, .56, .565, .63, .695, .76, .825, .89, .955, 1.0
    rows = [[waist(person, a, z, .008 * (z == .565)) for a in around(14)] for z in heights]
    mesh.loft([[Z * .45], *rows[:2]], person.trousers, trunk, occluded=False, lean=Z * .3)
    mesh.loft(rows[1:], [person.stripes if person.stripes and i % 2 == 0 else person.top for i in range(8)], trunk)


def arms(mesh, person):
    for suffix, side in SIDES:
        def weights(point):
            shoulder, elbow = ease(.08, .25, abs(point.x)), ease(.285, .485, abs(point.x))
            return {'Spine': 1 - shoulder, f'Arm{suffix}': shoulder * (1 - elbow), f'Forearm{suffix}': elbow}
        profile = [(.058, .08), (.066, .15), (.068, .2), (.065, .255), (.062, .31)]
        if person.short_sleeves:
            profile += (.052, .315), (.054, .35), (.056, .385), (.055, .42), (.051, .47), (.04, .57), (0, .63)
            colours = [person.sleeves] * 5 + [person.skin]
        else:
            profile += (.062, .35), (.063, .385), (.061, .42), (.058, .475), (.055, .535), (.05, .575), (0, .58)
            colours = [person.stripes if person.stripes and i in (1, 3, 6, 8) else person.sleeves
                       for i in range(9)] + [tone(person.top, .85)]
        mesh.lathe(Z * .895, profile, colours, weights, 10, (person.limbs, person.limbs, 1), turn(0, 90 * side),
                   occluded=False)
        hand(mesh, person, suffix, side)


def hand(mesh, person, suffix, side):
    """Three fat fingers and a thumb; the knuckle pivots sit under the palm, so a fist stays round."""
    mesh.blob(mirror((.632, 0, .893), side), (.04, .064, .07), person.skin, f'Hand{suffix}', rotation=turn(0, 90),
              power=2.3,
              occluded=False)
    for bone, y, length in (('Index', -.039, .08), ('Fingers', 0, .088), ('Fingers', .039, .07)):
        path = [mirror((.675 + length * t, y * (1 + .3 * t), .899 - .016 * t * t), side) for t in (-.3, .15, .55, 1)]
        mesh.tube(path, (.026, .023), person.skin,
                  lambda q: blend(f'Hand{suffix}', f'{bone}{suffix}', ease(.64, .74, abs(q.x))),
                  sides=6,
               occluded=False)
    mesh.tube([mirror(q, side)
               for q in ((.615, -.03, .888), (.635, -.078, .882), (.645, -.108, .882))], (.031, .025), person.skin,
           f'Thumb{suffix}', sides=6, occluded=False)


def legs(mesh, person):
    profile = ((0, .09), (.066, .10), (.065, .22), (.069, .275), (.072, .325), (.078, .39), (.086, .48), (.06, .56),
               (0, .6))
    for suffix, side in SIDES:
        mesh.lathe(X * .095 * side, profile, person.trousers,
                   lambda q: blend(f'Shin{suffix}', f'Thigh{suffix}', ease(.2, .4, q.z)), 10,
                (person.limbs, person.limbs * 1.1, 1), occluded=False)
        rows = [[Vector((.095 * side, y, z)) + squircle(a, 2.4) * Vector((w, d, 0)) for a in around(12)]
                for z, y, w, d in (
            (0, -.04, .072, .125), (.028, -.04, .077, .13), (.072, -.04, .066, .114), (.115, -.002, .048, .06))]
        mesh.loft([[Vector((.095 * side, -.04, 0))], *rows], ['cream', 'cream', person.shoes], f'Foot{suffix}')
