"""Vectors as tuples, and placements, in the game's axes: +x right, +y up, +z forward.

Angles are degrees, applied as roll, pitch, yaw; positive yaw turns right and positive pitch down.
"""
import math


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def scaled(v, factor):
    return (v[0] * factor, v[1] * factor, v[2] * factor)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def unit(v):
    length = math.sqrt(dot(v, v))
    return scaled(v, 1 / length) if length > 1e-12 else (0.0, 0.0, 0.0)


def lerp(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def quaternion(pitch=0, yaw=0, roll=0):
    """(x, y, z, w) of a turn."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a) / 2), math.cos(math.radians(a) / 2))
                                    for a in (pitch, yaw, roll))
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def rotate(turn, v):
    twice = scaled(cross(turn, v), 2)
    return add(add(v, scaled(twice, turn[3])), cross(turn, twice))


class Frame:
    """An origin and three axes, which may be stretched or mirrored."""

    def __init__(self, origin=(0, 0, 0), axes=((1, 0, 0), (0, 1, 0), (0, 0, 1))):
        self.origin = origin
        self.axes = axes
        self.mirrored = dot(cross(axes[0], axes[1]), axes[2]) < 0

    def direction(self, v):
        x, y, z = self.axes
        return tuple(x[i] * v[0] + y[i] * v[1] + z[i] * v[2] for i in range(3))

    def point(self, p):
        return add(self.origin, self.direction(p))

    def normal(self, n):
        x, y, z = self.axes
        turned = add(add(scaled(cross(y, z), n[0]), scaled(cross(z, x), n[1])), scaled(cross(x, y), n[2]))
        return unit(scaled(turned, -1) if self.mirrored else turned)

    def child(self, position, turn, scale):
        x, y, z = (scale,) * 3 if isinstance(scale, (int, float)) else scale
        axes = [self.direction(rotate(turn, axis)) for axis in ((x, 0, 0), (0, y, 0), (0, 0, z))]
        return Frame(self.point(position), axes)
