"""The templates that put a theme's models together. Components go on the hand-written ones that these start from."""
import json

from scenery import road
from scenery.theme import BLOCK_LENGTH, HALF_BLOCK, LANE_WIDTH, LAY_BY

FOLDER = 'Prefabs/Themes'
VARIANTS = 'ABC'
SIDES = ('Left', 'Right')
BLOCK_BEHIND_CAR = 3  # in the first chunk's rows


def _document(base, children):
    head = f'  "from": "{FOLDER}/{base}",\n' if base else ''
    return '{\n' + head + '  "children": [\n' + ',\n'.join(f'    {json.dumps(child)}'
                                                           for child in children) + '\n  ]\n}\n'


def _model(theme, name, **placement):
    return {'from': f'Models/Themes/{theme.name}/{name}'} | placement


def _rows(theme, variant, xs, z=0):
    return [{'name': side, 'from': f'{FOLDER}/{theme.name}/Rows/{side}{variant}', 'position': [x, 0, z]}
            for side, x in zip(SIDES, xs)]


def row(theme, blocks, side):
    turn = {'rotation': [0, 180, 0]} if side == 'Left' else {}
    return _document(None, [_model(theme, name, position=[0, 0, int(k * BLOCK_LENGTH + HALF_BLOCK)], **turn)
                            for k, name in enumerate(blocks.split())])


def chunk(theme, lanes, variant):
    half = road.half_width(lanes)
    surface = _model(theme, f'Road{lanes}', overrides={'Surface': {'LightingRoadMaterialSwitcher': {}}})
    return _document(f'Lanes{lanes}', [surface, *_rows(theme, variant, (-half, half))])


def lane_data(theme, lanes):
    roads = [f'{FOLDER}/{theme.name}/Chunks/Lanes{lanes}{variant}' for variant in VARIANTS]
    return json.dumps({'type': 'ThemeLaneData', 'roads': roads}, indent=2) + '\n'


def skyline(theme, time):
    return _document('Skyline', [_model(theme, 'Horizon'), {'from': f'Models/Themes/Sky{time}'}])


# The sets that may stand behind a stopped car: the rows of a chunk, slid along so that another of their blocks stands
# behind the car, and the lay-by's kerbside things slid along with them. The first is the one that was always used.
SET_VARIANTS = [('A', 3, 0), ('B', 2, -6), ('C', 5, 4), ('A', 5, -3), ('B', 5, 7)]  # rows, block behind the car, shift


def interrogation_set(theme):
    xs = (LAY_BY[0] - 2 * LANE_WIDTH, LAY_BY[1])
    backdrop = _model(theme, 'Horizon')
    sets = [{'name': f'Set{k}', 'active': k == 0, 'children': [
        _model(theme, 'LayBy', position=[0, 0, shift]),
        *_rows(theme, variant, xs, -(block * BLOCK_LENGTH + HALF_BLOCK))]}
        for k, (variant, block, shift) in enumerate(SET_VARIANTS)]
    return _document('InterrogationSet', [backdrop, {'name': 'Sets', 'children': sets}])
