"""The carriageway of one chunk, for any number of lanes. Shoulders belong to the blocks."""
import math

from common.palette import mix, shade
from common.shapes import level
from scenery.theme import CHUNK_LENGTH, LANE_WIDTH

PAINT_HEIGHT = .02
WEAR = (0, .2, .06, .2)  # across a lane: wheel tracks are darker
ARROW = [(-.14, 0), (.14, 0), (.14, 1.7), (.5, 1.7), (0, 3.2), (-.5, 1.7), (-.14, 1.7)]


def half_width(lanes):
    return lanes * LANE_WIDTH // 2


def surface(site, theme, lanes):
    half = half_width(lanes)
    crossings = [z for z, builder in theme.spans.items() if builder is zebra]

    def worn(point):
        x, _, z = point
        wear, drift = WEAR[int(x + half) % LANE_WIDTH], math.sin(z * math.tau / 48 + x)
        dust = .16 if abs(x) == half else 0 if wear > .1 else .025
        return mix(shade(theme.asphalt, wear * (1 + .35 * drift)), theme.dust, dust * (1 + .6 * drift))

    site.sheet([[(x, 0, z) for x in range(-half, half + 1)] for z in range(0, CHUNK_LENGTH + 1, 12)], worn, 'Road')
    for x in (-half + .15, half - .15):
        site.sheet([[(x - .09, PAINT_HEIGHT, z), (x + .09, PAINT_HEIGHT, z)] for z in range(0, CHUNK_LENGTH + 1, 24)],
                   theme.edge_line, 'Road')
    for x in range(-half + LANE_WIDTH, half, LANE_WIDTH):
        for z in range(0, CHUNK_LENGTH, 6):
            if all(abs(z + 1.5 - crossing) > 4 for crossing in crossings):
                site.floor(x - .1, x + .1, z, z + 3, PAINT_HEIGHT, 'line', 'Road')


def arrows(site, half):
    for x in range(-half + LANE_WIDTH // 2, half, LANE_WIDTH) if not site.far else []:
        site.polygon(level([(x + u, v) for u, v in ARROW], PAINT_HEIGHT), 'line')


def zebra(site, half):
    for k in range(-half + 1, half) if not site.far else []:
        site.floor(k - .3, k + .3, -1.8, 1.8, PAINT_HEIGHT, 'line')


def manhole(site, half):
    if site.far:
        return
    with site.at(x=2 - half):
        site.lathe([(.56, 0), (.52, .025), (.44, .025), (.43, .012)], [mix('setts', 'asphalt', .4)] * 3 + ['trim'], 12)
        for k in range(-2, 3):
            site.floor(abs(k) * .06 - .34, .34 - abs(k) * .06, k * .14 - .03, k * .14 + .03, PAINT_HEIGHT, 'asphalt')
