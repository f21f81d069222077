"""The shop's outfit icons: each helmet, jersey and pants in its own kit's colours.

An icon shows the piece flat, in the four regions of its outfit picture (main, second, stripe,
trim) where the rider wears them, outlined in ink so that a pale kit reads on a pale tile.

    python3 art/ui/outfit_icons.py assets/textures/shop
"""

import sys
from pathlib import Path

from drawing import INK, Picture, bake, circle, filled, group, masked, polygon_path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "textures"))

from outfits import PIECES, colours, outfit_names  # noqa: E402

SIZE = 128  # px
OUTLINE = 7  # px of ink round each piece


def hexed(colour):
    return "#" + colour.upper()


def jersey(c):
    body = [
        (40, 22),
        (54, 18),
        (74, 18),
        (88, 22),
        (116, 44),
        (102, 66),
        (92, 58),
        (92, 112),
        (36, 112),
        (36, 58),
        (26, 66),
        (12, 44),
    ]
    left_sleeve = [(40, 22), (12, 44), (26, 66), (36, 58)]
    right_sleeve = [(88, 22), (116, 44), (102, 66), (92, 58)]
    band = [(36, 62), (92, 62), (92, 76), (36, 76)]
    collar = [(54, 18), (64, 30), (74, 18), (70, 16), (64, 22), (58, 16)]
    hem = [(36, 104), (92, 104), (92, 112), (36, 112)]
    parts = [
        filled(polygon_path(body), INK, OUTLINE * 2),
        filled(polygon_path(body), hexed(c["main"])),
        filled(polygon_path(left_sleeve), hexed(c["second"])),
        filled(polygon_path(right_sleeve), hexed(c["second"])),
        filled(polygon_path(band), hexed(c["stripe"])),
        filled(polygon_path(collar), hexed(c["trim"])),
        filled(polygon_path(hem), hexed(c["trim"])),
    ]
    return "".join(parts)


def helmet(c):
    shell = "M20 78 C18 40 44 18 72 18 C100 18 116 40 114 70 L108 96 L58 104 L30 100 Z"
    chin = [(58, 78), (112, 78), (108, 96), (58, 104)]
    stripe = "M34 44 C48 26 84 22 104 34 L100 42 C82 32 52 36 40 50 Z"
    visor = [(62, 50), (112, 52), (112, 68), (62, 70)]
    peak = [(76, 14), (120, 24), (114, 36), (72, 28)]
    shell_shape = filled(shell, hexed(c["main"]))
    parts = [
        filled(shell, INK, OUTLINE * 2),
        filled(polygon_path(peak), INK, OUTLINE * 2),
        shell_shape,
        masked(
            filled(polygon_path(chin), hexed(c["second"])),
            "chin",
            filled(shell, "#FFFFFF"),
            SIZE,
            SIZE,
        ),
        masked(filled(stripe, hexed(c["stripe"])), "stripe", filled(shell, "#FFFFFF"), SIZE, SIZE),
        filled(polygon_path(visor), INK),
        filled(polygon_path([(66, 54), (108, 56), (108, 64), (66, 66)]), "#7FD8FF"),
        filled(polygon_path(peak), hexed(c["trim"])),
        circle(44, 66, 5, INK),
    ]
    return "".join(parts)


def pants(c):
    outline = [(30, 16), (98, 16), (106, 112), (74, 112), (64, 52), (54, 112), (22, 112)]
    waist = [(30, 16), (98, 16), (99, 28), (29, 28)]
    knees = [[(26, 64), (56, 64), (54, 86), (24, 86)], [(72, 64), (102, 64), (104, 86), (74, 86)]]
    stripes = [
        [(30, 28), (38, 28), (30, 112), (22, 112)],
        [(90, 28), (98, 28), (106, 112), (98, 112)],
    ]
    parts = [
        filled(polygon_path(outline), INK, OUTLINE * 2),
        filled(polygon_path(outline), hexed(c["main"])),
    ]
    clip = filled(polygon_path(outline), "#FFFFFF")
    for i, knee in enumerate(knees):
        parts.append(
            masked(filled(polygon_path(knee), hexed(c["second"])), f"knee{i}", clip, SIZE, SIZE)
        )
    for i, stripe in enumerate(stripes):
        parts.append(
            masked(filled(polygon_path(stripe), hexed(c["stripe"])), f"side{i}", clip, SIZE, SIZE)
        )
    parts.append(filled(polygon_path(waist), hexed(c["trim"])))
    return "".join(parts)


DRAWINGS = {"helmet": helmet, "jersey": jersey, "pants": pants}


def icon(piece, number):
    regions = colours(number, piece)
    return Picture(SIZE, SIZE, lambda: group(DRAWINGS[piece](regions)))


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("assets/textures/shop")
    assert set(DRAWINGS) == set(PIECES)
    bake({f"{piece}_{number:02d}": icon(piece, number) for piece, number in outfit_names()}, out)


if __name__ == "__main__":
    main()
