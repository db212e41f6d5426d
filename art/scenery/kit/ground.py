"""What a block stands on. None of it casts a shadow."""
from common.outlines import oval
from common.palette import mix, shade
from common.shapes import level
from scenery.theme import HALF_BLOCK


def stations(count, half=HALF_BLOCK):
    return [half * (2 * k / count - 1) for k in range(count + 1)]


def verge(site, profile, mottle=.14, bumps=0, half=HALF_BLOCK, wander=0):
    """Draws a section of (x, y, colour) along the block. Its rim is left even, to meet its neighbours."""
    if site.shadow:
        return
    rows = stations(round(site.by_detail(8, 4, 1) * half / HALF_BLOCK), half)
    points, colours = [], []
    for z in rows:
        for i, (x, y, colour) in enumerate(profile):
            inside = abs(z) < half and 0 < i < len(profile) - 1
            rise = 1 + inside * site.vary(-bumps, bumps, x, z, 1)
            points.append((x + inside * site.vary(-wander, wander, z), y * rise, z))
            colours.append(shade(colour, inside * site.vary(-mottle, mottle, x, z)))
    n = len(profile)
    faces = [(j * n + i, j * n + i + 1, j * n + n + i + 1, j * n + n + i)
             for j in range(len(rows) - 1) for i in range(n - 1)]
    site.add(points, faces, colours)


def tiles(site, x0, columns, width, length, y, colour, half=HALF_BLOCK):
    """Paving in a running bond; from a distance, only its average colour."""
    if site.shadow:
        return
    site.floor(x0, x0 + columns * width, -half, half, y - .015, shade(colour, .38 if site.near else .11))
    for i in range(columns * site.near):
        x, joints = x0 + i * width, stations(round(2 * half / length), half)
        if i % 2:
            joints = [-half, *(z + length / 2 for z in joints[:-1]), half]
        for z0, z1 in zip(joints, joints[1:]):
            site.floor(x + .025, x + width - .025, z0 + .035, z1 - .035, y, shade(colour, site.vary(0, .18, x, z0)))


def patch(site, width, depth, colour, rim=None, y=.08):
    """A pond, a yard or a bare place, with a wandering edge."""
    if site.shadow:
        return
    edge = [(x * reach, z * reach) for k, (x, z) in enumerate(oval(0, 0, width, depth, 12))
            for reach in [site.vary(.88, 1.08, k)]]
    rings = [level([(x * k, z * k) for x, z in edge], y) for k in (1, .86)]
    site.loft(rings, [rim or mix(colour, 'white', .3), colour])


def furrows(site, x0, x1, count, height, low, high, half=HALF_BLOCK - 1):
    """A field of ridged rows that run beside the road."""
    if site.shadow:
        return
    step = (x1 - x0) / count
    section = [(0, 0), (.2, .8), (.5, 1), (.8, .8), (1, 0)] if site.near else [(0, 0), (.3, .95), (.7, .95), (1, 0)]
    for k in range(count):
        outline = [(x0 + (k + u) * step, v * height) for u, v in section][::-1]
        tone = mix(high, low, k % 2 * .22)
        site.extrude(outline, -half, half, lambda p: mix(low, tone, p[1] / height))


def grit(site, x0, x1, colours, half=HALF_BLOCK):
    """Flecks on a bare shoulder, which show how fast it goes by."""
    for k in range(round(half * 2.4) * site.near):
        size = site.vary(.07, .2, k)
        fleck = oval(site.vary(x0, x1, k, 1), site.vary(-half, half, k, 2), size, size * 1.7, 5)
        site.polygon(level(fleck, .035), site.pick(colours, k, 3))
