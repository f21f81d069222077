"""The interface's stretchable pieces: panels, plates, button faces, badges and a shadow.

The game lays each one out as a nine-slice picture: the corners stay as drawn, the edges stretch
along their length and the middle stretches both ways. The table below is the one the game
mirrors. Pictures are upright; the game shears buttons by itself.

    python3 art/ui/panels.py assets/textures/ui
"""

import sys
from dataclasses import dataclass
from pathlib import Path

from drawing import (
    ACTION,
    ACTION_LIP,
    BANNER,
    BANNER_LIP,
    INK,
    PANEL,
    SECONDARY,
    WHITE,
    Picture,
    bake,
    number,
    rect,
    rim,
)


@dataclass(frozen=True)
class NineSlice:
    """A picture's size and its border, in px from the left, top, right and bottom edges."""

    width: int
    height: int
    left: int
    top: int
    right: int
    bottom: int


NINE_SLICE = {
    "panel": NineSlice(48, 48, 12, 12, 12, 12),
    "row_plate": NineSlice(32, 32, 8, 8, 8, 8),
    "button_action": NineSlice(48, 56, 10, 12, 10, 16),
    "button_secondary": NineSlice(48, 56, 10, 12, 10, 16),
    "button_banner": NineSlice(48, 56, 10, 12, 10, 16),
    "badge": NineSlice(32, 24, 6, 6, 6, 6),
    "counter": NineSlice(48, 48, 8, 8, 8, 8),
    "rounded": NineSlice(24, 24, 8, 8, 8, 8),
    "rounded_small": NineSlice(12, 12, 4, 4, 4, 4),
    "frame": NineSlice(24, 24, 8, 8, 8, 8),
    "shadow": NineSlice(128, 128, 56, 56, 56, 56),
}

PANEL_CORNER = 8  # px
PANEL_RIM = 2  # px
PLATE_CORNER = 5  # px
BUTTON_CORNER = 7  # px
BUTTON_LIP = 7  # px the darker lip shows below the face
BADGE_CORNER = 4  # px
COUNTER_RIM = 1.5  # px
ROUNDED_CORNER = 6  # px
SMALL_CORNER = 2  # px, for bar segments and tiny chips
FRAME_RIM = 3  # px
SHADOW_INSET = 32  # px from each edge to the shadowed box's edge
SHADOW_BLUR = 8  # px, the blur's standard deviation
SHADOW_COLOUR = "#080B18"
SHADOW_OPACITY = 0.6

SECONDARY_LIP = "#252E52"
PANEL_RIM_COLOUR = "#4A578A"
PLATE_SHEEN = 0.07  # white over the plate's top edge

# The face's lighter stripe near its top edge: yellow takes a stronger one than the blues and red.
BUTTON_KINDS = {
    "button_action": (ACTION, ACTION_LIP, 0.4),
    "button_secondary": (SECONDARY, SECONDARY_LIP, 0.16),
    "button_banner": (BANNER, BANNER_LIP, 0.2),
}


def panel(size: NineSlice) -> str:
    """The large panel: a dark blue face and a faint lighter rim."""
    return rect(0, 0, size.width, size.height, PANEL_CORNER, PANEL) + rim(
        0, 0, size.width, size.height, PANEL_CORNER, PANEL_RIM_COLOUR, PANEL_RIM, 0.7
    )


def row_plate(size: NineSlice) -> str:
    """A row in a panel: a lighter blue plate with a sheen along its top."""
    sheen = rect(3, 1, size.width - 6, 2, 1, WHITE, PLATE_SHEEN)
    return rect(0, 0, size.width, size.height, PLATE_CORNER, SECONDARY) + sheen


def button(size: NineSlice, face: str, lip: str, stripe: float) -> str:
    """A button face standing on its darker lip, with a light stripe near the top."""
    face_height = size.height - BUTTON_LIP
    return (
        rect(0, BUTTON_LIP, size.width, face_height, BUTTON_CORNER, lip)
        + rect(0, 0, size.width, face_height, BUTTON_CORNER, face)
        + rect(7, 5, size.width - 14, 3, 1.5, WHITE, stripe)
    )


def badge(size: NineSlice) -> str:
    """A small white label plate, tinted by the game (stats blue for a new best)."""
    return rect(0, 0, size.width, size.height, BADGE_CORNER, WHITE)


def counter(size: NineSlice) -> str:
    """The coin counter's plate: ink with a thin blue rim."""
    return rect(0, 0, size.width, size.height, 5, INK, 0.92) + rim(
        0, 0, size.width, size.height, 5, SECONDARY, COUNTER_RIM
    )


def rounded(size: NineSlice) -> str:
    return rect(0, 0, size.width, size.height, ROUNDED_CORNER, WHITE)


def rounded_small(size: NineSlice) -> str:
    return rect(0, 0, size.width, size.height, SMALL_CORNER, WHITE)


def frame(size: NineSlice) -> str:
    """A white rim alone, tinted yellow by the game to mark a selection or a reward."""
    return rim(0, 0, size.width, size.height, ROUNDED_CORNER, WHITE, FRAME_RIM)


def shadow(size: NineSlice) -> str:
    """A blurred dark box, to lay under a panel so that it lifts off the scene."""
    box = rect(
        SHADOW_INSET,
        SHADOW_INSET,
        size.width - 2 * SHADOW_INSET,
        size.height - 2 * SHADOW_INSET,
        PANEL_CORNER,
        SHADOW_COLOUR,
        SHADOW_OPACITY,
        'filter="url(#blur)"',
    )
    return (
        f'<filter id="blur" x="0" y="0" width="{size.width}" height="{size.height}" '
        f'filterUnits="userSpaceOnUse"><feGaussianBlur stdDeviation="{number(SHADOW_BLUR)}"/>'
        f"</filter>{box}"
    )


def drawer(name: str):
    size = NINE_SLICE[name]
    if name in BUTTON_KINDS:
        return lambda: button(size, *BUTTON_KINDS[name])
    return lambda: DRAWERS[name](size)


DRAWERS = {
    "panel": panel,
    "row_plate": row_plate,
    "badge": badge,
    "counter": counter,
    "rounded": rounded,
    "rounded_small": rounded_small,
    "frame": frame,
    "shadow": shadow,
}

PICTURES = {
    name: Picture(size.width, size.height, drawer(name)) for name, size in NINE_SLICE.items()
}


if __name__ == "__main__":
    bake(PICTURES, Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui"))
