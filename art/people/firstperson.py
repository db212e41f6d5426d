"""The officer as the player sees them: arms hung from the camera, a taser in the right hand, a torch in the left.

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
from people.curves import turn
from people.figure import add_skeleton, sculpted
from people.held import gripping
from people.pose import FIST, RELAXED, Hand, Pose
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


def shining(yaw, dip=.12):
    """The torch held overhand by the head, lens forward at the little finger's end, turned `yaw` degrees right."""
    beam = turn(0, 0, -yaw) @ Vector((0, -1, -dip))
    return Pose(gripping((.19, -.36, 1.12), beam, (0, 0, 1), 1, (1, .3, -.6)), LOWERED, torch=1)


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


def torch():
    return loop((0, shining(10)), (1.3, shining(0, .16)), (2.4, shining(0, .16)), (3.6, shining(18, .08)),
                seconds=4.6)


def holster():
    return Act([(0, AIM), (.3, arms(READY, taser=1)), (.6, arms(LOWERED, taser=1)), (.7, arms(LOWERED))],
               then='HumanoidCharacter-IdleTop')


RAISING = Hand((-.19, -.32, .98), (-1, .5, -1), (.3, -1, .3), (1, .15, 0), FIST)
REACHING = Hand((-.11, -.42, 1.12), (-1, .3, -.8), (.2, -1, .35), (1, .1, -.1), FIST)
OFFERING = Hand((.15, -.4, 1.09), (1, .3, -.8), (-.3, -1, .3), (-.4, .2, -1), RELAXED)  # the left, open to the wrist


def cuff():
    """Up into the bottom of the frame with the cuffs, out to the driver's wrists as they close at 1.1 s, and down out
    of sight again by 2.4 s, when the car is taken away."""
    low = Pose(LOWERED.mirrored().moved(grip=RELAXED), LOWERED)
    return Act([(0, low),
                (.5, Pose(OFFERING.moved(x=.03, y=.1, z=-.12), RAISING)),
                (1.1, Pose(OFFERING, REACHING)),
                (1.6, Pose(OFFERING.moved(y=.04, z=-.02), REACHING.moved(y=.05, z=-.03))),
                (2.4, low)])


TORCH_CLIP = 'HumanoidCharacter-TorchTop'
CUFF_CLIP = 'HumanoidCharacter-CuffTop'
ACTS = {
    'HumanoidCharacter-IdleTop': idle,
    'HumanoidCharacter-DrawWeaponTop': draw,
    'HumanoidCharacter-AimWeaponTop': aim,
    'HumanoidCharacter-ShootWeaponTop': shoot,
    'HumanoidCharacter-HolsterWeaponTop': holster,
    TORCH_CLIP: torch,
    CUFF_CLIP: cuff,
}


def first_person_arms():
    model = AnimatedModel()
    nodes = add_skeleton(model.add('Rig', position=to_game(-EYE)))
    model.joints = {nodes[bone]: to_game(place) for bone, (_, place) in BONES.items()}
    model.add('Arms', sculpted(OFFICER, body.arms, props.taser, props.torch), extras={'castsShadow': False})
    record(model, nodes, {name: sampled(perform()) for name, perform in ACTS.items()})
    return model
