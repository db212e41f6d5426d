"""What gives each traffic car its own outline: loads, racks, signs and wings."""
from common.lettering import write
from common.outlines import oval, rectangle
from common.palette import ramp, shade
from common.shapes import level, slab
from vehicles.cabin import BACK, LEFT, RIGHT, Wall
from vehicles.fittings import both_sides
from vehicles.hull import PALE, add_chequers, bonnet
from vehicles.styles import TAIL, Detail
from vehicles.wheels import add_stock_wheel


def _roof_middle(style):
    return (style.back + style.back_rake + style.front - style.front_rake) / 2


def _add_case(mesh, size, colour, detail):
    width, height, depth = size
    mesh.box((0, height / 2, 0), size, ramp(shade(colour, .4), colour, 0, height), 'Gloss', detail.pick(0, .06, .06))
    if detail != Detail.FAR:
        for x in (-.26 * width, .26 * width):
            mesh.box((x, height / 2, 0), (.07, height + .02, depth + .02), 'cream', 'Gloss', detail.pick(0, 0, .03))


def add_roof_rails(mesh, style, detail):
    back, front = style.back + style.back_rake + .3, style.front - style.front_rake - .35
    if detail != Detail.FAR:
        for _ in both_sides(mesh):
            course = (back, -.08), (back + .12, .08), (front - .12, .08), (front, -.08)
            mesh.tube([(.58, style.roof + rise, z) for z, rise in course], .04, 'trim', detail.pick(0, 4, 8), 'Gloss')


def luggage(mesh, style, detail):
    with mesh.at(0, style.roof - .01, _roof_middle(style)):
        _add_case(mesh, (.98, .24, .8), 'wood', detail)
        with mesh.at(.05, .24, 0, yaw=14):
            _add_case(mesh, (.66, .2, .52), 'teal', detail)


def taxi_sign(mesh, style, detail):
    with mesh.at(0, style.roof - .01, _roof_middle(style)):
        mesh.loft([slab(.92, .36, 0, .06), slab(.84, .2, .3, .05)], ['yellow', 'lamp'], 'Lamp')
        if detail != Detail.FAR:
            for yaw in (0, 180):
                with mesh.at(yaw=yaw), mesh.at(0, .15, -.15, pitch=15):
                    write(mesh, 'TAXI', 0, 0, 0, .17, 'ink', 'Gloss')
    if detail != Detail.FAR:
        for _ in both_sides(mesh):
            add_chequers(mesh, style, detail, (.34, .52, .7), ('ink', 'white'))


def surfboard(mesh, style, detail):
    with mesh.at(.08, style.roof + .1, _roof_middle(style) - .1, yaw=8, pitch=-3):
        swell = (.28, -.04), (.38, .01), (.3, .07)
        mesh.loft([level(oval(0, 0, half, half + 1, detail.pick(6, 14, 24)), y)
                   for half, y in swell], 'coral', 'Gloss', (True, True))
        if detail != Detail.FAR:
            mesh.floor(-.07, .07, -1.22, 1.22, .08, 'white', 'Gloss')
            with mesh.at(z=-.9, yaw=-90):
                mesh.extrude([(-.16, .06), (.16, .06), (-.05, .26), (-.22, .3)], -.02, .02, 'teal', 'Gloss')
            for z in (-.45, .45):
                mesh.box((-.08, -.08, z), (1.2, .08, .08), 'trim', 'Gloss')


def wing(mesh, style, detail, colour='ink'):
    top = style.deck(TAIL) + .27
    mesh.box((0, top, TAIL + .22), (1.84, .07, .38), colour, 'Gloss', detail.pick(0, .025, .025))
    for _ in both_sides(mesh):
        mesh.box((.55, top - .15, TAIL + .26), (.07, .3, .18), 'trim', 'Gloss')
        if detail != Detail.FAR:
            mesh.box((.93, top + .02, TAIL + .22), (.04, .2, .44), PALE, 'Paint')


def racing_trim(mesh, style, detail):
    wing(mesh, style, detail)
    if detail == Detail.FAR:
        return
    for _ in both_sides(mesh):
        mesh.floor(.05, .22, style.back + style.back_rake + .26, style.front - style.front_rake - .26,
                   style.roof + .008, 'white', 'Gloss')
        mesh.sheet([[(x, y + .008, z) for x in (.05, .22)] for y, z in bonnet(style, detail)], 'white', 'Gloss')


def spare_wheel(mesh, style, detail):
    with mesh.at(0, style.waist + .03, TAIL + .06, pitch=-90, scale=.82):
        add_stock_wheel(mesh, detail.pick(6, 12, 20), 'white')


def camping_gear(mesh, style, detail):
    add_roof_rails(mesh, style, detail)
    spare_wheel(mesh, style, detail)
    with mesh.at(0, style.roof + .04, _roof_middle(style)):
        stations = ((-1.45, .02), (-1, .3), (0, .43), (1, .3), (1.45, .02))
        section = detail.pick(((1, 0), (0, .8), (-1, 0)), *[((1, 0), (.8, .55), (0, .82), (-.8, .55), (-1, 0))] * 2)
        rings = [[(x * half, y * half + .04, z) for x, y in section] for z, half in stations[::-1]]
        mesh.loft(rings, ramp('red', 'orange', 0, .4), 'Gloss', (True, True))


def load_bed(mesh, style, detail):
    length, middle = style.back - TAIL - .06, (style.back + TAIL) / 2 + .03
    rim = detail.pick(((0, -.1), (0, .2)), *[((0, -.1), (0, .17), (.04, .21), (.11, .2), (.13, .05))] * 2)
    rings = [slab(1.86 - 2 * inset, length - 2 * inset, style.waist + rise, .22 - inset, detail.pick(1, 2, 5), z=middle)
             for inset, rise in rim]
    mesh.loft(rings, [PALE] * (len(rim) - 1) + [shade(PALE, detail.pick(0, 1, 1))], 'Paint')
    if detail != Detail.FAR:
        mesh.panel(0, style.waist + .05, TAIL + .045, .4, .07, 'steel', 'Gloss', .03)


def pumpkins(mesh, style, detail):
    load_bed(mesh, style, detail)
    for x, z, radius in ((-.34, -1.6, .42), (.4, -1.25, .36)):
        with mesh.at(x, style.waist + .03, z, scale=radius):
            ribs = detail.pick(6, 10, 20)
            profile = detail.pick(((.9, .2), (1, .9), (.4, 1.35)), *[((.8, .1), (1, .75), (.66, 1.34), (.1, 1.28))] * 2)
            rings = [[(u * (1 - i % 2 * .1), y, v * (1 - i % 2 * .1))
                      for i, (u, v) in enumerate(oval(0, 0, r, r, ribs))] for r, y in profile]
            mesh.loft(rings, ramp('e0561c', 'ffab38', 0, 1.3), 'Gloss')
            mesh.lathe([(.16, 1.25), (.1, 1.7)], 'leaf', 4, 'Gloss')


def back_doors(mesh, style):
    wall = Wall(style, BACK)
    mesh.polygon(wall.place(rectangle(-.01, .01, style.waist, style.roof - .16), .01), 'ink', 'Gloss')
    for u in (-.12, .12):
        mesh.box(wall.point(u, style.waist + .14), (.13, .05, .08), 'steel', 'Gloss')


def pie_shop(mesh, style, detail):
    with mesh.at(0, style.roof - .01, -.6):
        profile = (.45, 0), (.57, .2), (.66, .22), (.62, .32), (.5, .3), (.25, .45)
        mesh.lathe(profile, ['slate', 'steel', 'wood', 'ffd58a', 'd9822f', 'ffc066'], detail.pick(6, 12, 20), 'Gloss')
    if detail == Detail.FAR:
        return
    back_doors(mesh, style)
    height = (style.waist + style.roof) / 2 - .05
    for yaw, u in ((RIGHT, -.92), (LEFT, .92)):
        wall = Wall(style, yaw)
        mesh.polygon(wall.place(rectangle(u - .8, u + .8, height - .28, height + .28, .2, 2), .012), 'white', 'Gloss')
        with mesh.at(*wall.point(u, height, .03), yaw=yaw, pitch=5):
            write(mesh, 'PIES', 0, 0, 0, .32, 'red', 'Gloss')
