"""The hostage: on a town street early in the morning, a drummer holds an office worker in the doorway of the doughnut
shop with a list of demands, and the officer talks from across the road."""
from stories.stage import Story, lighting

# Early morning: a low gold sun from the right, a pink-lilac sky, long soft shadows and a little mist down the street.
LIGHTING = lighting('DAY', ('#7d93d8', '#f7c6c0'), ('#c4b6dc', '#f0c8b0', '#9c8a96'), ('#f4d2c8e0', 24, 110),
                    (.85, '#ffd9a8', (18, -62, 0)), shadow=.6)
GOT_AWAY = 'Story.LevelHostageWastedSuspectGotAwayText'
DOOR = (0, 13.6)  # before the shop's door
INSIDE = (0, 17)  # out of sight, through the door
ALLEY = (3.8, 12.8)  # along the shop front, out of his sight while he faces the door
COURIER = (7.4, 10.4)  # where the pizza comes from, just out of sight


def story():
    s = Story('hostage', 'Hostage', LIGHTING, eye=(1.2, 1.55, -1.6), at=(0, 1.6, 13.4), fov=54)
    s.prop('Models/Themes/Town/Road2', -120, 4, yaw=90)
    for x, name in ((0, 'Bakery'), (30, 'ToyShop'), (-30, 'Cafe')):
        s.prop(f'Models/Themes/Town/{name}', x, 8, yaw=-90)
    s.prop('Models/Themes/Town/Horizon', 0, 0)
    s.prop('Models/Story/Sets/PizzaBox', .9, 12.7, yaw=20, name='Pizza', active=False)
    s.switch('Set/Pizza', False)
    s.light('Shop', 'POINT', (0, 2.6, 12.6), '#ffe6c4', .45, range=8)
    s.prop('Models/Story/Sets/Cordon', -.2, 9.6)

    s.person('Taker', 'Models/People/Drummer', .6, 13.3, yaw=180, target=True,
             states=['Character-Elettricuted', 'Character-Floor'])
    s.person('Hostage', 'Models/People/Director', -.6, 13.1, yaw=170, state='Character-HandsUpLoop')
    s.person('Courier', 'Models/People/Chef', *COURIER, yaw=-90, states=['Character-Run'])

    # 1. Across the road: the demands.
    one = s.stage(GOT_AWAY)
    cut = one.idle()
    cut.at(.3).radio('Gameplay.HostageDispatchText', 2.6).radio('Story.LevelHostageOperatorFlavourText', 2.6)
    cut.at(.2).look((0, 1.3, 13.2), eye=(.5, 1.55, 5.4), seconds=3.4)
    cut.at(5.4).say('Taker', 'Story.LevelHostageVillianTextStage1', 2.6, state='Character-Talk')
    cut.act('Taker', 'Character-Idle')
    cut = one.passed()
    cut.look('Taker', eye=(.4, 1.55, 7.6), seconds=1.6).wait(1.6)
    cut.say('Taker', 'Story.LevelHostageVillianTextStage1a', 2.6, state='Character-Talk').act('Taker', 'Character-Idle')
    cut = one.failed()
    cut.look((0, 1.4, 13.2), eye=(.4, 1.9, 6.6), seconds=.5).wait(.6)
    cut.act('Taker', 'Character-Cower', .4).act('Hostage', 'Character-Cower', 1.2)
    _inside(cut)

    # 2. He is hungry: the officer sends for a pizza.
    two = s.stage(GOT_AWAY)
    cut = two.idle()
    cut.act('Taker', 'Character-TalkNervous', 1.6).act('Taker', 'Character-Idle')
    cut = two.passed()
    cut.walk('Courier', (1.7, 11.8), run=True).face('Courier', 'Taker')
    cut.at(.2).look((4, 1.3, 10.6), seconds=1.2).at(1.6).look((.9, .9, 12.7), seconds=1.2)
    cut.at(max(cut.now, 3)).show('Set/Pizza').act('Courier', 'Character-Salute', 1.4)
    start = cut.now
    cut.walk('Courier', COURIER, run=True, then=None)
    cut.at(start).look('Taker', seconds=1.2).wait(1.2)
    cut.face('Taker', (.9, 12.7)).act('Taker', 'Character-Celebrate', 2).act('Taker', 'Character-Idle')
    cut = two.failed()
    cut.walk('Courier', (1.8, 3.4), run=True).face('Courier', 'officer')
    cut.at(.2).look((4, 1.3, 8), seconds=1.2).at(2.2).look('Courier', seconds=1.2)
    cut.at(max(cut.now, 3.6)).act('Courier', 'Character-Salute', 1.4)
    cut.walk('Courier', COURIER, run=True, then=None)
    cut.look('Taker', seconds=1).wait(1)
    cut.say('Taker', 'Story.LevelHostageVillianTextStage2b', 2.4, state='Character-Talk')
    _inside(cut)

    # 3. The demand for a helicopter.
    three = s.stage(GOT_AWAY)
    cut = three.idle()
    cut.hide('Set/Pizza').look((0, 1.4, 13.2), eye=(.3, 1.55, 9), seconds=1.2)
    cut.say('Taker', 'Story.LevelHostageVillianTextStage3', 2.6, state='Character-Talk').act('Taker', 'Character-Idle')
    cut = three.passed()
    cut.say('Taker', 'Story.LevelHostageVillianTextStage3A', 2.6, state='Character-Talk')
    cut.act('Taker', 'Character-Talk')
    cut.look('Hostage', seconds=.8).act('Hostage', 'Character-Idle').face('Hostage', 'officer')
    cut.say('Hostage', 'Story.LevelHostageExtraTextStage3A', 2.6)
    cut = three.failed()
    cut.look((-2, 1.4, 13.2), seconds=1).wait(1.4)
    cut.say('Taker', 'Story.LevelHostageVillianTextStage3B', 2.4, state='Character-TalkNervous')
    _inside(cut)

    # 4. He turns to the doorway, still talking: the side of the shop is open.
    four = s.stage(GOT_AWAY)
    cut = four.idle()
    cut.act('Taker', 'Character-Talk').face('Taker', INSIDE, .6).look((0, 1.6, 14.6), seconds=1.2).wait(1.6)
    cut = four.passed()
    cut.look((ALLEY[0], 1.4, 15), eye=(ALLEY[0], 1.55, 9.4), seconds=1.8).wait(1.9)
    cut.look((0, 1.4, 13.6), eye=(ALLEY[0] - 1.4, 1.55, ALLEY[1]), seconds=1.4).wait(1.4)
    cut.look('Taker', eye=(2.4, 1.55, 12.4), seconds=1.2).face('Taker', 'officer').wait(1.2)
    cut.say('Taker', 'Story.LevelHostageVillianTextStage4a', 2.4, state='Character-TalkNervous')
    cut.act('Taker', 'Character-Idle')
    cut = four.failed()
    cut.look((0, 1.2, 14.4), eye=(0, 1.55, 11.8), seconds=1.4).wait(1.4)
    cut.look((0, .6, 14.4), seconds=.12).wait(.15).look((0, 1.3, 14.4), seconds=.3).wait(.3)
    cut.say('Taker', 'Story.LevelHostageVillianTextStage4b', 2.4, state='Character-Talk')
    _inside(cut)

    # 5. Face to face by the door, the hostage between: the taser is on offer.
    five = s.stage('Story.LevelHostageWastedFalseAccusationText', taser=True)
    cut = five.idle()
    cut.walk('Hostage', (-1.0, 12.6), then='Character-Cower')
    cut.at(0).act('Taker', 'Character-Idle').look((-.3, 1.1, 12.9), eye=(-.3, 1.55, 8.2), seconds=1.6)
    cut.face('Taker', (-.3, 8.2), .6).wait(1.8)
    cut = five.passed()
    cut.look('Taker', eye=(1.2, 1.55, 11.6), seconds=1.2).wait(1.2)
    cut.act('Taker', 'Character-Cuffed', 2)
    cut.act('Hostage', 'Character-Celebrate').look('Hostage', seconds=1.2).wait(1.6)
    cut = five.failed()
    cut.look('Hostage', eye=(.4, 1.55, 10.6), seconds=1).wait(1)
    cut.act('Hostage', 'Character-Idle').walk('Hostage', (-2, 9), (-6, 4), then=None)
    cut.at(1.4).look('Taker', seconds=1).wait(1.4)
    cut.say('Taker', 'Story.LevelHostageVillianTextStage5b', 2.4, state='Character-Talk')
    cut = five.taser()
    cut.act('Taker', 'Character-Idle').look((.6, 1.1, 13.3), seconds=.5).wait(.5)
    cut = five.taser_end()
    cut.act('Taker', 'Character-Elettricuted', 2.6)
    cut.at(.6).act('Hostage', 'Character-Celebrate', 2)
    return s


def _inside(cut):
    """He takes the hostage in and the door shuts on the talks."""
    start = cut.now
    cut.walk('Taker', INSIDE, then=None)
    cut.at(start + .2).act('Hostage', 'Character-Idle').walk('Hostage', INSIDE, then=None)
    cut.at(start).look(DOOR, seconds=1)
    cut.at(max(cut.now, start + 3.6))
