"""The cemetery by night: someone is digging where nobody should, and a mourner is watering her grandfather."""
from stories.stage import SHOVEL, Story, lighting

# Floodlit night: a warm lamp on the officer's left does the sun's work, and the sky stays deep blue.
LIGHTING = lighting('NIGHT', ('#0b1540', '#3a3f86'), ('#5d6aa6', '#8a86c0', '#6a5a78'), ('#2c3170e0', 18, 120),
                    (.75, '#ffc98a', (38, 125, 0)), shadow=.8)
GOT_AWAY = 'Story.LevelCemeteryWastedSuspectGotAwayText'
GRAVE = (3.6, 10.5)
CRYPT = (0, 17.5)
HIDE = (1.9, 18.6)  # behind the crypt


def story():
    s = Story('cemetery', 'Cemetery', LIGHTING, eye=(.3, 1.4), at=(2, 1.2, 10), fov=60, night=True)
    s.prop('Models/Story/Sets/Churchyard', 0, 0)
    s.prop('Models/Story/Cemetery/Gate', 0, 0, name='Gate')
    for x in (-3.3, 3.3):
        s.prop('Models/Story/Cemetery/Railing', x, 0)
    s.prop('Models/Story/Cemetery/Crypt', *CRYPT, yaw=180)
    s.prop('Models/Story/Cemetery/OpenGrave', *GRAVE, yaw=90)
    stones = [('Round', -3, 5, 175), ('Cross', -5.5, 8, 185), ('Slab', -3.2, 11, 180), ('Round', -6, 13.5, 170),
              ('Cross', 3.2, 5.5, 180), ('Slab', 6, 8.5, 190), ('Round', 6.2, 13, 175), ('Cross', -2.8, 15.5, 182)]
    for shape, x, z, yaw in stones:
        s.prop(f'Models/Story/Cemetery/Headstone{shape}', x, z, yaw=yaw)
    for x, z in ((-8, 17), (8, 4)):
        s.prop('Models/Story/Cemetery/BareTree', x, z, scale=1.3)
    for x, z in ((-1.3, 6), (1.3, 13)):
        s.prop('Models/Story/Cemetery/Lantern', x, z)
    s.prop('Models/Story/Cemetery/WateringCan', -2.3, 4.4)
    s.prop('Models/Story/Cemetery/Footprints', 2.2, 13.8, yaw=-30, name='Footprints', active=False)
    s.switch('Set/Footprints', False)
    s.light('Lamp', 'POINT', (-1.3, 2.4, 6), '#ffd08a', .9, range=7)
    s.light('GraveLamp', 'POINT', (1.3, 2.4, 13), '#ffd08a', .9, range=7)
    s.light('Moon', 'POINT', (4, 6, 8), '#9fb4ff', .35, range=20)
    s.torch()

    s.person('Digger', 'Models/People/Farmer', *GRAVE, holding=SHOVEL, yaw=250, state='Character-Dig', states=['Character-Run'])
    s.person('Mourner', 'Models/People/Grandmother', -2.6, 5.2, yaw=160)

    # 1. At the gate in the dark: someone is digging.
    one = s.stage(GOT_AWAY)
    cut = one.idle()
    cut.at(.5).radio('Gameplay.CemeteryDispatchText', 2.8)
    cut.at(.3).look('Mourner', seconds=1.8).wait(2).look('Digger', seconds=1.6).wait(2)
    cut = one.passed()
    cut.show('Eye/Torch').wait(.4).look('Digger', eye=(.3, 1.55, 4), seconds=2.4).wait(2.5)
    cut.act('Digger', 'Character-Idle').face('Digger', 'officer').wait(.8)
    cut = one.failed()
    cut.look((0, 1, 8), eye=(-1.2, .9, 1.2), seconds=1).wait(1.2)
    cut.radio('Story.LevelCemeteryOperatorTextDoJob', 2.4)
    cut.at(1.4).act('Digger', 'Character-Idle', .3).walk('Digger', (2.6, 16), HIDE, run=True, then=None)
    cut.at(max(cut.now, 4))

    # 2. The mourner and the gardener.
    two = s.stage('Story.LevelCemeteryWastedFalseAccusationText')
    cut = two.idle()
    cut.say('Digger', 'Story.LevelCemeteryVillianTextStage2b', 2.6, state='Character-Talk').act('Digger', 'Character-Dig')
    cut.look('Mourner', seconds=1.2).wait(1.2)
    cut = two.passed()
    cut.look('Mourner', eye=(-1, 1.55, 3.2), seconds=1.6).face('Mourner', 'officer').wait(1.7)
    cut.say('Mourner', 'Story.LevelCemeteryExtraTextStage2b', 2.6, state='Character-TalkNervous')
    cut.act('Mourner', 'Character-Idle').at(cut.now - 2).walk('Digger', (2.6, 15), HIDE, then=None).place('Digger', HIDE)
    cut = two.failed()
    cut.look('Mourner', eye=(-1.9, 1.0, 4.2), seconds=.6).wait(.5).act('Mourner', 'Character-Fall', 1.2)
    cut.radio('Story.LevelCemeteryOperatorTextExcessiveForce', 2.6)

    # 3. The digger has gone, and left a trail.
    three = s.stage(GOT_AWAY)
    cut = three.idle()
    cut.show('Set/Footprints').look((2.4, .2, 13.6), seconds=1.4).wait(1.6).look('Mourner', seconds=1).wait(1)
    cut = three.passed()
    cut.look((0, 1.2, 17), eye=(1.2, 1.55, 12.6), seconds=2.4).wait(2.5)
    cut.walk('Digger', (2.4, 15.2), then='Character-Idle').face('Digger', 'officer').wait(.6)
    cut = three.failed()
    cut.look(CRYPT, seconds=.8).wait(.4).walk('Digger', (2.4, 15.3), then='Character-Talk').face('Digger', 'officer')
    cut.say('Digger', 'Story.LevelCemeteryVillianTextStage3B', 2.2)
    cut.walk('Digger', (5, 19), (9, 20), run=True, then=None).look('Mourner', seconds=.8)
    cut.say('Mourner', 'Story.LevelCemeteryExtraTextStage3B', 2.6, state='Character-Talk')

    # 4. Caught by the crypt, shovel in hand.
    four = s.stage(GOT_AWAY)
    cut = four.idle()
    cut.look('Digger', eye=(1.0, 1.55, 13.8), seconds=1.2).act('Digger', 'Character-HandsUp', 1.4)
    cut = four.passed()
    cut.look('Digger', eye=(1.3, 1.55, 14.6), seconds=1).act('Digger', 'Character-Cuffed', 2.4)
    cut.look('Mourner', seconds=1.4).wait(1.4)
    cut = four.failed()
    cut.act('Digger', 'Character-Idle', .6).walk('Digger', (4, 18.5), (9, 20), run=True, then=None)
    cut.at(.4).look((6, 1.2, 19), seconds=1.6)
    return s
