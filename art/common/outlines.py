"""Flat outlines, as anticlockwise lists of (u, v), and their triangulation."""
import math


def rectangle(u0, u1, v0, v1, radius=0, steps=1):
    if radius <= 0:
        return [(u1, v1), (u0, v1), (u0, v0), (u1, v0)]
    centres = [(u1 - radius, v1 - radius), (u0 + radius, v1 - radius),
               (u0 + radius, v0 + radius), (u1 - radius, v0 + radius)]
    return [(u + radius * math.cos(angle), v + radius * math.sin(angle)) for quarter, (u, v) in enumerate(centres)
            for angle in [(quarter + step / steps) * math.tau / 4 for step in range(steps + 1)]]


def oval(u, v, half_width, half_height, sides=10):
    return [(u + half_width * math.cos(i * math.tau / sides), v + half_height * math.sin(i * math.tau / sides))
            for i in range(sides)]


def star(u, v, radius, points=5, waist=.48):
    return [(u - reach * math.sin(i * math.pi / points), v + reach * math.cos(i * math.pi / points))
            for i, reach in enumerate([radius, radius * waist] * points)]


def _turn(a, b, c):
    return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])


def _is_ear(outline, corner, remaining):
    a, b, c = (outline[i] for i in corner)
    others = (outline[i] for i in remaining if i not in corner)
    return _turn(a, b, c) > 0 and not any(min(_turn(a, b, p), _turn(b, c, p), _turn(c, a, p)) > -1e-9 for p in others)


def triangulate(outline):
    """Index triples that fill an anticlockwise outline, convex or not."""
    remaining, triangles = list(range(len(outline))), []
    while len(remaining) >= 3:
        corners = [(remaining[i - 1], remaining[i], remaining[(i + 1) % len(remaining)]) for i in range(len(remaining))]
        ear = next((corner for corner in corners if _is_ear(outline, corner, remaining)), corners[0])
        triangles.append(ear)
        remaining.remove(ear[1])
    return triangles
