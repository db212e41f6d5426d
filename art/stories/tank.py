"""The tank in the bus lane: a morning rush hour in town, a queue at the stop, and a commuter who got tired of it."""
from stories.stage import Story

FLAT = 'Story.LevelTankWastedFalseAccusationText'
GOT_AWAY = 'Story.LevelTankWastedSuspectGotAwayText'
LANE = -5.5  # the bus lane along the lay-by
STOP = (LANE, 2)  # where the tank comes to a halt beside the officer
AWAY = ((LANE, 20), (LANE, 40))
HATCH = (LANE + .5, 2.7, 2.9)  # where the commander's hatch is when it stands at the stop
MUZZLE = (LANE, 2.05, -2.35)


def story():
    s = Story('tank', 'Tank', 'Themes/Town/Day', eye=(-1.8, -6), at=(LANE, 1.2, 30), fov=55)
    s.prop('Models/Themes/Town/LayBy', 0, 0)
    s.prop('Models/Themes/Town/Horizon', 0, 80)
    s.prop('Models/Themes/Town/Cafe', 0, 12)
    s.prop('Models/Themes/Town/Bakery', 0, 26)
    s.prop('Models/Themes/Town/Hotel', 0, 40)
    s.prop('Models/Vehicles/Taxi', LANE - 3, 22)

    s.person('Commuter', 'Models/People/Director', LANE, 40, yaw=180, target=True,
             states=['Character-Sit', 'Character-Cuffed'])
    s.person('Waiting', 'Models/People/Florist', .4, 2.6, yaw=250)
    s.vehicle('Tank', 'Models/Story/Sets/Tank', LANE, 60, yaw=180, seat='Commuter')

    # 1. A tank rolls down the bus lane at walking pace.
    one = s.stage(FLAT)
    cut = one.idle()
    cut.at(.5).radio('Gameplay.TankDispatchText', 2.8)
    cut.at(0).drive('Tank', (LANE, 14), speed=7).look('Tank', seconds=2)
    cut.at(2.6).face('Waiting', (LANE, 14), .5).act('Waiting', 'Character-Spook', 1.2).act('Waiting', 'Character-Idle')
    cut.at(2).look((LANE, 1.6, 14), eye=(-2.2, 1.55, 3.4), seconds=2).at(cut.now).wait(.2)
    cut = one.passed()
    cut.drive('Tank', STOP, speed=3).at(0).look((LANE, 1.4, 6), eye=(-.8, 1.55, -7), seconds=2.4)
    cut.at(cut.now).wait(.4)
    cut = one.failed()
    cut.look((LANE, 1.8, 12), eye=(LANE, 1.55, -1), seconds=1.2).wait(1.3)
    start = cut.now
    end = cut.drive('Tank', (LANE, 4.4), speed=3).now
    cut.at(start + .4).look((LANE, 2.6, 4), eye=(LANE, .3, -.4), seconds=1.6, fov=66).at(end).wait(.4)

    # 2. Stopped beside the officer, engine running.
    two = s.stage(GOT_AWAY)
    cut = two.idle()
    cut.look('Tank', eye=(-1.6, 1.55, -3.4), seconds=1.6).wait(1.8)
    cut.key('Tank', 'rotation.x', -1.5, .2).wait(.2).key('Tank', 'rotation.x', 0, .3).wait(.5)
    cut = two.passed()
    cut.radio('Story.LevelTankPlayerTextStage2A', 2.2)
    cut.at(.2).look(HATCH, eye=(LANE + 2.6, 2.9, 4.2), seconds=1.8).wait(2.2)
    cut = two.failed()
    cut.look((LANE + 1.6, .5, 2.6), eye=(-2.6, 1.1, 1.2), seconds=1.2).wait(1.2)
    cut.radio('Story.LevelTankPlayerTextStage2B', 2.2)
    _drive_off(cut, eye=(-2.6, 1.55, 0))

    # 3. On the hull, at the hatch.
    three = s.stage(FLAT)
    cut = three.idle()
    cut.say('Commuter', 'Story.LevelTankVillianTextStage3', 2.2)
    cut.at(.1).look(HATCH, seconds=1).at(2.4)
    cut = three.passed()
    cut.radio('Story.LevelTankPlayerTextStage3A', 2.2)
    cut.say('Commuter', 'Story.LevelTankVillianTextStage3A', 2.6)
    cut = three.failed()
    cut.look(MUZZLE, eye=(LANE + .1, 2.2, -4.6), seconds=1.4, fov=40).wait(1.4)
    cut.radio('Story.LevelTankPlayerTextStage3B', 1.8)
    cut.look(MUZZLE, eye=(LANE, 2.07, -2.7), seconds=.4, fov=30).wait(.5)

    # 4. The driver climbs out to argue; the key is still in.
    four = s.stage(GOT_AWAY)
    cut = four.idle()
    cut.get_out('Commuter', (LANE + 2.4, 1.2), yaw=90).look((LANE + 1.6, 1.4, 1.6), eye=(-.6, 1.55, -2), seconds=1.4)
    cut.face('Commuter', 'officer').wait(1.4)
    cut.say('Commuter', 'Story.LevelTankVillianTextStage4', 2.6, state='Character-TalkNervous')
    cut.act('Commuter', 'Character-Idle')
    cut = four.passed()
    cut.look((LANE + .6, 1.6, 2.4), eye=(LANE + 2.2, 1.7, 4.2), seconds=1.2).wait(1.3)
    cut.look('Commuter', eye=(-1.2, 1.55, -1.4), seconds=1).act('Commuter', 'Character-Cuffed', 1.2)
    cut.radio('Story.LevelTankPlayerFinal', 2.4)
    cut = four.failed()
    cut.look((LANE + .6, 1.6, 2.4), eye=(LANE + 2.2, 1.7, 4.2), seconds=1.2).wait(1.3)
    cut.get_in('Commuter')
    _drive_off(cut, eye=(-1.2, 1.55, -1.4))
    return s


def _drive_off(cut, eye):
    """Off up the bus lane at its own slow pace, the officer watching it go."""
    start = cut.now
    end = cut.drive('Tank', *AWAY, speed=5).now
    cut.at(start + .4).look((LANE, 1.4, 26), eye=eye, seconds=2)
    cut.at(end).wait(.3)
