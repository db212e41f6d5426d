"""SVG outlines. All wind clockwise, so adding two strings unites the shapes."""

import math

SHIELD = "M0 -58Q22 -42 46 -46Q52 -46 52 -38V2C52 32 24 50 0 60C-24 50 -52 32 -52 2V-38Q-52 -46 -46 -46Q-22 -42 0 -58z"


def box(x, y, w, h, r):
    arc = f"a{r} {r} 0 0 1"
    return (
        f"M{x + r} {y}h{w - 2 * r}{arc} {r} {r}v{h - 2 * r}{arc} {-r} {r}"
        f"h{2 * r - w}{arc} {-r} {-r}v{2 * r - h}{arc} {r} {-r}z"
    )


def disc(x, y, r):
    return box(x - r, y - r, 2 * r, 2 * r, r)


def polar(radius, degrees):
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def rounded(points, r):
    def towards(a, b):
        t = min(0.5, r / math.dist(a, b))
        return f"{a[0] + (b[0] - a[0]) * t:.1f} {a[1] + (b[1] - a[1]) * t:.1f}"

    corners = zip(points[-1:] + points[:-1], points, points[1:] + points[:1])
    return "M" + "L".join(f"{towards(p, a)}Q{p[0]:.1f} {p[1]:.1f} {towards(p, b)}" for a, p, b in corners) + "z"


def spikes(count, outer, inner, r):
    return rounded([polar(inner if i % 2 else outer, i * 180 / count) for i in range(2 * count)], r)


def sector(inner, outer, start, end):
    steps = [start + (end - start) * i / 16 for i in range(17)]
    return rounded([polar(outer, a) for a in steps] + [polar(inner, a) for a in reversed(steps)], 5)


def centred(w, h, r):
    return box(-w / 2, -h / 2, w, h, r)


def spokes(inner, outer, angles):
    return "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(inner, a), *polar(outer, a)) for a in angles)
