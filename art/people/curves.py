"""Small maths for organic shapes."""
from math import cos, radians, sin

from mathutils import Euler, Vector

X, Y, Z = Vector((1, 0, 0)), Vector((0, 1, 0)), Vector((0, 0, 1))
SIDES = ('Left', 1), ('Right', -1)


def turn(x=0, y=0, z=0):
    return Euler((radians(x), radians(y), radians(z))).to_quaternion()


def ease(low, high, value):
    t = min(1, max(0, (value - low) / (high - low)))
    return t * t * (3 - 2 * t)


def steps(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def around(count):
    return [360 * i / count - 180 for i in range(count)]


def lookup(table, key):
    key = min(max(key, table[0][0]), table[-1][0])
    for (k0, v0), (k1, v1) in zip(table, table[1:]):
        if key <= k1:
            return v0 + (v1 - v0) * (key - k0) / (k1 - k0)


def squircle(angle, power=2):
    """A point of a superellipse; angle 0 is the front (-y), 90 the left (+x)."""
    s, c = sin(radians(angle)), cos(radians(angle))
    return Vector((s, -c, 0)) / (abs(s) ** power + abs(c) ** power) ** (1 / power)


def spline(points, count):
    p = [Vector(q) for q in points]
    p = [2 * p[0] - p[1], *p, 2 * p[-1] - p[-2]]
    result = []
    for t in steps(0, len(points) - 1.0001, count):
        (a, b, c, d), t = p[int(t):int(t) + 4], t % 1
        result.append(b + .5 * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))))
    return result


def mirror(point, side):
    return Vector((point[0] * side, *point[1:]))
