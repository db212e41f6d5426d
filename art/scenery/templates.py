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


def interrogation_set(theme):
    xs = (LAY_BY[0] - 2 * LANE_WIDTH, LAY_BY[1])
    start = -(BLOCK_BEHIND_CAR * BLOCK_LENGTH + HALF_BLOCK)
    backdrop = _model(theme, 'Horizon')
    return _document('InterrogationSet', [_model(theme, 'LayBy'), backdrop, *_rows(theme, VARIANTS[0], xs, start)])
