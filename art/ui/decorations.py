"""The celebration's decorations: a sunburst behind the stars, confetti, checkers and a glow.

    python3 art/ui/decorations.py assets/textures/ui
"""

import random
import sys
from pathlib import Path

from drawing import (
    ACTION,
    BANNER,
    STATS,
    WHITE,
    Picture,
    bake,
    group,
    number,
    polar,
    polygon_path,
    rect,
    stroked,
)

SUNBURST_SIZE = 512  # px
SUNBURST_RAYS = 16
RAY_WIDTH = 11  # degrees; the gaps between rays are a little wider
RAY_NEAR = "#FFB060"
RAY_FAR = "#FF6080"
RAY_OPACITY = 0.6  # at the centre, fading to nothing at the edge

CONFETTI_CELL = 32  # px, one piece's square in the sheet
CONFETTI_COLOURS = [ACTION, BANNER, STATS, WHITE]  # one row each, as thrown in that share

CHECKER_SQUARE = 14  # px
CHECKER_SQUARES = 3  # along each side
CHECKER_OPACITY = 0.92

GLOW_SIZE = 128  # px
# A falloff close to a Gaussian's, so that stacked glows stay round and soft.
GLOW_STOPS = [(0.0, 1.0), (0.2, 0.78), (0.4, 0.42), (0.6, 0.16), (0.8, 0.04), (1.0, 0.0)]


def sunburst() -> str:
    """Warm rays from the centre that fade out before the edge, so the game can turn them."""
    centre, reach = SUNBURST_SIZE / 2, SUNBURST_SIZE / 2
    gradient = (
        f'<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="{number(centre)}" '
        f'cy="{number(centre)}" r="{number(reach)}">'
        f'<stop stop-color="{RAY_NEAR}" stop-opacity="{number(RAY_OPACITY)}"/>'
        f'<stop offset="0.55" stop-color="{RAY_FAR}" stop-opacity="{number(RAY_OPACITY / 3)}"/>'
        f'<stop offset="1" stop-color="{RAY_FAR}" stop-opacity="0"/></radialGradient>'
    )
    rays = ""
    for ray in range(SUNBURST_RAYS):
        start = ray * 360 / SUNBURST_RAYS - RAY_WIDTH / 2
        corners = [(centre, centre), polar(centre, centre, reach * 1.5, start)]
        corners.append(polar(centre, centre, reach * 1.5, start + RAY_WIDTH))
        rays += f'<path d="{polygon_path(corners)}" fill="url(#rays)"/>'
    return gradient + rays


CONFETTI_SHAPES = {
    "chip": "M-11 -5 L12 -6 L9 5 L-12 6 Z",
    "strip": "M-13 -3 L13 -4 L13 3 L-13 4 Z",
    "square": "M-7 -8 L8 -7 L7 8 L-8 7 Z",
    "curl": None,
}


def confetti_piece(shape: str, colour: str) -> str:
    if CONFETTI_SHAPES[shape] is None:
        return stroked("M-11 4 C-6 -8 -1 -8 0 0 C1 8 6 8 11 -4", colour, 4.5)
    return f'<path d="{CONFETTI_SHAPES[shape]}" fill="{colour}"/>'


def confetti() -> str:
    """A sheet of pieces: one shape per column, one colour per row, each lightly turned."""
    pieces = ""
    turns = random.Random(7)
    for row, colour in enumerate(CONFETTI_COLOURS):
        for column, shape in enumerate(CONFETTI_SHAPES):
            x = (column + 0.5) * CONFETTI_CELL
            y = (row + 0.5) * CONFETTI_CELL
            turn = turns.uniform(-25, 25)
            transform = f"translate({number(x)} {number(y)}) rotate({number(turn)})"
            pieces += group(confetti_piece(shape, colour), transform)
    return pieces


def checkers() -> str:
    """The banner's end: a checkerboard corner to corner, white squares on the diagonals."""
    squares = ""
    for row in range(CHECKER_SQUARES):
        for column in range(CHECKER_SQUARES):
            if (row + column) % 2 == 0:
                x, y = column * CHECKER_SQUARE, row * CHECKER_SQUARE
                squares += rect(x, y, CHECKER_SQUARE, CHECKER_SQUARE, 0, WHITE, CHECKER_OPACITY)
    return squares


def glow() -> str:
    """A soft white spot, to be tinted and added over the scene."""
    centre = GLOW_SIZE / 2
    stops = "".join(
        f'<stop offset="{number(offset)}" stop-color="white" stop-opacity="{number(alpha)}"/>'
        for offset, alpha in GLOW_STOPS
    )
    gradient = (
        f'<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="{number(centre)}" '
        f'cy="{number(centre)}" r="{number(centre)}">{stops}</radialGradient>'
    )
    return gradient + rect(0, 0, GLOW_SIZE, GLOW_SIZE, 0, "url(#glow)")


CHECKER_SIZE = CHECKER_SQUARE * CHECKER_SQUARES

PICTURES = {
    "sunburst": Picture(SUNBURST_SIZE, SUNBURST_SIZE, sunburst),
    "confetti": Picture(
        CONFETTI_CELL * len(CONFETTI_SHAPES), CONFETTI_CELL * len(CONFETTI_COLOURS), confetti
    ),
    "checkers": Picture(CHECKER_SIZE, CHECKER_SIZE, checkers),
    "glow": Picture(GLOW_SIZE, GLOW_SIZE, glow),
}


if __name__ == "__main__":
    bake(PICTURES, Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui"))
