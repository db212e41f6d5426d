"""Chunky sign-writer's capitals, as flat strokes of a few triangles each."""
import math

# Each stroke is a run of digit pairs: x from 0 to 4, y from 0 to 6.
GLYPHS = {
    'A': '000416364440 0242', 'B': '00063645443303 3342413000', 'C': '4536160501103041', 'D': '000626444220 2000',
    'E': '46060040 0333', 'F': '460600 0333', 'G': '45361605011030414323', 'H': '0006 4046 0343', 'I': '0006',
    'J': '4641301001', 'K': '0006 461340 0313', 'L': '060040', 'M': '0006234640', 'N': '00064046',
    'O': '20304145361605011020', 'P': '00063645433202', 'Q': '20304145361605011020 2240', 'R': '00063645443303 2340',
    'S': '453616050413334241301001', 'T': '0646 2620', 'U': '060110304146', 'V': '062046', 'W': '0610233046',
    'X': '0046 0640', 'Y': '062346 2320', 'Z': '06460040', '0': '20304145361605011020', '1': '152620',
    '2': '05163645440040', '3': '05163645443323 334241301001', '4': '3036 160242', '5': '460604344341301001',
    '6': '3616050110304142 423303', '7': '064610', '8': '23130405163645443323 334241301001021323',
    '9': '1030414536160504 041343', '-': '0333', '!': '0603 0100', ' ': ''}
WEIGHT = .62  # half a stroke's width, on the glyphs' grid
GAP = 2.1
MITRE_LIMIT = .55


def _strokes(letter):
    return [[(int(x), int(y)) for x, y in zip(run[::2], run[1::2])] for run in GLYPHS[letter].split()]


def _advance(letter):
    return max((x for stroke in _strokes(letter) for x, _ in stroke), default=1) + GAP


def _heading(a, b):
    length = math.dist(a, b)
    return (b[0] - a[0]) / length, (b[1] - a[1]) / length


def _edges(stroke):
    """The left and right edge of a stroke at each of its points."""
    headings = [_heading(a, b) for a, b in zip(stroke, stroke[1:])]
    for k, (x, y) in enumerate(stroke):
        before, after = headings[max(k - 1, 0)], headings[min(k, len(headings) - 1)]
        u, v = _heading((0, 0), (before[0] + after[0], before[1] + after[1]))
        reach = WEIGHT / max(u * after[0] + v * after[1], MITRE_LIMIT)
        overshoot = WEIGHT * ((k == len(headings)) - (k == 0))
        x, y = x + u * overshoot, y + v * overshoot
        yield (x - v * reach, y + u * reach), (x + v * reach, y - u * reach)


def write(mesh, words, x, y, z, height, paint, material='Matte', width=math.inf):
    """Centres a line of text on a point, facing -z, and narrows it if it is wider than `width`."""
    length = sum(map(_advance, words)) - GAP
    tall = height / (6 + 2 * WEIGHT)
    wide = min(tall, width / (length + 2 * WEIGHT))
    pen = -length / 2
    for letter in words:
        for stroke in _strokes(letter):
            points = [(x + (pen + u) * wide, y + (v - 3) * tall, z) for edge in _edges(stroke) for u, v in edge]
            faces = [(i, i + 1, i + 3, i + 2) for i in range(0, len(points) - 2, 2)]
            mesh.add(points, faces, paint, material, normals=[(0, 0, -1)] * len(points))
        pen += _advance(letter)
