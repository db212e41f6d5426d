"""The accident at sunset: a car in the cactus by a desert road, a driver who is hurt and one who only says so."""
from stories.stage import Story

GOT_AWAY = 'Story.LevelParamedicWastedSuspectGotAwayText'
WRONG = 'Story.LevelParamedicWastedFalseAccusationText'
CAR = (1.4, 9.5)  # the coupe, nose in the cactus
VAN = (-2.2, 6.8)  # the van that ran into it
AWAY = ((-6, 14), (-6, 22))  # up the road, into the dusk


def story():
    s = Story('paramedic', 'Accident', 'Themes/Desert/Sunset', eye=(2.6, -1.5), at=(.5, 1.1, 9), fov=56)
    s.prop('Models/Themes/Desert/LayBy', 0, 0)
    s.prop('Models/Themes/Desert/Horizon', 0, -80, yaw=180)
    s.prop('Models/Themes/Desert/Canyon', 16, 30)
    s.prop('Models/Themes/Desert/Cactus', 2.4, 11.6)
    s.prop('Models/Themes/Desert/Cactus', 5.5, 14, scale=1.3)
    s.prop('Models/Vehicles/Coupe', *CAR, yaw=25)
    s.prop('Models/Story/Sets/Stretcher', 3.4, 6.2, yaw=80)
    s.light('Hazard', 'POINT', (1.4, 1.2, 7.6), '#ffb050', .6, range=6)

    s.person('Hurt', 'Models/People/Grandfather', 2.0, 6.8, yaw=230, state='Character-NervousIdle')
    s.person('Faker', 'Models/People/Jogger', -.6, 8.2, yaw=190, target=True,
             states=['Character-Floor', 'Character-Elettricuted', 'Character-Run', 'Character-Cuffed'])
    s.vehicle('Van', 'Models/Vehicles/Van', *VAN, yaw=150)
    s.vehicle('Ambulance', 'Models/Story/Sets/Ambulance', -6, -45)

    # 1. Glass on the road, and two drivers pointing at each other.
    one = s.stage(WRONG)
    cut = one.idle()
    cut.at(.5).radio('Gameplay.AccidentDispatchText', 2.8)
    cut.at(.2).look(CAR, seconds=1.6).wait(1.9).look('Faker', seconds=1.2).wait(1.2)
    cut.act('Faker', 'Character-TalkNervous', 1.4).face('Faker', 'Hurt', .4).act('Faker', 'Character-Idle')
    cut.look((.7, 1.0, 7.6), eye=(.7, 1.5, 2.2), seconds=1.2).wait(1.2)
    cut = one.passed()
    cut.look((-6, 1, 4), eye=(-3.5, 1.55, 1), seconds=1.4).wait(1.6)
    cut.look('Faker', eye=(0, 1.55, 4.4), seconds=1.4).face('Faker', 'officer', .5).wait(1.6)
    cut = one.failed()
    cut.look((0, 1.6, -3), eye=(1, 1.45, 3), seconds=1.2).wait(1.4)
    _run_off(cut, 1.6)

    # 2. The grandfather by his car; the other driver lies down when he sees the officer looking.
    two = s.stage(GOT_AWAY)
    cut = two.idle()
    cut.look('Hurt', eye=(.2, 1.55, 3.2), seconds=1.4).wait(1.6)
    cut.act('Faker', 'Character-Floor', 1.2).act('Hurt', 'Character-Talk', .2)
    cut.say('Hurt', 'Story.LevelParamedicExtraFlavourText', 2.8).act('Hurt', 'Character-NervousIdle')
    cut = two.passed()
    cut.look('Hurt', eye=(1.0, 1.1, 4.6), seconds=1.2).wait(1.3)
    cut.act('Hurt', 'Character-Idle', .8).face('Hurt', 'officer', .4).wait(.8)
    cut.look('Faker', eye=(1.2, 1.55, 5.6), seconds=1).wait(1.2)
    cut = two.failed()
    cut.look((-2.2, 1.3, 6.8), eye=(-.6, 1.55, 4.6), seconds=1.2).wait(1.5)
    cut.act('Faker', 'Character-Idle', .6)
    _run_off(cut, 1)

    # 3. First aid for the one who is hurt, a wink from the one on the ground.
    three = s.stage(WRONG)
    cut = three.idle()
    cut.look('Faker', eye=(0, 1.2, 6.2), seconds=1.4).wait(1.4)
    cut.act('Faker', 'Character-Idle', .4).face('Faker', 'officer').act('Faker', 'Character-HappyIdle', 1.2)
    cut.act('Faker', 'Character-Floor', .6)
    cut = three.passed()
    cut.look('Hurt', eye=(1.3, 1.3, 4.5), seconds=1.2).wait(1.3)
    cut.act('Hurt', 'Character-HappyIdle', 1.6).act('Hurt', 'Character-NervousIdle')
    cut.look('Faker', eye=(.4, 1.55, 5.4), seconds=1).wait(1.1)
    cut = three.failed()
    cut.look('Hurt', eye=(1.5, 1.55, 4.3), seconds=1.2).wait(1.3)
    cut.act('Hurt', 'Character-TalkNervous', 1.6)
    cut.at(1).act('Faker', 'Character-Idle', .5)
    _run_off(cut, 1, eye=(0, 1.55, 4.6))

    # 4. The ambulance comes; the faker gets up to run for it: the taser is on offer.
    four = s.stage(GOT_AWAY, taser=True)
    cut = four.idle()
    cut.drive('Ambulance', (-6, -8), speed=14).drive('Ambulance', (-5.4, .6), speed=5)
    cut.at(0).look((-6, 1.4, -18), eye=(.8, 1.55, 4.4), seconds=1).at(2.2).look((-5.4, 1.4, .6), seconds=1.4)
    cut.at(4.4).act('Faker', 'Character-Idle', .4).face('Faker', (-6, 14), .4)
    cut.look('Faker', eye=(1.4, 1.55, 6.6), seconds=1).wait(1.2)
    cut = four.passed()
    cut.look('Ambulance', eye=(1.6, 1.55, 3.2), seconds=1.2).wait(1.2)
    cut.face('Faker', 'officer', .4).act('Faker', 'Character-HandsUp', 1.2).act('Faker', 'Character-Cuffed', 1.4)
    cut.look('Hurt', seconds=1).act('Hurt', 'Character-HappyIdle', 1.4)
    cut = four.failed()
    _run_off(cut, .4)
    cut = four.taser()
    cut.look('Faker', eye=(.4, 1.55, 5), seconds=.5).wait(.5)
    cut = four.taser_end()
    cut.act('Faker', 'Character-Elettricuted', 2.6)
    return s


def _run_off(cut, after, eye=None):
    """The faker is up and away up the road, and the officer's view follows him into the dusk."""
    start = cut.now
    end = cut.walk('Faker', (-4, 9), *AWAY, run=True, then=None).now
    cut.at(start + after).look((-6, 1.2, 18), eye=eye, seconds=1.4)
    cut.at(end).wait(.4)
