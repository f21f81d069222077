"""The main menu's icons: achievements, leaderboards, the daily bonus and challenge, the profile.

Drawn like the interface's other icons (white on transparent, one stroke weight, on the 128 px
grid of icons.py), so that the theme tints them alike.

    python3 art/ui/menu_icons.py assets/textures/ui
"""

import sys
from pathlib import Path

from drawing import WHITE, bake, circle, filled, rect, stroked
from icons import ROUNDING, icon, line, solid


def trophy() -> str:
    cup = solid("M38 20 H90 V46 C90 66 80 78 64 78 C48 78 38 66 38 46 Z")
    handles = line("M38 30 H24 C24 48 30 56 40 58") + line("M90 30 H104 C104 48 98 56 88 58")
    stem = solid("M57 78 H71 V94 H57 Z")
    base = rect(38, 94, 52, 14, 4, WHITE)
    return cup + handles + stem + base


def podium() -> str:
    """Three steps, the winner's in the middle, with a star over it."""
    steps = solid("M12 74 H40 V108 H12 Z M50 56 H78 V108 H50 Z M88 84 H116 V108 H88 Z")
    star = filled(
        "M64 14 L69 26 L82 27 L72 35 L75 47 L64 40 L53 47 L56 35 L46 27 L59 26 Z", WHITE, 3
    )
    return steps + star


def gift() -> str:
    """A box with its ribbon left as a gap, and a bow on its lid."""
    box = solid("M24 62 H58 V108 H24 Z M70 62 H104 V108 H70 Z")
    lid = solid("M18 44 H58 V56 H18 Z M70 44 H110 V56 H70 Z")
    bow = stroked("M64 42 C54 24 36 24 40 36 C42 42 54 42 64 42", WHITE, 10)
    bow += stroked("M64 42 C74 24 92 24 88 36 C86 42 74 42 64 42", WHITE, 10)
    return box + lid + bow


def calendar() -> str:
    """A page with its rings and one day marked."""
    page = line("M24 38 H104 V106 H24 Z")
    header = solid("M24 38 H104 V56 H24 Z")
    rings = line("M44 22 V38") + line("M84 22 V38")
    day = rect(70, 72, 20, 20, 4, WHITE)
    return page + header + rings + day


def profile() -> str:
    head = circle(64, 44, 22, WHITE)
    shoulders = filled("M22 108 C22 82 40 72 64 72 C88 72 106 82 106 108 Z", WHITE, ROUNDING)
    return head + shoulders


PICTURES = {
    "icon_trophy": icon(trophy),
    "icon_podium": icon(podium),
    "icon_gift": icon(gift),
    "icon_calendar": icon(calendar),
    "icon_profile": icon(profile),
}


if __name__ == "__main__":
    bake(PICTURES, Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui"))
