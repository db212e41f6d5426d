"""The saucer over the snow: a winter night by a frozen pond, green light, and a cow on her way up."""
from stories.stage import Story, lighting

# A cold night under a violet-green sky: the saucer's glow does the moon's work from above the field.
LIGHTING = lighting('NIGHT', ('#0a1f2a', '#2f5a5a'), ('#4f7a8a', '#6c8aa0', '#8aa0b8'), ('#1c3a44e0', 20, 140),
                    (.55, '#b8ffcf', (60, 30, 0)), shadow=.75)
GOT_AWAY = 'Story.LevelFlyingSaucerWastedSuspectGotAwayText'
PEACE = 'Story.LevelFlyingSaucerWastedFalseAccusationText'
SAUCER = (-5.5, 16)
HIGH = [0, 2.2, 0]  # the saucer's height over the field, keyed on its body
LOW = [0, -1.4, 0]  # set down on the snow
LANDING = (-5, 9.5)  # in front of the officer
GROUND = [-5.5, 0, 16]  # the cow at grass height


def story():
    s = Story('ufo', 'UFO', LIGHTING, eye=(-.8, -3), at=(-5.5, 3.4, 16), fov=60, night=True)
    s.prop('Models/Themes/Snow/LayBy', 0, 0)
    s.prop('Models/Themes/Snow/Horizon', 0, 70)
    s.prop('Models/Themes/Snow/Pond', -1, 10)
    s.prop('Models/Themes/Snow/Forest', 0, 36)
    s.prop('Models/Story/Sets/Beam', *SAUCER, scale=[1, 1.9, 1], name='Beam')
    s.prop('Models/Story/Sets/Cow', *SAUCER, y=1.2, yaw=120, name='Cow')
    s.switch('Set/Beam', True)
    s.light('Glow', 'POINT', (-5.5, 3.2, 16), '#7dff9a', 1.4, range=12)
    s.light('Porch', 'POINT', (-1, 2.6, 4), '#ffcf8a', .5, range=7)

    s.person('Farmer', 'Models/People/Skier', -.9, 9.6, yaw=200, states=['Character-Cower'])
    s.vehicle('Saucer', 'Models/Story/Sets/Saucer', *SAUCER, yaw=0)

    # 1. Green light over the field, and a cow rising in it.
    one = s.stage(GOT_AWAY)
    cut = one.idle()
    cut.key('Saucer/Body', 'position', HIGH)
    cut.at(.5).radio('Gameplay.UFODispatchText', 2.8)
    cut.at(.3).key('Cow', 'position', [-5.5, 1.8, 16], 3, start=[-5.5, 1.2, 16])
    cut.key('Cow', 'rotation.y', 170, 3, start=120)
    cut.at(3.4).look('Farmer', seconds=1.2).wait(1.2)
    cut.face('Farmer', 'officer', .4).say('Farmer', 'Story.LevelFlyingSaucerExtraFlavourText', 2.6,
                                          state='Character-TalkNervous')
    cut.act('Farmer', 'Character-Idle').look((-5.5, 2.6, 15), eye=(-2.4, 1.55, 5.4), seconds=1.4).wait(1.4)
    cut = one.passed()
    cut.look((-5.5, 3, 16), eye=(-2, 1.55, 5), seconds=2).wait(2.2)
    start = cut.now
    cut.key('Cow', 'position', GROUND, 1.4, start=[-5.5, 1.8, 16]).at(start + .6).hide('Set/Beam')
    cut.at(start).drive('Saucer', LANDING, speed=2.5).at(start).key('Saucer/Body', 'position', LOW, 2.4, start=HIGH)
    cut.at(start + 2.6).look((-5, 1.2, 10), seconds=1.2).wait(1.4)
    cut = one.failed()
    cut.look((-14, 14, 40), eye=(-.8, 1.55, -3), seconds=1.6).wait(1.8)
    _leave(cut, HIGH, [-5.5, 1.8, 16])

    # 2. The saucer sets down before the officer, humming.
    two = s.stage(PEACE)
    cut = two.idle()
    cut.key('Saucer/Body', 'position', LOW)
    cut.look((-5, 1.4, 10), eye=(-1.6, 1.55, 3.6), seconds=1.4).wait(1.6)
    cut.key('Saucer/Body', 'rotation.y', 90, 2.4, ease='linear', start=0).wait(2.4)
    cut = two.passed()
    cut.key('Saucer/Body', 'position', [0, -1, 0], .6, start=LOW).wait(.6)
    cut.key('Saucer/Body', 'position', LOW, .6).wait(.8)
    cut.act('Farmer', 'Character-HappyIdle').look('Farmer', seconds=1).wait(1.4)
    cut.look((-5, 1.4, 10), seconds=1).wait(1)
    cut = two.failed()
    cut.look((-5, 1.4, 10), eye=(-1.6, 1.2, 3.6), seconds=.6).wait(.7)
    cut.key('Saucer/Body', 'rotation.x', 10, .3, start=0).wait(.4)
    _leave(cut, LOW, None)

    # 3. A voice from the dome.
    three = s.stage(GOT_AWAY)
    cut = three.idle()
    cut.key('Saucer/Body', 'position', LOW)
    cut.look((-5, 2.6, 10), eye=(-2.4, 1.55, 5.2), seconds=1.2).wait(1.2)
    cut.say('Saucer', 'Story.LevelFlyingSaucerVillianTextStage3', 2.6)
    cut = three.passed()
    cut.key('Saucer/Body', 'position', LOW)
    cut.look((-5, 2.6, 10), eye=(-2.6, 1.8, 6), seconds=1).wait(1.1)
    cut.say('Saucer', 'Story.LevelFlyingSaucerVillianTextStage3a', 2.8)
    cut = three.failed()
    cut.look((-5, 3, 10), eye=(-1.4, 1.55, 4.6), seconds=1).wait(1.2)
    _leave(cut, LOW, None)

    # 4. Back up over the field, and the cow with it: down again, or up for good.
    four = s.stage(PEACE)
    cut = four.idle()
    cut.key('Saucer/Body', 'position', HIGH, 1.6, start=LOW).drive('Saucer', SAUCER, speed=3)
    cut.at(.4).look((-5.5, 2, 16), eye=(-2, 1.55, 5.2), seconds=1.6).at(1.8).show('Set/Beam')
    cut.key('Cow', 'position', [-5.5, 1.2, 16], 2, start=GROUND).wait(2.2)
    cut = four.passed()
    cut.key('Saucer/Body', 'position', HIGH)
    cut.hide('Set/Beam').key('Cow', 'position', GROUND, .8, start=[-5.5, 1.2, 16]).wait(1)
    cut.say('Saucer', 'Story.LevelFlyingSaucerVillianTextStage4', 2.8)
    cut.act('Farmer', 'Character-HappyIdle').look((-5.5, 1, 16), seconds=1).wait(1.2)
    cut = four.failed()
    cut.key('Cow', 'position', [-5.5, 2.6, 16], 1.6, start=[-5.5, 1.2, 16]).wait(1.6)
    cut.act('Farmer', 'Character-Cower', 1)
    _leave(cut, HIGH, [-5.5, 2.6, 16])
    return s


def _leave(cut, height, cow):
    """Up, a wobble, and off over the trees in a streak, with the cow if she is in the beam."""
    start = cut.now
    cut.key('Saucer/Body', 'position', [0, 4, 0], 1.2, start=height)
    if cow:
        cut.key('Cow', 'position', [-5.5, 3.2, 16], 1.2, start=cow)
    cut.wait(1.2).look((-5.5, 6, 16), seconds=1.2).hide('Set/Beam').wait(.2)
    if cow:
        cut.key('Cow', 'position', [-40, 30, 70], 1, ease='in')
    cut.drive('Saucer', (-40, 70), speed=50)
    cut.at(start + 1.4).key('Saucer/Body', 'position', [0, 30, 0], 1, ease='in')
    cut.look((-30, 20, 50), seconds=1).wait(1.4)
