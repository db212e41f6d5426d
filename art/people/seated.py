"""What a driver does at the window. The officer stands to the driver's left and a little ahead."""
from people import expressions as faces
from people.acting import Act, loop
from people.pose import FIST, OPEN, PINCH, POINTING, RELAXED, THUMB_UP, Hand, Pose

TWIST = 48  # degrees that the chest turns to the window for a gesture


def gesture(hand):
    """Left and right from a hand described facing forward, kept clear of the door pillar and the wheel."""
    return hand.turned(TWIST - 9), hand.mirrored().turned(TWIST).moved(y=.03, z=.02)


ON_WHEEL = Hand((.19, -.29, .82), (.6, .2, -1), (-.1, -1, .4), (-1, 0, -.2), FIST)
DRUMMING = ON_WHEEL.moved(z=.02, fingers=(-.2, -.8, .7), palm=(-.4, -.3, -.8), grip=OPEN)
ON_SILL = Hand((.37, -.12, .83), (.6, 1, -.3), (.55, -.8, 0), (0, 0, -1))
REACHING_DOWN = Hand((.27, -.1, .6), (1, 1, 0), (0, -.6, -1), (-1, 0, 0), PINCH)
OFFERING = Hand((.47, .02, .84), (0, 1, -1), (.45, .4, .8), (.9, -.4, -.3), PINCH)
WAVE_IN, _ = gesture(Hand((.36, -.2, 1.0), (.6, 0, -1), (-.1, 0, 1), (.4, -1, 0), OPEN))
WAVE_OUT, _ = gesture(Hand((.42, -.15, .99), (.6, 0, -1), (.5, .2, 1), (.4, -1, 0), OPEN))
_, APPROVING = gesture(Hand((.1, -.33, .88), (1, 0, -1), (-.3, -1, .1), (-1, .3, 0), THUMB_UP))
SHRUG = gesture(Hand((.3, -.2, .9), (.2, .2, -1), (.8, -.6, .45), (0, -.2, 1), OPEN))
FIST_UP = gesture(Hand((.38, -.18, 1.02), (.6, 0, -1), (0, -.1, 1), (-1, -.3, 0), FIST))
FIST_DOWN = gesture(Hand((.36, -.22, .9), (.6, 0, -1), (0, -.8, .7), (-1, -.3, 0), FIST))
_, ACCUSING = gesture(Hand((.12, -.34, .92), (1, 0, -1), (-.2, -.7, .8), (-1, 0, -.3), POINTING))
SURRENDER = gesture(Hand((.39, -.15, 1.1), (1, 0, -1), (.2, 0, 1), (.2, -1, 0), OPEN))
WRISTS_OUT = gesture(Hand((.16, -.32, .9), (1, 0, -1), (-.1, -.7, .6), (-1, 0, -.2), FIST))
PLACATING = gesture(Hand((.22, -.28, .9), (.6, 0, -1), (.2, -.2, 1), (.2, -1, 0), OPEN))
_, READING = gesture(Hand((.2, -.3, .88), (1, 0, -1), (-.1, -.25, 1), (.1, 1, .2), PINCH))
_, BRANDISHING = gesture(Hand((.3, -.27, 1.0), (1, 0, -1), (.1, -.1, 1), (.25, 1, 0), PINCH))

DRIVING = Pose(ON_WHEEL, ON_WHEEL.mirrored(), feet=((.12, -.36, .36, 0, -30), (-.12, -.36, .36, 0, -30)))
LOOKING = DRIVING.but(spine=(0, 0, 26), head=(0, 0, 39), face=faces.NEUTRAL)
TURNED = DRIVING.but(spine=(0, 0, TWIST), head=(0, 0, 19))
HAPPY = LOOKING.but(left=ON_SILL, face=faces.SMILE, head=(-2, 5, 39))
NERVOUS = LOOKING.but(face=faces.NERVOUS.but(gaze=(6, 0)), head=(2, -4, 34), sweat=1)
TEMPTING = TURNED.but(left=OFFERING, face=faces.SLY, head=(4, -7, 15), cash=1)


def holding(hands, face, head, **changes):
    return TURNED.but(left=hands[0], right=hands[1], face=face, head=head, **changes)


def glancing(pose, left, down=0, **changes):
    return pose.but(face=pose.face.but(gaze=(left, down)), **changes)


def sit():
    steering = DRIVING.but(left=ON_WHEEL.moved(z=.025), right=ON_WHEEL.mirrored().moved(z=-.025), head=(0, -3, 2))
    return loop((0, DRIVING), (.7, glancing(steering, 6)), seconds=1.5, blinks=(1.1,))


def look_round():
    noticing = DRIVING.but(face=faces.PUZZLED.but(gaze=(20, 0)), head=(-2, 0, 8))
    overshoot = LOOKING.but(face=faces.STARTLED, head=(-4, 3, 44), shift=(0, 0, .012))
    return Act([(0, DRIVING), (.2, noticing), (.55, overshoot), (.9, LOOKING)], blinks=(.35,))


def drive_off():
    nod = HAPPY.but(head=(9, 2, 34))
    pressed_back = DRIVING.but(spine=(-6, 0, 0), head=(-5, 0, 0), face=faces.SMILE)
    return Act([(0, LOOKING), (.25, nod), (.7, DRIVING), (1, pressed_back), (1.5, DRIVING)], blinks=(.5,))


def friendly():
    wave_in = TURNED.but(left=WAVE_IN, face=faces.BEAMING, head=(-4, 3, 19))
    wave_out = wave_in.but(left=WAVE_OUT, head=(-4, 8, 19))
    approving = TURNED.but(left=ON_SILL, right=APPROVING, face=faces.BEAMING, head=(3, -5, 20))
    keys = ((0, LOOKING), (.3, wave_in), (.5, wave_out), (.7, wave_in), (.9, wave_out), (1.3, approving),
            (1.7, approving.but(face=faces.SMILE)), (2.1, HAPPY))
    return Act(keys, blinks=(1.1,), speech=(.4, 1.4))


def neutral():
    asking = faces.PUZZLED.but(lips=faces.SMILE.lips, corners=faces.both(.055, -.146, .006))
    shrug = holding(SHRUG, asking, (-3, 9, 18), shift=(0, 0, .02))
    held = holding([hand.moved(z=.025) for hand in SHRUG], faces.PUZZLED, (0, 12, 18), shift=(0, 0, .025))
    keys = ((0, LOOKING), (.25, LOOKING.but(face=faces.PUZZLED, head=(4, -3, 39))), (.65, shrug), (1.4, held),
            (2, LOOKING))
    return Act(keys, blinks=(1.65,), speech=(.5, 1.3))


def bad():
    raised = TURNED.but(left=FIST_UP[0], face=faces.SHOUTING, head=(-3, -4, 20))
    shaken = raised.but(left=FIST_DOWN[0], head=(8, 2, 17), spine=(4, 0, TWIST))
    accusing = shaken.but(left=ON_SILL, right=ACCUSING)
    caught_out = holding(PLACATING, faces.STARTLED, (-6, 0, 19), sweat=.6)
    keys = ((0, LOOKING), (.25, raised), (.42, shaken), (.6, raised), (.78, shaken), (1.05, accusing),
            (1.35, accusing.but(head=(4, -4, 21))), (1.6, caught_out), (1.85, caught_out.but(face=faces.SHEEPISH)),
            (2.3, NERVOUS))
    return Act(keys, blinks=(2.1,), speech=(.3, 1.3))


def waiting():
    lifted = LOOKING.but(right=DRUMMING.mirrored(), face=faces.BORED, head=(0, 4, 39))
    tapped = lifted.but(right=DRUMMING.mirrored().moved(z=-.01, grip=PINCH))
    drumming = [(.9 + .2 * beat, tapped if beat % 2 else lifted) for beat in range(6)]
    wandering = glancing(LOOKING.but(face=faces.PUZZLED), -14, -13, head=(-5, -3, 33))
    return loop((0, LOOKING), (.5, LOOKING), *drumming, (2.4, wandering), (3.1, wandering), (3.5, LOOKING), seconds=4,
                blinks=(.6, 3.3))


def fretting():
    away = glancing(NERVOUS, -18, 2, head=(3, -5, 29), drip=.04)
    grin = NERVOUS.but(face=faces.SHEEPISH, head=(0, 5, 39), right=DRUMMING.mirrored(), drip=.09)
    gulp = NERVOUS.but(face=faces.GLUM.but(gaze=(4, -4)), head=(8, 0, 36), drip=.13, sweat=0)
    keys = ((0, NERVOUS), (.5, NERVOUS.but(drip=.02)), (.65, away), (1.1, away.but(drip=.055)),
            (1.3, NERVOUS.but(drip=.065)), (1.8, grin), (2.4, grin.but(drip=.12)), (2.7, gulp),
            (3, NERVOUS.but(sweat=0)))
    return loop(*keys, seconds=3.4, blinks=(1.5, 2.8))


def humming():
    sway = HAPPY.but(head=(0, -6, 39), face=faces.CONTENT, right=DRUMMING.mirrored())
    return loop((0, HAPPY), (.8, sway), (1.6, HAPPY.but(face=faces.BEAMING)), (2.4, sway), seconds=3.2,
                blinks=(1.1, 2.8))


def bribe():
    rummaging = LOOKING.but(left=REACHING_DOWN, face=faces.SLY)
    coast_clear = glancing(rummaging, -20, head=(2, 0, 14))
    keys = ((0, LOOKING), (.3, coast_clear), (.55, coast_clear), (.8, glancing(rummaging, 20, head=(2, 0, 46), cash=1)),
            (1.2, TEMPTING.but(left=OFFERING.moved(z=.03))), (1.45, TEMPTING.but(face=faces.WINKING)),
            (1.7, TEMPTING.but(face=faces.WINKING)), (1.9, TEMPTING))
    return Act(keys)


def tempting():
    waggle = TEMPTING.but(left=OFFERING.moved(z=.02, fingers=(.45, .65, .7)),
                          face=faces.SLY.but(brows=faces.BEAMING.brows))
    aside = glancing(TEMPTING, -19, head=(4, -5, 8))
    keys = ((0, TEMPTING), (.25, waggle), (.5, TEMPTING), (.75, waggle), (1, TEMPTING), (1.5, TEMPTING), (1.7, aside),
            (2.2, aside), (2.45, TEMPTING))
    return loop(*keys, seconds=3, blinks=(1.3,))


def rejected():
    shock = TEMPTING.but(face=faces.STARTLED, head=(-8, 0, 19), shift=(0, 0, .02), sweat=1)
    hiding = NERVOUS.but(left=REACHING_DOWN, cash=1)
    innocent = holding(PLACATING, faces.SHEEPISH, (0, 6, 25), sweat=1)
    denying = holding([hand.moved(y=-.04) for hand in PLACATING], faces.SHEEPISH, (0, 0, 11), sweat=1)
    keys = ((0, TEMPTING), (.15, shock), (.45, shock), (.7, hiding), (.8, hiding.but(cash=0)), (1.1, innocent),
            (1.3, denying), (1.5, innocent), (1.7, denying), (2.2, NERVOUS))
    return Act(keys, blinks=(.6, 1.9), then='Character-NervousIdle')


def ticketed():
    taking = TURNED.but(right=ACCUSING.moved(grip=RELAXED), face=faces.PUZZLED)
    reading = TURNED.but(right=READING, face=faces.PUZZLED.but(gaze=(-12, 14)), head=(10, 0, 1), ticket=1)
    aghast = reading.but(face=faces.STARTLED.but(gaze=(-10, 14)), head=(-2, 0, 3), shift=(0, 0, .025))
    raised = holding((FIST_UP[0], BRANDISHING), faces.SHOUTING, (-4, -4, 20), ticket=1)
    shaken = holding((FIST_DOWN[0], BRANDISHING.moved(z=-.06)), faces.SHOUTING, (8, 3, 17), ticket=1)
    sulking = DRIVING.but(face=faces.GRUMPY.but(gaze=(18, 0)), head=(5, 0, 18))
    keys = ((0, LOOKING), (.25, taking), (.5, reading), (.8, reading), (.95, aghast), (1.15, aghast), (1.4, raised),
            (1.55, shaken), (1.7, raised), (1.85, shaken), (2, raised), (2.4, sulking), (2.6, sulking))
    return Act(keys, speech=(1.4, 2.1))


def arrested():
    jolt = holding([hand.moved(z=.04) for hand in SURRENDER], faces.STARTLED, (-7, 0, 19), shift=(0, 0, .03), sweat=1)
    hands_up = holding(SURRENDER, faces.NERVOUS, (0, 0, 19), sweat=1)
    offered = holding(WRISTS_OUT, faces.NERVOUS.but(gaze=(-6, 16)), (6, 0, 13))
    wail = holding([hand.moved(z=.02) for hand in WRISTS_OUT], faces.WAILING, (-13, 4, 19), cuffs=1)
    glum = holding([hand.moved(z=-.02) for hand in WRISTS_OUT], faces.GLUM.but(gaze=(2, -7)), (7, -5, 17), cuffs=1)
    keys = ((0, LOOKING), (.2, jolt), (.4, hands_up), (.7, hands_up), (1, offered), (1.1, offered.but(cuffs=1.3)),
            (1.2, offered.but(cuffs=1)), (1.5, wail), (1.7, wail.but(head=(-10, -4, 19))), (1.9, wail), (2.4, glum))
    return Act(keys)


ACTS = {
    'Character-Sit': sit,
    'Character-SitLookAt': look_round,
    'Character-DriveOff': drive_off,
    'Character-Friendly': friendly,
    'Character-Neutral': neutral,
    'Character-Bad': bad,
    'Character-SitLookIdle': waiting,
    'Character-NervousIdle': fretting,
    'Character-HappyIdle': humming,
    'Character-Bribe': bribe,
    'Character-BribeIdle': tempting,
    'Character-BribeRejected': rejected,
    'Character-AngryTicket': ticketed,
    'Character-Arrested': arrested,
}
