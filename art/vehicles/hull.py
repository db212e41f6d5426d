"""The body below the windows: plan rings, stacked, whose lower edge lifts over the wheels."""
import math

from common.palette import mix, shade
from vehicles.styles import AXLES, TAIL, WHEEL_RADIUS, Detail

SILL, ARCH, CORNER = .26, .5, .4
SECTIONS = (  # for each level of detail, (inset, share of the height)
    ((.02, 0), (0, .8), (.12, 1)),
    ((.07, 0), (0, .3), (.005, .72), (.04, .92), (.12, 1)),
    ((.08, 0), (.025, .1), (0, .3), (0, .55), (.007, .74), (.028, .88), (.065, .965), (.12, 1)),
)
PALE = 'ffffff'  # a "Paint" surface takes its hue from its material


def coat(colour):
    """The paint and material of a part that is `colour`, or follows the car's paint if that is none."""
    return (colour, 'Gloss') if colour else (PALE, 'Paint')


def arch(axle, detail):
    """(z, y) over a wheel, from back to front."""
    steps = detail.pick(4, 6, 14)
    angles = (math.pi * step / steps for step in range(steps + 1))
    return [(axle - ARCH * math.cos(angle), WHEEL_RADIUS + ARCH * math.sin(angle)) for angle in angles]


def _half_plan(style, detail):
    """(x, z, lowest y) along the right side, from the tail to the nose."""
    steps = detail.pick(1, 3, 6)
    angles = [math.pi / 2 * step / steps for step in range(steps + 1)]

    def corner(end, axle):
        depth = math.copysign(min(CORNER, abs(end - axle) - ARCH - .04), end)
        return [(1 - CORNER + CORNER * math.sin(a), end - depth + depth * math.cos(a), 0) for a in angles]

    if detail == Detail.FAR:
        side = [(0, 0), (min(style.front, 1.5), 0)]
    else:
        side = [*arch(AXLES[0], detail), (AXLES[0] + ARCH + .02, 0), (-.42, 0), (AXLES[1] - ARCH - .02, 0),
                *arch(AXLES[1], detail)]
    return [*corner(TAIL, AXLES[0]), *((1, z, y) for z, y in side), *corner(style.nose, AXLES[1])[::-1]]


def _tone(style, colour):
    return lambda point: shade(colour, (style.waist - .16 - point[1]) * .8)


def _rings(style, detail):
    """From the sill up to the deck's edge, and last the crown along the middle of the deck."""
    half = _half_plan(style, detail)
    plan = half + [(-x, z, floor) for x, z, floor in half[::-1]]
    rings = [[(x * (1 - inset), max(SILL + (style.deck(z) - SILL) * share, floor + share * .07), z * (1 - inset * .4))
              for x, z, floor in plan] for inset, share in SECTIONS[detail]]
    return rings + [[(x * .55, y + (.03 if abs(x) > .8 else .012), z) for x, y, z in rings[-1]]]


def bonnet(style, detail):
    """(y, z) along the middle of the bonnet."""
    crown = _rings(style, detail)[-1]
    return [(y, z) for x, y, z in crown if x > 0 and z > style.front - .15]


def add_hull(mesh, style, detail):
    """There is no deck under the cabin."""
    rings = _rings(style, detail)
    size, crown = len(rings[0]), len(rings) - 1

    def band(ring, i):
        after = (i + 1) % size
        return ring * size + i, ring * size + after, (ring + 1) * size + after, (ring + 1) * size + i

    faces = [band(ring, i) for ring in range(crown - 1) for i in range(size)]
    faces += [band(crown - 1, i) for i in (size // 2 - 1, size - 1)]
    for i in range(size // 2 - 1):
        opposite = size - 2 - i
        if rings[crown][i][2] < style.back + .15 or rings[crown][i + 1][2] > style.front - .1:
            faces += [band(crown - 1, i), band(crown - 1, opposite)]
            faces.append([crown * size + k for k in (i, i + 1, opposite, opposite + 1)])
    mesh.add([point for ring in rings for point in ring], faces, _tone(style, PALE), 'Paint')
    _add_underside(mesh, style, detail)


def _add_underside(mesh, style, detail):
    if detail == Detail.FAR:
        return
    mesh.box((0, .3, 0), (1.7, .16, 4), 'shadow', 'Gloss')
    paint, material = coat(style.flares)
    for axle in AXLES:
        well = min(WHEEL_RADIUS + ARCH, style.deck(axle * 1.5) - .05)
        mesh.box((0, (SILL + well) / 2, axle), (1.56, well - SILL, ARCH * 2), 'shadow', 'Gloss')
        for side in (-1, 1):
            with mesh.at(z=axle, scale=(side, 1, 1)):
                _add_flare(mesh, detail, paint, material)


def _add_flare(mesh, detail, paint, material):
    section = detail.pick(None, ((.96, .96), (1.07, 1.03), (.97, 1.2)),
                          ((.9, .96), (1.05, .96), (1.075, 1.02), (1.06, 1.1), (.96, 1.2)))
    rim = [(-ARCH, SILL + .02), *arch(0, detail), (ARCH, SILL + .02)]
    rows = [[(x, WHEEL_RADIUS + (y - WHEEL_RADIUS) * grow, z * grow) for z, y in rim] for x, grow in section]
    mesh.sheet(rows, lambda point: mix(shade(paint, .45), paint, point[1] * 1.3 - .3), material, smooth=85)


def flank(style, detail, share, z, lift=.008):
    """A point on the right side between the wheels, at a share of the hull's height."""
    section = SECTIONS[detail]
    for (inset, low), (next_inset, high) in zip(section, section[1:]):
        if share <= high:
            x = 1 - inset - (next_inset - inset) * (share - low) / (high - low)
            return x + lift, SILL + (style.waist - SILL) * share + lift * share ** 4, z


def add_door_panel(mesh, style, detail, colour):
    """Colours the right side between the wheels."""
    rows = [[flank(style, detail, share, z) for z in (-.74, .74)] for _, share in SECTIONS[detail]]
    mesh.sheet(rows, _tone(style, colour), 'Gloss')


def add_chequers(mesh, style, detail, shares, colours, count=9):
    """Two rows of squares along the right side, between three shares of its height."""
    for row, (low, high) in enumerate(zip(shares, shares[1:])):
        for column in range(count):
            ends = [-.74 + 1.48 * (column + end) / count for end in (0, 1)]
            square = [[flank(style, detail, share, z, .016) for z in ends] for share in (low, high)]
            mesh.sheet(square, colours[(row + column) % 2], 'Gloss')
