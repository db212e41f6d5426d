"""The heist: a gang in the city bank, a tied-up manager, and a back door that they mean to leave by."""
from stories.stage import MONEY_BAG, Story, lighting

LIGHTING = lighting('DAY', ('#5f8fd6', '#cfe3f5'), ('#c9c3d8', '#d8c8b8', '#9a8a8c'), ('#e9dccbe0', 30, 120),
                    (.8, '#fff0d8', (58, 150, 0)), shadow=.55)
GOT_AWAY = 'Story.LevelRobberyWastedSuspectGotAwayText'
BACK_DOOR = (6.2, 13), (9, 13)


def story():
    s = Story('heist', 'Heist', LIGHTING, eye=(0, .6), at=(0, 1.3, 9), fov=60)
    s.prop('Models/Story/Sets/BankHall', 0, 0)
    s.prop('Models/Story/Bank/Counter', 0, 11.2, yaw=180)
    s.prop('Models/Story/Bank/Counter', -3.4, 11.2, yaw=180)
    s.prop('Models/Story/Bank/Vault', -3.6, 15.4, yaw=180, name='Vault')
    s.prop('Models/Story/Bank/TicketMachine', -1.6, 1.6, yaw=150)
    for x in (-1.2, 1.2):
        s.prop('Models/Story/Bank/QueuePost', x, 3.2)
    s.prop('Models/Story/Bank/MoneyBag', -2.6, 13.6, yaw=30)
    s.prop('Models/Story/Bank/MoneyBag', -2.1, 13.9, yaw=-20, scale=.85)
    s.light('Window', 'POINT', (0, 4.2, 6), '#fff1dc', .5, range=16)
    s.light('Vault', 'POINT', (-3.6, 3, 13), '#ffe2b0', .35, range=8)

    s.person('Boss', 'Models/People/Robber', 1.4, 10.2, yaw=0, target=True, holding=MONEY_BAG,
             states=['Character-CarryBag', 'Character-Elettricuted', 'Character-Floor'])
    s.person('Lookout', 'Models/People/CatBurglar', -2.4, 6.2, yaw=160)
    s.person('Cracker', 'Models/People/Safecracker', -3.4, 14.2, yaw=0, state='Character-KneelLoop')
    s.person('Manager', 'Models/People/Banker', 3.4, 12.6, yaw=200, state='Character-TiedUp')

    # 1. In at the door: the lookout has his back to it for a moment.
    one = s.stage('Story.LevelRobberyWastedFlavourText')
    cut = one.idle()
    cut.at(.5).radio('Gameplay.HeistDispatchText', 2.6)
    cut.at(.4).look('Lookout', seconds=1.6).wait(1.8).look('Boss', seconds=1.4)
    cut.at(2.6).say('Boss', 'BankRobber.Reaction1', 2.6, state='Character-Talk').act('Boss', 'Character-Idle')
    cut.at(3.4).face('Lookout', 'Cracker', .6).at(5.4).look((0, 1.2, 9), seconds=1)
    cut = one.passed()
    cut.look('Boss', eye=(-3.7, 1.05, 3.1), seconds=2.2).wait(2.4)
    cut = one.failed()
    cut.look((0, 1.3, 9), seconds=.2).wait(.3)
    for who in ('Boss', 'Lookout'):
        cut.face(who, 'officer', .4)
    cut.act('Cracker', 'Character-Idle').face('Cracker', 'officer', .4)
    cut.wait(.6).look('Boss', seconds=.6)
    cut.say('Boss', 'BankRobber.Reaction3', 2.2, state='Character-Talk')
    _run_off(cut, 'Lookout', 'Cracker', 'Boss')

    # 2. The lookout comes on his rounds towards the pillar.
    two = s.stage(GOT_AWAY)
    cut = two.idle()
    cut.walk('Lookout', (-3.2, 5.6), then='Character-Idle').face('Lookout', 'officer')
    cut = two.passed()
    cut.look((-4.5, 1.1, 6), eye=(-4.3, .95, 2.7), seconds=.6).wait(.6)
    cut.walk('Lookout', (-2.6, 4.4), (-1.2, 6.8)).face('Lookout', 'Boss')
    cut.look('Manager', eye=(-3.6, 1.0, 3.1), seconds=1.2).wait(1.3)
    cut = two.failed()
    cut.look((-1.6, 1.2, 1.6), eye=(-1.1, 1.55, 2.6), seconds=1).wait(1.1)
    cut.look('Lookout', seconds=.7).wait(.2).face('Lookout', 'officer', .3)
    cut.act('Lookout', 'Character-TalkNervous', .2).look('Boss', seconds=.6)
    cut.face('Boss', 'officer', .4).wait(.5)
    _run_off(cut, 'Lookout', 'Cracker', 'Boss')

    # 3. From the second pillar: the manager is tied up behind the counter.
    three = s.stage('Story.LevelRobberyWastedFalseAccusationText')
    cut = three.idle()
    cut.look('Manager', eye=(-3.6, 1.0, 7.3), seconds=1.6).wait(1.8)
    cut.act('Manager', 'Character-TalkNervous', 1.5).act('Manager', 'Character-TiedUp')
    cut = three.passed()
    cut.look('Manager', eye=(2.2, 1.0, 11.4), seconds=1.8).wait(1.9)
    cut.act('Manager', 'Character-Idle', .6).face('Manager', 'officer', .4)
    cut.walk('Manager', (4.5, 9), (4.2, 2), (2, .4)).place('Manager', (30, -30))
    cut.look('Boss', eye=(2.0, 1.0, 10.6), seconds=1)
    cut = three.failed()
    cut.look('Manager', eye=(2.2, 1.55, 11.4), seconds=1.8).wait(1.9)
    cut.act('Manager', 'Character-TalkNervous', 1)
    cut.face('Boss', 'officer', .4).look('Boss', seconds=.6).wait(.6)
    cut.say('Boss', 'BankRobber.Reaction2', 2.2, state='Character-Talk')
    _run_off(cut, 'Lookout', 'Cracker', 'Boss')

    # 4. They take the bags and make for the back door.
    four = s.stage(GOT_AWAY)
    cut = four.idle()
    cut.act('Cracker', 'Character-Idle').walk('Cracker', (-2.4, 13.2), then='Character-CarryBag')
    cut.at(.3).walk('Boss', (3.2, 11.8), then='Character-CarryBag')
    cut.at(.6).walk('Lookout', (1.6, 9.6), then='Character-Idle')
    cut.at(.4).look((4, 1.2, 12.5), seconds=1.6)
    cut = four.passed()
    cut.look((0, 1.2, 10), eye=(5.6, 1.55, 12.9), seconds=1.6).wait(1.7)
    for who in ('Boss', 'Lookout', 'Cracker'):
        cut.face(who, 'officer', .3)
    cut.act('Lookout', 'Character-HandsUp').act('Cracker', 'Character-HandsUp').wait(1.2)
    cut = four.failed()
    cut.look((0, 1.2, 10), eye=(5.4, 1.55, 14.4), seconds=1.6).wait(1.7)
    cut.walk('Boss', (5.4, 13), run=False, then=None)
    cut.say('Boss', 'Story.LevelRobberyVillianTextStage4B', 2.4, state='Character-Talk')
    _run_off(cut, 'Lookout', 'Cracker', 'Boss')

    # 5. The boss, with the bags, at the officer's feet.
    five = s.stage(GOT_AWAY, taser=True)
    cut = five.idle()
    cut.walk('Boss', (2.3, 12.4), then='Character-CarryBag').face('Boss', 'officer')
    cut.look('Boss', seconds=1.2).wait(.8)
    cut.say('Boss', 'BankRobber.Reaction2', 2.6, state='Character-Talk').act('Boss', 'Character-CarryBag')
    cut = five.passed()
    cut.act('Boss', 'Character-Cuffed', 2).look((0, 1.1, 11), seconds=1.6)
    cut.act('Lookout', 'Character-HandsUpLoop').act('Cracker', 'Character-HandsUpLoop').wait(1.6)
    cut = five.failed()
    cut.act('Boss', 'Character-Idle', .8).look((5.8, 1, 13), seconds=.8)
    cut.walk('Boss', (6.2, 13), (9, 13))
    _run_off(cut, 'Lookout', 'Cracker')
    cut = five.taser()
    cut.act('Boss', 'Character-CarryBag', .4).look((2.3, 1.0, 12.4), seconds=.4)
    cut = five.taser_end()
    cut.act('Boss', 'Character-Elettricuted', 2.6)
    cut.act('Lookout', 'Character-HandsUpLoop').act('Cracker', 'Character-HandsUpLoop')
    return s


def _run_off(cut, *crew):
    """The gang runs for the back door, and the officer watches them go."""
    start, end = cut.now, cut.now + 3
    for index, who in enumerate(crew):
        end = max(end, cut.at(start + index * .25).walk(who, (5.6, 13), *BACK_DOOR, run=True, then=None).now)
    cut.at(start + .2).look((6.4, 1.2, 13), seconds=1.2)
    cut.at(end).wait(.6)
