"""The building site by floodlight: a builder is making off with the bolts, the foreman is in a state, and the crane's
load hangs over everyone's heads."""
from stories.stage import Story, lighting

# Floodlit night on a yard: the tower light on the left is the sun, orange as sodium, and the sky is violet-blue.
LIGHTING = lighting('NIGHT', ('#0a1038', '#30367c'), ('#4c5ca2', '#927aa4', '#8c6a58'), ('#3b3568e0', 22, 150),
                    (1.0, '#ffb56a', (36, 58, 0)), shadow=.75)
GOT_AWAY = 'Story.LevelConstructionWastedSuspectGotAwayText'
FLOOR = 3.35  # the top of the frame's first floor
LOAD = (-.6, 11.5, 12)  # where the load hangs from its hook at the start
LADDER = (-3.4, 10.4)  # the foot of the scaffold's ladder, before the frame


def story():
    s = Story('construction', 'Construction', LIGHTING, eye=(0, 1.55, -1.2), at=(1.2, 3.6, 14), fov=60, night=True)
    s.prop('Models/Story/Sets/BuildingSite', 0, 0)
    s.prop('Models/Story/Sets/CraneLoad', *LOAD, name='Load')
    s.prop('Models/Themes/Town/Horizon', 0, 20)
    s.light('Flood', 'POINT', (-9, 9, 5), '#ffc27a', 1.1, range=22)
    s.light('Cabin', 'POINT', (6.4, 2.4, 6.5), '#ffe2b0', .4, range=6)
    s.light('Frame', 'POINT', (-6.5, 5, 12), '#ffb56a', .5, range=9)

    s.person('Suspect', 'Models/People/Builder', -1.2, 8.2, yaw=170, target=True,
             states=['Character-Elettricuted', 'Character-Floor', 'Character-CarryBag'])
    s.person('Foreman', 'Models/People/Trucker', 2.6, 9.4, yaw=200)

    # 1. At the gate: the foreman hurries over, under the load.
    one = s.stage(GOT_AWAY)
    cut = one.idle()
    _load(cut, LOAD)
    cut.at(.4).radio('Gameplay.ConstructionDispatchText', 2.8)
    cut.at(.2).look((LOAD[0], LOAD[1] - 3, LOAD[2]), seconds=1.8).wait(2.2)
    cut.walk('Foreman', (1.0, 5.3)).face('Foreman', 'officer')
    cut.at(2.4).look((0, 1.5, 6.4), eye=(0, 1.55, 1.4), seconds=2).wait(2.1)
    cut.act('Foreman', 'Character-TalkNervous', 1.4).act('Foreman', 'Character-Idle')
    cut = one.passed()
    _load(cut, LOAD)
    cut.say('Foreman', 'Story.LevelConstructionExtraTextStage1A', 2.6, state='Character-Talk')
    cut.act('Foreman', 'Character-Idle')
    _bonk(cut, (0, 1.5, 6.4))
    cut.look('Suspect', eye=(0, 1.55, 2.6), seconds=1.2).wait(1.3)
    cut = one.failed()
    _load(cut, LOAD)
    cut.look((LOAD[0], LOAD[1] - 3, LOAD[2]), seconds=.6).wait(.4)
    cut.say('Foreman', 'Story.LevelConstructionExtraTextStage1B', 2.2, state='Character-TalkNervous')
    cut.at(1.2).key('Set/Load', 'position', [0, 4.1, 3.2], .9, ease='in', start=list(LOAD))
    cut.at(1.1).look((0, 1.6, 4), seconds=.8, ease='in').wait(.9)
    _bonk(cut, (0, 1.6, 4))
    cut.look((0, .2, 3.4), seconds=.6).wait(1.2)

    # 2. The builder strolls out from behind the bricks; the foreman is beside himself.
    two = s.stage('Story.LevelConstructionWastedFalseAccusationText')
    cut = two.idle()
    _load(cut, LOAD)
    cut.walk('Suspect', (-.9, 6.1)).face('Suspect', 'officer').act('Suspect', 'Character-Talk', 1.2)
    cut.act('Suspect', 'Character-Idle')
    cut.at(.3).walk('Foreman', (1.0, 5.8)).face('Foreman', 'officer')
    cut.at(.2).look((0, 1.6, 6.1), eye=(0, 1.55, 2.2), seconds=1.4)
    cut.at(1.8).say('Foreman', 'Story.LevelConstructionExtraFlavourText', 2.6, state='Character-TalkNervous')
    cut.act('Foreman', 'Character-Idle')
    cut = two.passed()
    _load(cut, LOAD)
    cut.look('Foreman', seconds=.6).face('Foreman', 'Suspect').act('Foreman', 'Character-Point', 1)
    cut.look('Suspect', seconds=.6).wait(.2)
    cut.walk('Suspect', LADDER, run=True, then='Character-Walk').face('Suspect', (LADDER[0], LADDER[1] + 2), .2)
    cut.rise('Suspect', (LADDER[0], FLOOR, LADDER[1] + 1.2), 1.6)
    cut.walk('Suspect', (-6.2, 13.6), then='Character-CarryBag')
    cut.at(2).look((-4.4, FLOOR + 1, 12), seconds=2.2).wait(2.8)
    cut = two.failed()
    _load(cut, LOAD)
    cut.look('Foreman', eye=(1.2, 1.55, 4.6), seconds=.8).wait(.8)
    cut.face('Foreman', 'officer').act('Foreman', 'Character-Cuffed', .4)
    cut.face('Suspect', (0, -3), .5).walk('Suspect', (-1.2, 2), (0, -1), (0, -8), then=None)
    cut.at(2.2).look((0, 1.3, -4), seconds=1.8)
    cut.at(max(cut.now, 6))

    # 3. Up on the frame with a bag of bolts, and the load swinging by.
    three = s.stage(GOT_AWAY)
    cut = three.idle()
    _load(cut, LOAD)
    cut.key('Set/Load', 'position', [-2.8, FLOOR + 4.6, 14.6], 2.8, start=list(LOAD))
    cut.look((-5.4, FLOOR + .9, 13.6), eye=(-.4, 1.55, 7.4), seconds=1.6).wait(1.6)
    cut.face('Suspect', (-2.8, 14.6)).wait(1.4)
    cut = three.passed()
    _load(cut, (-2.8, FLOOR + 4.6, 14.6))
    cut.look((LADDER[0], FLOOR + 1.5, LADDER[1] + 1), eye=(LADDER[0] + .8, 1.55, LADDER[1] - 1.2), seconds=1.2)
    cut.wait(1.2)
    cut.look((-6, FLOOR + 1, 14), eye=(LADDER[0] + .6, FLOOR + 1.5, LADDER[1] + .6), seconds=1.6).wait(1.6)
    cut.face('Suspect', 'officer').act('Suspect', 'Character-StepBack', .8).act('Suspect', 'Character-CarryBag', .4)
    cut = three.failed()
    _load(cut, (-2.8, FLOOR + 4.6, 14.6))
    cut.look((6.3, 1.5, 6.2), eye=(3.4, 1.55, 3.6), seconds=1.2).wait(1.3)
    cut.look((-3, FLOOR + 2, 14.6), seconds=.9).wait(.6)
    cut.walk('Suspect', (-3.4, 14.4)).rise('Suspect', (-2.8, FLOOR + .8, 14.6), .4)
    start = cut.now
    cut.key('Set/Load', 'position', [8, 15, 24], 3, start=[-2.8, FLOOR + 4.6, 14.6])
    cut.rise('Suspect', (8, 15 - 3.8, 24), 3)
    cut.at(start).look((6, 12, 23), seconds=2.6).wait(3.2)

    # 4. Cornered at the end of the floor: the taser is on offer.
    four = s.stage(GOT_AWAY, taser=True)
    cut = four.idle()
    _load(cut, (-2.8, FLOOR + 4.6, 14.6))
    cut.walk('Suspect', (-7.4, 14.4), then='Character-Idle').face('Suspect', 'officer')
    cut.at(.3).look('Suspect', eye=(-3.6, FLOOR + 1.55, 12.4), seconds=1.4).wait(1.6)
    cut.act('Suspect', 'Character-HandsUp', 1)
    cut = four.passed()
    _load(cut, (-2.8, FLOOR + 4.6, 14.6))
    cut.look('Suspect', eye=(-6.2, FLOOR + 1.55, 13.4), seconds=1.2).wait(1.2)
    cut.act('Suspect', 'Character-Cuffed', 2.2)
    cut.look('Foreman', seconds=1).wait(.4).act('Foreman', 'Character-Celebrate', 1.6)
    cut = four.failed()
    _load(cut, (-2.8, FLOOR + 4.6, 14.6))
    cut.look((-40, 12, 60), seconds=1.4).wait(2.4)
    cut.walk('Suspect', (-3.4, 14.4), then=None).rise('Suspect', (-2.8, FLOOR + .8, 14.6), .4)
    start = cut.now
    cut.key('Set/Load', 'position', [8, 15, 24], 3, start=[-2.8, FLOOR + 4.6, 14.6])
    cut.rise('Suspect', (8, 15 - 3.8, 24), 3)
    cut.at(start).look((6, 12, 23), seconds=1.2).wait(3.2)
    cut = four.taser()
    cut.act('Suspect', 'Character-HandsUpLoop').look((-7.4, FLOOR + 1.1, 14.4), seconds=.5).wait(.5)
    cut = four.taser_end()
    cut.act('Suspect', 'Character-Elettricuted', 2.6)
    cut.at(.8).act('Foreman', 'Character-Celebrate', 1.8)
    return s


def _load(cut, where):
    """Every cut-scene puts the load where its story left it, so that a replay never finds it fallen."""
    cut.key('Set/Load', 'position', list(where), 0)


def _bonk(cut, at):
    """Something small lands on the officer's head: the view jolts down and comes back."""
    x, y, z = at
    cut.look((x, y - 1.2, z), seconds=.1).wait(.1).look((x + .3, y - .6, z), seconds=.15).wait(.15)
    cut.look(at, seconds=.35).wait(.4)
