"""The officer as the player sees them: two uniformed arms hung from the camera, and the taser in the right hand.

The model's origin is the eye, looking along +z, so that it can be parented to the camera as it stands. The arms are
the officer's own, on the shared skeleton, but in long sleeves: seen from the eye, short ones read as bare clubs.
"""
from dataclasses import replace

from mathutils import Vector

from common.animation import AnimatedModel
from people import body, props
from people.acting import Act, loop
from people.baking import to_game
from people.cast import CAST
from people.clips import record, sampled
from people.figure import add_skeleton, sculpted
from people.pose import FIST, Hand, Pose
from people.rig import BONES
from people.standing import HANGING

EYE = Vector((0, .54, 1.3))  # in the figure, whose arms are too short to be seen from its own eyes
OFFICER = replace(CAST['Officer'], short_sleeves=False)

AIMING = Hand((-.25, -.36, 1.02), (-1, .5, -1.3), (.95, -1, .26), (1, .95, 0), FIST)
RECOILED = AIMING.moved(y=.025, z=.02, fingers=(.95, -1, .5), palm=(1, .95, .1))
SETTLING = AIMING.moved(z=.012, fingers=(.95, -1, .32))
READY = Hand((-.2, -.26, .88), (-1, .4, -1), (.25, -1, -.45), (1, .2, 0), FIST)
LOWERED = HANGING.mirrored().moved(grip=FIST)


AWAY = HANGING.moved(x=.04, y=.12)  # the left hand, out of sight


def arms(hand, **changes):
    return Pose(AWAY, hand, **changes)


AIM = arms(AIMING, taser=1)


def idle():
    return loop((0, arms(LOWERED)), (1, arms(LOWERED.moved(y=-.01))), seconds=2)


def draw():
    return Act([(0, arms(READY, taser=1)), (.3, arms(SETTLING, taser=1)), (.5, AIM)],
               then='HumanoidCharacter-AimWeaponTop')


def aim():
    swaying = arms(AIMING.moved(x=-.006, z=.008), taser=1)
    return loop((0, AIM), (1.2, swaying), seconds=2.4)


def shoot():
    kicked = arms(RECOILED, taser=1, spark=1)
    return Act([(0, AIM), (.04, kicked), (.1, kicked.but(spark=.7)), (.16, kicked.but(spark=1.1)),
                (.26, arms(SETTLING, taser=1, spark=.4)), (.34, arms(SETTLING, taser=1)), (.55, AIM)],
               then='HumanoidCharacter-AimWeaponTop')


def holster():
    return Act([(0, AIM), (.3, arms(READY, taser=1)), (.6, arms(LOWERED, taser=1)), (.7, arms(LOWERED))],
               then='HumanoidCharacter-IdleTop')


ACTS = {
    'HumanoidCharacter-IdleTop': idle,
    'HumanoidCharacter-DrawWeaponTop': draw,
    'HumanoidCharacter-AimWeaponTop': aim,
    'HumanoidCharacter-ShootWeaponTop': shoot,
    'HumanoidCharacter-HolsterWeaponTop': holster,
}


def first_person_arms():
    model = AnimatedModel()
    nodes = add_skeleton(model.add('Rig', position=to_game(-EYE)))
    model.joints = {nodes[bone]: to_game(place) for bone, (_, place) in BONES.items()}
    model.add('Arms', sculpted(OFFICER, body.arms, props.taser), extras={'castsShadow': False})
    record(model, nodes, {name: sampled(perform()) for name, perform in ACTS.items()})
    return model
