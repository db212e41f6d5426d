"""What hangs in the sky at each time of day, in every theme. None of it is lit or fogged."""
from common.outlines import oval
from common.palette import fade, mix, ramp
from common.shapes import upright
from scenery.kit.land import bearing

DISTANCE = 520
CLOUD_COLOURS = {'Day': ('bdd6f7', 'ffffff'), 'Sunset': ('ffc489', 'e88fae'), 'Night': ('27326b', '4d5c9e')}
CLOUDS = [(-10.5, 168, 18), (12, 128, 16), (8, 186, 8), (-14, 116, 10), (-27, 150, 17), (29, 185, 19), (-48, 110, 20),
          (52, 120, 18), (-78, 150, 22), (84, 160, 24), (100, 95, 14), (-115, 120, 22), (135, 140, 22), (180, 130, 24)]
PUFFS = [(-1.7, 0, .6), (-.8, .25, .95), (.35, .45, 1.2), (1.4, .1, .8), (2.2, 0, .48)]


def cloud(site, under, top):
    """Flat puffs, one before another: from so far away nobody can tell."""
    for k, (x, y, radius) in enumerate(PUFFS):
        outline = [(u, max(v, -.36)) for u, v in oval(x, y, radius, radius * .88, 18)]
        site.polygon(upright(outline, -(k % 2) * .1 - k * .02),
                     lambda p: mix(under, top, (p[1] + .4) * .85 + (p[1] - y) * .12), 'Sky')


def orb(site, radius, colour, glow, reach, alpha):
    falloff = [(reach, 0), (reach * .62, .14), (reach * .36, .45), (1, 1)]
    site.loft([upright(oval(0, 0, radius * share, radius * share, 24), 6) for share, _ in falloff],
              [fade(glow, alpha * strength) for _, strength in falloff], 'SkyGlow')
    site.polygon(upright(oval(0, 0, radius, radius, 28), 0), colour, 'Sky')


def moon(site):
    orb(site, 15, 'fff6d8', '8fa8ff', 4.5, .3)
    for x, y, radius in [(-5, 4, 3.2), (5, -3, 4), (-3, -7, 2), (4, 8, 1.6)]:
        site.polygon(upright(oval(x, y, radius, radius, 10), -3), 'efe0bd', 'Sky')


def stars(site):
    for k in range(330):
        angle = site.vary(-40, 40, k) if k % 2 else site.vary(-180, 180, k)
        with site.at(yaw=angle, pitch=-site.vary(7, 40 if k % 3 == 0 else 22, k, 1)):
            size = site.vary(.6, 1.3, k, 2)
            site.polygon(upright(oval(0, 0, size, size, 4), DISTANCE + 150), mix('6f7fd0', 'white', size - .5), 'Sky')


def sky(site, time):
    for angle, height, size in CLOUDS:
        with bearing(site, angle, DISTANCE), site.at(y=height, scale=(size if size % 2 == 0 else -size, size, size)):
            cloud(site, *CLOUD_COLOURS[time])
    if time == 'Sunset':
        with bearing(site, -6.5, DISTANCE + 40), site.at(y=88):
            orb(site, 25, ramp('ffd36b', 'fff8d8', -25, 15), 'ffd58a', 7, .75)
    if time == 'Night':
        stars(site)
        with bearing(site, 1.5, DISTANCE + 40), site.at(y=168):
            moon(site)
