"""The 2D road's pictures: a view of each world, the level tiles' scenes and the pages' backdrop;
and each world's scenery without a track, which the 3D level carousel's tiles wear.

Each picture is a little landscape in one world's colours: a sky, three ridges of scenery and
the track in front, with the set piece that a tile stands for drawn on it.

    python3 art/ui/road_pictures.py assets/textures/ui
"""

import random
import sys
from dataclasses import dataclass
from pathlib import Path

from drawing import INK, PANEL, SECONDARY, Picture, bake, circle, number, polygon_path, rect

TILE = 256  # px, the side of a tile's and a world card's picture
SCENERY = 128  # px, the side of a world's scenery on the carousel's tiles
BACKDROP_WIDTH, BACKDROP_HEIGHT = 640, 360  # px, stretched over the screen
CORNER = 10  # px
PLANK = "#C89A62"
PLANK_EDGE = "#FFE2B0"
TRESTLE = "#3A2430"


@dataclass(frozen=True)
class Palette:
    """A world's colours as seen on screen, from the sky down to the track's edge."""

    sky_top: str
    horizon: str
    far: str
    mid: str
    near: str
    edge: str
    accent: str


WORLDS = {
    1: Palette("#4C377C", "#FFBF94", "#B3766D", "#84474D", "#6E272E", "#FFDEA6", "#38C0B4"),
    2: Palette("#5AA4D1", "#F4E8D0", "#B4C6CD", "#435B6C", "#1C4A5B", "#FFD95A", "#C8644C"),
    3: Palette("#86BCB7", "#B8DCCC", "#97BEB3", "#62827A", "#203B3D", "#FCE0AC", "#D8683C"),
    4: Palette("#3E60B5", "#D0D4F4", "#8B95C8", "#4883D1", "#1C3878", "#FFFFFF", "#FF8848"),
    5: Palette("#161646", "#7C4898", "#5B3783", "#3B276E", "#1C1840", "#CDFDFF", "#FFC870"),
}
# The scenery's outline in each world: flat-topped buttes, low hills, pines, ice peaks, towers.
SKYLINES = {1: "buttes", 2: "hills", 3: "pines", 4: "peaks", 5: "towers"}
GROUND = 0.74  # of the height, where the track's top runs


def sky(width: float, height: float, palette: Palette, name: str) -> str:
    gradient = (
        f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
        f'<stop stop-color="{palette.sky_top}"/>'
        f'<stop offset="0.78" stop-color="{palette.horizon}"/></linearGradient>'
    )
    return gradient + rect(0, 0, width, height, 0, f"url(#{name})")


def sun(width: float, height: float, palette: Palette) -> str:
    return circle(width * 0.72, height * 0.36, height * 0.09, palette.horizon, 0.9)


def ridge_points(width, height, base, rise, steps, kind, rng) -> list[tuple[float, float]]:
    """A line of scenery across the picture from left to right, closed along the bottom."""
    corners = [(0.0, height)]
    step = width / steps
    for index in range(steps + 1):
        x = index * step
        top = base - rise * rng.uniform(0.35, 1.0)
        if kind == "buttes":
            corners += [
                (x, base),
                (x + step * 0.12, top),
                (x + step * 0.7, top),
                (x + step * 0.8, base),
            ]
        elif kind == "pines":
            corners += [(x, base), (x + step * 0.5, top - rise * 0.4), (x + step, base)]
        elif kind == "peaks":
            corners += [(x, base), (x + step * 0.45, top - rise * 0.3), (x + step * 0.6, top)]
        elif kind == "towers":
            corners += [(x + step * 0.1, base), (x + step * 0.1, top), (x + step * 0.75, top)]
            corners += [(x + step * 0.75, base)]
        else:
            corners += [(x + step * 0.5, top + rise * 0.3)]
    corners += [(width, base), (width, height)]
    return corners


SEA = "#4E9DB5"  # the harbour's water, between its far hills and the quay
SEA_GLINT = "#CFE6EA"


def harbour(width: float, height: float, palette: Palette, rng: random.Random) -> str:
    """Far hills over open water, and a crane on the quay in the world's accent colour."""
    hills = ridge_points(width, height, height * 0.5, height * 0.12, 3, "hills", rng)
    body = f'<path d="{polygon_path(hills)}" fill="{palette.far}"/>'
    body += rect(0, height * 0.52, width, height * 0.48, 0, SEA)
    for row in range(4):
        y = height * (0.57 + row * 0.04)
        x = width * rng.uniform(0.05, 0.6)
        body += rect(x, y, width * rng.uniform(0.1, 0.3), 2, 1, SEA_GLINT, 0.6)
    mast = width * rng.uniform(0.12, 0.3)
    top = height * 0.22
    stroke = f'stroke="{palette.accent}" stroke-width="{number(width * 0.018)}" fill="none"'
    body += (
        f'<path d="M{number(mast)} {number(height * GROUND)} L{number(mast)} {number(top)} '
        f"M{number(mast - width * 0.08)} {number(top + 8)} L{number(mast + width * 0.3)} "
        f"{number(top + 8)} M{number(mast + width * 0.22)} {number(top + 8)} "
        f'L{number(mast + width * 0.22)} {number(top + 40)}" {stroke}/>'
    )
    return body


def scenery(width: float, height: float, palette: Palette, kind: str, seed: int) -> str:
    rng = random.Random(seed)
    if kind == "hills":
        return harbour(width, height, palette, rng)
    layers = [(palette.far, 0.5, 0.22, 5), (palette.mid, 0.6, 0.16, 4), (palette.near, 0.7, 0.1, 6)]
    body = ""
    for colour, base, rise, steps in layers:
        corners = ridge_points(width, height, height * base, height * rise, steps, kind, rng)
        body += f'<path d="{polygon_path(corners)}" fill="{colour}"/>'
    return body


def track(width: float, height: float, palette: Palette, gaps: list[tuple[float, float]]) -> str:
    """The ledge in front: a pale top over a dark face, broken where `gaps` (fractions) say."""
    top = height * GROUND
    edges = [0.0] + [x for gap in gaps for x in gap] + [1.0]
    body = ""
    for start, end in zip(edges[::2], edges[1::2]):
        x, w = start * width, (end - start) * width
        body += rect(x, top, w, height - top, 0, palette.near)
        body += rect(x, top, w, height * 0.03, 0, palette.edge)
    return body


def ramp(x: float, top: float, length: float, rise: float, towards: int = 1) -> str:
    """A plank ramp on its trestle, rising `rise` px over `length` px to the right (or left)."""
    foot, peak = (x, x + length) if towards > 0 else (x + length, x)
    deck = [(foot, top), (peak, top - rise), (peak, top - rise + 6), (foot, top + 4)]
    legs = [(peak - 3, top - rise), (peak + 3, top - rise), (peak + 3, top), (peak - 3, top)]
    return (
        f'<path d="{polygon_path(legs)}" fill="{TRESTLE}"/>'
        f'<path d="{polygon_path(deck)}" fill="{PLANK}"/>'
        f'<path d="M{number(foot)} {number(top)} L{number(peak)} {number(top - rise)}" '
        f'stroke="{PLANK_EDGE}" stroke-width="3"/>'
    )


def loop(cx: float, top: float, radius: float, palette: Palette) -> str:
    return (
        f'<circle cx="{number(cx)}" cy="{number(top - radius)}" r="{number(radius)}" fill="none" '
        f'stroke="{palette.accent}" stroke-width="{number(radius * 0.22)}"/>'
    )


def blocks(x: float, top: float, count: int, size: float, palette: Palette) -> str:
    """Steps of crates, each higher than the last."""
    body = ""
    for index in range(count):
        height = size * (index + 1)
        body += rect(x + index * size * 1.1, top - height, size, height, 3, palette.accent)
        body += rect(x + index * size * 1.1, top - height, size, 4, 2, PLANK_EDGE)
    return body


def seesaw(cx: float, top: float, length: float, palette: Palette) -> str:
    plank = [(cx - length / 2, top - 4), (cx + length / 2, top - 26), (cx + length / 2, top - 20)]
    plank.append((cx - length / 2, top + 2))
    pivot = [(cx - 12, top), (cx, top - 16), (cx + 12, top)]
    return (
        f'<path d="{polygon_path(pivot)}" fill="{TRESTLE}"/>'
        f'<path d="{polygon_path(plank)}" fill="{palette.accent}"/>'
    )


def bridge(x: float, top: float, length: float) -> str:
    planks = ""
    count = 7
    for index in range(count):
        sag = 10 * (1 - ((index + 0.5) / count * 2 - 1) ** 2)
        px = x + index * length / count
        planks += rect(px + 1, top + sag - 3, length / count - 3, 7, 1, PLANK)
    return planks


# What each tile's scene shows; the level tiles take them in the order of their world's pool.
SET_PIECES = [
    "ramp",
    "gap",
    "loop",
    "steps",
    "seesaw",
    "bridge",
    "double",
    "kicker",
    "drop",
    "loop_gap",
]


def set_piece(kind: str, size: float, palette: Palette) -> tuple[list, str]:
    """The track's gaps and what stands on it for one kind of set piece."""
    top = size * GROUND
    pieces = {
        "ramp": ([], ramp(size * 0.3, top, size * 0.4, size * 0.2)),
        "gap": ([(0.5, 0.68)], ramp(size * 0.22, top, size * 0.28, size * 0.14)),
        "loop": ([], loop(size * 0.55, top, size * 0.2, palette)),
        "steps": ([], blocks(size * 0.3, top, 3, size * 0.12, palette)),
        "seesaw": ([], seesaw(size * 0.5, top, size * 0.5, palette)),
        "bridge": ([(0.3, 0.7)], bridge(size * 0.3, top, size * 0.4)),
        "double": (
            [],
            ramp(size * 0.1, top, size * 0.3, size * 0.15)
            + ramp(size * 0.6, top, size * 0.3, size * 0.15, -1),
        ),
        "kicker": ([(0.62, 0.8)], ramp(size * 0.32, top, size * 0.3, size * 0.26)),
        "drop": ([], blocks(size * 0.08, top, 4, size * 0.1, palette)),
        "loop_gap": (
            [(0.2, 0.32)],
            loop(size * 0.66, top, size * 0.16, palette)
            + ramp(size * 0.04, top, size * 0.16, size * 0.08),
        ),
    }
    return pieces[kind]


def framed(size: float, body: str, name: str) -> str:
    """The picture inside rounded corners, so that a tile's frame shows around it."""
    clip = f'<clipPath id="{name}-corners">{rect(0, 0, size, size, CORNER, "#000")}</clipPath>'
    return clip + f'<g clip-path="url(#{name}-corners)">{body}</g>'


def level_scene(world: int, index: int) -> str:
    palette, name = WORLDS[world], f"w{world}-{index}"
    gaps, piece = set_piece(SET_PIECES[index], TILE, palette)
    body = sky(TILE, TILE, palette, name) + sun(TILE, TILE, palette)
    body += scenery(TILE, TILE, palette, SKYLINES[world], seed=world * 100 + index)
    body += track(TILE, TILE, palette, gaps) + piece
    return framed(TILE, body, name)


def world_view(world: int) -> str:
    palette, name = WORLDS[world], f"world-{world}"
    body = sky(TILE, TILE, palette, name) + sun(TILE, TILE, palette)
    body += scenery(TILE, TILE, palette, SKYLINES[world], seed=world)
    body += track(TILE, TILE, palette, [(0.55, 0.7)]) + ramp(TILE * 0.25, TILE * GROUND, 80, 40)
    return framed(TILE, body, name)


def world_scenery(world: int) -> str:
    """The world's sky and scenery filling the square, for the carousel's tiles."""
    palette, name = WORLDS[world], f"scenery-{world}"
    body = sky(SCENERY, SCENERY, palette, name) + sun(SCENERY, SCENERY, palette)
    return body + scenery(SCENERY, SCENERY, palette, SKYLINES[world], seed=world + 50)


def backdrop() -> str:
    """Dusk in the interface's own colours, with faint buttes, so the pages read over it."""
    width, height = BACKDROP_WIDTH, BACKDROP_HEIGHT
    gradient = (
        f'<linearGradient id="dusk" x1="0" y1="0" x2="0" y2="1">'
        f'<stop stop-color="{INK}"/><stop offset="0.7" stop-color="{SECONDARY}"/>'
        f"</linearGradient>"
    )
    shades = Palette(INK, SECONDARY, "#2E3761", PANEL, "#1A2040", INK, INK)
    body = gradient + rect(0, 0, width, height, 0, "url(#dusk)")
    return body + scenery(width, height, shades, "buttes", seed=7)


def pictures() -> dict[str, Picture]:
    found = {"road_backdrop": Picture(BACKDROP_WIDTH, BACKDROP_HEIGHT, backdrop)}
    for world in WORLDS:
        found[f"road_world_{world}"] = Picture(TILE, TILE, lambda w=world: world_view(w))
        found[f"WorldTexture_{world}"] = Picture(SCENERY, SCENERY, lambda w=world: world_scenery(w))
    pools = {1: 10, 2: 7}
    for world, count in pools.items():
        for index in range(count):
            scene = lambda w=world, k=index: level_scene(w, k)  # noqa: E731
            found[f"road_w{world}_{index}"] = Picture(TILE, TILE, scene)
    return found


PICTURES = pictures()


if __name__ == "__main__":
    bake(PICTURES, Path(sys.argv[1] if len(sys.argv) > 1 else "assets/textures/ui"))
