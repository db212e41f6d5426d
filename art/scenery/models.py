"""Turns builders into models: levels of detail, shadow casters, and no faces that the road never sees."""
from itertools import product

from common import space
from common.materials import material
from common.mesh import facing_of
from common.model import Model
from scenery import road, sky
from scenery.site import Detail, Site
from scenery.theme import CHUNK_LENGTH, LANE_WIDTH, LAY_BY

LEVELS = {Detail.NEAR: 75, Detail.MIDDLE: 160, Detail.FAR: 320}  # where each ends, to the block's nearest point
BLOCK_EYES = list(product((-24, -1), (.8, 9), (-130, 0, 130))) + [(-20, 45, -40), (-20, 45, 40)]
HORIZON_EYES = [(0, 1, 0), (0, 45, 0)]
SKY_MATERIALS = {'Sky': material(base=0, emission=1), 'SkyGlow': material(base=0, emission=1, blended=True)}
UNLIT = {'castsShadow': False}


def _built(detail, builder, *arguments):
    site = Site(detail)
    builder(site, *arguments)
    return site


def _seen_from(eyes, site):
    def visible(triangle):
        facing = facing_of(triangle)
        return any(space.dot(facing, space.sub(eye, triangle[0].position)) > 0 for eye in eyes)

    two_sided = site.triangles.pop('NightGlow', [])
    site.keep(visible)
    site.triangles['NightGlow'] = two_sided
    return site


def _caster(builder, *arguments):
    """Solid things only, in one draw, with one colour and normal so that corners are shared."""
    site = _built(Detail.SHADOW, builder, *arguments)
    solid = site.triangles['Matte'] + site.triangles['NightLamp']
    site.triangles.clear()
    site.triangles['Matte'] = [tuple(vertex._replace(normal=(0, 1, 0), colour=(1, 1, 1, 1)) for vertex in triangle)
                               for triangle in solid if max(vertex.position[1] for vertex in triangle) > .35]
    return site if site.triangle_count() else None


def block(builder):
    model = Model()
    meshes = [_seen_from(BLOCK_EYES, _built(detail, builder)) for detail in LEVELS]
    model.add_levels('Block', meshes, LEVELS.values(), _caster(builder))
    return model


def carriageway(theme, lanes):
    model = Model()
    model.add('Surface', _built(Detail.NEAR, road.surface, theme, lanes), extras=UNLIT)
    half, shared = road.half_width(lanes), {}
    for z, builder in theme.spans.items():
        if builder not in shared:
            shared[builder] = _built(Detail.NEAR, builder, half), _caster(builder, half)
        mesh, caster = shared[builder]
        reach = LEVELS[Detail.FAR if caster else Detail.MIDDLE]
        model.add(f'At{z:.0f}', position=(0, 0, z)).add_levels('Span', [mesh], [reach], caster)
    return model


def horizon(theme):
    model = Model(SKY_MATERIALS)
    model.add('Land', _seen_from(HORIZON_EYES, _built(Detail.FAR, theme.horizon)), extras=UNLIT)
    return model


def heavens(time):
    model = Model(SKY_MATERIALS)
    model.add('Sky', _built(Detail.NEAR, sky.sky, time), extras=UNLIT)
    return model


def lay_by(theme):
    """The stopped car stands on the origin, with a road of two lanes on its left."""
    model = Model()
    model.add('Road', _built(Detail.NEAR, road.surface, theme, 2), extras=UNLIT,
              position=(LAY_BY[0] - LANE_WIDTH, 0, -CHUNK_LENGTH / 2))
    model.add('LayBy', _built(Detail.CLOSE_UP, theme.lay_by))
    return model
