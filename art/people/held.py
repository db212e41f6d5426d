"""Things held in a fist: where the hands go along a shaft, and how a separate model hangs from the hand's bone.

At rest the fist closes round a line along y through `FIST_CENTRE`, its thumb towards -y. A clip moves the hand, and
the model, a child of the hand's node in a template, follows.
"""
from math import degrees

from mathutils import Matrix, Vector

from people.baking import to_game
from people.curves import mirror
from people.pose import FIST, Hand
from people.rig import BONES

FIST_CENTRE = Vector((.672, -.004, .866))  # of the left hand; the taser's grip is the right one's


def _frame(up, back, side):
    """The posed hand's axes: its grip line runs along `up`, and the back of the hand faces `back`."""
    up = Vector(up).normalized()
    back = (Vector(back) - Vector(back).project(up)).normalized()
    along = up.cross(back)  # from the wrist towards the knuckles of a left hand, and the other way for a right one
    return Matrix((along, back.cross(along), back)).transposed(), along, back


def gripping(grip, up, back, side, elbow):
    """A fist round the point `grip`, its grip line along `up` (the thumb's end at -up)."""
    frame, along, back = _frame(up, back, side)
    offset = mirror(FIST_CENTRE, side) - BONES['Hand' + ('Left' if side > 0 else 'Right')][1]
    wrist = Vector(grip) - frame @ offset
    return Hand(wrist[:], elbow, (along * side)[:], (-back)[:], FIST)


def attachment(model_grip, model_up, model_across, up, across, side, scale=1):
    """Where a model goes under the hand's node, so that its point `model_grip` sits in the fist.

    The model's axes are the game's; `model_up` is laid along the grip line towards `up` (+y or -y of the resting hand)
    and `model_across` towards `across`, both given in the figure.
    """
    def game(vector):
        return Vector(to_game(vector))

    rest = Matrix((game(across), game(up), game(across).cross(game(up)))).transposed()
    model = Matrix((Vector(model_across), Vector(model_up), Vector(model_across).cross(Vector(model_up)))).transposed()
    turn = rest @ model.inverted()
    hand = BONES['Hand' + ('Left' if side > 0 else 'Right')][1]
    place = game(mirror(FIST_CENTRE, side) - hand) - turn @ Vector(model_grip) * scale
    angles = turn.to_euler('ZXY')
    return {'position': [round(value, 4) for value in place],
            'rotation': [round(degrees(angle), 2) for angle in angles], 'scale': scale}
