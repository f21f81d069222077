"""The trials bike: bare frame, a slim tank-seat unit, a pad for a seat and stud tyres."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_family import Bike, Paint, Tyre, bake  # noqa: E402

TRIALS = Bike(
    seed=105,
    paint=Paint(body="f2f2f2", shade="d8d8d8", trim="e8231d", frame="e8231d", rim="2b2f3a"),
    tyre=Tyre(front_half_width=0.055, back_half_width=0.085, tread="studs", knob_height=0.022),
    body="trials",
    tail="none",
    exhaust="upswept",
    bar_rise=0.05,
)

if __name__ == "__main__":
    bake(TRIALS)
