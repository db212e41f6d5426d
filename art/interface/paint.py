"""Ways to paint an outline. Each returns SVG elements, so adding two results layers them."""

import hashlib

from interface.tints import FACE, INK, LIGHT, SHADE, WHITE

EDGE = 7


def at(x, y, *parts, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{"".join(parts)}</g>'


def flat(d, colour, alpha=1):
    return f'<path d="{d}" fill="{colour}" opacity="{alpha}"/>'


def line(d, colour=INK, width=6, alpha=1):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{alpha}"/>'


def inked(d, colour, edge=EDGE):
    return line(d, INK, 2 * edge) + flat(d, colour)


def tube(d, colour, width, edge=EDGE):
    return line(d, INK, width + 2 * edge) + line(d, colour, width)


def _identifier(definition):
    return "i" + hashlib.sha1(definition.encode()).hexdigest()[:10]


def inside(d, *parts):
    name = _identifier(d)
    return f'<clipPath id="{name}"><path d="{d}"/></clipPath><g clip-path="url(#{name})">{"".join(parts)}</g>'


def faded(alpha, *parts):
    return f'<g opacity="{alpha}">{"".join(parts)}</g>'


def mirrored(*parts):
    return f'<g transform="scale(-1 1)">{"".join(parts)}</g>'


def ramp(d, *stops, kind="down"):
    """Fills with (offset, colour, alpha) stops that run "down", "right" or "out" from the centre."""
    entries = "".join(f'<stop offset="{o}" stop-color="{c}" stop-opacity="{a}"/>' for o, c, a in stops)
    tag = "radialGradient" if kind == "out" else "linearGradient"
    direction = 'x2="0" y2="1"' if kind == "down" else ""
    name = _identifier(entries + kind)
    return f'<{tag} id="{name}" {direction}>{entries}</{tag}>' + flat(d, f"url(#{name})")


def lit(d, tint):
    return ramp(d, (0, LIGHT[tint], 1), (0.75, FACE[tint], 1))


def solid(d, tint, edge=6, depth=7):
    """A toy-like piece: ink outline, shade below, lit face and a bright upper rim."""
    face = lit(d, tint) + at(depth * 0.4, depth, line(d, WHITE, depth * 0.7, 0.3))
    return inked(d, SHADE[tint], edge) + inside(d, at(-depth * 0.4, -depth, inside(d, face)))


def shadowed(drop, *parts):
    """Lifts a drawing off whatever lies behind it with a hard ink shadow."""
    shadow = (
        f'<feFlood flood-color="{INK}" flood-opacity="0.28"/><feComposite in2="SourceAlpha" operator="in"/>'
        f'<feOffset dy="{drop}"/><feComposite in="SourceGraphic"/>'
    )
    name = _identifier(shadow)
    region = 'x="-0.5" y="-0.5" width="2" height="2" color-interpolation-filters="sRGB"'
    return f'<filter id="{name}" {region}>{shadow}</filter><g filter="url(#{name})">{"".join(parts)}</g>'
