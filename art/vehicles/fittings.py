"""What is bolted to every hull: lamps, bumpers, mirrors, handles and the blank plate, and the glows about it."""
from common.outlines import oval, rectangle
from common.palette import fade, ramp, shade
from common.shapes import level, slab, upright
from vehicles.cabin import HALF_WIDTH, softened
from vehicles.hull import PALE, SECTIONS, flank
from vehicles.styles import PLATE_FACE, PLATE_HEIGHT, TAIL, Detail

TAIL_LAMPS = dict(  # (x, width, height, corner radius) of each lens on the right
    wide=((.67, .38, .19, .07),),
    tall=((.73, .22, .36, .08),),
    round=((.7, .3, .3, .145),),
    twin=((.76, .2, .2, .095), (.53, .2, .2, .095)),
)


def both_sides(mesh):
    """Runs a loop's body for the right side, then mirrored for the left."""
    for side in (1, -1):
        with mesh.at(scale=(side, 1, 1)):
            yield side


def add_fittings(mesh, style, detail):
    _add_plate(mesh, detail)
    for _ in both_sides(mesh):
        _add_tail_lamps(mesh, style, detail)
        _add_headlamp(mesh, style, detail)
        if detail != Detail.FAR:
            _add_mirror(mesh, style, detail)
            _add_handle(mesh, style, detail)
        if detail == Detail.CLOSE:
            _add_door_seam(mesh, style)
    for yaw, end in ((0, -TAIL), (180, style.nose)):
        with mesh.at(yaw=yaw):
            _add_bumper(mesh, style.bumper, end, detail)
    if detail != Detail.FAR:
        _add_grille(mesh, style)


def _add_plate(mesh, detail):
    frame = rectangle(-.54, .54, PLATE_HEIGHT - .21, PLATE_HEIGHT + .21, detail.pick(0, .07, .07), 2)
    mesh.loft([upright(frame, z) for z in (TAIL + .05, PLATE_FACE + .02)], 'ink', 'Gloss')
    mesh.panel(0, PLATE_HEIGHT, PLATE_FACE, 1, .35, 'white', 'Lamp', detail.pick(0, .04, .04))


def _lamp_height(style, height):
    return style.deck(TAIL) - .07 - height / 2


def _add_tail_lamps(mesh, style, detail):
    for x, width, height, radius in TAIL_LAMPS[style.tail_lamps]:
        y = _lamp_height(style, height)
        red = ramp('e0141f', 'ff5a40', y - height / 2, y + height / 2)

        def ring(grow, z):
            across, up = width / 2 + grow, height / 2 + grow
            return upright(rectangle(x - across, x + across, y - up, y + up, radius + grow, 2), z)

        if detail == Detail.FAR:
            mesh.panel(x, y, TAIL - .03, width, height, red, 'Lamp')
            continue
        mesh.loft([ring(.035, TAIL + .3), ring(.025, TAIL - .015)], 'ink', 'Gloss')
        mesh.loft([ring(0, TAIL - .015), ring(-.035, TAIL - .05)], red, 'Lamp')
        mesh.panel(x, y + height * .1, TAIL - .058, width * .45, height * .2, 'ffd0a8', 'Lamp')


def _headlamp_height(style):
    return style.deck(style.nose) - .18


def _add_headlamp(mesh, style, detail):
    sides = detail.pick(5, 10, 18)
    with mesh.at(.64, _headlamp_height(style), style.nose - .25, pitch=90):
        if detail != Detail.FAR:
            mesh.lathe([(.2, 0), (.19, .26), (.15, .28)], 'steel', sides, 'Gloss', (False, False))
        mesh.lathe([(.15, .27), (.09, .32)], ['lamp', 'white'], sides, 'Lamp')


def _add_grille(mesh, style):
    top = _headlamp_height(style) + .09
    with mesh.at(yaw=180):
        mouth = softened([(-.3, .52), (.3, .52), (.38, top), (-.38, top)], .07, 2)
        mesh.loft([upright(mouth, z) for z in (.1 - style.nose, -.02 - style.nose)], 'ink', 'Gloss')
        for share in (.3, .68):
            mesh.panel(0, .52 + (top - .52) * share, -.03 - style.nose, .56, .035, 'steel', 'Gloss')


def _add_bumper(mesh, colour, end, detail):
    paint = ramp(shade(colour, .6), colour, .28, .48)
    if detail == Detail.FAR:
        mesh.box((0, .36, -end), (1.8, .2, .16), paint, 'Gloss')
        return
    half = softened([(0, -end - .01), (.95, -end - .01), (.95, .36 - end)], .3, detail.pick(0, 3, 6))
    bend = half[len(half) // 3:len(half) * 2 // 3] + [(.93, .34 - end)]
    path = [(-x, .39, z) for x, z in bend[::-1]] + [(x, .39, z) for x, z in bend]
    mesh.tube(path, .115, paint, detail.pick(0, 6, 10), 'Gloss')


def _add_mirror(mesh, style, detail):
    centre = 1.03, style.waist + .15, style.front - .16
    mesh.ball(centre, (.13, .1, .07), PALE, *detail.pick(None, (6, 4), (14, 8)), 'Paint')
    stalk = [(HALF_WIDTH - .04, style.waist - .02, centre[2]), (1, style.waist + .08, centre[2])]
    mesh.tube(stalk, .028, 'trim', detail.pick(0, 3, 8), 'Gloss', (False, False))
    if detail == Detail.CLOSE:
        for grow, depth, paint in ((.015, .066, 'ink'),
                                   (0, .072, ramp('glint', 'white', centre[1] - .1, centre[1] + .2))):
            mesh.extrude(oval(*centre[:2], .095 + grow, .068 + grow, 14), centre[2] - depth, centre[2], paint, 'Gloss')


def _add_handle(mesh, style, detail):
    z = max(-.55, style.roomy().seat[2] - .18)
    if detail == Detail.NEAR:
        mesh.box(flank(style, detail, .8, z), (.06, .05, .22), 'steel', 'Gloss')
        return
    mesh.ball(flank(style, detail, .76, z, 0), (.012, .05, .09), shade(PALE, .75), 12, 6, 'Paint')
    grip = [flank(style, detail, .78, z + along, lift)
            for along, lift in ((-.12, -.01), (-.105, .03), (-.07, .045), (.07, .045), (.105, .03), (.12, -.01))]
    mesh.tube(grip, .021, 'white', 8, 'Gloss')


def _add_door_seam(mesh, style):
    back, front = max(-.7, style.seat[2] - .44), .7
    shares = 1, .965, .88, .74, .55, .3
    foot = softened([(.3, back), (.1, back), (.1, front), (.3, front)], .12, 3)[4:12]
    course = [(share, back) for share in shares] + foot + [(share, front) for share in shares[::-1]]
    if front - back < .8:  # the door reaches over the wheel, so only its back edge shows
        course = [(share, back) for _, share in SECTIONS[Detail.CLOSE]]
    mesh.tube([flank(style, Detail.CLOSE, share, z, 0) for share, z in course], .007, shade(PALE, 1), 4, 'Paint')


def add_contact_shadow(mesh, style):
    length, middle = style.nose - TAIL, (style.nose + TAIL) / 2
    rings = [slab(2.8, length + .6, .035, .8, 2, z=middle), slab(1.8, length - .4, .035, .4, 2, z=middle)]
    mesh.loft(rings, [fade('shadow', 0), fade('shadow', .6)], 'Glow')


def add_halo(mesh, centre, radius, colour, alpha, material, sides=8):
    """A soft disc that faces down the road."""
    x, y, z = centre
    falloff = (1, 0), (.55, .25), (.2, 1)
    rings = [upright(oval(x, y, radius * size, radius * size, sides), z) for size, _ in falloff]
    mesh.loft(rings, [fade(colour, alpha * strength) for _, strength in falloff], material)


def add_night_glows(mesh, style):
    x, _, height, _ = TAIL_LAMPS[style.tail_lamps][0]
    reaches = (0, .4, .75), (5, 1.4, .55), (9.5, 1.8, .25), (14, 2.2, 0)  # ahead, half width, alpha
    across = (-1, 0), (0, 1), (1, 0)
    for _ in both_sides(mesh):
        add_halo(mesh, (x, _lamp_height(style, height), TAIL - .16), .45, 'ff3020', .6, 'NightGlow')
        points = [point for ahead, half, _ in reaches
                  for point in level([(.62 + ahead * .03 + u * half, style.nose + ahead) for u, _ in across], .06)]
        faces = [(j * 3 + i, j * 3 + i + 1, j * 3 + i + 4, j * 3 + i + 3) for j in range(3) for i in range(2)]
        mesh.add(points, faces, [fade('ffd98a', alpha * k) for *_, alpha in reaches for _, k in across], 'NightGlow')
