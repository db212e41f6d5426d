"""Clothes: open shells just off the torso, and padded patches on the chest."""
from math import cos, radians, sin

from mathutils import Vector

from people.body import chest, waist
from people.curves import SIDES, Y, Z, around, ease, lookup, squircle, steps, turn
from people.rig import trunk
from people.sculpt import tone


def jacket(mesh, person, colours, opening, heights=(.52, .6, .7, .8, .89, .955, .995)):
    """An open-fronted layer; `opening` gives the half angle of the gap at each height."""
    def row(z, lift):
        gap = lookup(opening, z)
        shell = [waist(person, a, z, lift) for a in steps(gap + 2, 358 - gap, 13)]
        return [waist(person, gap, z, 0), *shell, waist(person, -gap, z, 0)]
    mesh.loft([row(heights[0], 0)] + [row(z, .017) for z in heights], colours, trunk, closed=False)


def pair(mesh, person, outline, lift, colour):
    for _, side in SIDES:
        mesh.patch(chest(person), [(x * side, z) for x, z in outline], lift, colour, trunk)


def buttons(mesh, person, places, colour, lift=.018):
    for x, z in places:
        mesh.lathe(chest(person)(x, z, lift), [(.015, -.004), (0, .012)], colour, trunk, 6, rotation=turn(90),
                   gloss=True)


def collar(mesh, person, colour='white'):
    pair(mesh, person, [(.004, .965), (.06, .905), (.105, .965), (.06, 1.0)], .032, colour)


def belt(mesh, person, colour='wood'):
    mesh.loft([[waist(person, a, z, lift) for a in around(14)]
               for z, lift in ((.53, 0), (.535, .02), (.58, .02), (.585, 0))], colour,
           trunk)
    mesh.patch(chest(person), [(-.04, .528), (.04, .528), (.04, .588), (-.04, .588)], .034, 'yellow', trunk, gloss=True)


def skirt(mesh, person):
    colour, hem = person.trousers, .27

    def weights(point):
        swing, left = .6 * ease(.52, hem, point.z), ease(-.1, .1, point.x)
        return {'Hips': 1 - swing, 'ThighLeft': swing * left, 'ThighRight': swing * (1 - left)}
    rows = [[waist(person, a, .56, lift) + Z * (z - .56) for a in around(14)] for z,
            lift in ((hem, .04), (hem + .03, .042), (.46, .02), (.57, -.004))]
    mesh.loft([[Z * (hem + .04)], *rows], [colour, tone(colour, .7), colour], weights)


def cardigan(mesh, person):
    jacket(mesh, person, person.sleeves, ((.5, 10), (.76, 4), (1, 48)), (.56, .64, .76, .88, .955, .995))
    buttons(mesh, person, [(.03, z) for z in (.6, .68, .76)], 'cream')


def pearls(mesh, person):
    for angle in map(radians, steps(-60, 60, 5)):
        mesh.blob(chest(person)(sin(angle) * .075, .975 - .07 * cos(angle), .014), .019, 'white', trunk, 5, 3,
                  gloss=True)


def tie(mesh, person):
    outline = (0, .96), (-.02, .94), (-.028, .83), (0, .78), (.028, .83), (.02, .94)
    mesh.patch(chest(person), outline, .018, person.accent, trunk)


def bow_tie(mesh, person):
    pair(mesh, person, [(0, .935), (.075, .895), (.075, .97)], .05, person.accent)


def scarf(mesh, person):
    ring = [Z * .985 + turn(12) @ squircle(a) * .105 for a in around(10)]
    mesh.tube(ring, .042, person.accent, 'Spine', sides=5, loop=True, occluded=False)
    mesh.patch(chest(person), [(.02, .95), (.03, .76), (.11, .77), (.085, .96)], .042, person.accent, trunk)


def dungarees(mesh, person):
    bib = (-.12, .57), (0, .57), (.12, .57), (.105, .7), (.095, .84), (0, .84), (-.095, .84), (-.105, .7)
    mesh.patch(chest(person), bib, .024, person.trousers, trunk)
    for _, side in SIDES:
        front = [chest(person)(.08 * side, z, .014) for z in (.82, .9, .96)]
        back = [point * Vector((1, -1, 1)) for point in (front[2], front[0], chest(person)(.06 * side, .57, .014))]
        mesh.tube([*front, (.1 * side, 0, 1.005), *back], .026, person.trousers, trunk, sides=4, flat=.4, up=-Y)
    buttons(mesh, person, [(-.075, .82), (.075, .82)], 'yellow', .03)


def double_breasted(mesh, person):
    buttons(mesh, person, [(x, z) for x in (-.06, .06) for z in (.66, .76, .86)], 'charcoal', .004)


def emblem(mesh, person):
    star = [(sin(radians(a)) * r, .8 + cos(radians(a)) * r) for a, r in zip(range(0, 360, 36), (.085, .04) * 5)]
    mesh.patch(chest(person), star, .016, person.accent, trunk)


def safety_vest(mesh, person):
    bands = [person.coat, person.coat, 'white', person.coat, 'white', person.coat]
    jacket(mesh, person, bands, ((.5, 3), (.76, 3), (1, 52)), (.59, .64, .68, .73, .77, .88, .955, .995))


def badge(mesh, person):
    shield = (.085, .88), (.115, .89), (.145, .88), (.142, .83), (.115, .8), (.088, .83)
    mesh.patch(chest(person), shield, .034, 'yellow', trunk, gloss=True)


def suit(mesh, person):
    jacket(mesh, person, person.sleeves, ((.5, 16), (.66, 1), (1, 46)))
    pair(mesh, person, [(.004, .68), (.07, .78), (.125, .89), (.10, .96), (.065, .96), (.05, .83)], .032,
         tone(person.sleeves, .7))
    buttons(mesh, person, [(0, .655)], 'yellow')


def work_vest(mesh, person):
    jacket(mesh, person, person.coat, ((.5, 34), (.8, 28), (1, 44)), (.58, .66, .74, .82, .89, .955, .995))
    pair(mesh, person, [(.16, .64), (.24, .64), (.235, .73), (.16, .73)], .03, tone(person.coat, .65))
    belt(mesh, person)


def hoodie(mesh, person):
    ring = [Vector((0, .01, .985)) + turn(14) @ (squircle(a) * Vector((.12, .115, 0))) for a in around(14)]
    mesh.tube(ring, (.06, .048, .028, .048, .06), tone(person.top, .9, .75, .7), 'Spine', loop=True, occluded=False)
    mesh.patch(chest(person), [(-.115, .6), (0, .6), (.115, .6), (.075, .71), (0, .71), (-.075, .71)], .018,
               tone(person.top, .9, .75, .7),
            trunk)
    for _, side in SIDES:
        mesh.tube([chest(person)(.04 * side, .94, .028), chest(person)(.048 * side, .87, .014),
                   chest(person)(.044 * side, .8, .012)],
               (.007, .01), 'white', trunk, sides=4, up=Y)
