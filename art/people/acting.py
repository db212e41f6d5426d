"""A performance: key poses eased into each other, with blinks, speech and breathing laid over them."""
from dataclasses import dataclass
from math import sin, tau

from people.curves import ease
from people.expressions import CLOSED_LIDS, shut
from people.pose import between

BLINK_SECONDS = .1  # to close, and as long again to open
BREATH_SECONDS = 2
SYLLABLES_A_SECOND = 5
HEAD_LEAD = .05  # seconds by which the head and face run ahead of the hands


@dataclass(frozen=True)
class Act:
    keys: list  # of (seconds, pose)
    blinks: tuple = ()
    speech: tuple = (0, 0)  # from and until
    steady: bool = False  # runs through its keys at an even pace, as a gait does
    loops: bool = False
    then: str = None  # the clip that follows by itself

    @property
    def seconds(self):
        return self.keys[-1][0]

    def at(self, time):
        pose = self._keyed(time)
        if self.steady:
            return pose
        ahead = self._keyed(time + HEAD_LEAD * ease(0, .2, time) * ease(self.seconds, self.seconds - .2, time))
        breath = sin(tau * time / self.seconds * max(1, round(self.seconds / BREATH_SECONDS)))
        return pose.but(
            face=self._blinking(self._speaking(ahead.face, time), time),
            head=(ahead.head[0] + breath * .8, *ahead.head[1:]),
            spine=(pose.spine[0] - breath, *pose.spine[1:]),
        )

    def _keyed(self, time):
        for (start, first), (end, second) in zip(self.keys, self.keys[1:]):
            if time <= end:
                return between(first, second, (time - start) / (end - start) if self.steady else ease(start, end, time))
        return self.keys[-1][1]

    def _blinking(self, face, time):
        closed = max((ease(BLINK_SECONDS * 1.2, BLINK_SECONDS * .3, abs(time - blink))
                      for blink in self.blinks), default=0)
        return face.but(lids=between(face.lids, CLOSED_LIDS, closed))

    def _speaking(self, face, time):
        start, end = self.speech
        if not start < time < end:
            return face
        closed = sin((time - start) * SYLLABLES_A_SECOND * tau / 2) ** 2 * ease(end, end - .1, time)
        return face.but(lips=between(face.lips, shut(face.lips[1]), closed * .75))


def loop(*keys, seconds, **style):
    """An act that ends where it began."""
    return Act([*keys, (seconds, keys[0][1])], loops=True, **style)
