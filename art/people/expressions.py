"""Facial expressions. Every head has the same front, so one table fits everyone."""
from typing import NamedTuple


class Face(NamedTuple):
    """Pairs are left then right. Heights are metres from the head's centre; lids and gaze are degrees."""

    brows: tuple  # heights of the inner end, middle and outer end
    corners: tuple  # of the mouth: x, height, gap
    lips: tuple  # heights of the mouth's rows
    lids: tuple  # upper, lower, slant
    gaze: tuple = (0, 0)  # left, down
    pupil: float = 1

    def but(self, **changes):
        return self._replace(**changes)


def both(*values):
    return values, values


def shut(height):
    """The rows of a closed mouth."""
    return tuple(height - gap for gap in (0, .0001, .0028, .0029, .003))


CLOSED_LIDS = both(-21, -22, 0)

NEUTRAL = Face(both(.112, .124, .108), both(.068, -.138, .001), shut(-.146), both(33, -52, -3))
CONTENT = Face(both(.118, .134, .114), both(.082, -.118, .001), shut(-.15), both(34, -42, -3))
SMILE = Face(both(.122, .14, .118), both(.088, -.112, .003), (-.134, -.158, -.162, -.1625, -.163), both(36, -35, -3))
BEAMING = Face(both(.13, .152, .126), both(.092, -.106, .005), (-.122, -.143, -.17, -.1925, -.193), both(40, -30, -3),
               pupil=1.06)
PUZZLED = Face(((.138, .166, .146), (.1, .108, .1)), ((.058, -.15, .001), (.066, -.136, .001)), shut(-.142),
               ((40, -52, -4), (22, -44, 2)))
BORED = Face(both(.1, .106, .096), both(.064, -.15, .001), shut(-.145), both(9, -48, -2))
STARTLED = Face(both(.158, .174, .146), both(.042, -.152, .02), (-.12, -.128, -.17, -.1885, -.189), both(52, -56, -6),
                pupil=.7)
NERVOUS = Face(((.165, .135, .112), (.155, .128, .108)), ((.1, -.16, .024), (.086, -.152, .018)),
               (-.122, -.143, -.1465, -.147, -.168), both(46, -52, -16), pupil=.76)
SHEEPISH = Face(both(.155, .134, .11), both(.1, -.124, .014), (-.126, -.147, -.1495, -.15, -.17), both(36, -36, -13),
                pupil=.9)
SHOUTING = Face(both(.062, .1, .13), both(.082, -.176, .014), (-.116, -.137, -.168, -.182, -.198), both(22, -34, 24),
                pupil=.88)
GRUMPY = Face(both(.07, .1, .122), both(.07, -.166, .001), shut(-.138), both(14, -36, 18))
SLY = Face(((.122, .158, .14), (.078, .092, .098)), ((.112, -.104, .007), (.055, -.146, .001)),
           (-.144, -.16, -.161, -.1615, -.162), ((12, -32, 3), (8, -28, 8)))
WINKING = SLY.but(lids=((30, -36, 0), CLOSED_LIDS[1]))
GLUM = Face(both(.15, .122, .092), both(.066, -.17, .002), shut(-.136), both(20, -46, -20), pupil=1.1)
WAILING = Face(both(.16, .13, .098), both(.09, -.182, .014), (-.116, -.132, -.166, -.1915, -.192), both(-19, -21, -14))
DAZED = Face(((.15, .15, .12), (.11, .11, .09)), ((.05, -.14, .008), (.06, -.16, .008)),
             (-.136, -.137, -.15, -.1745, -.175), ((30, -46, -10), (4, -40, -10)), (0, -10), .8)
