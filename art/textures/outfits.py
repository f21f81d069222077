"""Draws the outfit pictures that the rider's helmet, jersey and pants are textured with.

Ten of each, numbered as the shop sells them. Item n of the three pieces is one team's kit, worn
with bike n as its pack, so each kit takes up its bike's paint. Each picture is four flat regions
(see kit/outfit.py); a kit's pattern is which parts of the rider carry a contrasting region: a
plain piece repeats its main colour, a striped one sets a bright stripe against it.

Run: python3 art/textures/outfits.py OUT_DIR
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit.colour import rgb  # noqa: E402
from kit.outfit import picture  # noqa: E402
from kit.png import write_png  # noqa: E402

PIECES = ("helmet", "jersey", "pants")

# One kit a line: helmet, jersey and pants, each as main, second, stripe and trim.
KITS = [
    # 1 factory red: the yellow lid, sky blue jersey and navy pants of the first bike
    (
        ("ffd012", "ff2a1f", "f6f4ee", "23252e"),
        ("00a2ff", "f6f4ee", "ffd012", "1b2f86"),
        ("1b2f86", "f6f4ee", "00a2ff", "383c4a"),
    ),
    # 2 trail blue: white shell with a blue crown, blue and white halves
    (
        ("f6f4ee", "1f5fd6", "1f5fd6", "23252e"),
        ("1f5fd6", "f6f4ee", "f6f4ee", "0f2f73"),
        ("f6f4ee", "1f5fd6", "1f5fd6", "2b2f3a"),
    ),
    # 3 desert: sand and rust, plain pants
    (
        ("e0b060", "8a4a24", "f6f4ee", "3b3f4c"),
        ("c8642c", "e0b060", "3b3f4c", "5a3e2b"),
        ("8a6a44", "8a6a44", "e0b060", "3b3f4c"),
    ),
    # 4 cruiser: black lid, maroon jersey with cream panels, black pants
    (
        ("23252e", "7a1424", "c9d0dc", "101218"),
        ("7a1424", "e9dcc0", "7a1424", "23252e"),
        ("23252e", "23252e", "7a1424", "101218"),
    ),
    # 5 trials: white and red, red racing stripe down the pants
    (
        ("f2f2f2", "e8231d", "e8231d", "23252e"),
        ("e8231d", "f2f2f2", "f2f2f2", "8c1410"),
        ("9aa0ad", "f2f2f2", "e8231d", "383c4a"),
    ),
    # 6 heavy enduro: forest green and cream
    (
        ("2f5d3a", "e9dcc0", "e9dcc0", "1d1f26"),
        ("e9dcc0", "2f5d3a", "2f5d3a", "1d1f26"),
        ("2f5d3a", "26492e", "e9dcc0", "1d1f26"),
    ),
    # 7 scrambler: orange and black in bold blocks
    (
        ("ff7a12", "23252e", "23252e", "101218"),
        ("23252e", "ff7a12", "ff7a12", "ff7a12"),
        ("ff7a12", "23252e", "23252e", "101218"),
    ),
    # 8 supermoto: white with royal blue stripes
    (
        ("1e3fd0", "f6f4ee", "f6f4ee", "101218"),
        ("f6f4ee", "f6f4ee", "1e3fd0", "1e3fd0"),
        ("1e3fd0", "1e3fd0", "f6f4ee", "101218"),
    ),
    # 9 pit bike: lime on black
    (
        ("7ad31c", "23252e", "f6f4ee", "101218"),
        ("23252e", "7ad31c", "7ad31c", "7ad31c"),
        ("23252e", "23252e", "7ad31c", "101218"),
    ),
    # 10 future: gunmetal with a cyan glow line
    (
        ("4a4f63", "2e3242", "3ff2ff", "101218"),
        ("2e3242", "4a4f63", "3ff2ff", "3ff2ff"),
        ("2e3242", "4a4f63", "3ff2ff", "101218"),
    ),
]
REGION_ORDER = ("main", "second", "stripe", "trim")


def colours(number, piece):
    """The four region colours of one piece of kit `number` (1..10)."""
    kit = KITS[number - 1][PIECES.index(piece)]
    return dict(zip(REGION_ORDER, kit))


def outfit_names():
    return [(piece, number) for piece in PIECES for number in range(1, len(KITS) + 1)]


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    for piece, number in outfit_names():
        regions = {k: rgb(v) for k, v in colours(number, piece).items()}
        write_png(out / f"{piece}_{number:02d}.png", picture(regions))


if __name__ == "__main__":
    main()
