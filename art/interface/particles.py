"""Particle sprites. All but the coin are white, to be coloured by their emitter."""

from interface.paint import at, flat, inside, line, ramp
from interface.reward_icons import coin
from interface.shapes import centred, disc, spikes
from interface.sprite import Sprite
from interface.tints import WHITE


def glow():
    return ramp(disc(0, 0, 64), (0, WHITE, 1), (0.3, WHITE, 0.55), (0.65, WHITE, 0.14), (1, WHITE, 0), kind="out")


def smoke():
    lobes = ((0, 0, 40), (-30, 12, 26), (30, 14, 27), (-18, -26, 26), (22, -22, 28), (0, 32, 25))
    puff = "".join(disc(*lobe) for lobe in lobes)
    return flat(puff, "#d3d8ea") + inside(puff, at(-5, -10, flat(puff, WHITE)))


def tread():
    """Across a skid mark: soft edges, and the grooves of the tyre as fainter stripes along it."""
    stops = [(0, WHITE, 0), (0.12, WHITE, 0.8)]
    for centre in (0.3, 0.44, 0.56, 0.7):
        stops += [(centre - 0.035, WHITE, 0.8), (centre - 0.015, WHITE, 0.22), (centre + 0.015, WHITE, 0.22),
                  (centre + 0.035, WHITE, 0.8)]
    return ramp(centred(32, 128, 0), *stops, (0.88, WHITE, 0.8), (1, WHITE, 0))


def sprites():
    drawings = {
        "Glow": glow(),
        "Spark": at(0, 0, glow(), scale=0.7) + flat("M0 -62Q6 -6 62 0Q6 6 0 62Q-6 6 -62 0Q-6 -6 0 -62z", WHITE),
        "Smoke": smoke(),
        "Star": at(0, 4, flat(spikes(5, 66, 33, 10), WHITE)),
        "Confetti": flat("M-52 -18Q-26 -40 0 -22T52 -26V18Q26 40 0 22T-52 26z", WHITE),
        "Coin": coin(),
        "Flash": glow() + flat(spikes(9, 62, 26, 2), WHITE),
        "Shockwave": line(disc(0, 0, 54), WHITE, 14, 0.35) + line(disc(0, 0, 58), WHITE, 6),
        "Shard": flat("M-40 -30L48 -48L8 52z", WHITE),
    }
    streak = ramp(centred(8, 252, 4), (0, WHITE, 0), (0.7, WHITE, 1), (1, WHITE, 0))
    return [Sprite(name, 128, 128, drawing) for name, drawing in drawings.items()] + [
        Sprite("SpeedLine", 16, 256, streak),
        Sprite("Tread", 32, 128, tread()),
    ]
