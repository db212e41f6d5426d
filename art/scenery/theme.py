"""What a place consists of."""
from dataclasses import dataclass
from typing import Callable

CHUNK_LENGTH = 240
BLOCK_LENGTH = 30
HALF_BLOCK = BLOCK_LENGTH / 2
LANE_WIDTH = 4
LANE_COUNTS = (2, 3, 4)
SHOULDER = 3
LAY_BY = (-1.5, 8)  # in an interrogation set, the x of the road's edge and of the row of blocks behind the car


@dataclass(frozen=True)
class Theme:
    """A block is built for the right of the road: x runs out from the last lane's edge, and z from -15 to 15."""
    name: str
    blocks: dict  # name: builder(site)
    chunks: list  # for each chunk, the names of the eight blocks on its (left, right)
    asphalt: str
    dust: str  # gathers at the road's edges and between the wheel tracks
    edge_line: str
    spans: dict  # z: builder(site, half the road's width), for what crosses the road
    horizon: Callable
    lay_by: Callable
