"""A contact sheet of the interface pictures, to judge them by eye over a dimmed scene's colours.

The top holds every picture on its own; the bottom lays them out as a finished level's page
would, with the nine-slice pieces stretched and the buttons sheared as the game does it.

    python3 art/ui/contact_sheet.py assets/textures/ui build/ui_sheet.png
"""

import base64
import math
import subprocess
import sys
from pathlib import Path

from drawing import ACTION, INK, MUTED, SECONDARY, STATS, WHITE, document, group, number, text
from panels import NINE_SLICE, NineSlice

SHEET_WIDTH = 1280  # px
CELL = 140  # px, one picture's square in the grid
LABEL_SIZE = 11  # px
LARGEST_SHOWN = 128  # px, pictures larger than this are shown scaled down
COLUMNS = SHEET_WIDTH // CELL
PAGE_HEIGHT = 720  # px, the mock page below the grid
SHEAR = 10  # degrees, as the game slants buttons and text
# A canyon evening multiplied by the overlay's violet: the background every overlay sits on.
DIMMED_TOP = "#25164E"
DIMMED_BOTTOM = "#7C4B5D"
TINTS = {"ink": INK, "stats": STATS, "action": ACTION, "panel": SECONDARY}


def picture_size(path: Path) -> tuple[int, int]:
    header = path.read_bytes()[16:24]
    return int.from_bytes(header[:4], "big"), int.from_bytes(header[4:], "big")


def image(href: str, x, y, width, height, extra="") -> str:
    return (
        f'<image xlink:href="{href}" x="{number(x)}" y="{number(y)}" width="{number(width)}" '
        f'height="{number(height)}" preserveAspectRatio="none" {extra}/>'
    )


def nine_slice(href: str, piece: NineSlice, x, y, width, height) -> str:
    """The picture stretched to `width` by `height` px the way the game's nine-slice does it."""
    source_x = [0, piece.left, piece.width - piece.right, piece.width]
    source_y = [0, piece.top, piece.height - piece.bottom, piece.height]
    target_x = [x, x + piece.left, x + width - piece.right, x + width]
    target_y = [y, y + piece.top, y + height - piece.bottom, y + height]
    parts = ""
    for row in range(3):
        for column in range(3):
            sx, sy = source_x[column], source_y[row]
            sw, sh = source_x[column + 1] - sx, source_y[row + 1] - sy
            tw, th = target_x[column + 1] - target_x[column], target_y[row + 1] - target_y[row]
            if min(sw, sh, tw, th) <= 0:
                continue
            parts += (
                f'<svg x="{number(target_x[column])}" y="{number(target_y[row])}" '
                f'width="{number(tw)}" height="{number(th)}" '
                f'viewBox="{sx} {sy} {sw} {sh}" preserveAspectRatio="none">'
                + image(href, 0, 0, piece.width, piece.height)
                + "</svg>"
            )
    return parts


def tints() -> str:
    """Filters that tint a white picture as the game does, keeping its alpha."""
    filters = ""
    for name, colour in TINTS.items():
        r, g, b = (int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5))
        matrix = f"0 0 0 0 {r:.3f} 0 0 0 0 {g:.3f} 0 0 0 0 {b:.3f} 0 0 0 1 0"
        filters += f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" values="{matrix}"/></filter>'
    return filters


def sheared(body: str, x, y, height) -> str:
    """Slants `body` by the game's 10 degrees about its middle row."""
    middle = y + height / 2
    return group(body, f"translate(0 {number(middle)}) skewX(-{SHEAR}) translate(0 {-middle})")


def grid(pictures: dict[str, str], sizes: dict[str, tuple[int, int]]) -> tuple[str, int]:
    cells = ""
    for index, (name, href) in enumerate(pictures.items()):
        x, y = (index % COLUMNS) * CELL, (index // COLUMNS) * CELL
        width, height = sizes[name]
        scale = min(1.0, LARGEST_SHOWN / max(width, height))
        shown_w, shown_h = width * scale, height * scale
        left, top = x + (CELL - shown_w) / 2, y + (CELL - LABEL_SIZE - 6 - shown_h) / 2
        cells += image(href, left, top, shown_w, shown_h)
        cells += text(x + CELL / 2, y + CELL - 6, LABEL_SIZE, name, MUTED)
    rows = math.ceil(len(pictures) / COLUMNS)
    return cells, rows * CELL


def label(x, y, size, content, colour=WHITE) -> str:
    return sheared(text(x, y, size, content, colour, 1), x, y - size / 2, size)


def button(p, name, x, y, width, height, icon=None, words=None) -> str:
    body = nine_slice(p[name], NINE_SLICE[name], x, y, width, height)
    return sheared(body, x, y, height) + (icon or "") + (words or "")


def tinted(body: str, tint: str) -> str:
    return group(body, extra=f'filter="url(#{tint})"')


def wallet(p: dict[str, str]) -> str:
    """The coin counter at the top right, with its blue button to buy more."""
    s = sheared(nine_slice(p["counter"], NINE_SLICE["counter"], 1046, 22, 206, 46), 0, 22, 46)
    plus = nine_slice(p["rounded"], NINE_SLICE["rounded"], 1206, 22, 46, 46)
    s += sheared(tinted(plus, "stats"), 0, 22, 46)
    s += image(p["icon_plus"], 1215, 31, 28, 28, 'filter="url(#ink)"')
    return s + image(p["coin"], 1058, 29, 32, 32) + label(1150, 55, 30, "12,830")


def stat_bar(p: dict[str, str], x, y, filled_segments: int) -> str:
    """A garage stat as ten small segments, the first few lit."""
    segments = ""
    for index in range(10):
        segment = nine_slice(
            p["rounded_small"], NINE_SLICE["rounded_small"], x + index * 23, y, 19.5, 17
        )
        segments += tinted(segment, "stats" if index < filled_segments else "panel")
    return sheared(segments, 0, y, 17)


def level_page(p: dict[str, str]) -> str:
    """A finished level's page built from the pictures, for holding beside the intended look."""
    s = image(p["sunburst"], 640 - 420, 130 - 420, 840, 840)
    s += image(p["glow"], 640 - 260, 110 - 200, 520, 400, 'opacity="0.35"')
    for index, (cx, cy) in enumerate([(300, 80), (980, 60), (420, 150), (900, 170), (250, 300)]):
        column, row = index % 4, index // 4
        s += (
            f'<svg x="{cx}" y="{cy}" width="32" height="32" '
            f'viewBox="{column * 32} {row * 32} 32 32">'
            + image(p["confetti"], 0, 0, 128, 128)
            + "</svg>"
        )
    s += nine_slice(p["shadow"], NINE_SLICE["shadow"], 360 - 32, 240 - 32, 624, 408)
    s += nine_slice(p["panel"], NINE_SLICE["panel"], 360, 232, 560, 344)
    s += button(p, "button_banner", 318, 186, 644, 85)
    s += label(642, 249, 62, "LEVEL COMPLETE")
    for x in (338, 896):
        s += sheared(image(p["checkers"], x, 205, 42, 42), x, 205, 42)
    s += image(p["star"], 502 - 72, 130 - 80, 144, 144)
    s += image(p["star_slot"], 778 - 72, 130 - 80, 144, 144)
    s += image(p["star"], 640 - 96, 106 - 106, 192, 192)
    s += text(640, 302, 20, "CANYON 4 · ARCH LEAP", MUTED, 2)
    for index, (icon, words) in enumerate([("stopwatch", "TIME"), ("flip", "FLIPS")]):
        y = 318 + index * 52
        s += sheared(nine_slice(p["row_plate"], NINE_SLICE["row_plate"], 388, y, 504, 45), 0, y, 45)
        s += image(p[f"icon_{icon}"], 402, y + 8, 30, 30, 'filter="url(#stats)"')
        s += label(480, y + 31, 25, words)
    badge = nine_slice(p["badge"], NINE_SLICE["badge"], 470, 483, 100, 22)
    s += sheared(group(badge, extra='filter="url(#stats)"'), 0, 483, 22)
    s += sheared(nine_slice(p["panel"], NINE_SLICE["panel"], 688, 488, 200, 68), 0, 488, 68)
    reward = nine_slice(p["frame"], NINE_SLICE["frame"], 688, 488, 200, 68)
    s += sheared(group(reward, extra='filter="url(#action)"'), 0, 488, 68)
    s += wallet(p)
    s += stat_bar(p, 404, 452, 7)
    s += image(p["coin"], 706, 499, 44, 44)
    s += label(520, 500, 16, "NEW BEST", INK)
    s += button(p, "button_secondary", 364, 604, 112, 83)
    s += image(p["icon_home"], 396, 617, 48, 48)
    s += button(p, "button_secondary", 492, 604, 112, 83)
    s += image(p["icon_replay"], 524, 617, 48, 48)
    s += button(p, "button_action", 620, 604, 296, 83)
    s += label(742, 660, 52, "NEXT", INK)
    s += image(p["icon_next"], 818, 619, 46, 46, 'filter="url(#ink)"')
    s += image(p["key_enter"], 940, 620, 84, 48)
    s += image(p["tap_hand"], 1040, 600, 80, 80)
    for index, name in enumerate(["key_left", "key_up", "key_down", "key_right", "key_esc"]):
        s += image(p[name], 40 + index * 52, 640, 48, 48)
    return s


def sheet(folder: Path) -> str:
    paths = sorted(folder.glob("*.png"))
    pictures = {
        path.stem: "data:image/png;base64," + base64.b64encode(path.read_bytes()).decode()
        for path in paths
    }
    sizes = {path.stem: picture_size(path) for path in paths}
    cells, grid_height = grid(pictures, sizes)
    height = grid_height + PAGE_HEIGHT
    background = (
        '<linearGradient id="dim" x2="0" y2="1">'
        f'<stop stop-color="{DIMMED_TOP}"/><stop offset="1" stop-color="{DIMMED_BOTTOM}"/>'
        f'</linearGradient><rect width="{SHEET_WIDTH}" height="{height}" fill="url(#dim)"/>'
    )
    page = (
        f'<svg y="{grid_height}" width="{SHEET_WIDTH}" height="{PAGE_HEIGHT}">'
        f"{tints()}{level_page(pictures)}</svg>"
    )
    return document(SHEET_WIDTH, height, background + cells + page)


def main() -> None:
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui")
    out = Path(sys.argv[2] if len(sys.argv) > 2 else "build/ui_sheet.png")
    out.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(["rsvg-convert", "-o", str(out)], input=sheet(folder).encode(), check=True)


if __name__ == "__main__":
    main()
