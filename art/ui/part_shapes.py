"""The older editor's part pictures: the twenty shapes of its picture strip and sub-type buttons.

Each is a flat shape in the track's plank colour on a rounded panel, lit from above by a paler
top edge, so that the strip reads as a row of parts to pick.

    python3 art/ui/part_shapes.py assets/textures/Inventory
"""

import sys
from pathlib import Path

from drawing import (
    ACTION,
    INK,
    PANEL,
    SECONDARY,
    WHITE,
    Picture,
    bake,
    circle,
    filled,
    rect,
    stroked,
)

SIZE = 128
PLANK = "#D9C39A"
PLANK_EDGE = "#F2E3C2"
STEEL = "#8A97B8"


def panel(body: str) -> str:
    return rect(4, 4, SIZE - 8, SIZE - 8, 18, PANEL) + rect(4, 4, SIZE - 8, 10, 8, SECONDARY) + body


def plank(x, y, width, height, turn=0.0) -> str:
    shape = rect(x, y, width, height, 3, PLANK) + rect(
        x, y, width, min(4, height / 3), 2, PLANK_EDGE
    )
    if not turn:
        return shape
    return f'<g transform="rotate({turn} {x + width / 2} {y + height / 2})">{shape}</g>'


def solid(d: str) -> str:
    return filled(d, PLANK, 2) + stroked(d, PLANK_EDGE, 3)


SHAPES = {
    "BoxBiglThin": lambda: plank(14, 60, 100, 10),
    "BoxSmallThin": lambda: plank(36, 60, 56, 10),
    "BoxBiglThick": lambda: plank(14, 50, 100, 30),
    "BoxSmallThick": lambda: plank(34, 46, 60, 36),
    "BoxAngle": lambda: plank(20, 58, 88, 14, -20),
    "Curve90": lambda: stroked("M22 102 A80 80 0 0 1 102 22", PLANK, 12),
    "InsideCurve": lambda: solid("M20 104 H106 V24 A86 80 0 0 1 20 104 Z"),
    "One4Circle": lambda: solid("M20 104 V24 A80 80 0 0 1 100 104 Z"),
    "One4CircleSmall": lambda: solid("M36 96 V52 A44 44 0 0 1 80 96 Z"),
    "HalfCircle": lambda: solid("M14 96 A50 50 0 0 1 114 96 Z"),
    "circle": lambda: circle(64, 66, 40, PLANK) + circle(64, 66, 14, INK),
    "CircleRotater": lambda: circle(64, 66, 36, PLANK)
    + stroked("M24 66 A40 40 0 0 1 96 38", ACTION, 7)
    + filled("M90 26 L106 40 L86 46 Z", ACTION),
    "Ramp": lambda: solid("M16 100 H110 V40 Z"),
    "HalfRamp": lambda: solid("M16 100 H110 V70 Z"),
    "SmallCone": lambda: solid("M44 100 L64 56 L84 100 Z"),
    "BigCone": lambda: solid("M24 104 L64 24 L104 104 Z"),
    "CurveConeSmall": lambda: solid("M30 100 C60 96 74 78 80 52 L96 100 Z"),
    "CurveConeLong": lambda: solid("M14 100 C64 96 90 70 100 34 L114 100 Z"),
    "rocket": lambda: filled("M64 18 C82 34 86 62 80 90 H48 C42 62 46 34 64 18 Z", STEEL, 2)
    + circle(64, 52, 9, INK)
    + filled("M48 74 L32 100 L50 92 Z M80 74 L96 100 L78 92 Z", ACTION)
    + filled("M54 92 H74 L64 112 Z", "#FF7A2E"),
    "bomb": lambda: circle(60, 72, 32, INK)
    + circle(52, 64, 8, SECONDARY)
    + stroked("M76 46 C82 36 92 34 98 26", PLANK, 5)
    + circle(100, 24, 6, ACTION)
    + circle(100, 24, 2.5, WHITE),
}

PICTURES = {
    name: Picture(SIZE, SIZE, lambda draw=draw: panel(draw())) for name, draw in SHAPES.items()
}


if __name__ == "__main__":
    bake(PICTURES, Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/Inventory"))
