"""The mesh that scenery is built on. A builder runs once for each level of detail, and asks it what to leave out."""
import zlib
from enum import IntEnum

from common.shapes import Shapes

TO_ROAD = 90  # the yaw at which a thing in a block faces the road


class Detail(IntEnum):
    CLOSE_UP = -1
    NEAR = 0
    MIDDLE = 1
    FAR = 2
    SHADOW = 3


class Site(Shapes):
    def __init__(self, detail=Detail.NEAR):
        super().__init__()
        self.detail = detail
        self.near = detail <= Detail.NEAR
        self.far = detail >= Detail.FAR
        self.shadow = detail == Detail.SHADOW

    def by_detail(self, near, middle, far):
        return far if self.far else near if self.near else middle

    def sides(self, count):
        """How many sides a round thing gets that has `count` from near by."""
        factor = 1.8 if self.detail == Detail.CLOSE_UP else self.by_detail(1, .66, .5)
        return max(3, round(count * factor))

    def vary(self, low, high, *salt):
        """A random number that depends only on the place and the salt, so that every level of detail agrees."""
        key = repr([round(value * 16) for value in (*self.frame.origin, *salt)])
        return low + (high - low) * (zlib.crc32(key.encode()) * 2654435761 % 2 ** 32) / 2 ** 32

    def pick(self, choices, *salt):
        return choices[int(self.vary(0, len(choices), *salt))]

    def put(self, builder, x, z, *arguments, y=0, yaw=0, scale=1):
        with self.at(x, y, z, yaw=yaw, scale=scale):
            builder(self, *arguments)

    def scatter(self, builder, count, xs, zs, *arguments, y=0, scales=(.8, 1.2)):
        """Spreads things evenly along z, and at random across x."""
        for k in range(count):
            z = zs[0] + (zs[1] - zs[0]) * (k + self.vary(.15, .85, k, *xs)) / count
            self.put(builder, self.vary(*xs, k, count), z, *arguments, y=y,
                     yaw=self.vary(0, 360, z), scale=self.vary(*scales, z, k))

    def both_ways(self):
        """Yields twice, the second time turned about: a block serves both sides of the road."""
        for yaw in (0, 180):
            with self.at(yaw=yaw):
                yield

    def blob(self, centre, radii, paint, sides=8, material='Matte'):
        """A ball that coarsens with distance. Its shadow caster lies inside it, so that it does not blotch itself."""
        sides = max(4, self.sides(sides))
        with self.at(*centre, scale=.9 if self.shadow else 1):
            painter = (lambda p: paint([a + b for a, b in zip(p, centre)])) if callable(paint) else paint
            self.ball((0, 0, 0), radii, painter, sides, max(2, (sides + 2) // 2), material)

    def turned(self, profile, paint, sides=8, material='Matte', smooth=75):
        self.lathe(profile, paint, self.sides(sides), material, smooth=smooth)

    def rod(self, path, radius, paint, sides=4, material='Matte'):
        self.tube(path, radius, paint, self.sides(sides), material, caps=(False, False), smooth=125)

    def block(self, centre, size, paint, bevel=0, material='Matte'):
        self.box(centre, size, paint, material, bevel if self.near else 0)
