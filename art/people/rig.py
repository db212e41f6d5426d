"""The skeleton that every figure shares. Bones rest unrotated, so their local axes are the figure's."""
from mathutils import Matrix, Vector

from people.curves import SIDES, Z, ease, mirror

HEAD, HEAD_SIZE = Vector((0, -.01, 1.28)), Vector((.272, .245, .275))
EYE_RADIUS, LID_REST, UNDERLID_REST = .088, 36, -48
MOUTH_ROWS = 'LipUp', 'TeethUp', 'Tongue', 'TeethDown', 'LipDown'


def face(x, z, lift=0):
    """The front of every head, addressed from the head's centre."""
    depth = max(.02, 1 - abs(x / HEAD_SIZE.x) ** 2.5 - abs(z / HEAD_SIZE.z) ** (3 if z < 0 else 2.3)) ** .4
    return HEAD + Vector((x, -HEAD_SIZE.y * depth - lift, z))


def eye_centre(side):
    return face(.104 * side, .012) + Vector((-.011 * side, .061, 0))


def sliders(brows, corners, lips):
    """Where the brow and mouth bones sit on the face for one expression."""
    places = {}
    for (suffix, side), heights, (x, z, gap) in zip(SIDES, brows, corners):
        for name, brow_x, height in zip(('BrowIn', 'Brow', 'BrowOut'), (.045, .108, .172), heights):
            places[f'{name}{suffix}'] = face(brow_x * side, height, .013)
        places[f'CornerUp{suffix}'] = face(x * side, z + gap, .005)
        places[f'CornerDown{suffix}'] = face(x * side, z - gap, .005)
    for name, z in zip(MOUTH_ROWS, lips):
        sag = abs(z - (corners[0][1] + corners[1][1]) / 2)
        places[name] = face((corners[0][0] - corners[1][0]) / 2, z, .004 + sag * .07)
    return places


REST_FACE = sliders([(.112, .124, .108)] * 2, [(.08, -.14, .004)] * 2, (-.134, -.140, -.146, -.152, -.158))

LIMB_BONES = (  # name, parent, place on the left side
    ('Arm', 'Spine', (.18, 0, .895)),
    ('Forearm', 'Arm', (.385, 0, .895)),
    ('Hand', 'Forearm', (.58, 0, .895)),
    ('Thumb', 'Hand', (.62, -.03, .89)),
    ('Index', 'Hand', (.665, -.03, .875)),
    ('Fingers', 'Hand', (.665, .02, .875)),
    ('Thigh', 'Hips', (.095, 0, .52)),
    ('Shin', 'Thigh', (.095, 0, .30)),
    ('Foot', 'Shin', (.095, 0, .09)),
)
# The taser is modelled as it is aimed (muzzle to -y, top up, the grip at the origin) and turned into the right hand
# as it rests, fingers to -x and thumb to -y, so that a fist closes round its grip.
TASER_GRIP = Vector((-.672, -.004, .866))
TASER_TO_HAND = Matrix(((0, 1, 0), (0, 0, -1), (-1, 0, 0)))
TASER_NOSE = Vector((0, -.235, .06))  # where the prongs end, at the toy's scale
# A prop rests shrunk into its bone until a clip scales it up.
PROP_BONES = dict(
    Sweat=('Head', face(.205, .1, .02)),
    Cash=('HandLeft', Vector((.66, -.03, .85))),
    Ticket=('HandRight', Vector((-.66, -.03, .85))),
    CuffLeft=('ForearmLeft', Vector((.555, 0, .895))),
    CuffRight=('ForearmRight', Vector((-.555, 0, .895))),
    Taser=('HandRight', TASER_GRIP),
    Spark=('Taser', TASER_GRIP + TASER_TO_HAND @ TASER_NOSE),
    Pad=('HandLeft', Vector((.665, .005, .848))),
    Pen=('HandRight', Vector((-.672, -.05, .872))),
    Torch=('HandLeft', Vector((.672, -.004, .866))),
)
HIDDEN = .01


def skeleton():
    """Bone name to (parent, place in the figure), parents first."""
    bones = dict(Hips=(None, Z * .54), Spine=('Hips', Z * .68), Neck=('Spine', Z * .98), Head=('Neck', Z * 1.06))
    for suffix, side in SIDES:
        for name, parent, place in LIMB_BONES:
            bones[name + suffix] = parent if parent in bones else parent + suffix, mirror(place, side)
        bones.update({name + suffix: ('Head', eye_centre(side)) for name in ('Pupil', 'Lid', 'Underlid')})
    return bones | {name: ('Head', place) for name, place in REST_FACE.items()} | PROP_BONES


BONES = skeleton()


def offset(bone):
    """Where a bone rests in its parent."""
    parent, place = BONES[bone]
    return place - BONES[parent][1] if parent else place.copy()


def blend(first, second, t):
    return {first: 1 - t, second: t}


def trunk(point):
    return blend('Hips', 'Spine', ease(.56, .82, point.z))
