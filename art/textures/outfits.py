"""Draws the outfit pictures that the rider's helmet, jersey and pants are textured with.

Run: python3 art/textures/outfits.py OUT_DIR
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit.colour import rgb  # noqa: E402
from kit.outfit import picture  # noqa: E402
from kit.png import write_png  # noqa: E402

OUTFITS = {
    "helmet_01": {"main": "ffd012", "second": "ff2a1f", "stripe": "f6f4ee", "trim": "23252e"},
    "jersey_01": {"main": "00a2ff", "second": "f6f4ee", "stripe": "ffd012", "trim": "1b2f86"},
    "pants_01": {"main": "1b2f86", "second": "f6f4ee", "stripe": "00a2ff", "trim": "383c4a"},
}


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("assets/textures")
    out.mkdir(parents=True, exist_ok=True)
    for name, colours in OUTFITS.items():
        write_png(out / f"{name}.png", picture({k: rgb(v) for k, v in colours.items()}))


if __name__ == "__main__":
    main()
