"""The scrambler: an old-style round tank, a flat saddle, twin shocks and a high side pipe."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_family import Bike, Paint, Tyre, bake  # noqa: E402

SCRAMBLER = Bike(
    seed=106,
    paint=Paint(
        body="2f5d3a", shade="26492e", trim="e9dcc0", frame="1d1f26", rim="c9d0dc", seat="3a2a22"
    ),
    tyre=Tyre(knob_height=0.024, rim_depth=0.07),
    body="tank",
    tail="hoop",
    front_guard="low",
    exhaust="upswept",
    shock="twin",
    extras=("headlight",),
    bar_rise=0.04,
)

if __name__ == "__main__":
    bake(SCRAMBLER)
