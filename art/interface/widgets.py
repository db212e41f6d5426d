"""Buttons, panels, bars and the other pieces that screens are built from. Most are nine-slices."""

from interface.paint import EDGE, at, flat, inked, inside, line, lit, mirrored, ramp, solid
from interface.shapes import SHIELD, box, centred, disc, rounded, spikes
from interface.sprite import Sprite
from interface.tints import FACE, INK, LIGHT, SHADE, WHITE

BUTTON_TINTS = ("blue", "green", "amber", "red", "violet", "slate", "navy", "snow")
FILL_TINTS = ("green", "amber", "blue", "red", "snow")
MARGIN, DROP = 8, 13


def _body(width, height):
    """The rectangle left for a widget once its outline and shadow have room."""
    return MARGIN - width / 2, MARGIN - height / 2, width - 2 * MARGIN, height - 2 * MARGIN - DROP


def slab(width, height, tint, radius, lip):
    x, y, w, h = _body(width, height)
    shadow = flat(box(x - EDGE, y - EDGE + DROP, w + 2 * EDGE, h + 2 * EDGE, radius + EDGE), INK, 0.28)
    face = box(x, y, w, h - lip, min(radius, (h - lip) / 2))
    rim = inside(face, line(box(x - 4, y + 2, w + 8, h + 20, radius + 4), WHITE, 8, 0.2 if tint == "navy" else 0.45))
    body = box(x, y, w, h, radius)
    return shadow + inked(body, SHADE[tint]) + inside(body, lit(face, tint), rim)


def button(tint):
    x, y, w, _ = _body(176, 176)
    sheen = ramp(box(x + 9, y + 10, w - 18, 52, 26), (0, WHITE, 0.26), (1, WHITE, 0.02))
    glint = line(f"M{x + 18} {y + 44}Q{x + 19} {y + 20} {x + 42} {y + 18}", WHITE, 8, 0.85)
    return Sprite(f"Button{tint.title()}", 176, 176, slab(176, 176, tint, 40, 18) + sheen + glint, (60, 80, 60, 60))


def round_button(tint):
    shadow = flat(disc(0, 7, 72), INK, 0.28)
    cap = inked(disc(0, -6, 65), SHADE[tint]) + inside(disc(0, -6, 65), lit(disc(0, -17, 65), tint))
    glint = line("M-46 -28A52 52 0 0 1 -20 -54", WHITE, 8, 0.8)
    return Sprite(f"Round{tint.title()}", 148, 160, shadow + cap + glint, scale=1.5)


def panel(kind, tint, radius, lip):
    side = radius + 16
    return Sprite(
        kind + tint.title(), 208, 240, slab(208, 240, tint, radius, lip), (side, side + lip + DROP, side, side)
    )


def pill(tint):
    shape = centred(112, 60, 30)
    drawing = inked(shape, SHADE[tint], 6) + inside(shape, lit(box(-56, -30, 112, 53, 26), tint))
    return Sprite(f"Pill{tint.title()}", 128, 76, drawing, (40, 0, 40, 0))


def fill(tint):
    drawing = flat(centred(480, 40, 20), SHADE[tint]) + lit(box(-240, -20, 480, 33, 16), tint)
    return Sprite(f"Fill{tint.title()}", 480, 40, drawing + line("M-220 -10H220", WHITE, 6, 0.6), (22, 0, 22, 0))


def trough(width, height, colour):
    track = centred(width, height, height / 2)
    return inked(track, colour, 6) + inside(track, flat(box(-width / 2, -height / 2, width, height / 4, 0), INK, 0.3))


def ribbon(tint):
    tail = inked(rounded([(340, -46), (500, -46), (462, 18), (500, 82), (340, 82)], 10), SHADE[tint])
    tail += flat("M340 40H384L340 82z", INK, 0.55) + line("M400 -28H468M400 64H468", LIGHT[tint], 4, 0.6)
    stitches = line("M-346 -62H346M-346 24H346", WHITE, 4, 0.35)
    band = at(0, -6, slab(776, 176, tint, 26, 16)) + stitches
    return Sprite(f"Ribbon{tint.title()}", 1024, 192, tail + mirrored(tail) + band, (190, 0, 190, 0))


def level_shield():
    face = at(
        0,
        -1,
        lit(SHIELD, "blue"),
        inside(SHIELD, flat("M-60 -60H0V60H-60z", WHITE, 0.14)),
        line(SHIELD, INK, 4),
        scale=0.8,
    )
    return at(0, -4, at(0, 6, flat(SHIELD, INK, 0.28), scale=1.08), solid(SHIELD, "amber", 5, 5), face, scale=1.56)


def chequers(x, y, columns, rows, size):
    cells = ((i, j) for i in range(columns) for j in range(rows) if (i + j) % 2 == 0)
    return "".join(box(x + i * size, y + j * size, size, size, 0) for i, j in cells)


def driver_card():
    x, y, w, h = _body(1016, 428)
    header_height = 86
    flag = flat(box(x, y, 299, header_height, 0), SHADE["blue"]) + flat(chequers(x, y, 13, 4, 23), WHITE, 0.95)
    band = lit(box(x, y, w, header_height, 0), "blue") + flag
    header = inside(box(x, y, w, h, 44), band, flat(box(x, y + header_height, w, 6, 0), INK))
    return slab(1016, 428, "paper", 44, 14) + header


def mugshot_frame():
    photo = centred(236, 256, 16)
    heights = "".join(f"M-118 {y}h236M-118 {y + 20}h22M96 {y + 20}h22" for y in range(-108, 128, 40))
    mount = flat(box(-136, -132, 276, 290, 30), INK, 0.2) + inked(centred(260, 280, 26), WHITE, 6)
    return mount + ramp(photo, (0, "#d8efff", 1), (1, "#8ec8ff", 1)) + inside(photo, line(heights, WHITE, 4))


def plate():
    face = centred(420, 124, 22)
    band = inside(face, lit(box(-210, -62, 62, 124, 0), "blue"))
    return solid(face, "snow", 6, 8) + band + at(-179, 0, flat(spikes(5, 23, 11, 3), LIGHT["amber"]))


def bubble():
    shadow = flat(box(-95, -87, 190, 190, 67), INK, 0.28)
    return shadow + inked(box(-88, -94, 176, 176, 60), SHADE["snow"]) + flat(box(-88, -94, 176, 166, 60), WHITE)


def bubble_tail():
    """Points up. Its foot lies over the bubble and hides the outline there."""
    sides = "M-34 34Q-24 -4 -40 -44Q22 -24 40 34"
    return inside(box(-60, -60, 120, 96, 0), line(sides, INK, 2 * EDGE)) + flat(sides + "V56H-34z", WHITE)


def sprites():
    # A line is its tone's face colour, and the wash over it lets that show as a pale tint with a lip below.
    record_line = flat(centred(96, 80, 26), WHITE)
    record_wash = flat(box(-46, -40, 92, 73, 25), WHITE)
    plate_tag = inked(centred(220, 66, 16), FACE["snow"], 4) + inside(
        centred(220, 66, 16), lit(box(-110, -33, 34, 66, 0), "blue")
    )
    plate_tag += at(-93, 0, flat(spikes(5, 12, 6, 2), LIGHT["amber"]))
    tab = inked(box(-72, -72, 144, 200, 36), FACE["paper"]) + line("M-56 -34Q-55 -55 -34 -56", WHITE, 8)
    return [
        *map(button, BUTTON_TINTS),
        *map(round_button, BUTTON_TINTS),
        *(panel("Panel", tint, 60, 22) for tint in ("paper", "navy")),
        *(panel("Card", tint, 36, 14) for tint in ("paper", "snow", "navy", "blue", "amber", "slate")),
        *map(pill, BUTTON_TINTS),
        *map(fill, FILL_TINTS),
        *map(ribbon, ("blue", "amber", "red", "green")),
        Sprite("BarTrack", 128, 56, trough(112, 40, SHADE["slate"]), (30, 0, 30, 0)),
        Sprite("ToggleOn", 176, 96, trough(160, 80, FACE["green"]) + at(40, 0, solid(disc(0, 0, 38), "snow"))),
        Sprite("ToggleOff", 176, 96, trough(160, 80, SHADE["slate"]) + at(-40, 0, solid(disc(0, 0, 38), "snow"))),
        Sprite("Checkbox", 96, 96, inked(centred(80, 80, 20), SHADE["snow"]) + flat(box(-40, -30, 80, 70, 18), WHITE)),
        Sprite("PipEmpty", 56, 56, trough(40, 40, SHADE["slate"])),
        Sprite("PipFull", 56, 56, solid(disc(0, 0, 20), "green", 6, 4)),
        Sprite("PipToday", 56, 56, solid(disc(0, 0, 21), "amber", 5, 4)),
        Sprite("BadgeAlert", 80, 80, solid(disc(0, 0, 32), "red", 6, 5) + line("M0 -17V2M0 17v0.1", WHITE, 10)),
        Sprite("BadgeBurst", 192, 192, solid(spikes(12, 90, 70, 8), "amber")),
        Sprite("LevelShield", 192, 216, level_shield(), scale=1.5),
        Sprite("DriverCard", 1016, 428, driver_card()),
        Sprite("MugshotFrame", 288, 320, mugshot_frame()),
        Sprite("RecordLine", 96, 80, record_line, (30, 34, 30, 30)),
        Sprite("RecordWash", 96, 80, record_wash, (30, 34, 30, 30)),
        Sprite("PlateTag", 232, 76, plate_tag, (52, 30, 30, 30)),
        Sprite("SegmentTick", 16, 48, flat(centred(6, 40, 3), INK)),
        Sprite("Plate", 436, 140, plate(), (76, 36, 36, 36)),
        Sprite("Bubble", 192, 208, bubble(), (72, 92, 72, 72)),
        Sprite("BubbleTail", 112, 112, bubble_tail()),
        Sprite("Tab", 160, 160, tab, (48, 8, 48, 52)),
        Sprite("Rounded", 96, 96, flat(centred(96, 96, 40), WHITE), (44, 44, 44, 44)),
        Sprite("Disc", 256, 256, flat(disc(0, 0, 127), WHITE)),
        Sprite("ButtonCover", 312, 230, flat(centred(312, 230, 40), WHITE)),
    ]
