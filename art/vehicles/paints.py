"""The colours that a "Paint" slot can take."""
import json
from dataclasses import dataclass

from common.palette import css


@dataclass(frozen=True)
class Paint:
    colour: str
    is_chrome: bool = False

    def material(self):
        finish = {'roughness': .2, 'metal': .45} if self.is_chrome else {'roughness': .38}
        return json.dumps({'type': 'Material', 'color': css(self.colour)} | finish) + '\n'


TRAFFIC_PAINTS = {name.title(): Paint(name) for name in (
    'red', 'coral', 'orange', 'yellow', 'lime', 'leaf', 'mint', 'teal', 'sky', 'blue', 'lilac', 'pink', 'rose',
    'cream')}
PATROL_PAINTS = dict(
    Midnight=Paint('2c3a6e'),
    Cobalt=Paint('blue'),
    Cherry=Paint('red'),
    Forest=Paint('leaf'),
    Tangerine=Paint('ff8420'),
    Lagoon=Paint('teal'),
    Bubblegum=Paint('ff7fb8'),
    Grape=Paint('8f55e8'),
    Chrome=Paint('e4ecf7', is_chrome=True),
    Gold=Paint('ffc22e', is_chrome=True),
)
