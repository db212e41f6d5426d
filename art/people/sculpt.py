"""Smooth, skinned surfaces: the builder that every part of a figure is made with."""
from mathutils import Vector

from common.palette import linear
from people.curves import Z, around, lookup, squircle, steps, turn


class Slot(str):
    """A colour name that also says which of a figure's colours it is, so that a driver's look can change it later."""

    def __new__(cls, colour, slot=0):
        named = super().__new__(cls, colour)
        named.slot = slot
        return named


class Shade(Vector):
    """A linear colour, and the slot of the figure's colour that it was made from (0 for one that never changes)."""


def _shade(value, colour):
    made = Shade(value)
    made.slot = getattr(colour, 'slot', 0)
    return made


def rgb(colour):
    return _shade(linear(colour)[:3], colour)


def tone(colour, *factors):
    """A colour times one factor, or one for each channel."""
    return _shade(rgb(colour) * Vector(factors * (3 // len(factors))), colour)


class Sculpt:
    """Smooth surfaces with a colour per face, and a tint, a lean and bone weights per vertex."""

    def __init__(self):
        self.points, self.weights, self.tints, self.leans, self.faces, self.unshaded = [], [], [], [], [], set()

    def vertex(self, point, bone=None, tint=None, occluded=True, lean=(0, 0, 0)):
        """`lean` is added to the normal, to turn a surface towards the light without moving it."""
        if not occluded:
            self.unshaded.add(len(self.points))
        self.points.append(point)
        self.leans.append(Vector(lean))
        self.weights.append(bone(point) if callable(bone) else bone if isinstance(bone, dict) else {bone: 1})
        self.tints.append(tint(point) if tint else Vector((1, 1, 1)))
        return len(self.points) - 1

    def loft(self, rows, colour, bone=None, closed=True, gloss=False, **style):
        """Joins rows of points; one point makes a pole. Lists give a colour per band or a bone per point.

        `gloss` is true for the glossy material, or names another one.
        """
        ids = [[self.vertex(p, bone[i][j] if isinstance(bone, list) else bone, **style)
                for j, p in enumerate(row)] for i, row in enumerate(rows)]
        for i, (a, b) in enumerate(zip(ids, ids[1:])):
            for j in range(max(len(a), len(b)) - (not closed)):
                quad = a[j % len(a)], a[(j + 1) % len(a)], b[(j + 1) % len(b)], b[j % len(b)]
                band = colour[min(i, len(colour) - 1)] if isinstance(colour, list) else colour
                self.faces.append((list(dict.fromkeys(quad)), rgb(band), gloss))

    def lathe(self, centre, profile, colour, bone=None, sides=12, size=(1, 1, 1), rotation=turn(), power=2, **style):
        rows = [[Vector(centre) + rotation @ ((squircle(a, power) * r + Z * z) * Vector(size))
                 for a in around(sides if r else 1)]
                for r, z in profile]
        self.loft(rows, colour, bone, **style)

    def blob(self, centre, size, colour, bone=None, sides=8, rings=5, power=2, **style):
        size = (size,) * 3 if isinstance(size, float) else size
        profile = [(round(p.x, 6), p.y) for p in (squircle(a, power) for a in steps(0, 180, rings + 1))]
        self.lathe(centre, profile, colour, bone, sides, size, power=power, **style)

    def tube(self, path, radii, colour, bone=None, sides=7, flat=1, up=Z, loop=False, **style):
        """Sweeps a circle, squashed by `flat` along `up`, with radii spread evenly along the path."""
        path, rows = [Vector(p) for p in path], []
        radii = radii if isinstance(radii, (list, tuple)) else (radii, radii)
        n = len(path)
        for i, p in enumerate(path):
            before, after = (path[i - 1], path[(i + 1) % n]) if loop else (path[max(i - 1, 0)], path[min(i + 1, n - 1)])
            along = (after - before).normalized()
            across = up.cross(along).normalized()
            up = along.cross(across)
            r = lookup(list(enumerate(radii)), i / (n - 1) * (len(radii) - 1))
            rows.append([p + (across * q.x + up * q.y * flat) * r for q in map(squircle, around(sides))])
        caps = [[path[i] + (path[i] - path[j]).normalized() * radii[i] * .6] for i, j in ((0, 1), (-1, -2))]
        self.loft(rows + rows[:1] if loop else [caps[0], *rows, caps[1]], colour, bone, **style)

    def hoop(self, centre, radius, thickness, colour, bone=None, rotation=turn(), count=12, power=2, **style):
        path = [Vector(centre) + rotation @ (squircle(a, power) * radius) for a in around(count)]
        self.tube(path, thickness, colour, bone, up=rotation @ Z, loop=True, **style)

    def patch(self, surface, outline, lift, colour, bone, **style):
        """A padded shape lying on surface(x, z, lift): lapels, pockets, ties, badges."""
        outline = [Vector(p) for p in outline]
        if sum(a.cross(b) for a, b in zip(outline, outline[1:] + outline[:1])) < 0:
            outline.reverse()
        middle = sum(outline, Vector((0, 0))) / len(outline)
        rows = [[surface(*middle.lerp(p, k), h) for p in outline] for k, h in ((1.04, lift - .014), (.9, lift))]
        self.loft(rows + [[surface(*middle, lift + .003)]], colour, bone, **style)
