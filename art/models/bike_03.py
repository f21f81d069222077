"""The desert bike: sand paint, fat block-tread tyres, a big tank, a rally fairing and a rack."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_family import Bike, Paint, Tyre, bake  # noqa: E402

DESERT = Bike(
    seed=103,
    paint=Paint(body="e0b060", shade="b98a3e", trim="3b3f4c", rim="2b2f3a", seat="5a3e2b"),
    tyre=Tyre(
        front_half_width=0.085,
        back_half_width=0.095,
        tread="blocks",
        knob_height=0.04,
        rim_depth=0.11,
    ),
    tail="stub",
    front_guard="low",
    extras=("rally", "rack", "tank_big"),
    exhaust="high",
)

if __name__ == "__main__":
    bake(DESERT)
