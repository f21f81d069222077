"""Checks the baked interface pictures against what the game relies on, and prints the tally.

Each baked file must match a fresh bake byte for byte, have the size the scripts declare, keep
its nine-slice middle uniform so that stretching never smears a corner, keep white icons white
for tinting and clear of the edge, and fade decorations out before their edge.

    python3 art/ui/check_ui.py [FOLDER]   (plain Python with numpy)
"""

import struct
import sys
import zlib
from pathlib import Path

import numpy as np

import decorations
import editor_pictures
import icons
import key_caps
import menu_icons
import road_pictures
from drawing import render, require_font
from panels import NINE_SLICE, PICTURES as PANELS

EDITOR_ICONS = {name: editor_pictures.PICTURES[name] for name in editor_pictures.ICONS}
ICONS = {**icons.PICTURES, **menu_icons.PICTURES, **EDITOR_ICONS}
ALL = {
    **PANELS,
    **ICONS,
    **decorations.PICTURES,
    **key_caps.PICTURES,
    **road_pictures.PICTURES,
    **editor_pictures.PICTURES,
}
STRETCH_TOLERANCE = 1  # levels of 255 that a stretched row or column may vary by
WHITE_LEVEL = 245  # the least a white icon's channel may be where it shows
SHOWING_ALPHA = 16  # alpha above which a pixel counts as showing
ICON_MARGIN = 4  # px from each edge that an icon leaves clear
FADED_ALPHA = 2  # alpha that a decoration's outermost ring may keep


def paeth(left: int, up: int, up_left: int) -> int:
    guess = left + up - up_left
    far_left, far_up, far_up_left = abs(guess - left), abs(guess - up), abs(guess - up_left)
    if far_left <= far_up and far_left <= far_up_left:
        return left
    return up if far_up <= far_up_left else up_left


def unfilter_row(kind: int, row: np.ndarray, previous: np.ndarray, stride: int) -> np.ndarray:
    out = row.astype(np.int32)
    above = previous.astype(np.int32)
    if kind == 2:
        return (out + above) % 256
    if kind in (1, 3, 4):
        for i in range(len(out)):
            left = out[i - stride] if i >= stride else 0
            up_left = above[i - stride] if i >= stride else 0
            if kind == 1:
                out[i] = (out[i] + left) % 256
            elif kind == 3:
                out[i] = (out[i] + (left + above[i]) // 2) % 256
            else:
                out[i] = (out[i] + paeth(left, above[i], up_left)) % 256
    return out


def read_rgba(data: bytes) -> np.ndarray:
    """An 8-bit PNG as an (h, w, 4) array, as rsvg-convert writes them: RGBA, or RGB for a
    picture with no transparent pixel, which reads as opaque."""
    chunks, at = {}, 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at : at + 8])
        chunks.setdefault(kind, []).append(data[at + 8 : at + 8 + length])
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", chunks[b"IHDR"][0][:10])
    channels = {6: 4, 2: 3}.get(colour) if depth == 8 else None
    if channels is None:
        raise ValueError(f"not 8-bit RGBA or RGB (depth {depth}, colour type {colour})")
    raw = np.frombuffer(zlib.decompress(b"".join(chunks[b"IDAT"])), np.uint8)
    rows = raw.reshape(height, width * channels + 1)
    pixels, previous = [], np.zeros(width * channels, np.int32)
    for row in rows:
        previous = unfilter_row(int(row[0]), row[1:], previous, channels)
        pixels.append(previous)
    image = np.array(pixels, np.uint8).reshape(height, width, channels)
    if channels == 4:
        return image
    return np.dstack([image, np.full((height, width), 255, np.uint8)])


def stretch_faults(name: str, pixels: np.ndarray) -> list[str]:
    piece = NINE_SLICE[name]
    faults = []
    middle_columns = pixels[:, piece.left : piece.width - piece.right].astype(int)
    middle_rows = pixels[piece.top : piece.height - piece.bottom].astype(int)
    across = np.abs(middle_columns - middle_columns[:, :1]).max()
    down = np.abs(middle_rows - middle_rows[:1]).max()
    if across > STRETCH_TOLERANCE:
        faults.append(f"middle columns differ by {across}")
    if down > STRETCH_TOLERANCE:
        faults.append(f"middle rows differ by {down}")
    return faults


def icon_faults(name: str, pixels: np.ndarray) -> list[str]:
    faults = []
    alpha = pixels[..., 3]
    showing = alpha > SHOWING_ALPHA
    edge = np.ones_like(showing)
    edge[ICON_MARGIN:-ICON_MARGIN, ICON_MARGIN:-ICON_MARGIN] = False
    if (showing & edge).any():
        faults.append(f"touches the {ICON_MARGIN} px margin")
    if (
        name in ICONS
        and name not in icons.COLOURED
        and (pixels[showing][:, :3] < WHITE_LEVEL).any()
    ):
        faults.append("not white where it shows")
    return faults


def fade_faults(pixels: np.ndarray) -> list[str]:
    rim = np.concatenate(
        [pixels[0, :, 3], pixels[-1, :, 3], pixels[:, 0, 3], pixels[:, -1, 3]]
    ).max()
    return [f"edge alpha {rim}"] if rim > FADED_ALPHA else []


def faults(name: str, path: Path) -> list[str]:
    picture = ALL[name]
    if not path.exists():
        return ["missing"]
    data = path.read_bytes()
    if data != render(picture):
        return ["differs from a fresh bake"]
    pixels = read_rgba(data)
    found = []
    if pixels.shape[:2] != (picture.height, picture.width):
        found.append(f"size {pixels.shape[1]}x{pixels.shape[0]}")
    elif name in NINE_SLICE:
        found += stretch_faults(name, pixels)
    if name in ICONS or name == "tap_hand":
        found += icon_faults(name, pixels)
    if name in ("sunburst", "glow"):
        found += fade_faults(pixels)
    if not (pixels[..., 3] > SHOWING_ALPHA).any():
        found.append("empty")
    return found


def main() -> None:
    require_font()
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui")
    passed = failed = 0
    for name in ALL:
        found = faults(name, folder / f"{name}.png")
        if found:
            failed += 1
            print(f"FAIL {name}: {'; '.join(found)}")
        else:
            passed += 1
    print(f"{passed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
