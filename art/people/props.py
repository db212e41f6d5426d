"""What clips bring out (banknotes, a ticket, cuffs, sweat) and the seat belt."""
from mathutils import Vector

from people.body import chest
from people.curves import SIDES, X, Y, Z, ease, spline, turn
from people.rig import BONES, trunk
from people.sculpt import tone


def card(mesh, bone, rotation, outline, lift, colour):
    """A flat rectangle (x0, x1, y0, y1), seen from both sides, in the plane of the palm."""
    x0, x1, y0, y1 = outline
    for side in (1, -1):
        rows = [[BONES[bone][1] + rotation @ Vector((x, y, lift * side)) for x in (x0, x1)[::side]] for y in (y0, y1)]
        mesh.loft(rows, colour, bone, closed=False, occluded=False)


def banknotes(mesh, person):
    for index, angle in enumerate((-26, 0, 26)):
        fan = turn(0, 0, angle - 30)
        depth = .002 + index * .003
        card(mesh, 'Cash', fan, (0, .25, -.055, .055), depth, tone('moss', .7 + .2 * index))
        card(mesh, 'Cash', fan, (.015, .235, -.042, .042), depth + .001, 'mint')
        card(mesh, 'Cash', fan, (.14, .19, -.025, .025), depth + .002, 'moss')


def ticket(mesh, person):
    slant = turn(0, 0, 195)
    card(mesh, 'Ticket', slant, (0, .26, -.075, .075), .002, 'white')
    card(mesh, 'Ticket', slant, (.205, .26, -.075, .075), .003, 'red')
    for x in (.1, .135, .17):
        card(mesh, 'Ticket', slant, (x, x + .012, -.05, .05), .003, 'charcoal')


def handcuffs(mesh, person):
    for suffix, side in SIDES:
        bone = 'Cuff' + suffix
        style = dict(colour='steel', bone=bone, gloss=True, occluded=False)
        radius = .062 * person.limbs + .006
        mesh.hoop(BONES[bone][1], radius, .017, rotation=turn(0, 90), count=8, sides=4, **style)
        mesh.tube([BONES[bone][1] - Z * z for z in (radius, .125)], .012, sides=4, up=X, **style)


def sweat(mesh, person):
    drop = (0, -.024), (.019, -.015), (.023, .002), (.011, .026), (0, .054)
    mesh.lathe(BONES['Sweat'][1] - Y * .012, drop, 'ice', 'Sweat', 7, gloss=True, occluded=False, lean=Z * .6)


def seat_belt(mesh, person):
    """Worn over the left shoulder, so that it needs nothing of the car."""
    def edge(across):
        course = (.115, .93), (.04, .83), (-.06, .72), (-.16, .61)
        front = [chest(person)(x + across, z - across * ease(.95, .8, z), .042) for x, z in course]
        back = [Vector((.145 + across, y, z)) for y, z in ((.17, .84), (.1, .98), (0, 1.015))]
        return spline(back + front, 16)

    mesh.loft([edge(-.028), edge(.028)], 'charcoal', trunk, closed=False, occluded=False)


PROPS = banknotes, ticket, handcuffs, sweat
