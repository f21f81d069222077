"""The more-games button's four frames, M1 to M4: four game tiles, each lifted and lit in turn.

    python3 art/ui/more_games.py assets/textures/Moregamestex
"""

import sys
from pathlib import Path

from drawing import (
    ACTION,
    BANNER,
    INK,
    STATS,
    WHITE,
    Picture,
    bake,
    group,
    points,
    rect,
    star_corners,
)

SIZE = 128  # px
TILE = 44  # px, a tile's side at rest
GAP = 12  # px between tiles
LIFT = 6  # px a lit tile grows on each side
CORNER = 10  # px
SHADOW_DROP = 5  # px the ink under a tile falls
DIM = 0.55  # opacity of the tiles at rest
ACCENT = "#38C0B4"  # the canyon's teal
TILE_COLOURS = [STATS, BANNER, ACTION, ACCENT]  # clockwise from the top left
SPARK_RADIUS = 11  # px


def tile_origin(index: int) -> tuple[float, float]:
    """A tile's top left at rest; the four go clockwise from the top left."""
    start = (SIZE - 2 * TILE - GAP) / 2
    column = 1 if index in (1, 2) else 0
    row = 1 if index in (2, 3) else 0
    return start + column * (TILE + GAP), start + row * (TILE + GAP)


def tile(index: int, lit: bool) -> str:
    x, y = tile_origin(index)
    grow = LIFT if lit else 0
    size = TILE + 2 * grow
    colour = TILE_COLOURS[index]
    body = rect(x - grow, y - grow + SHADOW_DROP, size, size, CORNER, INK, 0.6)
    body += rect(x - grow, y - grow, size, size, CORNER, colour, 1.0 if lit else DIM)
    if lit:
        body += rect(x - grow + 6, y - grow + 6, size - 12, 8, 4, WHITE, 0.45)
    return body


def spark(index: int) -> str:
    """A small white star at the lit tile's outer corner."""
    x, y = tile_origin(index)
    corner_x = x + TILE + LIFT if index in (1, 2) else x - LIFT
    corner_y = y + TILE + LIFT if index in (2, 3) else y - LIFT
    shape = points(star_corners(corner_x, corner_y, SPARK_RADIUS, 0.4))
    return f'<polygon points="{shape}" fill="{WHITE}"/>'


def frame(lit_index: int) -> str:
    resting = "".join(tile(i, False) for i in range(4) if i != lit_index)
    return group(resting + tile(lit_index, True) + spark(lit_index))


def picture(lit_index: int) -> Picture:
    return Picture(SIZE, SIZE, lambda: frame(lit_index))


PICTURES = {f"M{i + 1}": picture(i) for i in range(4)}


if __name__ == "__main__":
    bake(PICTURES, Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/Moregamestex"))
