"""The one file of clips that every figure plays: a bare skeleton whose channels the game binds by node name."""
from common.animation import AnimatedModel, Channel, simplified
from people import seated, standing
from people.baking import rotation_to_game, to_game
from people.figure import add_skeleton
from people.pose import Stance
from people.rig import BONES

FRAMES_A_SECOND = 30
TOLERANCES = dict(translation=.0008, rotation=.004, scale=.01)


def _values(stances, bone, path):
    if path == 'translation':
        return [to_game(stance.translation[bone]) for stance in stances]
    if path == 'scale':
        return [stance.scale[bone].xzy[:] for stance in stances]
    turns = [stance.rotation[bone].normalized() for stance in stances]
    for previous, turn in zip(turns, turns[1:]):
        if previous.dot(turn) < 0:
            turn.negate()
    return [rotation_to_game(turn) for turn in turns]


def _keys(times, stances, bone, path):
    return simplified(list(zip(times, _values(stances, bone, path))), TOLERANCES[path])


def sampled(act):
    frames = round(act.seconds * FRAMES_A_SECOND)
    times = [act.seconds * frame / frames for frame in range(frames + 1)]
    return times, [Stance(act.at(time)) for time in times]


def record(model, nodes, takes):
    """Every clip keys every channel that any clip moves, so none inherits another's pose."""
    everything = [stance for _, stances in takes.values() for stance in stances]
    moving = [(bone, path) for bone in BONES for path in TOLERANCES if len(set(_values(everything, bone, path))) > 1]
    for name, (times, stances) in takes.items():
        model.clips[name] = [Channel(nodes[bone], path, _keys(times, stances, bone, path)) for bone, path in moving]


def clips():
    model = AnimatedModel()
    nodes = add_skeleton(model)
    takes = {name: sampled(perform()) for name, perform in (seated.ACTS | standing.ACTS).items()}
    takes['T-pose'] = [0, 1], [Stance(), Stance()]
    record(model, nodes, takes)
    return model
