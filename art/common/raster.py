"""A plain triangle rasteriser. It runs on the CPU, so a picture is the same on every machine."""
import math
from dataclasses import dataclass

import numpy as np


def unit(vectors):
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


@dataclass(frozen=True)
class Camera:
    eye: tuple
    target: tuple
    fov: float  # degrees, top to bottom

    def project(self, points, width, height):
        """Points as (column, row, 1 / depth)."""
        forward = unit(np.subtract(self.target, self.eye))
        right = unit(np.cross((0, 1, 0), forward))
        x, y, depth = (((points - self.eye) * axis).sum(-1) for axis in (right, np.cross(forward, right), forward))
        nearness = 1 / np.where(np.abs(depth) < 1e-6, 1e-6, depth)
        focal = height / 2 / math.tan(math.radians(self.fov) / 2)
        return np.stack([width / 2 + x * nearness * focal, height / 2 - y * nearness * focal, nearness], -1)


def fragments(triangles, width, height):
    """For each projected triangle that faces the camera: its index, window of pixels, coverage and corner weights.

    The weights are divided by depth, so that they add up to the fragment's nearness.
    """
    columns, rows = np.arange(width) + .5, np.arange(height)[:, None] + .5
    for index, ((x0, y0, n0), (x1, y1, n1), (x2, y2, n2)) in enumerate(triangles.tolist()):
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        left, right = max(0, round(min(x0, x1, x2))), min(width, round(max(x0, x1, x2)))
        top, bottom = max(0, round(min(y0, y1, y2))), min(height, round(max(y0, y1, y2)))
        if area > -1e-9 or min(n0, n1, n2) <= 0 or left >= right or top >= bottom:
            continue
        x, y = columns[left:right] - x0, rows[top:bottom] - y0
        second, third = (x * (y2 - y0) - y * (x2 - x0)) / area, (y * (x1 - x0) - x * (y1 - y0)) / area
        first = 1 - second - third
        covered = (first >= -1e-9) & (second >= -1e-9) & (third >= -1e-9)
        yield index, np.s_[top:bottom, left:right], covered, (first * n0, second * n1, third * n2)


def nearest(triangles, width, height):
    """For each pixel: the nearest triangle or -1, its nearness, and the weights of its corners."""
    owners, nearness = np.full((height, width), -1), np.zeros((height, width))
    weights = np.zeros((3, height, width))
    for index, window, covered, corners in fragments(triangles, width, height):
        near = corners[0] + corners[1] + corners[2]
        wins = covered & (near > nearness[window])
        np.copyto(owners[window], index, where=wins)
        for plane, values in zip((nearness, *weights), (near, *corners)):
            np.copyto(plane[window], values, where=wins)
    return owners, nearness, np.moveaxis(weights / np.maximum(nearness, 1e-12), 0, -1)
