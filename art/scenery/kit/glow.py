"""Light that shows after dark: pools on the ground and haloes in the air."""
from common.outlines import oval
from common.palette import fade
from common.shapes import level, upright
from common.space import Frame

WARM = 'ffb04a'  # paler yellows turn grey over blue asphalt


def _disc(site, lay, width, height, colour, alpha, material):
    if site.shadow:
        return
    falloff = site.by_detail([(1, 0), (.68, .24), (.3, .85)], [(1, 0), (.35, .8)], [(1, 0), (.35, .8)])
    rings = [lay(oval(0, 0, width * reach, height * reach, site.sides(10))) for reach, _ in falloff]
    site.loft(rings, [fade(colour, alpha * share) for _, share in falloff], material, smooth=180)


def pool(site, x, y, z, width, depth, colour=WARM, alpha=.6):
    with site.at(x, y, z):
        _disc(site, lambda ring: level(ring, 0), width, depth, colour, alpha, 'NightGlow')


def halo(site, x, y, z, radius, colour='lamp', alpha=.75, material='NightGlow'):
    """Faces along the road, however its owner is turned."""
    owner, site.frame = site.frame, Frame(site.frame.point((x, y, z)))
    _disc(site, lambda ring: upright(ring, 0), radius, radius, colour, alpha, material)
    site.frame = owner


def bulb(site, x, y, z, colour, radius=.16):
    """A fairy light: a bright point in a diamond of glow."""
    if not site.far:
        points = [(x, y, z), *upright(oval(x, y, radius * 3, radius * 3, 4), z)]
        site.add(points, [(0, 1 + i, 1 + (i + 1) % 4) for i in range(4)], [colour] + [fade(colour, 0)] * 4, 'NightGlow')
        site.ball((x, y, z), radius, colour, 3, 2, 'NightLamp')
