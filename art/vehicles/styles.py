"""The measurements of each body. All share a width, a tail and axles, so plates and wheels fit every one."""
from dataclasses import dataclass, replace
from enum import IntEnum

TAIL, AXLES, WHEEL_RADIUS, TRACK = -2.2, (-1.32, 1.32), .42, .88
PLATE_HEIGHT, PLATE_FACE = .6, -2.34
WINDOW_SILL = .06  # above the waist


class Detail(IntEnum):
    FAR = 0
    NEAR = 1
    CLOSE = 2

    def pick(self, *choices):
        return choices[self]


@dataclass(frozen=True)
class Style:
    waist: float  # the height at which the hull meets the cabin
    roof: float
    back: float  # where the cabin's foot begins and ends
    front: float
    back_rake: float  # how far its ends lean in
    front_rake: float
    nose: float = 2.2
    nose_drop: float = .14
    tail_drop: float = .05
    taper: float = .11  # how far its sides lean in
    roof_colour: str = None  # none for the paint
    bumper: str = 'steel'
    flares: str = None  # likewise
    tail_lamps: str = 'wide'
    hubs: str = 'steel'
    upholstery: str = 'coral'
    panelled: bool = False  # no windows behind the driver's

    def deck(self, z):
        """The height of the bonnet or boot."""
        ahead = max(0, z - self.front) / (self.nose - self.front)
        behind = max(0, self.back - z) / (self.back - TAIL)
        return self.waist - self.nose_drop * ahead ** 2 - self.tail_drop * behind ** 2

    @property
    def seat(self):
        """Where a figure's origin goes, so that its chest clears the sill and its face the windscreen pillar."""
        return -.4, self.waist + WINDOW_SILL - .78, self.front - self.front_rake - .74

    def roomy(self):
        """The same car under a cabin that fits a big head and a hat."""
        return replace(self, roof=self.waist + 1.18, taper=.07, front_rake=self.front_rake * .55,
                       back_rake=self.back_rake * .7)


SEDAN = Style(1.04, 1.74, -1.42, 1.08, .42, .5, upholstery='sky')
TAXI = Style(1.06, 1.8, -1.36, 1.1, .28, .42, bumper='trim', tail_lamps='twin', hubs='white', upholstery='wood')
HATCHBACK = Style(1.03, 1.8, -2.02, 1.15, .5, .6, nose=2.05, nose_drop=.2, tail_drop=0, roof_colour='white',
                  tail_lamps='round', hubs='white')
COUPE = Style(.99, 1.54, -1.6, .95, .85, .62, nose=2.3, nose_drop=.26, tail_drop=-.03, taper=.16, bumper='trim',
              tail_lamps='twin', hubs='yellow', upholstery='red')
SUV = Style(1.18, 1.94, -2.05, .98, .12, .3, nose_drop=.07, tail_drop=0, taper=.08, roof_colour='white', bumper='trim',
            flares='trim', tail_lamps='tall', upholstery='orange')
PICKUP = Style(1.14, 1.92, -.6, 1.15, .08, .36, nose=2.3, nose_drop=.08, tail_drop=0, roof_colour='white',
               flares='trim', tail_lamps='tall', upholstery='teal')
VAN = Style(1.12, 2.1, -2.06, 1.62, .06, .5, nose=2.2, nose_drop=.18, tail_drop=0, taper=.08, roof_colour='cream',
            tail_lamps='tall', hubs='cream', upholstery='blue', panelled=True)
