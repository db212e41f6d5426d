"""The pickup: a farmer's truck with a sneezing load under its sheet, stopped in a lay-by among the fields."""
from stories.stage import Story

GOT_AWAY = 'Story.LevelPickupWastedSuspectGotAwayText'
TRUCK = (-.6, -5.6)  # where it stands in the lay-by, facing the officer
DOOR = (-1.9, -6.1)  # the driver's door, seen from the officer
AWAY = ((-5.5, -10), (-5.5, -80))


def story():
    s = Story('pickup', 'Pickup', 'Themes/Farm/Day', eye=(.9, -16), at=(-8, 1.5, 10), fov=58)
    s.prop('Models/Themes/Farm/LayBy', 0, 0)
    s.prop('Models/Themes/Farm/Horizon', 0, -80)
    s.prop('Models/Themes/Farm/Pasture', 14, 10)
    s.light('Fill', 'POINT', (2.5, 2.2, -3), '#fff1dc', .25, range=12)

    s.person('Driver', 'Models/People/Farmer', *DOOR, yaw=160, target=True,
             states=['Character-Elettricuted', 'Character-Floor', 'Character-Sit'])
    load = [
        {'name': 'Tarp', 'from': 'Models/Story/Roadside/Tarp', 'position': [0, 1.14, -.62]},
        {'name': 'Llamas', 'active': False, 'children': [
            {'from': 'Prefabs/Story/LlamaLying', 'position': [.25, 1.0, -.5], 'scale': .6},
            {'from': 'Prefabs/Story/LlamaPink', 'position': [-.3, 1.0, -1.1], 'rotation': [0, 160, 0], 'scale': .4}]},
    ]
    s.vehicle('Truck', 'Models/Vehicles/PickupEmpty', -5.5, 60, yaw=180, load=load, seat='Driver')
    s.switch('Truck/Tarp', True)
    s.switch('Truck/Llamas', False)

    # 1. The truck comes down the road; the officer waves it over.
    one = s.stage(GOT_AWAY)
    cut = one.idle()
    cut.at(.5).radio('Gameplay.PickupDispatchText', 2.8)
    cut.at(0).drive('Truck', (-5.5, 0), speed=12).look('Truck', seconds=1.2)
    cut.drive('Truck', (-5.5, -4), speed=3).look((-5.5, 1.2, -4), seconds=.8).wait(.6)
    cut = one.passed()
    cut.drive('Truck', (-3, -3), TRUCK, speed=4).at(0).look((-.6, 1.2, -5.6), seconds=2.2)
    cut.at(2.4).look((-.6, 1.2, -5.6), eye=(1.1, -12), seconds=1.6).wait(1.8)
    cut = one.failed()
    cut.drive('Truck', (-5.5, -7), speed=2).look('Truck', seconds=.8)
    cut.drive('Truck', *AWAY, speed=14).at(cut.now - 4.5).look((-5.5, 1.2, -28), seconds=1.6)
    cut.at(cut.now + 4.5)

    # 2. The driver gets out to talk, and the sheet sneezes.
    two = s.stage('Story.LevelPickupWastedFalseAccusationText')
    cut = two.idle()
    cut.get_out('Driver', DOOR, yaw=160).walk('Driver', (-1, -8.6)).face('Driver', 'officer')
    cut.act('Driver', 'Character-Talk', 1.6).act('Driver', 'Character-Idle')
    cut.at(.6).look('Driver', seconds=1.6)
    cut.at(2.6).key('Truck/Tarp', 'scale', [1, 1.12, 1], .15).wait(.2).key('Truck/Tarp', 'scale', 1, .3)
    cut.look((-.6, .9, -4.4), seconds=.5).wait(.9).look('Driver', seconds=.6).wait(.6)
    cut = two.passed()
    cut.look((-.6, .8, -4.3), eye=(-3.7, 1.8, -9.6), seconds=1.1).wait(1.1)
    cut.look((-.6, .8, -4.3), eye=(-3.9, 2.1, -2.6), seconds=1.1).wait(1.2)
    cut.hide('Truck/Tarp').show('Truck/Llamas').wait(1.4)
    cut.face('Driver', (-1, -4.6)).act('Driver', 'Character-TalkNervous', 1.2).act('Driver', 'Character-Idle')
    cut.look('Driver', eye=(1.1, 1.55, -11.4), seconds=1.4).face('Driver', 'officer', .6).wait(1.5)
    cut = two.failed()
    cut.act('Driver', 'Character-Talk', 1.2).walk('Driver', DOOR).get_in('Driver')
    cut.drive('Truck', (-3, -5), *AWAY, speed=10).at(cut.now - 6).look((-5.5, 1.2, -28), seconds=2)
    cut.at(cut.now + 6)

    # 3. The driver's story about the load: the taser is on offer.
    three = s.stage(GOT_AWAY, taser=True)
    cut = three.idle()
    cut.look('Driver', seconds=.8)
    cut.say('Driver', 'Story.LevelPickupVillianTextStage3', 2.8, state='Character-Talk').act('Driver', 'Character-Idle')
    cut = three.passed()
    cut.look((-.6, 1.1, -4.4), seconds=.9).wait(1.1).look('Driver', seconds=.8).wait(.8)
    cut.say('Driver', 'Story.LevelPickupVillianTextStage3a', 2.8, state='Character-TalkNervous')
    cut.act('Driver', 'Character-Idle')
    cut = three.failed()
    cut.act('Driver', 'Character-Idle', .6).walk('Driver', DOOR).get_in('Driver')
    cut.drive('Truck', (-3, -5), *AWAY, speed=10).at(cut.now - 6).look((-5.5, 1.2, -28), seconds=2)
    cut.at(cut.now + 6)
    cut = three.taser()
    cut.look((-1, 1.0, -8.6), seconds=.5).wait(.5)
    cut = three.taser_end()
    cut.act('Driver', 'Character-Elettricuted', 2.6)

    # 4. A dash for the cab.
    four = s.stage(GOT_AWAY)
    cut = four.idle()
    cut.walk('Driver', (-1.5, -7)).face('Driver', 'officer').look('Driver', seconds=1).wait(.8)
    cut = four.passed()
    cut.look('Driver', eye=(.2, 1.55, -10), seconds=1.4).wait(1.5)
    cut.say('Driver', 'Story.LevelPickupVillianTextStage4', 2.6, state='Character-TalkNervous')
    cut.act('Driver', 'Character-HandsUp', 1.2).act('Driver', 'Character-Cuffed', 1.5)
    cut = four.failed()
    cut.walk('Driver', DOOR).get_in('Driver').look('Truck', seconds=.8)
    cut.drive('Truck', (-3, -5), *AWAY, speed=10).at(cut.now - 6).look((-5.5, 1.2, -28), seconds=2)
    cut.at(cut.now + 6)
    return s
