"""The chase: lunch at a drive-in on the coast road at sunset, cut short by a stolen coupe, and a run down the shore
after it in the patrol car, past a van, over a ramp, to the end of the road."""
from stories.stage import Story

# The chase has no wasted texts of its own.
GOT_AWAY = 'Story.LevelPoolWastedSuspectGotAwayText'
LANE = 2  # the x of the lane the chase keeps to; the other way is at -2
PARASOL = (9.4, 15.6)  # the officer's lunch table, on the verge before the drive-in
SEATED = 1.15  # the eye of someone sitting, in a chair or at the wheel
SIDES = ('Fuel', 'Resort', 'Beach', 'Freight', 'Huts', 'Resort', 'Beach', 'Lighthouse', 'Fuel', 'Resort', 'Beach',
         'Huts')


def story():
    s = Story('chase', 'Chase', 'Themes/Highway/Sunset', eye=(PARASOL[0], SEATED, PARASOL[1]), at=(2, 1.2, 26),
              fov=56)
    for z in (-40, 200):
        s.prop('Models/Themes/Highway/Road3', 0, z)
    s.prop('Models/Themes/Highway/DriveIn', 6, 20)
    for k, name in enumerate(SIDES):
        z = -10 + 30 * k
        if z != 20:
            s.prop(f'Models/Themes/Highway/{name}', 6, z)
        s.prop(f'Models/Themes/Highway/{SIDES[-1 - k]}', -6, z, yaw=180)
    s.prop('Models/Themes/Highway/Horizon', 0, 150)
    s.prop('Models/Story/Sets/Ramp', LANE, 236, name='Ramp')
    s.light('Kiosk', 'POINT', (15, 3, 21), '#ffc98a', .5, range=10)
    s.prop('Models/Story/Sets/LunchTable', PARASOL[0] - .2, PARASOL[1] + .9)

    s.person('Joyrider', 'Models/People/Student', -2, 300, yaw=180, target=False,
             states=['Character-Sit', 'Character-HandsUp', 'Character-HandsUpLoop', 'Character-Talk'])
    s.vehicle('Coupe', 'Models/Vehicles/Coupe', LANE, -60, yaw=0, seat='Joyrider')
    s.person('Walker', 'Models/People/Grandfather', 5.4, 225, yaw=-60)
    s.vehicle('Van', 'Models/Vehicles/Van', 11, 150, yaw=-90)

    # 1. Lunch at the drive-in, and a coupe goes by at twice the limit.
    one = s.stage(GOT_AWAY)
    cut = one.idle()
    cut.at(.4).radio('Gameplay.ChaseDispatchText', 2.8)
    cut.at(.6).drive('Coupe', (LANE, 40), (LANE, 160), speed=36)
    cut.at(1.6).look((LANE, 1, 12), seconds=.6).wait(1.2).look((LANE, .6, 120), seconds=1.6).wait(1.8)
    cut.at(6.8)
    cut = one.passed()
    cut.look((LANE, 1.1, 60), eye=(4.5, 1.5, 15), seconds=.9).wait(1)
    cut.look((LANE, 1.1, 90), eye=(LANE, SEATED, 22), seconds=.8).wait(.8)
    cut.place('Coupe', (LANE, 80))
    cut.drive('Coupe', (LANE, 130), speed=14)
    cut.at(1.8).look((LANE, 1.1, 130), eye=(LANE, SEATED, 70), seconds=3.4, ease='in').wait(3.5)
    cut = one.failed()
    cut.look((8.4, .9, 16.4), seconds=.6).wait(1.1)
    cut.look((LANE, 1.1, 70), seconds=.6).wait(.4)
    cut.place('Coupe', (LANE, 48), 180).show('Joyrider').hide('JoyriderInSeat')
    cut.place('Joyrider', (LANE - 1.4, 46), -70)
    cut.look('Joyrider', seconds=.5).wait(.4)
    cut.say('Joyrider', 'Story.LevelCarChaseVillianTextStage1B', 2.4, state='Character-Talk')
    cut.hide('Joyrider').show('JoyriderInSeat').place('Joyrider', (-2, 300))
    cut.drive('Coupe', (LANE, 30), (-2, 0), (-2, -80), speed=22).at(cut.now - 3).look((-2, 1, 0), seconds=1.2)
    cut.at(cut.now + 3)

    # 2. A van pulls out of the fuel station across the lane.
    two = s.stage(GOT_AWAY)
    cut = two.idle()
    cut.drive('Coupe', (LANE, 165), speed=14)
    cut.at(0).look((LANE, 1.1, 165), eye=(LANE, SEATED, 112), seconds=3.6, ease='linear')
    cut.at(1.2).drive('Van', (5, 150), (LANE + .6, 146), speed=4)
    cut.at(2.6).look((LANE + .6, 1, 146), seconds=.8)
    cut.at(max(cut.now, 3.8))
    cut = two.passed()
    cut.look((-2, 1.1, 150), eye=(-1.6, SEATED, 134), seconds=1.2, ease='inOut').wait(1.2)
    cut.look((LANE, 1.1, 200), eye=(LANE, SEATED, 168), seconds=1.6).wait(1.6)
    cut.at(.8).drive('Coupe', (LANE, 205), speed=12)
    cut.at(max(cut.now, 3))
    cut = two.failed()
    cut.look((LANE + .6, 1, 146), eye=(LANE, SEATED, 140.5), seconds=1, ease='in').wait(1)
    _shake(cut, (LANE + .6, 1, 146))
    cut.look((LANE + 3, .6, 146), seconds=.8).wait(1.4)
    cut.at(.6).drive('Coupe', (LANE, 260), speed=16)
    cut.at(max(cut.now, 4.4))

    # 3. The coupe squeezes past a ramp left by the road; the officer could take it.
    three = s.stage(GOT_AWAY)
    cut = three.idle()
    cut.drive('Coupe', (-2, 222), (-2, 252), speed=12)
    cut.at(0).look((LANE, 1, 236), eye=(LANE, SEATED, 208), seconds=2.2).wait(2.4)
    cut.look((-2, 1, 252), seconds=.8).wait(.8)
    cut = three.passed()
    cut.look((LANE, 2, 252), eye=(LANE, SEATED + 1.3, 243.4), seconds=1.4, ease='in').wait(1.4)
    cut.look((-2, 1, 268), eye=(LANE - .5, SEATED + 1.8, 252), seconds=.6, ease='out').wait(.6)
    cut.look((-2, 1, 268), eye=(LANE - 1, SEATED, 258), seconds=.5, ease='in').wait(.5)
    _shake(cut, (-2, 1, 268))
    cut.at(0).drive('Coupe', (-2, 268), speed=3)
    cut.at(max(cut.now, 3))
    cut = three.failed()
    cut.look('Walker', eye=(LANE + .4, SEATED, 224), seconds=1.2, ease='out').wait(1.3)
    cut.face('Walker', 'officer').act('Walker', 'Character-Talk', 1.2)
    cut.act('Walker', 'Character-Point', 1.4).look((-2, 1, 330), seconds=.8).wait(.9)
    cut.at(0).drive('Coupe', (-2, 320), (-2, 420), speed=18)
    cut.at(max(cut.now, 4.6))

    # 4. Side by side at the end of the shore road.
    four = s.stage(GOT_AWAY)
    cut = four.idle()
    cut.drive('Coupe', (-2, 290), speed=10)
    cut.at(0).look('Coupe', eye=(LANE - 1, SEATED, 276), seconds=2.2).wait(2.4)
    cut = four.passed()
    cut.look((-2, 1, 300), eye=(LANE, SEATED, 296), seconds=1.2).wait(1.2)
    cut.at(0).drive('Coupe', (-2, 294), speed=6)
    cut.get_out('Joyrider', (-1.8, 299.4), 150)
    cut.at(1.2).look((-1.8, 1.3, 299.4), eye=(1.4, 1.55, 296.6), seconds=1).wait(1)
    cut.act('Joyrider', 'Character-HandsUp', .8)
    cut.say('Joyrider', 'SpecialCarReaction.String2', 2.6, state='Character-HandsUpLoop')
    cut = four.failed()
    cut.look((-2, 1, 330), eye=(LANE - 1, SEATED, 284), seconds=1).wait(.6)
    cut.drive('Coupe', (-2, 330), (-2, 430), speed=20).at(cut.now - 4).look((-2, 1, 400), seconds=1.6)
    cut.at(cut.now + 4)
    return s


def _shake(cut, at):
    """A jolt: the view is thrown off its aim and comes back."""
    x, y, z = at
    cut.look((x + 1.2, y + .8, z), seconds=.08).wait(.08).look((x - .8, y - .4, z), seconds=.12).wait(.12)
    cut.look(at, seconds=.25).wait(.25)
