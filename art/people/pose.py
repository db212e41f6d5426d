"""Poses, described by where hands and feet are, and solved into bone transforms."""
from math import sqrt
from typing import NamedTuple

from mathutils import Matrix, Quaternion, Vector

from people.curves import SIDES, squircle, turn
from people.expressions import CONTENT, Face
from people.rig import BONES, HIDDEN, LID_REST, REST_FACE, UNDERLID_REST, offset, sliders

# How far the index finger, the other fingers and the thumb curl.
OPEN, RELAXED, FIST = (-8, -8, 0), (25, 35, 20), (125, 130, 85)
POINTING, THUMB_UP, PINCH = (-5, 130, 80), (125, 130, -15), (55, 70, 70)


class Hand(NamedTuple):
    """A wrist's place, and the directions of the elbow, the fingers and the palm, in the figure's space."""

    wrist: tuple
    elbow: tuple
    fingers: tuple
    palm: tuple
    grip: tuple = RELAXED

    def mirrored(self):
        return Hand(*((-x, y, z) for x, y, z in self[:4]), self.grip)

    def turned(self, yaw):
        return Hand(*((turn(0, 0, yaw) @ Vector(vector))[:] for vector in self[:4]), self.grip)

    def moved(self, x=0, y=0, z=0, **changes):
        return self._replace(wrist=(Vector(self.wrist) + Vector((x, y, z)))[:], **changes)


class Pose(NamedTuple):
    """Rotations are (nod forward, tilt left, turn left). `body` tips the solved figure about its hips."""

    left: Hand
    right: Hand
    face: Face = CONTENT
    feet: tuple = ((.12, 0, .09, 12, 0), (-.12, 0, .09, -12, 0))  # ankle, yaw, pitch
    shift: tuple = (0, 0, -.008)
    hips: tuple = (0, 0, 0)
    spine: tuple = (0, 0, 0)
    head: tuple = (0, 0, 0)
    body: tuple = (0, 0, 0, 0, 0)  # pitch, roll, yaw, then metres back and up
    sweat: float = 0
    drip: float = 0  # metres that the drop has run down
    cash: float = 0
    ticket: float = 0
    cuffs: float = 0
    taser: float = 0
    spark: float = 0
    pad: float = 0
    pen: float = 0
    torch: float = 0

    def but(self, **changes):
        return self._replace(**changes)


def between(first, second, t):
    """Blends two poses, or any matching parts of them."""
    if not isinstance(first, tuple):
        return first + (second - first) * t
    parts = [between(a, b, t) for a, b in zip(first, second)]
    return type(first)(*parts) if hasattr(first, '_fields') else tuple(parts)


class Stance:
    """Every bone's local translation, rotation and scale; at rest unless a pose is given."""

    def __init__(self, pose=None):
        self.translation = {bone: offset(bone) for bone in BONES}
        self.rotation = {bone: Quaternion() for bone in BONES}
        self.scale = {bone: Vector((1, 1, 1)) for bone in BONES}
        self._show_props(pose or Pose(None, None))
        if pose:
            self._bend_trunk(pose)
            for (suffix, side), hand, foot in zip(SIDES, (pose.left, pose.right), pose.feet):
                self._place_hand(suffix, side, hand)
                self._place_foot(suffix, foot)
            self._express(pose.face)
            self._tip(pose.body)

    def matrix(self, bone):
        local = Matrix.LocRotScale(self.translation[bone], self.rotation[bone], self.scale[bone])
        parent = BONES[bone][0]
        return self.matrix(parent) @ local if parent else local

    def _show_props(self, pose):
        sizes = dict(Sweat=pose.sweat, Cash=pose.cash, Ticket=pose.ticket, CuffLeft=pose.cuffs, CuffRight=pose.cuffs,
                     Taser=pose.taser, Spark=pose.spark, Pad=pose.pad, Pen=pose.pen, Torch=pose.torch)
        for bone, size in sizes.items():
            self.scale[bone] *= max(HIDDEN, size)
        self.translation['Sweat'] += Vector((.1, -.14, -1)) * pose.drip

    def _bend_trunk(self, pose):
        half_head = Quaternion().slerp(turn(*pose.head), .5)
        self.translation['Hips'] += Vector(pose.shift)
        self.rotation.update(Hips=turn(*pose.hips), Spine=turn(*pose.spine), Neck=half_head, Head=half_head)

    def _tip(self, body):
        self.rotation['Hips'] = turn(*body[:3]) @ self.rotation['Hips']
        self.translation['Hips'] += Vector((0, *body[3:]))

    def _place_hand(self, suffix, side, hand):
        along = Vector(hand.fingers).normalized() * side
        back = (Vector(hand.palm).project(along) - Vector(hand.palm)).normalized()
        wrist = Matrix((along, back.cross(along), back)).transposed().to_quaternion()
        self._reach([name + suffix for name in ('Arm', 'Forearm', 'Hand')], hand.wrist, hand.elbow, wrist)
        index, others, thumb = hand.grip
        self.rotation['Index' + suffix] = turn(0, index * side)
        self.rotation['Fingers' + suffix] = turn(0, others * side)
        self.rotation['Thumb' + suffix] = turn(thumb * .6, 0, thumb * .6 * side)

    def _place_foot(self, suffix, foot):
        *ankle, yaw, pitch = foot
        knee = squircle(yaw) + Vector((0, 0, max(0, -ankle[1]) * 2))
        self._reach([name + suffix for name in ('Thigh', 'Shin', 'Foot')], ankle, knee, turn(pitch, 0, yaw))

    def _reach(self, chain, target, bend, end_rotation):
        """Two-bone reach by shortest arcs, so that limbs never twist."""
        upper, lower, end = chain
        first, second, bend = offset(lower), offset(end), Vector(bend)
        frame = self.matrix(upper)
        line = Vector(target) - frame.translation
        span, along = min(line.length, (first.length + second.length) * .999), line.normalized()
        run = (first.length_squared - second.length_squared + span * span) / (2 * span)
        joint = along * run + (bend - bend.project(along)).normalized() * sqrt(first.length_squared - run * run)
        parent = frame.to_quaternion()
        for bone, rest, wanted in ((upper, first, joint), (lower, second, along * span - joint)):
            self.rotation[bone] = rest.rotation_difference(parent.inverted() @ wanted)
            parent = parent @ self.rotation[bone]
        self.rotation[end] = parent.inverted() @ end_rotation

    def _express(self, face):
        for bone, place in sliders(face.brows, face.corners, face.lips).items():
            self.translation[bone] += place - REST_FACE[bone]
        for (suffix, side), (upper, lower, slant) in zip(SIDES, face.lids):
            self.rotation['Lid' + suffix] = turn(LID_REST - upper, -slant * side)
            self.rotation['Underlid' + suffix] = turn(UNDERLID_REST - lower)
            self.rotation['Pupil' + suffix] = turn(face.gaze[1], 0, face.gaze[0])
            # A pupil that only shrank would sink into the eyeball.
            self.scale['Pupil' + suffix] = Vector((face.pupil, 1 + .2 * (1 - face.pupil), face.pupil))
