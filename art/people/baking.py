"""Turns a sculpt into a mesh in the game's axes, with soft normals and its own shadows painted in."""
from math import sqrt

from mathutils import Vector
from mathutils.bvhtree import BVHTree
from mathutils.geometry import normal as face_normal

from common.animation import SkinnedVertex
from common.mesh import Mesh, facing_of
from people.curves import Z, squircle
from people.rig import BONES

JOINTS = {bone: index for index, bone in enumerate(BONES)}
RAYS, REACH = 40, .16
OPEN_AIR, CREVICE = Vector((1, 1, 1)), Vector((.52, .34, .4))
# A driver's colours carry their slot in the alpha, which opaque surfaces do not use, counted down from full in steps
# of the finest that a model stores: slot 0 is the colour that never changes, and full alpha.
MARK_STEPS = 4095


def mark(slot):
    return 1 - slot / MARK_STEPS


def slot_of(alpha):
    return round((1 - alpha) * MARK_STEPS)


def to_game(vector):
    return -vector[0], vector[2], -vector[1]


def from_game(vector):
    return Vector((-vector[0], -vector[2], vector[1]))


def rotation_to_game(turn):
    """The game's axes are the mirror image of ours, so a turn changes hand as well."""
    return turn.x, -turn.z, turn.y, turn.w


def _normals(sculpt):
    normals = [Vector() for _ in sculpt.points]
    for corners, _, _ in sculpt.faces:
        facing = face_normal([sculpt.points[index] for index in corners])
        for index in corners:
            normals[index] += facing
    return [normal.normalized() if normal.length else Z.copy() for normal in normals]


def _occlusion(sculpt, normals):
    """A warm tint for each point. Parts that move neither cast nor receive it."""
    tree = BVHTree.FromPolygons(sculpt.points,
                                [corners for corners, _, _ in sculpt.faces if corners[0] not in sculpt.unshaded])
    shares = [(ray + .5) / RAYS for ray in range(RAYS)]
    fan = [squircle(ray * 137.5) * sqrt(share) + Z * sqrt(1 - share) for ray, share in enumerate(shares)]
    for index, (point, normal) in enumerate(zip(sculpt.points, normals)):
        frame = Z.rotation_difference(normal)
        rays = () if index in sculpt.unshaded else fan
        hits = [tree.ray_cast(point + normal * .006, frame @ ray, REACH)[3] for ray in rays]
        blocked = sum(1 - distance / REACH for distance in hits if distance is not None) / RAYS
        yield OPEN_AIR.lerp(CREVICE, min(1, blocked * 1.35))


def bake(sculpt, marked=False):
    """`marked` writes each colour's slot into its alpha."""
    normals = _normals(sculpt)
    tints = [tint * shadow for tint, shadow in zip(sculpt.tints, _occlusion(sculpt, normals))]

    def vertex(index, colour):
        weights = {JOINTS[bone]: weight for bone, weight in sculpt.weights[index].items() if weight > 0}
        normal = (normals[index] + sculpt.leans[index]).normalized()
        alpha = mark(colour.slot) if marked else 1
        return SkinnedVertex(to_game(sculpt.points[index]), to_game(normal), (*colour * tints[index], alpha),
                             tuple(weights), tuple(weights.values()))

    mesh = Mesh()
    for corners, colour, is_glossy in sculpt.faces:
        first, *others = (vertex(index, colour) for index in corners)
        fan = [(first, *pair) for pair in zip(others, others[1:])]
        material = is_glossy if isinstance(is_glossy, str) else 'Gloss' if is_glossy else 'Skin'
        mesh.triangles[material] += [triangle for triangle in fan if any(facing_of(triangle))]
    return mesh
