"""The cabin: four flat, leaning walls joined by round pillars, under a domed roof."""
from dataclasses import dataclass

from common import space
from common.outlines import oval, rectangle
from common.palette import fade, mix, ramp, shade
from common.shapes import level
from vehicles.hull import PALE, coat
from vehicles.styles import WINDOW_SILL, Detail

HALF_WIDTH, PILLAR, EAVES = .885, .17, .15
LINING = .05  # the thickness of an open cabin's walls
BACK, RIGHT, FRONT, LEFT = 0, -90, 180, 90


def softened(corners, radius, steps):
    """A polygon with each corner replaced by a curve of `steps` + 1 points."""
    if not steps:
        return list(corners)
    outline = []
    for k, corner in enumerate(corners):
        neighbours = corners[k - 1], corners[(k + 1) % len(corners)]
        before, after = (space.lerp(corner, other, min(.48, radius / _distance(corner, other))) for other in neighbours)
        outline += [space.lerp(space.lerp(before, corner, t), space.lerp(corner, after, t), t)
                    for t in (step / steps for step in range(steps + 1))]
    return outline


def _distance(a, b):
    return sum((p - q) ** 2 for p, q in zip(a, b)) ** .5


def bounds(style, y):
    """The cabin's half width, back and front at a height."""
    t = (y - style.waist) / (style.roof - EAVES - style.waist)
    return HALF_WIDTH - style.taper * t, style.back + style.back_rake * t, style.front - style.front_rake * t


def plan(style, y, steps, inset=0):
    half, back, front = bounds(style, y)
    return rectangle(inset - half, half - inset, back + inset, front - inset, max(.06, PILLAR - inset * .2), steps)


@dataclass(frozen=True)
class Wall:
    """One side of a cabin, addressed as (u, y) with u running left to right as seen from outside."""

    style: object
    yaw: int

    def point(self, u, y, lift=0):
        half, back, front = bounds(self.style, y)
        return {BACK: (u, y, back - lift), RIGHT: (half + lift, y, u), FRONT: (-u, y, front + lift),
                LEFT: (-half - lift, y, -u)}[self.yaw]

    def place(self, outline, lift=0):
        return [self.point(u, y, lift) for u, y in outline]

    def glaze(self, mesh, outline, lift, paint):
        """Shaded as if upright, since leaning glass turns white under a sun behind the camera."""
        outward = space.sub(self.point(0, 0, 1), self.point(0, 0))
        mesh.add(self.place(outline, lift), [range(len(outline))], paint, 'Gloss', normals=[outward] * len(outline))

    def span(self, y):
        half, back, front = bounds(self.style, y)
        low, high = {RIGHT: (back, front), LEFT: (-front, -back)}.get(self.yaw, (-half, half))
        return low + PILLAR, high - PILLAR

    def cell(self, start, end, low, high, margin=0):
        """The corners of a stretch of wall; a missing start or end is the wall's own."""
        def edges(y):
            first, last = self.span(y)
            return (first if start is None else start) + margin, (last if end is None else end) - margin

        (a, b), (d, c) = edges(low), edges(high)
        return [(a, low), (b, low), (c, high), (d, high)]

    def bays(self):
        """(start, end, whether it has a window) of each stretch; on a side, the door's comes first."""
        style = self.style
        if self.yaw == BACK and style.panelled:
            return [(None, 0, True), (0, None, True)]
        post = style.roomy().seat[2] - .44
        if self.yaw in (BACK, FRONT) or post - style.back - style.back_rake < .45 and style.front - style.back < 2:
            return [(None, None, True)]
        if self.yaw == RIGHT:
            return [(post, None, True), (None, post, not style.panelled)]
        return [(None, -post, True), (-post, None, not style.panelled)]

    def window(self, start, end, steps, grow=0, sill=WINDOW_SILL + .04):
        top = self.style.roof - EAVES - .04
        low = self.style.waist + sill + (.2 if self.style.panelled and self.yaw == BACK else 0)
        return softened(self.cell(start, end, low - grow, top + grow, .045 - grow), .13 + grow, steps)


def walls(style):
    return [Wall(style, yaw) for yaw in (BACK, RIGHT, FRONT, LEFT)]


def _wall_tone(style, colour):
    return ramp(shade(colour, .18), colour, style.waist, style.roof - EAVES)


def _add_roof(mesh, style, detail, colour):
    steps, eaves = detail.pick(1, 2, 5), style.roof - EAVES
    dome = detail.pick(((0, 0), (.2, 1)), ((0, 0), (.05, .55), (.16, .88), (.36, 1)),
                       ((0, 0), (.012, .28), (.05, .56), (.12, .79), (.22, .93), (.4, 1)))
    rings = [level(plan(style, eaves, steps, inset), eaves + EAVES * rise) for inset, rise in dome]
    mesh.loft(rings, *coat(style.roof_colour or colour))


def add_closed_cabin(mesh, style, detail, colour=None, capped=False):
    """A cabin whose windows are painted on, with a driver's shadow in the back one; `capped` puts a cap on it."""
    paint, material = coat(colour)
    rings = [level(plan(style, y, detail.pick(1, 2)), y) for y in (style.waist - .08, style.roof - EAVES)]
    mesh.loft(rings, _wall_tone(style, paint), material, (False, False))
    _add_roof(mesh, style, detail, colour)
    glass = ramp('glass', 'glint', style.waist + .1, style.roof)
    for wall in walls(style):
        for start, end, is_glazed in wall.bays():
            if is_glazed and detail == Detail.FAR:
                wall.glaze(mesh, wall.window(start, end, 0), .03, glass)
            elif is_glazed:
                wall.glaze(mesh, wall.window(start, end, 2, .03), .008, 'ink')
                wall.glaze(mesh, wall.window(start, end, 2), .016, glass)
    if detail != Detail.FAR and not style.panelled:
        _add_reflections(mesh, Wall(style, BACK), capped)


def _add_reflections(mesh, wall, capped):
    low, high = wall.style.waist + WINDOW_SILL + .04, wall.style.roof - EAVES - .06
    tall = high - low
    for u, width in ((.1, .15), (.32, .05)):
        streak = [(u - .1, low + .02), (u + width - .1, low + .02), (u + width + .08, high), (u + .08, high)]
        wall.glaze(mesh, streak, .024, ramp(mix('glass', 'glint', .25), 'c9ecff', low, high + .1))
    shoulders = [(-.5, low), (-.04, low), (-.11, low + tall * .24), (-.43, low + tall * .24)]
    cap = [(-.39, low + tall * .62), (-.15, low + tall * .62), (-.09, low + tall * .88), (-.45, low + tall * .88)]
    for outline in [shoulders, oval(-.27, low + tall * .5, .14, tall * .33)] + [cap] * capped:
        wall.glaze(mesh, outline, .024, shade('glass', .25))


def add_open_cabin(mesh, style, lining):
    """A cabin with real openings, lined inside. All but the driver's are glazed."""
    steps, heights = 5, (style.waist - .03, style.roof - EAVES)
    tone = _wall_tone(style, PALE)
    for corner in range(4):
        arc = slice(corner * (steps + 1), (corner + 1) * (steps + 1))
        mesh.sheet([level(plan(style, y, steps)[arc], y) for y in heights], tone, 'Paint')
        inner = [level(plan(style, y, steps)[arc], y) for y in heights]
        mesh.sheet([[(x * .985, y, z) for x, y, z in row[::-1]] for row in inner], lining)
    _add_roof(mesh, style, Detail.CLOSE, None)
    ceiling = [level(plan(style, heights[1], steps, inset), heights[1] + rise)[::-1]
               for inset, rise in ((0, 0), (.3, .1))]
    mesh.loft(ceiling, lining)
    for wall in walls(style):
        for index, (start, end, is_glazed) in enumerate(wall.bays()):
            cell = wall.cell(start, end, *heights)
            if not is_glazed:
                mesh.polygon(wall.place(cell), tone, 'Paint')
                mesh.polygon(wall.place(cell, -LINING)[::-1], lining)
                continue
            _add_opening(mesh, wall, start, end, cell, lining)
            if wall.yaw != LEFT or index:
                mesh.polygon(wall.place(wall.window(start, end, 2, .01, WINDOW_SILL), -.02), fade('glint', .22),
                             'Glass')


def _add_opening(mesh, wall, start, end, cell, lining):
    steps = 5

    def rim(grow, lift):
        return wall.place(wall.window(start, end, steps, grow, WINDOW_SILL), lift)

    border = [corner for corner in cell for _ in range(steps + 1)]
    mesh.loft([wall.place(border), rim(.02, 0)], _wall_tone(wall.style, PALE), 'Paint', (False, False))
    mesh.loft([rim(.02, -LINING), wall.place(border, -LINING)], lining, caps=(False, False))
    seal = (.036, -.002), (.026, .018), (.004, .018), (-.006, -.01), (.02, -LINING)
    colours = ['steel', 'white', 'white', 'steel', 'trim']
    mesh.loft([rim(*step) for step in seal], colours, 'Gloss', (False, False), smooth=85)


def add_drivers_pane(mesh, style):
    """The pane that winds down, with its origin at the sill. Returns where that is."""
    wall = Wall(style, LEFT)
    start, end, _ = wall.bays()[0]
    low, high = style.waist + WINDOW_SILL, style.roof - EAVES - .06
    origin = wall.point(0, low, -.02)
    with mesh.at(*space.scaled(origin, -1)):
        tint = ramp(fade('glint', .22), fade('white', .42), low, high)
        mesh.polygon(wall.place(wall.window(start, end, 3, .01, WINDOW_SILL), -.02), tint, 'Glass')
        for u, width in ((-style.seat[2] - .5, .13), (-style.seat[2] - .3, .04)):
            streak = [(u, low), (u + width, low), (u + width + .4, high), (u + .4, high)]
            mesh.polygon(wall.place(streak, -.016), fade('white', .3), 'Glass')
    return origin
