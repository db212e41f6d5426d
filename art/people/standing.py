"""What a figure does on its feet. Gaits stay on the spot: the game moves the figure."""
from math import cos, sin, tau

from mathutils import Vector

from people import expressions as faces
from people.acting import Act, loop
from people.curves import SIDES
from people.held import gripping
from people.pose import FIST, OPEN, PINCH, POINTING, RELAXED, THUMB_UP, Hand, Pose

HANGING = Hand((.31, -.03, .55), (1, 1, 0), (.15, -.1, -1), (-1, .3, 0))
ON_HIP = Hand((.29, -.03, .66), (1, .3, .1), (-.5, -.5, -.7), (-1, .5, 0), FIST)
RAISED = Hand((.42, -.08, 1.14), (1, 0, -1), (.2, 0, 1), (0, -1, 0), OPEN)
FLUNG = Hand((.54, -.04, .98), (0, 1, -1), (1, 0, .5), (0, -1, 0), OPEN)
SALUTING = Hand((.3, -.2, 1.2), (1, 0, -.3), (-.55, -.25, .8), (-.4, -.6, -.6), OPEN).mirrored()
APPROVING = Hand((.27, -.3, .88), (1, .3, -1), (0, -1, .1), (-1, 0, 0), THUMB_UP).mirrored()


def with_both(hand, **changes):
    return Pose(hand, hand.mirrored(), **changes)


STANDING = with_both(HANGING)
PROUD = with_both(ON_HIP, face=faces.SMILE, spine=(-4, 0, 0))
HANDS_UP = with_both(RAISED, face=faces.NERVOUS, sweat=1, shift=(0, 0, -.025))
FLOORED = with_both(FLUNG, face=faces.DAZED, head=(22, 0, 14), body=(-88, 0, 0, .45, -.38),
                    feet=((.2, 0, .1, 30, 0), (-.2, 0, .1, -30, 0)))


def idle():
    def weight_on(side):
        return STANDING.but(shift=(.02 * side, 0, -.014), hips=(0, -2 * side, 0), spine=(0, 3 * side, 0),
                            head=(0, 0, 9 * side), face=faces.CONTENT.but(gaze=(7 * side, 0)))

    return loop((0, STANDING), (1, weight_on(1)), (1.7, weight_on(1)), (2.7, weight_on(-1)), (3.3, weight_on(-1)),
                seconds=4, blinks=(.5, 2.2))


def gait(seconds, stride, lift, lean, arm_bend, face):
    """One cycle of two steps; `stride` is how far a foot swings each way and `arm_bend` runs from 0 to 1."""
    def foot(side, phase):
        reach, height = cos(phase), max(0, -sin(phase))
        return .11 * side, -stride * reach, .09 + lift * height, 4 * side, 35 * height - 14 * max(0, reach)

    def hand(side, phase):
        swing = cos(phase)
        wrist = .3, -.05 - .08 * arm_bend + stride * .85 * swing, .57 + arm_bend * (.17 - .09 * swing)
        left = Hand(wrist, (.4, 1, -.3), (0, swing * .5 - 2 * arm_bend, arm_bend - 1.01), (-1, 0, 0), FIST
                    if arm_bend else RELAXED)
        return left if side > 0 else left.mirrored()

    def pose(phase):
        phases = [(side, phase + (side < 0) * tau / 2) for _, side in SIDES]
        bob = -.006 - stride * .22 * cos(phase) ** 2 + arm_bend * .05 * cos(phase + .5) ** 2
        return Pose(*(hand(*limb) for limb in phases), face, tuple(foot(*limb) for limb in phases), shift=(0, 0, bob),
                    hips=(lean / 2, 0, -7 * cos(phase)), spine=(lean / 2, 0, 14 * cos(phase)),
                    head=(-lean * .7, 2 * sin(phase), -6 * cos(phase)))

    return Act([(seconds * step / 16, pose(tau * step / 16)) for step in range(17)], steady=True, loops=True)


def walk():
    return gait(.8, stride=.19, lift=.08, lean=3, arm_bend=0, face=faces.CONTENT)


def run():
    return gait(.5, stride=.27, lift=.2, lean=16, arm_bend=1, face=faces.NERVOUS)


def fall():
    teetering = with_both(RAISED, face=faces.STARTLED, body=(-16, 0, 0, .1, 0),
                          feet=((.13, -.22, .25, 10, -30), STANDING.feet[1]))
    airborne = with_both(FLUNG, face=faces.STARTLED, head=(14, 0, 0), body=(-62, 0, 0, .32, -.04),
                         feet=((.16, -.24, .24, 20, 0), (-.16, -.14, .14, -20, 0)))
    landed = FLOORED.but(face=faces.WAILING, feet=airborne.feet)
    bounced = landed.but(body=(-82, 0, 0, .45, -.32))
    return Act([(0, STANDING), (.25, teetering), (.45, airborne), (.6, landed), (.72, bounced), (.95, FLOORED),
                (1.1, FLOORED)], steady=True, then='Character-Floor')


def floored():
    return loop((0, FLOORED), (1, FLOORED.but(head=(22, 0, -14), face=faces.DAZED.but(gaze=(12, 4)))), seconds=2,
                blinks=(1.4,))


def hands_up():
    jolt = with_both(RAISED.moved(z=.08), face=faces.STARTLED, head=(-8, 0, 0), body=(0, 0, 0, 0, .07))
    return Act([(0, STANDING), (.12, STANDING.but(shift=(0, 0, -.05))), (.35, jolt), (.7, HANDS_UP)],
               then='Character-HandsUpLoop')


def trembling():
    shiver = HANDS_UP.but(left=RAISED.moved(x=.015), right=RAISED.mirrored().moved(z=.015), head=(0, 2, 0))
    return loop(*((.1 * beat, shiver if beat % 2 else HANDS_UP) for beat in range(12)), seconds=1.2, blinks=(.6,))


def salute():
    saluting = PROUD.but(left=HANGING, right=SALUTING, head=(-3, -5, 0))
    return Act([(0, STANDING), (.35, saluting), (1.1, saluting), (1.5, STANDING)], blinks=(1.25,))


def step(start, end, direction):
    lifted = STANDING.but(feet=((.12, -.14 * direction, .18, 12, 0), STANDING.feet[1]), shift=(-.03, 0, -.01))
    following = STANDING.but(feet=(STANDING.feet[0], (-.12, .14 * direction, .17, -12, 20)), shift=(.03, 0, -.01))
    return Act([(0, start), (.25, lifted), (.5, following), (.8, end)])


def celebrate():
    crouch = with_both(HANGING.moved(y=.08, grip=FIST), face=faces.SMILE, shift=(0, .03, -.11), spine=(14, 0, 0))
    leap = with_both(RAISED.moved(z=.06, grip=FIST), face=faces.BEAMING, head=(-10, 0, 0), body=(0, 0, 0, 0, .22))
    approving = PROUD.but(right=APPROVING, face=faces.BEAMING, head=(0, 7, 0))
    return Act([(0, STANDING), (.2, crouch), (.45, leap), (.7, crouch), (1, approving), (1.6, approving),
                (2, STANDING)])


def _jitter(beat, size):
    """A repeatable tremor, different at every beat."""
    return size * sin(beat * 2.39), size * cos(beat * 3.71), size * sin(beat * 5.13 + 1)


STIFF = Hand((.37, -.08, .74), (1, .5, -.6), (.7, -.25, -.6), (0, -1, 0), OPEN)
ZAPPED = faces.STARTLED.but(lips=faces.BEAMING.lips, pupil=.55)


def electrocuted():
    """Shakes from head to foot for a second and a half, then goes down backwards."""
    def shaking(beat):
        x, y, z = _jitter(beat, .018)
        return Pose(STIFF.moved(x=x, z=y), STIFF.mirrored().moved(x=z, z=x),
                    face=ZAPPED if beat % 2 else ZAPPED.but(lips=faces.WAILING.lips),
                    head=(_jitter(beat, 7)[0], _jitter(beat, 6)[1], 0),
                    spine=(_jitter(beat, 4)[2], _jitter(beat, 5)[0], 0), shift=(0, 0, .012 + y * .6), sweat=1,
                    body=(0, 0, 0, 0, .012 * (beat % 2)))
    buckling = with_both(FLUNG.moved(z=-.2), face=faces.DAZED, head=(10, 8, 0), shift=(0, 0, -.09), spine=(10, 0, 0),
                         feet=((.14, -.04, .09, 20, 0), (-.1, .03, .09, -6, 0)), sweat=1)
    toppling = with_both(FLUNG, face=faces.WAILING, head=(18, 0, 0), body=(-55, 0, 0, .3, -.08),
                         feet=((.16, -.2, .2, 20, 0), (-.16, -.12, .14, -20, 0)))
    landed = FLOORED.but(face=faces.WAILING, feet=toppling.feet)
    keys = [(0, STANDING), *((.06 + .06 * beat, shaking(beat)) for beat in range(24)), (1.62, buckling),
            (1.85, toppling), (2.0, landed), (2.12, landed.but(body=(-82, 0, 0, .45, -.32))), (2.4, FLOORED),
            (2.6, FLOORED)]
    return Act(keys, steady=True, then='Character-Floor')


# The officer's taser: drawn from the belt, aimed at arm's length and fired, then a ticket written on a pad.
AT_HOLSTER = Hand((-.3, .02, .6), (-1, 1, 0), (0, -.2, -1), (1, 0, 0), FIST)
AIMING = Hand((-.14, -.4, .93), (-1, .4, -1), (.15, -1, .04), (1, .15, 0), FIST)
SUPPORTING = Hand((-.05, -.32, .86), (1, .2, -1), (-.8, -.5, .1), (-.3, .1, 1), RELAXED)
TASER_FIRED_SECONDS = 1.0
HOLDING_PAD = Hand((.1, -.24, .8), (1, .3, -1), (-.5, -1, .1), (0, .1, 1), RELAXED)
WRITING = Hand((-.02, -.25, .86), (-1, .3, -1), (.6, -.8, -.4), (.2, .3, -1), PINCH)
HANDING_OVER = Hand((-.16, -.4, .9), (-1, .3, -1), (0, -1, .1), (.4, 0, 1), PINCH)


def wield_taser():
    reaching = STANDING.but(right=AT_HOLSTER, face=faces.GRUMPY, head=(6, 0, -6), hips=(0, 0, -6))
    aiming = STANDING.but(left=SUPPORTING, right=AIMING, face=faces.GRUMPY.but(gaze=(0, -4)), head=(4, -3, 0),
                          spine=(4, 0, 0), feet=((.14, -.1, .09, 14, 0), (-.12, .08, .09, -20, 0)), taser=1)
    fired = aiming.but(right=AIMING.moved(y=.05, z=.05, fingers=(.15, -1, .45)), face=faces.SHOUTING, spark=1,
                       head=(-4, -3, 0))
    keys = ((0, STANDING), (.3, reaching), (.36, reaching.but(taser=1)), (.72, aiming), (.96, aiming),
            (1.02, fired), (1.1, fired.but(spark=.6)), (1.18, fired.but(spark=1.1)), (1.3, aiming.but(spark=.3)),
            (1.42, aiming), (1.7, aiming))
    return Act(keys, blinks=(.5,))


def write_ticket():
    aiming = STANDING.but(right=AIMING, face=faces.GRUMPY, taser=1)
    holstering = STANDING.but(right=AT_HOLSTER, face=faces.CONTENT, taser=1, head=(8, 0, -5))
    writing = STANDING.but(left=HOLDING_PAD, right=WRITING, face=faces.CONTENT.but(gaze=(0, 22)), head=(18, 0, 0),
                           pad=1, pen=1)
    scribbles = [(.85 + .14 * beat, writing.but(right=WRITING.moved(x=.018 * (beat % 3 - 1), y=.01 * (beat % 2))))
                 for beat in range(8)]
    handing = STANDING.but(left=HOLDING_PAD.moved(z=-.05), right=HANDING_OVER, face=faces.SMILE, head=(-2, 4, 0),
                           pad=1, ticket=1)
    keys = ((0, aiming), (.35, holstering), (.45, holstering.but(taser=0)), (.8, writing), *scribbles,
            (2.05, writing.but(right=WRITING.moved(x=-.06), ticket=1, pen=0)), (2.35, handing), (2.8, handing))
    return Act(keys, blinks=(.4, 2.5), then='Character-Idle')


# Story acting: talking, lying, pointing, kneeling at a grave, cuffed and tied up.
OPEN_PALM = Hand((.3, -.2, .8), (1, .4, -1), (.3, -1, .3), (.1, -.3, 1), OPEN)
SHRUGGING = Hand((.36, -.14, .84), (1, .3, -1), (.8, -.5, .3), (0, -.3, 1), OPEN)
FIDGETING = Hand((.07, -.2, .66), (1, .5, -1), (-.6, -.6, -.3), (-.5, .2, -.8), RELAXED)
POINTING_OUT = Hand((-.24, -.38, 1.02), (-1, .3, -1), (-.35, -1, .15), (0, 0, -1), POINTING)


def talk():
    explaining = STANDING.but(right=OPEN_PALM.mirrored(), face=faces.SMILE, head=(-3, 5, -6))
    further = explaining.but(right=OPEN_PALM.mirrored().moved(x=-.06, z=.06), head=(3, -3, -4))
    both = with_both(OPEN_PALM.moved(x=.05), face=faces.CONTENT, head=(-4, 0, 3), shift=(0, 0, .008))
    left = STANDING.but(left=OPEN_PALM, face=faces.SMILE, head=(2, -5, 6))
    return loop((0, STANDING.but(face=faces.SMILE)), (.45, explaining), (.9, further), (1.45, both), (2.05, left),
                (2.6, explaining), seconds=3.2, blinks=(1.2, 2.9), speech=(.2, 2.9))


def talk_nervously():
    fidget = STANDING.but(left=FIDGETING, right=FIDGETING.mirrored(), face=faces.NERVOUS, head=(6, 0, 0), sweat=1)
    shrug = with_both(SHRUGGING, face=faces.SHEEPISH, head=(-3, 9, 0), shift=(0, 0, .02), sweat=1, drip=.04)
    away = fidget.but(face=faces.NERVOUS.but(gaze=(-20, 4)), head=(4, -4, -18), drip=.08)
    return loop((0, fidget), (.6, fidget.but(head=(2, 3, 4))), (1.1, shrug), (1.8, shrug.but(head=(0, -6, 0))),
                (2.4, away), (3, away.but(drip=.1)), seconds=3.6, blinks=(.8, 2.2), speech=(.3, 2.2))


def point():
    pointing = STANDING.but(left=ON_HIP, right=POINTING_OUT, face=faces.SHOUTING, head=(-4, 0, -14),
                            spine=(0, 0, -8))
    return Act([(0, STANDING), (.15, STANDING.but(face=faces.STARTLED)), (.45, pointing),
                (.9, pointing.but(face=faces.STARTLED.but(gaze=(-10, 0)))), (1.6, pointing)], blinks=(1.2,))


KNEELING = Pose(Hand((.13, -.21, .36), (1, .3, -.2), (0, -1, -.4), (0, 0, -1)),
                Hand((-.13, -.37, .16), (-1, .5, -.4), (0, -.6, -1), (0, -.3, -1), PINCH),
                face=faces.CONTENT.but(gaze=(0, 20)), feet=((.12, -.28, .09, 12, 0), (-.12, .22, .1, -12, 55)),
                shift=(0, 0, -.27), spine=(16, 0, 0), head=(20, 0, 0))


def kneel():
    halfway = KNEELING.but(shift=(0, 0, -.12), spine=(10, 0, 0),
                           feet=((.12, -.2, .09, 12, 0), (-.12, .12, .14, -12, 30)))
    return Act([(0, STANDING), (.45, halfway), (1, KNEELING)], blinks=(.3,), then='Character-KneelLoop')


def kneeling():
    tending = KNEELING.but(right=KNEELING.right.moved(y=.04, z=.04))
    looking_up = KNEELING.but(face=faces.SHEEPISH, head=(-8, 4, 10), spine=(8, 0, 0),
                              right=KNEELING.right.moved(z=.12, y=.08))
    return loop((0, KNEELING), (.5, tending), (1, KNEELING), (1.5, tending), (2.2, looking_up), (3.2, looking_up),
                seconds=4, blinks=(1.3, 2.8))


WRISTS_TOGETHER = Hand((.055, -.2, .6), (1, .6, -1), (-.3, -.5, -1), (-1, .3, 0), FIST)


def cuffed():
    glum = STANDING.but(left=WRISTS_TOGETHER, right=WRISTS_TOGETHER.mirrored(),
                        face=faces.GLUM.but(gaze=(0, 12)), head=(14, 0, 0), spine=(6, 0, 0), cuffs=1)
    sheepish = glum.but(face=faces.SHEEPISH, head=(0, 5, -10))
    return loop((0, glum), (1, glum.but(head=(12, -3, 4))), (1.5, sheepish), (2.3, sheepish), seconds=3,
                blinks=(.7, 2))


BOUND = Pose(Hand((.1, .16, .2), (1, 1, 0), (-.3, .3, -1), (0, 1, 0)), Hand((-.1, .16, .2), (-1, 1, 0), (.3, .3, -1),
             (0, 1, 0)), face=faces.NERVOUS, feet=((.13, -.37, .07, 12, -20), (-.13, -.35, .07, -12, -20)),
             shift=(0, 0, -.42), spine=(-4, 0, 0))


def tied_up():
    left = BOUND.but(spine=(-4, 7, 0), head=(0, 8, 10), face=faces.NERVOUS.but(gaze=(12, 0)))
    right = BOUND.but(spine=(-4, -7, 0), head=(0, -8, -10), face=faces.STARTLED)
    return loop((0, BOUND), (.4, left), (.8, right), (1.2, left), (1.6, BOUND), (2.1, BOUND.but(face=faces.GLUM)),
                seconds=2.6, blinks=(1.9,))


# A spade worked with both hands, and a sack carried over the shoulder: models that a template hangs on the right hand.
SHOVEL_SCALE = .7  # the figures' arms are short
SHOVEL_TIP, SHOVEL_GRIP, SHOVEL_REACH = -.82, .7, 1.3  # the model's blade tip, and the hands' places from it


def digging(tip, up, **changes):
    tip, up = Vector(tip), Vector(up).normalized()
    right = gripping(tip + up * SHOVEL_GRIP * SHOVEL_SCALE, up, (0, .2, -1), -1, (-1, .4, -1))
    left = gripping(tip + up * SHOVEL_REACH * SHOVEL_SCALE, up, (0, -.4, 1), 1, (1, .2, -1))
    return Pose(left, right, **{'face': faces.CONTENT.but(gaze=(0, 16)), 'spine': (25, 0, 0), 'head': (6, 0, 0),
                                'feet': ((.14, -.12, .09, 16, 0), (-.12, .1, .09, -14, 0))} | changes)


def dig():
    push = digging((-.1, -.45, .0), (.1, .25, .96))
    deeper = digging((-.1, -.44, -.07), (.1, .22, .97), shift=(0, 0, -.03))
    lever = digging((-.1, -.45, .0), (.1, .38, .92), spine=(20, 0, 0))
    lift = digging((-.14, -.42, .22), (.1, .3, .95), spine=(16, 0, -6), face=faces.SMILE.but(gaze=(-8, 6)))
    toss = digging((-.42, -.25, .4), (.45, .15, .88), spine=(12, 0, -24), hips=(0, 0, -8), head=(0, 0, -18),
                   face=faces.SMILE.but(gaze=(-16, 0)))
    return loop((0, push), (.3, deeper), (.7, lever), (1.1, lift), (1.45, toss), (1.7, toss), seconds=2.2,
                blinks=(.9,))


SACK_HOLD = gripping((-.16, -.03, 1.02), (.1, .6, -.8), (0, -1, .4), -1, (-1, -.2, -1))


def carrying(gait_act, face):
    keys = [(time, pose.but(right=SACK_HOLD, face=face, spine=(pose.spine[0] + 4, 0, pose.spine[2] * .5)))
            for time, pose in gait_act.keys]
    return Act(keys, steady=True, loops=True)


SEAT_HEIGHT = .27  # of a bench or chair that a figure sits on with its origin on the floor below the front edge
SITTING = Pose(Hand((.14, -.17, .37), (1, .4, -.3), (0, -1, -.35), (0, 0, -1)),
               Hand((-.14, -.17, .37), (-1, .4, -.3), (0, -1, -.35), (0, 0, -1)),
               feet=((.12, -.25, .09, 10, 0), (-.12, -.25, .09, -10, 0)), shift=(0, .03, -.24), spine=(-3, 0, 0))


def sit_bench():
    swinging = SITTING.but(feet=((.12, -.29, .1, 10, -8), (-.12, -.23, .09, -10, 0)), head=(0, 4, 12),
                           face=faces.CONTENT.but(gaze=(10, 0)))
    looking = SITTING.but(head=(-4, -3, -14), face=faces.CONTENT.but(gaze=(-12, 2)), spine=(-3, 0, -6))
    return loop((0, SITTING), (1, swinging), (1.8, swinging), (2.8, looking), (3.8, looking), seconds=4.6,
                blinks=(.7, 3.1))


HAUNTING = Hand((.22, -.34, 1.0), (1, .2, -1), (-.1, -1, -.5), (0, .3, -1), OPEN)


def spook():
    """Arms out in front, fingers wriggling, swaying from side to side: the worst ghost there ever was."""
    def swaying(side, lift):
        return with_both(HAUNTING.moved(z=lift, grip=(20 + 30 * lift * 10, 10, 0)),
                         face=faces.BEAMING.but(lips=faces.STARTLED.lips, gaze=(8 * side, 0)),
                         spine=(0, 7 * side, 0), head=(-4, 9 * side, 0), shift=(0, 0, .01 + lift / 2))
    return loop((0, swaying(1, 0)), (.6, swaying(-1, .03)), (1.2, swaying(1, .0)), (1.8, swaying(-1, .03)),
                seconds=2.4, blinks=(1.5,), speech=(.1, 2.2))


COVERING = Hand((.1, -.02, 1.42), (1, -.2, .2), (-.6, .4, .4), (0, 0, -1), OPEN)


def cower():
    """Crouched low, hands over the head, peeking out now and then."""
    crouched = with_both(COVERING, face=faces.NERVOUS.but(gaze=(0, 10)), shift=(0, 0, -.2), spine=(30, 0, 0),
                         head=(20, 0, 0), feet=((.15, -.08, .09, 20, 0), (-.15, -.08, .09, -20, 0)), sweat=1)
    peeking = crouched.but(head=(4, 6, 14), face=faces.STARTLED.but(gaze=(10, 0)), spine=(24, 0, 4), drip=.05)
    return loop((0, crouched), (.3, crouched.but(shift=(0, 0, -.21))), (.6, crouched), (1.4, peeking),
                (2, peeking), (2.4, crouched), seconds=3, blinks=(.9,))


ACTS = {
    'Character-Idle': idle,
    'Character-Walk': walk,
    'Character-Run': run,
    'Character-Fall': fall,
    'Character-Floor': floored,
    'Character-HandsUp': hands_up,
    'Character-HandsUpLoop': trembling,
    'Character-Salute': salute,
    'Character-StepForward': lambda: step(STANDING, PROUD, 1),
    'Character-StepBack': lambda: step(PROUD, STANDING, -1),
    'Character-Celebrate': celebrate,
    'Character-Elettricuted': electrocuted,
    'WieldTaser': wield_taser,
    'COP-TICKET': write_ticket,
    'Character-Talk': talk,
    'Character-TalkNervous': talk_nervously,
    'Character-Point': point,
    'Character-Kneel': kneel,
    'Character-KneelLoop': kneeling,
    'Character-Cuffed': cuffed,
    'Character-TiedUp': tied_up,
    'Character-Dig': dig,
    'Character-SitBench': sit_bench,
    'Character-Spook': spook,
    'Character-Cower': cower,
    'Character-CarryBag': lambda: carrying(walk(), faces.SLY),
    'Character-RunBag': lambda: carrying(run(), faces.BEAMING),
}
