"""The shop's stat bars and pack icons.

A stat bar has four slanted cells, the first `level` of them lit in the stats blue. A pack's icon
is its bike with the kit's helmet and jersey in front, drawn from the bike and outfit icons, so
run bike_icons.py and outfit_icons.py first.

    python3 art/ui/shop_pictures.py assets/textures/shop
"""

import base64
import sys
from pathlib import Path

from drawing import SECONDARY, STATS, Picture, bake, filled, polygon_path

BAR_SIZE = (256, 40)  # px
BAR_CELLS = 4
BAR_GAP = 10  # px between cells
SLANT = 0.176  # tan 10 degrees: the theme's lean
PACK_SIZE = (256, 160)  # px, as a bike icon
PACKS = 10


def bar(level):
    width, height = BAR_SIZE
    lean = height * SLANT
    cell = (width - lean - BAR_GAP * (BAR_CELLS - 1)) / BAR_CELLS
    shapes = []
    for i in range(BAR_CELLS):
        x = i * (cell + BAR_GAP)
        corners = [(x + lean, 0), (x + lean + cell, 0), (x + cell, height), (x, height)]
        shapes.append(filled(polygon_path(corners), STATS if i < level else SECONDARY))
    return "".join(shapes)


def embedded(path, x, y, width, height):
    data = base64.b64encode(path.read_bytes()).decode()
    return (
        f'<image x="{x}" y="{y}" width="{width}" height="{height}" '
        f'xlink:href="data:image/png;base64,{data}"/>'
    )


def pack(folder, number):
    def draw():
        return (
            embedded(folder / f"bike_{number:02d}.png", 0, 0, *PACK_SIZE)
            + embedded(folder / f"jersey_{number:02d}.png", 6, 70, 84, 84)
            + embedded(folder / f"helmet_{number:02d}.png", 54, 82, 74, 74)
        )

    return Picture(*PACK_SIZE, draw)


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("assets/textures/shop")
    pictures = {
        f"bar_{level}": Picture(*BAR_SIZE, lambda level=level: bar(level)) for level in range(5)
    }
    pictures |= {f"pack_{n:02d}": pack(out, n) for n in range(1, PACKS + 1)}
    bake(pictures, out)


if __name__ == "__main__":
    main()
