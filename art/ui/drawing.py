"""The interface pictures' drawing kit: the palette, SVG shapes, and baking SVG into PNG.

Every picture is an SVG string baked by rsvg-convert, which writes the same bytes on every run.
"""

import math
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

INK = "#12172B"
PANEL = "#232C4D"
SECONDARY = "#3A4673"
MUTED = "#9FABD4"
WHITE = "#FFFFFF"
ACTION = "#FFC918"
ACTION_LIP = "#C97F08"
BANNER = "#FF3B24"
BANNER_LIP = "#A81C14"
STATS = "#19B4FF"
GOLD_DEEP = "#F0A410"
GOLD_PALE = "#FFF3B8"

FONT = "Carlito"


@dataclass(frozen=True)
class Picture:
    """One baked picture: its size in px and a function that draws its SVG body."""

    width: int
    height: int
    draw: Callable[[], str]


def document(width: int, height: int, body: str) -> str:
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">{body}</svg>'
    )


def number(value: float) -> str:
    """A coordinate in SVG, rounded so that the text never depends on float noise."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def points(corners: list[tuple[float, float]]) -> str:
    return " ".join(f"{number(x)},{number(y)}" for x, y in corners)


def polygon_path(corners: list[tuple[float, float]]) -> str:
    return "M" + " L".join(f"{number(x)} {number(y)}" for x, y in corners) + " Z"


def rect(x, y, width, height, radius, fill, opacity=1.0, extra="") -> str:
    return (
        f'<rect x="{number(x)}" y="{number(y)}" width="{number(width)}" '
        f'height="{number(height)}" rx="{number(radius)}" fill="{fill}" '
        f'fill-opacity="{number(opacity)}" {extra}/>'
    )


def rim(x, y, width, height, radius, colour, stroke_width, opacity=1.0) -> str:
    """A rounded outline whose outer edge lies on the given box."""
    half = stroke_width / 2
    return (
        f'<rect x="{number(x + half)}" y="{number(y + half)}" width="{number(width - stroke_width)}" '
        f'height="{number(height - stroke_width)}" rx="{number(radius - half)}" fill="none" '
        f'stroke="{colour}" stroke-opacity="{number(opacity)}" '
        f'stroke-width="{number(stroke_width)}"/>'
    )


def circle(cx, cy, r, fill, opacity=1.0) -> str:
    return (
        f'<circle cx="{number(cx)}" cy="{number(cy)}" r="{number(r)}" fill="{fill}" '
        f'fill-opacity="{number(opacity)}"/>'
    )


def ring(cx, cy, r, colour, width, opacity=1.0) -> str:
    return (
        f'<circle cx="{number(cx)}" cy="{number(cy)}" r="{number(r)}" fill="none" '
        f'stroke="{colour}" stroke-opacity="{number(opacity)}" stroke-width="{number(width)}"/>'
    )


def stroked(d: str, colour: str, width: float, extra: str = "") -> str:
    """A line with round ends and joins, as every icon's strokes are."""
    return (
        f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{number(width)}" '
        f'stroke-linecap="round" stroke-linejoin="round" {extra}/>'
    )


def filled(d: str, colour: str, rounding: float = 0.0, extra: str = "") -> str:
    """A filled shape; `rounding` px of stroke in the same colour softens its corners."""
    outline = (
        f'stroke="{colour}" stroke-width="{number(rounding)}" stroke-linejoin="round"'
        if rounding
        else ""
    )
    return f'<path d="{d}" fill="{colour}" fill-rule="evenodd" {outline} {extra}/>'


def text(x, y, size, content, colour, spacing=0.0) -> str:
    """Carlito Bold capitals centred on x, with y on the baseline."""
    return (
        f'<text x="{number(x)}" y="{number(y)}" font-family="{FONT}" font-weight="bold" '
        f'font-size="{number(size)}" fill="{colour}" text-anchor="middle" '
        f'letter-spacing="{number(spacing)}">{content}</text>'
    )


def group(body: str, transform: str = "", extra: str = "") -> str:
    attribute = f' transform="{transform}"' if transform else ""
    return f"<g{attribute} {extra}>{body}</g>"


def masked(body: str, mask_id: str, mask_body: str, width: int, height: int) -> str:
    """Draws `body` only where `mask_body` is white: how icons cut holes and gaps."""
    return (
        f'<mask id="{mask_id}" maskUnits="userSpaceOnUse" x="0" y="0" width="{width}" '
        f'height="{height}"><rect width="{width}" height="{height}" fill="black"/>'
        f'{mask_body}</mask><g mask="url(#{mask_id})">{body}</g>'
    )


def polar(cx: float, cy: float, r: float, degrees: float) -> tuple[float, float]:
    """A point at `degrees` clockwise from +x, in the picture's y-down axes."""
    angle = math.radians(degrees)
    return cx + r * math.cos(angle), cy + r * math.sin(angle)


def arc(cx, cy, r, start_degrees, end_degrees) -> str:
    """A circular arc drawn clockwise from start to end."""
    sweep = (end_degrees - start_degrees) % 360
    x0, y0 = polar(cx, cy, r, start_degrees)
    x1, y1 = polar(cx, cy, r, end_degrees)
    large = 1 if sweep > 180 else 0
    return (
        f"M{number(x0)} {number(y0)} A{number(r)} {number(r)} 0 {large} 1 "
        f"{number(x1)} {number(y1)}"
    )


def arrow_head(tip: tuple[float, float], direction_degrees: float, length, half_width) -> str:
    """A triangle whose tip points along `direction_degrees`."""
    tx, ty = tip
    bx, by = polar(tx, ty, -length, direction_degrees)
    left = polar(bx, by, half_width, direction_degrees - 90)
    right = polar(bx, by, half_width, direction_degrees + 90)
    return polygon_path([tip, left, right])


def star_corners(cx, cy, outer, inner_ratio) -> list[tuple[float, float]]:
    """A five-pointed star's ten corners, the first at the top, going clockwise."""
    corners = []
    for index in range(10):
        r = outer if index % 2 == 0 else outer * inner_ratio
        corners.append(polar(cx, cy, r, -90 + index * 36))
    return corners


def render(picture: Picture) -> bytes:
    """The picture as PNG bytes."""
    svg = document(picture.width, picture.height, picture.draw())
    return subprocess.run(
        ["rsvg-convert", "-w", str(picture.width), "-h", str(picture.height)],
        input=svg.encode(),
        capture_output=True,
        check=True,
    ).stdout


def require_font() -> None:
    """Fails unless fontconfig finds Carlito Bold, so a missing font never bakes a fallback."""
    found = subprocess.run(
        ["fc-match", "--format=%{family}", f"{FONT}:bold"], capture_output=True, text=True
    ).stdout
    if FONT not in found:
        raise SystemExit(f"font {FONT} Bold not found (fonts-crosextra-carlito), got {found!r}")


def bake(pictures: dict[str, Picture], folder: Path) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    for name, picture in pictures.items():
        (folder / f"{name}.png").write_bytes(render(picture))
