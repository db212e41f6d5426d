"""Triangles by material, gathered in the game's axes."""
import math
from collections import defaultdict, namedtuple
from contextlib import contextmanager

from common import outlines, space
from common.palette import linear

Vertex = namedtuple('Vertex', 'position normal colour')
SOFT = 62  # degrees; with one chamfer, edges this gentle read as rounded


def _area_normal(corners):
    total = (0, 0, 0)
    for b, c in zip(corners[1:], corners[2:]):
        total = space.add(total, space.cross(space.sub(c, corners[0]), space.sub(b, corners[0])))
    return total


def _triangulate(corners, normal):
    if len(corners) == 3:
        return [(0, 1, 2)]
    across = space.unit(space.cross(normal, (0, 1, 0) if abs(normal[1]) < .9 else (0, 0, 1)))
    up = space.cross(across, normal)
    return outlines.triangulate([(space.dot(p, across), space.dot(p, up)) for p in corners])


def _colours(paint, points):
    if isinstance(paint, list):
        return [linear(colour) for colour in paint]
    return [linear(paint(point)) for point in points] if callable(paint) else [linear(paint)] * len(points)


class Mesh:
    def __init__(self):
        self.triangles = defaultdict(list)  # material name: [(Vertex, Vertex, Vertex)]
        self.frame = space.Frame()

    @contextmanager
    def at(self, x=0, y=0, z=0, yaw=0, pitch=0, roll=0, scale=1):
        """Places whatever is added inside the block. `scale` is a number or (x, y, z), and may mirror."""
        outer = self.frame
        self.frame = outer.child((x, y, z), space.quaternion(pitch, yaw, roll), scale)
        yield
        self.frame = outer

    def add(self, points, faces, paint, material='Matte', smooth=SOFT, normals=None):
        """Adds polygons, each a list of indices that runs anticlockwise seen from outside.

        `paint` is a colour, a list with one for each point, or a function of the point. Faces that share a point and
        meet at less than `smooth` degrees share a normal, weighted by area, unless `normals` gives one for each point.
        """
        colours = _colours(paint, points)
        placed = [self.frame.point(point) for point in points]
        faces = [list(face)[::-1] if self.frame.mirrored else list(face) for face in faces]
        areas = [_area_normal([placed[i] for i in face]) for face in faces]
        facings = [space.unit(area) for area in areas]
        around = defaultdict(list)
        for face, area, facing in zip(faces, areas, facings):
            for i in face:
                around[i].append((area, facing))
        limit = math.cos(math.radians(smooth)) - 1e-6

        def normal(i, facing):
            if normals:
                return self.frame.normal(normals[i])
            alike = [area for area, other in around[i] if space.dot(facing, other) >= limit]
            return space.unit(tuple(map(sum, zip(*alike))))

        for face, facing in zip(faces, facings):
            if any(facing):
                self._add_polygon([Vertex(placed[i], normal(i, facing), colours[i]) for i in face], facing, material)

    def _add_polygon(self, vertices, facing, material):
        for corners in _triangulate([vertex.position for vertex in vertices], facing):
            triangle = tuple(vertices[i] for i in corners)
            if any(facing_of(triangle)):
                self.triangles[material].append(triangle)

    def keep(self, wanted):
        """Drops the triangles for which `wanted(triangle)` is false."""
        for triangles in self.triangles.values():
            triangles[:] = filter(wanted, triangles)

    def triangle_count(self):
        return sum(map(len, self.triangles.values()))


def facing_of(triangle):
    """The unit normal of a triangle's plane; zero if it has no area."""
    return space.unit(_area_normal([vertex.position for vertex in triangle]))
