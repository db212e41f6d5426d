"""The lido at noon: a bag snatched from a lounger, and a swimmer who hides behind a pink flamingo."""
from stories.stage import Story, lighting

# A hard, high summer sun over the seaside: pale sky, short violet shadows and a warm bounce off the tiles.
LIGHTING = lighting('DAY', ('#3f9ce8', '#bfe8ff'), ('#b7d8f2', '#f2dcc0', '#e8c9a0'), ('#d6eefae0', 40, 160),
                    (1.0, '#fff6e0', (70, 200, 0)), shadow=.6)
GOT_AWAY = 'Story.LevelPoolWastedSuspectGotAwayText'
FLOAT = (-1, 11)
HIDE = (-1, 11.7)  # crouched behind the flamingo
DOOR = (4, 23.2)  # the changing block's door


def story():
    s = Story('pool', 'Pool', LIGHTING, eye=(-1.5, -1), at=(0, .8, 10), fov=60)
    s.prop('Models/Story/Sets/Lido', 0, 0)
    s.prop('Models/Themes/Highway/Horizon', 0, 60)
    s.prop('Models/Themes/Highway/Resort', -26, 34, yaw=90)
    s.prop('Models/Story/Sets/Flamingo', *FLOAT, y=.05, yaw=200, name='Flamingo')
    s.prop('Models/Story/Sets/Drips', 1.4, 14.6, yaw=30, name='Drips', active=False)
    s.prop('Models/Story/Sets/Drips', 3.9, 19.2, name='DripsDoor', active=False, scale=.7)
    s.switch('Set/Drips', False)
    s.switch('Set/DripsDoor', False)
    s.light('Glare', 'POINT', (0, 1.2, 11), '#bff0ff', .35, range=10)

    s.person('Guard', 'Models/People/Coach', 5.2, 7.6, yaw=240)
    s.person('Bather', 'Models/People/Grandmother', 7.2, 5.6, yaw=200)
    s.person('Thief', 'Models/People/Student', *HIDE, yaw=180, target=True, state='Character-KneelLoop',
             states=['Character-Run', 'Character-Cuffed', 'Character-RunBag'])

    # 1. A bag gone from a lounger; the bather points at the water.
    one = s.stage('Story.LevelPoolWastedFalseAccusationText')
    cut = one.idle()
    cut.at(.5).radio('Gameplay.PoolDispatchText', 2.8)
    cut.at(.2).look('Bather', seconds=1.6).wait(1.8)
    cut.act('Bather', 'Character-TalkNervous', 1.4).face('Bather', FLOAT, .4).act('Bather', 'Character-Idle')
    cut.look(FLOAT, seconds=1.2).wait(1.4)
    cut.look((6.4, 1.0, 6.4), eye=(3.8, 1.5, 1.2), seconds=1.2).wait(1.2)
    cut = one.passed()
    cut.look('Guard', eye=(2, 1.55, 3), seconds=1.4).wait(1.5)
    cut.act('Guard', 'Character-Talk', 1.2).face('Guard', FLOAT, .4).act('Guard', 'Character-Idle')
    cut.look(FLOAT, seconds=1).wait(1.2)
    cut = one.failed()
    cut.look((7.8, .4, 5), eye=(5.6, 1.2, 3.4), seconds=1.2).wait(1.3)
    cut.face('Bather', 'officer', .4).look('Bather', seconds=.8)
    cut.say('Bather', 'Story.LevelPoolExtraTextStage1B', 2.6, state='Character-TalkNervous')
    cut.act('Thief', 'Character-Idle', .5)
    _run_off(cut, 'Thief')

    # 2. Something moves behind the flamingo.
    two = s.stage(GOT_AWAY)
    cut = two.idle()
    cut.look(FLOAT, eye=(-1.2, 1.55, 3.6), seconds=1.6).wait(1.7)
    cut.key('Flamingo', 'position', [-1.3, .05, 11], .4).wait(.5).key('Flamingo', 'position', [-1, .05, 11], .4)
    cut.wait(.6)
    cut = two.passed()
    cut.look(HIDE, eye=(-1, .45, 8.4), seconds=1.2, fov=50).wait(1.4)
    cut.act('Thief', 'Character-Idle', .6).face('Thief', 'officer', .4).act('Thief', 'Character-Spook', 1.2)
    cut.act('Thief', 'Character-Idle')
    cut.look('Thief', eye=(-1.6, 1.55, 7.4), seconds=1, fov=60).wait(1.1)
    cut = two.failed()
    cut.look((-1, 0, 5), eye=(-1, 1.2, 3.6), seconds=1.1).wait(1.4)
    cut.act('Thief', 'Character-Idle', .4)
    _run_off(cut, 'Thief')

    # 3. Out of the water and off towards the changing rooms, dripping.
    three = s.stage('Story.LevelPoolWastedSuspectGotAwayText3')
    cut = three.idle()
    cut.walk('Thief', (1, 14), (3.8, 18.8), run=True, then='Character-Idle').face('Thief', 'officer')
    cut.at(1.2).show('Set/Drips')
    cut.at(.2).look((3.8, 1, 18.8), seconds=2.2)
    cut = three.passed()
    cut.look((3.8, .1, 18), eye=(2.6, 1.55, 14), seconds=1.2).wait(1.3)
    cut.show('Set/DripsDoor').walk('Thief', DOOR, run=True, then='Character-NervousIdle')
    cut.look(DOOR, eye=(3.4, 1.55, 19.6), seconds=1.4)
    cut.wait(.5)
    cut = three.failed()
    cut.look(FLOAT, eye=(-2.4, 1.55, 8.6), seconds=1.2).wait(1.3)
    cut.key('Flamingo', 'rotation.y', 260, 1.2).wait(1.2)
    cut.walk('Thief', DOOR, (10, 23.2), run=True, then=None).at(cut.now - 1.2).look((8, 1, 22), seconds=1)
    cut.at(cut.now + 1.2).wait(.3)

    # 4. Cornered at the changing block, the bag under his arm.
    four = s.stage(GOT_AWAY)
    cut = four.idle()
    cut.place('Bather', (6.4, 19.8), yaw=-70)
    cut.act('Thief', 'Character-CarryBag').face('Thief', 'officer').look('Thief', seconds=1).wait(1.2)
    cut = four.passed()
    cut.look('Thief', eye=(3.6, 1.55, 21), seconds=1).wait(1.1)
    cut.act('Thief', 'Character-HandsUp', 1.2).act('Thief', 'Character-Cuffed', 1.4)
    cut.look('Bather', eye=(3, 1.55, 19.4), seconds=1.2).act('Bather', 'Character-HappyIdle', 1.4)
    cut = four.failed()
    cut.look((0, .1, 14), eye=(1.4, .5, 15.5), seconds=.8).wait(1)
    cut.act('Thief', 'Character-RunBag').walk('Thief', (10, 23.2), run=True, then=None)
    cut.look((10, 1, 23.2), eye=(1.4, 1.55, 17), seconds=1).wait(1)
    return s


def _run_off(cut, who):
    """Out of the pool and over the hedge at the back, while the officer looks on."""
    start = cut.now
    end = cut.walk(who, (1.8, 19.6), (-12.4, 22), (-16, 22), run=True, then=None).now
    cut.at(start + .4).look((-6, 1, 21), seconds=1.4)
    cut.at(end).wait(.3)
