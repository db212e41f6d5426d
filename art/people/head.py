"""The head: skull, nose and ears, and the eyes, brows and mouth that the face bones move."""
from math import cos, exp, radians, sin, sqrt

from mathutils import Vector

from people.curves import SIDES, Y, Z, ease, spline, squircle, steps, turn
from people.rig import EYE_RADIUS, HEAD, HEAD_SIZE, LID_REST, MOUTH_ROWS, REST_FACE, UNDERLID_REST, eye_centre, face
from people.sculpt import tone


def skull(person, azimuth, height, lift=0):
    """A point of the head; height runs from -90 at the chin to 90 at the crown."""
    z = sin(radians(height))
    ring = max(0, 1 - abs(z) ** (3 if z < 0 else 2.3)) ** .4
    point = (squircle(azimuth, 2.5) * ring + Z * z) * HEAD_SIZE
    point.x *= 1 + person.jowl * exp(-((z + .45) / .42) ** 2) * ease(.08, .24, abs(point.x))
    return HEAD + point + point.normalized() * lift


def head(mesh, person):
    def blush(point):
        near = (Vector((abs(point.x), point.y, point.z)) - face(.17, -.08)).length
        return Vector((1, 1, 1)).lerp(Vector((1.06, .62, .62)), exp(-(near / .062) ** 2))
    half = 11, 22, 33, 45, 58, 72, 88, 106, 128, 153
    azimuths = [-180, *(-a for a in reversed(half)), 0, *half]
    rows = [[skull(person, a, h) for a in azimuths] for h in (-79, -68, -57, -46, -36, -26, -16, -5, 7, 20, 34, 50, 68)]
    mesh.loft([[skull(person, 0, -90)], *rows, [skull(person, 0, 90)]], person.skin, 'Head', tint=blush,
              lean=(0, -.15, .3))
    mesh.tube([Z * .96, Z * 1.07], .068, person.skin, 'Neck', sides=8, up=Y)
    mesh.blob(face(0, -.058, .006), person.nose, tone(person.skin, 1, .84, .8), 'Head', sides=10, rings=6,
              occluded=False,
           tint=lambda q: Vector((1, 1, 1)).lerp(Vector((.8, .62, .6)), ease(-.055, -.09, q.z - HEAD.z)))
    for _, side in SIDES:
        mesh.lathe(skull(person, 90 * side, -7, .012), [(0, -.03), (.9, -.014), (1, .006), (.72, .02), (0, -.002)],
                [person.skin] * 3 + [tone(person.skin, .92, .68, .64)], 'Head', sides=12, size=(.047, .058, 1),
                rotation=turn(90, 0, 35 * side), occluded=False)


def _eyeball(mesh, person, suffix, side):
    centre, pupil = eye_centre(side), 'Pupil' + suffix

    def cap(angles, lift, colour, bone, aim, sides=14, **style):
        profile = [(sin(radians(a)), cos(radians(a))) for a in angles]
        mesh.lathe(centre, profile, colour, bone, sides, (EYE_RADIUS + lift,) * 3, aim, occluded=False, **style)

    cap((62, 44, 24, 0), 0, 'white', 'Head', turn(90, 0, 10 * side), lean=(0, -.3, .3),
        tint=lambda q: Vector((1, 1, 1)).lerp(Vector((.56, .58, .74)), ease(-.01, .06, q.z - centre.z)))
    iris = [angle * person.iris_size for angle in (29, 26.5, 18, 0)]
    cap(iris, .002, ['ink', person.iris, 'ink'], pupil, turn(90, 0, 5 * side), 16, gloss=True, lean=-Z * .6,
        tint=lambda q: Vector((1, 1, 1)) * (1.5 - ease(-.035, .02, q.z - centre.z)))
    cap((7.5, 0), .004, 'white', pupil, turn(79, 0, 5 * side - 11), 9, lean=Z)
    cap((3.5, 0), .004, 'white', pupil, turn(101, 0, 5 * side + 12), 6, lean=Z)


def _eyelids(mesh, person, suffix, side):
    def lid(angles, lifts, colour, bone, **style):
        rows = [[eye_centre(side) + turn(-a) @ squircle(b) * (EYE_RADIUS + lift) for b in steps(-66, 66, 9)]
                for a, lift in zip(angles, lifts)]
        mesh.loft(rows, colour, bone + suffix, closed=False, occluded=False, **style)

    lash = 9 if person.lips else 5
    lid([LID_REST + a for a in (-1, 0, lash, 28, 52, 76)], (0, .009, .009, .007, .007, .007),
        ['ink', 'ink', person.lids or tone(person.skin, .92, .8, .78)], 'Lid')
    lid([UNDERLID_REST + a for a in (-32, -16, 0, 2)], (.003, .005, .005, 0),
        person.lids or tone(person.skin, 1, .9, .9), 'Underlid', lean=(.5 * side, -2.5, 1.2))


def eyes(mesh, person):
    for suffix, side in SIDES:
        _eyeball(mesh, person, suffix, side)
        _eyelids(mesh, person, suffix, side)


def brows(mesh, person):
    radii, colour = (person.brow, person.brow * 1.1, person.brow * .6), tone(person.brows or person.hair, .55)
    for suffix, _ in SIDES:
        names = [name + suffix for name in ('BrowIn', 'Brow', 'BrowOut')]

        def weights(point):
            t = min(1, max(0, (abs(point.x) - .045) / .127))
            ends = (2 * t - 1) ** 2
            return {names[1]: 1 - ends, names[0 if t < .5 else 2]: ends}

        path = spline([REST_FACE[name] for name in names], 6)
        mesh.tube(path, radii, colour, weights, sides=6, flat=.7, up=-Y, occluded=False)


def mouth(mesh, person):
    """Four bands (teeth, throat, tongue, teeth) inside a lip; a band closes when its two row bones meet."""
    def knot(row, u):
        suffix, down = 'Left' if u > 0 else 'Right', .5 + (-.5, -.06, .06, .1, .5)[row] * sqrt(1 - .85 * u ** 8)
        corner = abs(u) ** (2.2 + .25 * row)
        weights = {MOUTH_ROWS[row]: 1 - corner, f'CornerUp{suffix}': corner * (1 - down),
                   f'CornerDown{suffix}': corner * down}
        point = sum((REST_FACE[name] * w for name, w in weights.items()), Vector((0, 0, 0)))
        return face(u * .08, point.z - HEAD.z, .006), weights
    columns = [sin(radians(a)) for a in steps(90, -90, 13)]
    knots = [[knot(row, u) for u in columns] for row in range(5)]
    mesh.loft([[k[0] for k in row]
               for row in knots], ['white', 'gum', 'tongue', 'white'], [[k[1] for k in row] for row in knots],
           closed=False, occluded=False, lean=(0, -1, 1))
    rim = knots[0] + knots[-1][::-1]
    outward = [Vector((u ** 5, 0, way * sqrt(1.1 - u ** 10))).normalized() for way in (1, -1) for u in columns[::way]]
    width = .0085 if person.lips else .007
    rows = [[k[0] + out * grow + Y * depth for k, out in zip(rim, outward)]
            for grow, depth in ((width * 1.2, .008), (width * .5, -.004), (-.002, -.001))]
    mesh.loft(rows, [person.lips or tone(person.skin, .82, .56, .52), person.lips or tone(person.skin, .42, .2, .2)],
           [[k[1] for k in rim]] * 3, occluded=False, lean=(0, -1, .3))
