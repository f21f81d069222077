"""The four ride buttons' pictures: a disc with a thin ring, and an icon for each button.

Drawn as SVG and baked with rsvg-convert, so each PNG is the same bytes every time.

    python3 art/ui/ride_buttons.py assets/textures/ui
"""

import pathlib
import subprocess
import sys

SIZE = 128
INK = "#12172B"
WHITE = "#FFFFFF"


def svg(body: str) -> str:
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">{body}</svg>'
    )


def disc() -> str:
    """The button itself: 58 % ink inside a thin white ring."""
    return svg(
        f'<circle cx="64" cy="64" r="60" fill="{INK}" fill-opacity="0.58"/>'
        f'<circle cx="64" cy="64" r="60" fill="none" stroke="{WHITE}" stroke-width="3.5"/>'
    )


def bike(tilt: float) -> str:
    """A small dirt bike in profile, tilted by `tilt` degrees (positive: nose up)."""
    return (
        f'<g transform="translate(64 78) rotate({-tilt}) translate(-64 -78)" fill="none" '
        f'stroke="{WHITE}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round">'
        '<circle cx="42" cy="86" r="11"/><circle cx="86" cy="86" r="11"/>'
        '<path d="M42 86 L58 70 L76 70 L86 86 M58 70 L54 60 M76 70 L80 58 L88 58"/>'
        f'<circle cx="60" cy="52" r="6" fill="{WHITE}" stroke="none"/>'
        "</g>"
    )


def arrow(clockwise: bool) -> str:
    """A curved arrow over the bike, turning the way the lean turns it."""
    if clockwise:
        path, head = "M36 40 Q64 18 92 40", "M92 40 L80 38 M92 40 L90 28"
    else:
        path, head = "M92 40 Q64 18 36 40", "M36 40 L48 38 M36 40 L38 28"
    return (
        f'<path d="{path} {head}" fill="none" stroke="{WHITE}" stroke-width="5" '
        'stroke-linecap="round" stroke-linejoin="round"/>'
    )


def brake() -> str:
    """Brake: a wheel held in a pad's bracket."""
    return svg(
        f'<g fill="none" stroke="{WHITE}" stroke-width="6" stroke-linecap="round">'
        '<circle cx="64" cy="64" r="17"/>'
        '<path d="M36 42 A34 34 0 0 0 36 86 M92 42 A34 34 0 0 1 92 86"/>'
        f'</g><circle cx="64" cy="64" r="6" fill="{WHITE}"/>'
    )


def throttle() -> str:
    """Throttle: a double chevron pointing the way the ride goes."""
    return svg(
        f'<path d="M40 40 L64 64 L40 88 M66 40 L90 64 L66 88" fill="none" stroke="{WHITE}" '
        'stroke-width="11" stroke-linecap="round" stroke-linejoin="round"/>'
    )


PICTURES = {
    "ride_button": disc,
    "lean_back": lambda: svg(bike(22) + arrow(False)),
    "lean_forward": lambda: svg(bike(-22) + arrow(True)),
    "brake": brake,
    "throttle": throttle,
}


def bake(folder: pathlib.Path) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    for name, draw in PICTURES.items():
        out = folder / f"{name}.png"
        subprocess.run(
            ["rsvg-convert", "-w", str(SIZE), "-h", str(SIZE), "-o", str(out)],
            input=draw().encode(),
            check=True,
        )


if __name__ == "__main__":
    bake(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui"))
