"""What clips bring out (banknotes, a ticket, cuffs, sweat; the officer's taser, book and pen) and the seat belt."""
from mathutils import Vector

from common.mesh import Mesh, Vertex
from common.model import Model
from people.baking import bake, from_game, to_game
from people.body import chest
from people.curves import SIDES, X, Y, Z, ease, spline, turn
from people.rig import BONES, TASER_GRIP, TASER_TO_HAND, trunk
from people.sculpt import Sculpt, tone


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


TASER_SCALE = 1.2  # a toy's proportions, to match the hands


def _held(point):
    """A point of the taser, given as it is aimed, in the resting right hand."""
    return TASER_GRIP + TASER_TO_HAND @ Vector(point) * TASER_SCALE


def _taser_turn(*angles):
    return TASER_TO_HAND.to_quaternion() @ turn(*angles)


def taser(mesh, person):
    """A chunky yellow stun gun: ink nose and grip, a blue charge window on each flank and a red sight on top."""
    style = dict(bone='Taser', occluded=False)
    body = [(0, -.05), (.8, -.05), (1, -.03), (1, .03), (1, .1), (.92, .15), (0, .15)]
    body = [(r, z * TASER_SCALE) for r, z in body]
    mesh.lathe(_held((0, .03, .058)), body, ['orange', 'orange', 'orange', 'yellow', 'yellow', 'yellow'],
               sides=10, size=(.036 * TASER_SCALE, .046 * TASER_SCALE, 1), rotation=_taser_turn(90), power=3, **style)
    nose = [(.94, -.005), (.94, .03), (.78, .048), (0, .05)]
    nose = [(r, z * TASER_SCALE) for r, z in nose]
    mesh.lathe(_held((0, -.124, .058)), nose, 'ink', sides=10, size=(.036 * TASER_SCALE, .046 * TASER_SCALE, 1),
               rotation=_taser_turn(90),
               power=3, gloss=True, **style)
    for x in (-.016, .016):
        mesh.tube([_held((x, -.17, .048)), _held((x, -.19, .048))], .007, 'steel', sides=4, gloss=True, **style)
    mesh.tube([_held(point) for point in ((0, .02, .03), (0, .026, -.01), (0, .04, -.045))],
               (.03, .032, .03), 'charcoal', sides=8, flat=.7, up=TASER_TO_HAND @ Vector((0, 1, 0)), **style)
    for side in (1, -1):
        mesh.blob(_held((.036 * side, -.045, .066)), (.005, .045, .018), 'sky', rotation=TASER_TO_HAND.to_quaternion(),
                  sides=8, rings=3, gloss=True, **style)
    mesh.blob(_held((0, .05, .106)), (.016, .02, .014), 'red', rotation=TASER_TO_HAND.to_quaternion(), sides=8,
              rings=3, gloss=True, **style)
    spark(mesh)


def spark(mesh):
    """Crackling arcs round the prongs, which a shot flashes up."""
    for index, angle in enumerate(range(0, 360, 60)):
        reach = .09 if index % 2 else .15
        tip = TASER_TO_HAND @ (turn(0, angle) @ Vector((0, 0, reach)) + Vector((0, -.02, 0)))
        kink = TASER_TO_HAND @ (turn(0, angle + 25) @ Vector((0, 0, reach * .5)) + Vector((0, -.012, 0)))
        centre = BONES['Spark'][1]
        mesh.tube([centre, centre + kink, centre + tip], (.018, .011, .003), 'ice' if index % 2 else 'white', 'Spark',
                  sides=3, occluded=False, gloss='Glow')


def notebook(mesh, person):
    """The ticket book, lying on the left palm."""
    centre = BONES['Pad'][1]
    for lift, colour, size in ((0, 'navy', (.06, .085, 1)), (.01, 'white', (.054, .078, 1))):
        mesh.lathe(centre - Z * lift, [(0, -.007), (1, -.007), (1, .007), (0, .007)], colour, 'Pad', sides=8,
                   size=size, power=6, occluded=False)


def pen(mesh, person):
    start = BONES['Pen'][1]
    mesh.tube([start + Vector(point) for point in ((.02, .05, .03), (-.01, -.04, -.02), (-.016, -.055, -.03))],
              (.007, .007, .002), ['blue', 'blue', 'ink'], 'Pen', sides=5, gloss=True, occluded=False)


def taser_model():
    """The taser on its own, aimed along +z with its grip at the origin, for a scene to lay down or hand over."""
    sculpt = Sculpt()
    taser(sculpt, None)
    held = bake(sculpt)
    back = TASER_TO_HAND.inverted()
    still = Mesh()

    def unheld(vertex):
        position = back @ (from_game(vertex.position) - TASER_GRIP)
        return Vertex(to_game(position), to_game(back @ from_game(vertex.normal)), vertex.colour)

    for material, triangles in held.triangles.items():
        if material != 'Glow':
            still.triangles[material] = [tuple(map(unheld, triangle)) for triangle in triangles]
    model = Model()
    model.add('Taser', still)
    return model


CUFFS_GRIP = TASER_GRIP  # the middle of the right fist, where the chain runs through it from thumb to little finger


def held_cuffs(mesh):
    """The officer's own pair, held by the chain: one cuff out of the top of the fist, the other swinging below it,
    both open to the driver."""
    style = dict(bone='Taser', occluded=False)
    mesh.tube([CUFFS_GRIP + Y * y for y in (-.05, -.017, .017, .05)], .007, 'steel', sides=4, up=X, gloss=True, **style)
    for side, lean in ((-1, 12), (1, -20)):
        centre = CUFFS_GRIP + Y * side * .096 + Z * .012 * side
        mesh.hoop(centre, .046, .008, 'steel', rotation=turn(lean, 90), count=10, sides=4, gloss=True, **style)
        ratchet = centre + turn(lean) @ Vector((0, side * -.04, .034))
        mesh.blob(ratchet, (.011, .022, .013), 'charcoal', rotation=turn(lean), sides=6, rings=3, gloss=True, **style)


def cuffs_model():
    """The held cuffs on their own, in the right hand's frame, to hang from that hand's node."""
    sculpt = Sculpt()
    held_cuffs(sculpt)
    hand = BONES['HandRight'][1]
    still = Mesh()

    def in_hand(vertex):
        return Vertex(to_game(from_game(vertex.position) - hand), vertex.normal, vertex.colour)

    for material, triangles in bake(sculpt).triangles.items():
        still.triangles[material] = [tuple(map(in_hand, triangle)) for triangle in triangles]
    model = Model()
    model.add('Cuffs', still, extras={'castsShadow': False})
    return model


def torch(mesh, person):
    """The officer's torch, through the left fist with its lens at the little finger's end; it lights up at night."""
    centre = BONES['Torch'][1]
    style = dict(bone='Torch', occluded=False, rotation=turn(-90))
    mesh.lathe(centre - Y * .1, [(0, 0), (.028, 0), (.03, .05), (.03, .15), (.046, .2), (.048, .24)], 'charcoal',
               sides=10, **style)
    mesh.lathe(centre + Y * .14, [(.048, 0), (.05, .01), (.04, .015), (0, .02)], ['yellow', 'yellow', 'lamp'],
               sides=10, gloss='NightLamp', **style)
    mesh.hoop(centre + Y * .13, .05, .008, 'yellow', 'Torch', rotation=turn(90), count=10, sides=4, occluded=False)
