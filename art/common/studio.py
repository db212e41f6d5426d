"""Photographs models for sprites, with the game's shading, on a transparent ground."""
import struct
import zlib

import numpy as np

from common import raster, space
from common.palette import linear
from common.raster import Camera, unit

SAMPLES = 3  # across and down each pixel
MARKS = 15  # the numbers that a picture's alpha can carry
SHADOW_SIZE, SHADOW_STRENGTH = 700, .55
SUN_COLOUR = np.array((.9, .82, .68))
SKY, EQUATOR, GROUND = np.array(((.5, .55, .7), (.56, .54, .58), (.44, .37, .36)))
ZENITH, HORIZON = np.array(((.2, .45, .95), (.8, .9, 1)))
FINISHES = dict(  # gloss, metal, how much light it takes, how much it gives
    Matte=(0, 0, 1, 0), Gloss=(.62, 0, 1, 0), Paint=(.62, 0, 1, 0), Skin=(.15, 0, 1, .12), Lamp=(0, 0, .25, .8),
    Chrome=(.85, .85, 1, 0), Glass=(.8, 0, 1, 0), Glow=(0, 0, 0, 1))
BLENDED = 'Glass', 'Glow'
POSITION, NORMAL, COLOUR, ALPHA, FINISH = (np.s_[..., 0:3], np.s_[..., 3:6], np.s_[..., 6:9], np.s_[..., 9:10],
                                           np.s_[..., 10:])


def photograph(model, camera, size, sun, paint='ffffff', finish='Paint'):
    """Rows of premultiplied sRGB and alpha. "Paint" surfaces take the colour `paint` and the given finish."""
    width, height = size[0] * SAMPLES, size[1] * SAMPLES
    solid, blended = [], []
    for material, corners in _surfaces(model, space.Frame()):
        if material == 'Paint':
            corners[COLOUR] *= linear(paint)[:3]
        properties = np.broadcast_to(FINISHES[finish if material == 'Paint' else material], (len(corners), 3, 4))
        (blended if material in BLENDED else solid).append(np.concatenate([corners, properties], -1))
    solid, sun = np.concatenate(solid), unit(sun)
    owners, nearness, weights = raster.nearest(camera.project(solid[POSITION], width, height), width, height)
    seen = owners >= 0
    points = sum(solid[owners[seen], corner] * weights[seen][:, corner, None] for corner in range(3))
    picture = np.zeros((height, width, 4))
    picture[seen] = _shade(points, camera, sun, _sunlight(solid, points, sun))
    for corners in blended:
        _blend(picture, nearness, corners, camera, sun)
    return picture.reshape(size[1], SAMPLES, size[0], SAMPLES, 4).mean((1, 3))


def labels(model, camera, size):
    """For each pixel, the alpha of the solid surface seen through its middle, or 0 where there is none."""
    width, height = size[0] * SAMPLES, size[1] * SAMPLES
    solid = np.concatenate([corners for material, corners in _surfaces(model, space.Frame()) if material not in BLENDED])
    owners = raster.nearest(camera.project(solid[POSITION], width, height), width, height)[0]
    middle = owners.reshape(size[1], SAMPLES, size[0], SAMPLES)[:, SAMPLES // 2, :, SAMPLES // 2]
    return np.where(middle >= 0, solid[np.maximum(middle, 0), 0, 9], 0)


def outlined(picture, radius, colour):
    """Draws a line of `radius` pixels round whatever is solid, as the interface's icons have."""
    solid, spread = np.clip(picture[..., 3:] * 2.5 - 1.5, 0, 1), np.zeros_like(picture[..., 3:])
    for down in range(-radius, radius + 1):
        for across in range(-radius, radius + 1):
            cover = min(1, max(0, radius + .5 - np.hypot(down, across)))
            spread = np.maximum(spread, np.roll(solid, (down, across), (0, 1)) * cover)
    return picture + spread * np.array(linear(colour)) ** (1 / 2.2) * (1 - picture[..., 3:])


def png(picture, marks=None):
    """`marks`, numbers below 15 for each pixel, take the place of full alpha; partly covered pixels then stay below
    the marked values, so that the two cannot be confused."""
    alpha = picture[..., 3:]
    pixels = np.rint(np.clip(np.concatenate([picture[..., :3] / np.maximum(alpha, 1e-6), alpha], -1), 0, 1) * 255)
    if marks is not None:
        full = pixels[..., 3] == 255
        pixels[..., 3] = np.where(full, 255 - marks, np.minimum(pixels[..., 3], 255 - MARKS))
    rows = np.diff(pixels.astype(np.uint8), axis=0, prepend=np.uint8(0))
    data = b''.join(b'\2' + row.tobytes() for row in rows)  # filter 2: the difference from the row above
    header = struct.pack('>IIBBBBB', picture.shape[1], picture.shape[0], 8, 6, 0, 0, 0)
    chunks = b'IHDR' + header, b'IDAT' + zlib.compress(data, 9), b'IEND'
    return b'\x89PNG\r\n\x1a\n' + b''.join(
        struct.pack('>I', len(chunk) - 4) + chunk + struct.pack('>I', zlib.crc32(chunk)) for chunk in chunks)


def _surfaces(node, outer):
    """(material, corners of its triangles) for all that shows from close by in daylight."""
    frame = outer.child(node.position, space.quaternion(*node.rotation), node.scale)
    if node.mesh and not node.name.endswith(('_LOD1', '_Shadow')):
        for material, triangles in node.mesh.triangles.items():
            if triangles and material in FINISHES:
                corners = np.array([[(*v.position, *v.normal, *v.colour) for v in triangle] for triangle in triangles])
                corners[POSITION] = corners[POSITION] @ frame.axes + frame.origin
                corners[NORMAL] = corners[NORMAL] @ frame.axes
                yield material, corners
    for child in node.children:
        yield from _surfaces(child, frame)


def _sunlight(solid, points, sun):
    low, high = solid[POSITION].min((0, 1)), solid[POSITION].max((0, 1))
    centre, span = (low + high) / 2, np.linalg.norm(high - low)
    lamp = Camera(centre + sun * span * 20, centre, 3)
    _, nearness, _ = raster.nearest(lamp.project(solid[POSITION], SHADOW_SIZE, SHADOW_SIZE), SHADOW_SIZE, SHADOW_SIZE)
    lifted = points[POSITION] + (unit(points[NORMAL]) + sun) * span * .006
    column, row, near = lamp.project(lifted, SHADOW_SIZE, SHADOW_SIZE).T
    taps = [near >= nearness[(row + down).astype(int) % SHADOW_SIZE, (column + across).astype(int) % SHADOW_SIZE]
            for down in range(-2, 3) for across in range(-2, 3)]
    return 1 - SHADOW_STRENGTH * (1 - np.mean(taps, 0)[:, None])


def _shade(points, camera, sun, lit):
    def dot(a, b):
        return np.maximum((a * b).sum(-1, keepdims=True), 0)

    gloss, metal, taken, given = points[FINISH].T[..., None]
    normal, view, albedo = unit(points[NORMAL]), unit(camera.eye - points[POSITION]), points[COLOUR]
    up, mirrored_up = normal[:, 1:2], (2 * dot(normal, view) * normal - view)[:, 1:2]
    ambient = EQUATOR + (np.where(up > 0, SKY, GROUND) - EQUATOR) * np.abs(up)
    colour = albedo * taken * (ambient + SUN_COLOUR * dot(normal, sun) * lit)
    mirrored = np.where(mirrored_up > -.3, HORIZON + (ZENITH - HORIZON) * np.clip(mirrored_up, 0, 1), GROUND)
    mirrored *= 1 + metal * .65 * np.sin(mirrored_up * 9)  # metal needs something to reflect
    shine = np.maximum(gloss ** 2 * (.05 + .55 * (1 - dot(normal, view)) ** 4), metal * .8)
    colour += (mirrored * (1 + (albedo - 1) * metal) - colour) * shine
    colour += SUN_COLOUR * lit * gloss * .6 * dot(normal, unit(view + sun)) ** (8 + 120 * gloss ** 2) + albedo * given
    return np.concatenate([np.clip(colour, 0, 1) ** (1 / 2.2), np.ones_like(up)], -1) * points[ALPHA]


def _blend(picture, nearness, corners, camera, sun):
    height, width = nearness.shape
    corners = np.concatenate([corners, corners[:, ::-1]])
    projected = camera.project(corners[POSITION], width, height)
    for index, window, covered, weights in raster.fragments(projected, width, height):
        near = sum(weights)
        shown = covered & (near > nearness[window])
        points = sum((weight / near)[shown][:, None] * corner for weight, corner in zip(weights, corners[index]))
        layer = _shade(points, camera, sun, 1)
        picture[window][shown] = layer + picture[window][shown] * (1 - layer[:, 3:])
