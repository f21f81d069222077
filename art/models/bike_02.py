"""The trail bike: blue and white, a lamp cowl, hand guards, raised bars and a short lit tail."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_family import Bike, Paint, Tyre, bake  # noqa: E402

TRAIL = Bike(
    seed=102,
    paint=Paint(body="1f5fd6", shade="1a4fb3", trim="f6f4ee", rim="2b2f3a"),
    tyre=Tyre(knob_height=0.026),
    extras=("cowl", "guards", "tail_light"),
    tail="stub",
    bar_rise=0.05,
    exhaust="upswept",
)

if __name__ == "__main__":
    bake(TRAIL)
