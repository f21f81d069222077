"""Key caps and a tapping finger for the control hints, which show the keyboard beside the touch.

Light caps on a darker lip, with ink letters in Carlito Bold or an ink arrow.

    python3 art/ui/key_caps.py assets/textures/ui
"""

import sys
from pathlib import Path

from drawing import (
    INK,
    arc,
    WHITE,
    Picture,
    bake,
    filled,
    group,
    number,
    polygon_path,
    rect,
    require_font,
    stroked,
    text,
)

CAP_HEIGHT = 64  # px
CAP_WIDTH = 64  # px, a letter key
WIDE_CAP_WIDTH = 112  # px, the Enter key
CAP_MARGIN = 2  # px left clear around the cap for smoothing
CAP_LIP = 8  # px the darker lip shows below the face
CAP_CORNER = 10  # px
CAP_FACE = "#EEF1FA"
CAP_LIP_COLOUR = "#8C95B8"
CAP_SHEEN = 0.7  # white along the face's top edge

LETTER_SIZE = 32  # px
WORD_SIZE = 22  # px, Enter and Esc
WORD_SPACING = 1  # px
CAP_HEIGHT_EM = 0.63  # Carlito's capital height over its size, to centre letters by eye

HAND_SIZE = 128  # px
HAND_OUTLINE = 9  # px of ink around the white hand
THUMB_ROUNDING = 8  # px
HAND_PLACEMENT = "translate(8 16) scale(0.82)"  # the hand is drawn on a larger grid
TAP_CENTRE = (56, 48)  # px, the fingertip's round middle
TAP_RIPPLES = [(25, 40), (37, 36)]  # radius px, half the arc's span in degrees
RIPPLE_WIDTH = 5  # px
RIPPLE_OUTLINE = 4  # px of ink around a ripple


def cap(width: int, legend: str) -> str:
    """A key cap of `width` px with `legend` drawn in ink on its face."""
    face_height = CAP_HEIGHT - 2 * CAP_MARGIN - CAP_LIP
    inner = width - 2 * CAP_MARGIN
    return (
        rect(CAP_MARGIN, CAP_MARGIN + CAP_LIP, inner, face_height, CAP_CORNER, CAP_LIP_COLOUR)
        + rect(CAP_MARGIN, CAP_MARGIN, inner, face_height, CAP_CORNER, CAP_FACE)
        + rect(CAP_MARGIN + 8, CAP_MARGIN + 3, inner - 16, 2, 1, WHITE, CAP_SHEEN)
        + legend
    )


def face_middle() -> float:
    return CAP_MARGIN + (CAP_HEIGHT - 2 * CAP_MARGIN - CAP_LIP) / 2


def letter(width: int, content: str, size: float, spacing: float = 0) -> str:
    baseline = face_middle() + size * CAP_HEIGHT_EM / 2
    return text(width / 2, baseline, size, content, INK, spacing)


def arrow(degrees: float) -> str:
    """An ink triangle on the cap, pointing up when `degrees` is 0, turned clockwise."""
    middle = face_middle()
    triangle = polygon_path([(32, middle - 11), (44, middle + 9), (20, middle + 9)])
    return group(
        filled(triangle, INK, 5),
        f"rotate({number(degrees)} {number(CAP_WIDTH / 2)} {number(middle)})",
    )


def hand(colour: str, spread: float) -> str:
    """The pointing hand as overlapping pieces (finger, folded fingers, thumb, palm), each grown
    by `spread` px of stroke: drawn grown in ink first, they outline the whole hand at once."""
    edge = f'stroke="{colour}" stroke-width="{number(spread)}" stroke-linejoin="round"'
    grown = edge if spread else ""
    thumb = "M50 80 L30 64 C24 59 16 66 21 73 L46 106 Z"
    palm = "M44 82 H113 V100 C113 112 102 120 90 120 H64 C52 120 44 110 44 98 Z"
    return (
        rect(48, 28, 22, 64, 11, colour, extra=grown)
        + rect(68, 58, 18, 38, 9, colour, extra=grown)
        + rect(84, 62, 17, 36, 8.5, colour, extra=grown)
        + rect(99, 68, 15, 32, 7.5, colour, extra=grown)
        + filled(thumb, colour, THUMB_ROUNDING + spread)
        + filled(palm, colour, spread)
    )


def tap_hand() -> str:
    """A white hand pointing up at a tap, outlined in ink so it reads over any scene."""
    ripples = ""
    for radius, half_span in TAP_RIPPLES:
        tap = arc(*TAP_CENTRE, radius, 270 - half_span, 270 + half_span)
        ripples += stroked(tap, INK, RIPPLE_WIDTH + 2 * RIPPLE_OUTLINE) + stroked(
            tap, WHITE, RIPPLE_WIDTH
        )
    creases = stroked("M70 84 V72 M86 86 V76 M101 88 V80", INK, 3, 'stroke-opacity="0.35"')
    hand_body = hand(INK, 2 * HAND_OUTLINE) + hand(WHITE, 0) + creases
    return ripples + group(hand_body, HAND_PLACEMENT)


def key(width: int, legend) -> Picture:
    return Picture(width, CAP_HEIGHT, lambda: cap(width, legend()))


PICTURES = {
    "key_up": key(CAP_WIDTH, lambda: arrow(0)),
    "key_right": key(CAP_WIDTH, lambda: arrow(90)),
    "key_down": key(CAP_WIDTH, lambda: arrow(180)),
    "key_left": key(CAP_WIDTH, lambda: arrow(270)),
    "key_w": key(CAP_WIDTH, lambda: letter(CAP_WIDTH, "W", LETTER_SIZE)),
    "key_a": key(CAP_WIDTH, lambda: letter(CAP_WIDTH, "A", LETTER_SIZE)),
    "key_s": key(CAP_WIDTH, lambda: letter(CAP_WIDTH, "S", LETTER_SIZE)),
    "key_d": key(CAP_WIDTH, lambda: letter(CAP_WIDTH, "D", LETTER_SIZE)),
    "key_enter": key(
        WIDE_CAP_WIDTH, lambda: letter(WIDE_CAP_WIDTH, "ENTER", WORD_SIZE, WORD_SPACING)
    ),
    "key_esc": key(CAP_WIDTH, lambda: letter(CAP_WIDTH, "ESC", WORD_SIZE, WORD_SPACING)),
    "tap_hand": Picture(HAND_SIZE, HAND_SIZE, tap_hand),
}


if __name__ == "__main__":
    require_font()
    bake(PICTURES, Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui"))
