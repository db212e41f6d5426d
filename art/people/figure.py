"""A whole figure: its meshes, and the nodes of its skeleton."""
from functools import lru_cache

from common.animation import AnimatedModel
from people import body, head, props
from people.baking import bake, to_game
from people.pose import Stance
from people.rig import BONES
from people.sculpt import Sculpt

ANATOMY = head.head, head.eyes, head.brows, head.mouth, body.torso, body.arms, body.legs
CAMERA_LEVEL = 1.15  # a level camera at this height frames the face between the card and the speech bubble


@lru_cache(maxsize=4)
def sculpted(person, *parts):
    sculpt = Sculpt()
    for part in parts:
        part(sculpt, person)
    return bake(sculpt, marked=person.drives)


def body_mesh(person):
    return sculpted(person, *ANATOMY, *person.outfit, *(props.PROPS if person.drives else ()))


def add_skeleton(model):
    """Returns the nodes by bone name."""
    nodes, rest = {None: model}, Stance()
    for bone, (parent, _) in BONES.items():
        nodes[bone] = nodes[parent].add(bone, position=to_game(rest.translation[bone]), scale=rest.scale[bone][:])
    return nodes


def figure(person):
    model = AnimatedModel()
    nodes = add_skeleton(model)
    model.joints = {nodes[bone]: to_game(place) for bone, (_, place) in BONES.items()}
    model.add('Body', body_mesh(person))
    if person.drives:
        model.add('Seatbelt', sculpted(person, props.seat_belt), extras={'castsShadow': False})
    model.add('CameraLevel', position=(0, CAMERA_LEVEL, 0))
    return model
