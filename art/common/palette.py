"""The game's one palette. A colour is a name from it, an sRGB hex string, or a linear (r, g, b[, a])."""
from functools import lru_cache

PALETTE = dict(
    white='fffcf5', cream='ffe9bd', ink='252a40', shadow='171633', tyre='2b2c38', trim='454b61', steel='cdd6e4',
    red='ee3b36', coral='ff8468', orange='ff9a33', yellow='ffcb38', lime='b8e24c', leaf='2f9455', mint='8be3bd',
    teal='17b0aa', sky='7cc6f7', blue='2b78f0', navy='3c589e', lilac='c0a2f0', pink='ffa3bd', rose='e2628f',
    brick='e0694a', wood='a06a44', glass='1d3a6b', glint='7cc4f2', lamp='ffd684',
    asphalt='727994', line='fff8ea', setts='c9b3a8', kerb='fbf1df', paving='f7dcb0', concrete='ddd8dc',
    grass='8cc751', pine='1f7a5c', straw='f5c84e', soil='a8703f', barn='d2402f', water='38b6e8',
    sand='f7cb85', clay='e58a52', rust='bf5436', cactus='4aa860', snow='f6faff', ice='a9d8f5', slate='6f7ba6',
    porcelain='f7c9a8', peach='f2b48c', honey='e3a56f', umber='a5673f', cocoa='8d5636', gum='4d1424', tongue='ee6a72',
    espresso='3d2622', chestnut='6e3a22', ginger='cf6428', blond='e3b04b', silver='cfcbe0', charcoal='3d4058',
    berry='b52c50', wine='7d2b33', plum='66409a', denim='3c62a3', deep='1f5563', moss='3c9457')
SHADE_TINT = '5a5088'  # shadows lean towards violet, never grey


@lru_cache(maxsize=None)
def _parse(name):
    return (*((channel / 255) ** 2.2 for channel in bytes.fromhex(PALETTE.get(name, name))), 1.0)


def linear(colour):
    """Any colour as linear (r, g, b, a)."""
    return _parse(colour) if isinstance(colour, str) else (*colour, 1.0)[:4]


def css(colour):
    """Any colour as "#rrggbb"."""
    return '#' + bytes(round(min(1, channel) ** (1 / 2.2) * 255) for channel in linear(colour)[:3]).hex()


def mix(a, b, t):
    t = min(1, max(0, t))
    return tuple(p + (q - p) * t for p, q in zip(linear(a), linear(b)))


def shade(colour, amount):
    return tuple(p * q for p, q in zip(linear(colour), mix('ffffff', SHADE_TINT, amount)))


def fade(colour, alpha):
    return (*linear(colour)[:3], alpha)


def ramp(low, high, start, end, axis=1):
    """A paint that runs from one colour to another along an axis, by default upwards."""
    return lambda point: mix(low, high, (point[axis] - start) / (end - start))
