"""Where everything stands on the city map: a grid of blocks of two lots, streets between them, four districts."""

COLUMNS, ROWS = 4, 5
LOT_SCALE = .17          # the town's lots, shrunk to toys
LOT_WIDTH, LOT_DEPTH = 33.3 * LOT_SCALE, 35.6 * LOT_SCALE  # a lot turned to face south
BLOCK_WIDTH, BLOCK_DEPTH = 2 * LOT_WIDTH, LOT_DEPTH + 1.8
STREET = 3.2             # from kerb to kerb
PITCH_X, PITCH_Z = BLOCK_WIDTH + STREET, BLOCK_DEPTH + STREET
WIDTH, DEPTH = COLUMNS * PITCH_X + STREET, ROWS * PITCH_Z + STREET
X0, Z0 = -WIDTH / 2, -DEPTH / 2  # the south-west corner of the outer street

# Columns 0-1 and rows 0-2 are open from the start; a district's walls stand on the streets that close it off.
OPEN_COLUMNS, OPEN_ROWS = 2, 3
DISTRICTS = {           # unlock order: (columns, rows) of its blocks
    0: (range(2, 4), range(0, 3)),
    1: (range(0, 2), range(3, 5)),
    2: (range(2, 4), range(3, 5)),
}
LOTS = ['Bakery', 'Cafe', 'Hotel', 'Parlour', 'ToyShop', 'Park']


def street_x(column):
    """Centre of the street west of a column of blocks."""
    return X0 + STREET / 2 + column * PITCH_X


def street_z(row):
    return Z0 + STREET / 2 + row * PITCH_Z


def block_centre(column, row):
    return street_x(column) + PITCH_X / 2, street_z(row) + PITCH_Z / 2


def district_of(column, row):
    for order, (columns, rows) in DISTRICTS.items():
        if column in columns and row in rows:
            return order
    return None


def walls():
    """Each wall as (order, centre x, centre z, length, runs along x)."""
    east = street_x(OPEN_COLUMNS)
    north = street_z(OPEN_ROWS)
    return [
        (0, east, Z0 + OPEN_ROWS * PITCH_Z / 2 + STREET / 2, OPEN_ROWS * PITCH_Z, False),
        (1, X0 + OPEN_COLUMNS * PITCH_X / 2 + STREET / 2, north, OPEN_COLUMNS * PITCH_X, True),
        (2, east + (COLUMNS - OPEN_COLUMNS) * PITCH_X / 2, north, (COLUMNS - OPEN_COLUMNS) * PITCH_X, True),
    ]
