"""What a figure does on its feet. Gaits stay on the spot: the game moves the figure."""
from math import cos, sin, tau

from people import expressions as faces
from people.acting import Act, loop
from people.curves import SIDES
from people.pose import FIST, OPEN, RELAXED, THUMB_UP, Hand, Pose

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
}
