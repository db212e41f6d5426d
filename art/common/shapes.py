"""A mesh that knows the usual solids."""
import math

from common import space
from common.mesh import SOFT, Mesh
from common.outlines import oval, rectangle


def level(outline, y):
    """An outline of (x, z) laid flat at a height."""
    return [(x, y, z) for x, z in outline]


def upright(outline, z):
    """An outline of (x, y) stood up at a depth, facing -z."""
    return [(x, y, z) for x, y in outline]


def slab(width, depth, y, radius=0, steps=1, x=0, z=0):
    return level(rectangle(x - width / 2, x + width / 2, z - depth / 2, z + depth / 2, radius, steps), y)


class Shapes(Mesh):
    def polygon(self, points, paint, material='Matte'):
        self.add(points, [range(len(points))], paint, material)

    def panel(self, x, y, z, width, height, paint, material='Matte', radius=0):
        """A rectangle that faces -z."""
        outline = rectangle(x - width / 2, x + width / 2, y - height / 2, y + height / 2, radius, 2)
        self.polygon(upright(outline, z), paint, material)

    def floor(self, x0, x1, z0, z1, y, paint, material='Matte', radius=0):
        self.polygon(level(rectangle(x0, x1, z0, z1, radius, 2), y), paint, material)

    def loft(self, rings, paint, material='Matte', caps=(False, True), closed=True, smooth=SOFT):
        """Skins rings that run anticlockwise seen from beyond the last. A list of paints has one for each ring."""
        size, last = len(rings[0]), len(rings) - 1
        faces = [(j * size + i, j * size + (i + 1) % size, (j + 1) * size + (i + 1) % size, (j + 1) * size + i)
                 for j in range(last) for i in range(size if closed else size - 1)]
        if closed:
            faces += [range(size - 1, -1, -1)] * caps[0] + [range(last * size, (last + 1) * size)] * caps[1]
        if isinstance(paint, list):
            paint = [colour for colour in paint for _ in range(size)]
        self.add([point for ring in rings for point in ring], faces, paint, material, smooth)

    def sheet(self, rows, paint, material='Matte', smooth=SOFT):
        """An open grid. Seen from the front, each row runs left to right and the rows run upwards."""
        self.loft(rows, paint, material, closed=False, smooth=smooth)

    def box(self, centre, size, paint, material='Matte', bevel=0):
        (x, y, z), (width, height, depth) = centre, size
        half = height / 2
        levels = [(bevel, -half), *[(0, bevel - half), (0, half - bevel)] * (bevel > 0), (bevel, half)]
        rings = [slab(width - 2 * inset, depth - 2 * inset, y + rise, bevel - inset * .6, 1, x, z)
                 for inset, rise in levels]
        self.loft(rings, paint, material, (True, True))

    def extrude(self, outline, z0, z1, paint, material='Matte', smooth=SOFT):
        """An outline of (x, y) drawn out from z0 to a greater z1."""
        self.loft([upright(outline, z1), upright(outline, z0)], paint, material, (True, True), smooth=smooth)

    def lathe(self, profile, paint, sides=8, material='Matte', caps=(False, True), smooth=SOFT):
        """Spins (radius, y) pairs, listed upwards, about the y axis."""
        rings = [level(oval(0, 0, radius, radius, sides), y) for radius, y in profile]
        self.loft(rings, paint, material, caps, smooth=smooth)

    def tube(self, path, radius, paint, sides=5, material='Matte', caps=(True, True), smooth=80):
        """A pipe along a path; `radius` may be a list with one for each point."""
        radii = radius if isinstance(radius, list) else [radius] * len(path)
        rings, across = [], None
        for k, point in enumerate(path):
            along = space.unit(space.sub(path[min(k + 1, len(path) - 1)], path[max(k - 1, 0)]))
            across = across or min(((1, 0, 0), (0, 0, 1), (0, 1, 0)), key=lambda axis: abs(space.dot(axis, along)))
            other = space.unit(space.cross(across, along))
            across = space.cross(along, other)
            rings.append([space.add(point, space.add(space.scaled(across, u), space.scaled(other, v)))
                          for u, v in oval(0, 0, radii[k], radii[k], sides)])
        self.loft(rings, paint, material, caps, smooth=smooth)

    def ball(self, centre, radii, paint, sides=8, bands=5, material='Matte'):
        """An ellipsoid with true normals, so that it looks round with few faces. `radii` may be one number."""
        radii = (radii,) * 3 if isinstance(radii, (int, float)) else radii
        spokes = [(x * math.sin(angle), -math.cos(angle), z * math.sin(angle))
                  for angle in (band * math.pi / bands for band in range(bands + 1))
                  for x, z in oval(0, 0, 1, 1, sides)]
        faces = [(j * sides + i, j * sides + (i + 1) % sides, (j + 1) * sides + (i + 1) % sides, (j + 1) * sides + i)
                 for j in range(bands) for i in range(sides)]
        points = [tuple(c + s * r for c, s, r in zip(centre, spoke, radii)) for spoke in spokes]
        normals = [tuple(s / r for s, r in zip(spoke, radii)) for spoke in spokes]
        self.add(points, faces, paint, material, normals=normals)
