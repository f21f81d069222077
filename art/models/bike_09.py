"""The pit bike: light and bare, a short stub tail, a short saddle and small plastics."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_family import Bike, Paint, Tyre, bake  # noqa: E402

PIT = Bike(
    seed=109,
    paint=Paint(body="7ad31c", shade="5fae12", trim="23252e", frame="23252e", rim="23252e"),
    tyre=Tyre(front_half_width=0.052, back_half_width=0.062, knob_height=0.03, rim_depth=0.12),
    tail="stub",
    exhaust="upswept",
    seat_length=0.7,
    plastics=0.6,
    bar_rise=0.12,
)

if __name__ == "__main__":
    bake(PIT)
