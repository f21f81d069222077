"""The cruiser: a raked fork, high bars, a long rounded tank, a low saddle and twin low pipes."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_family import Bike, Paint, Tyre, bake  # noqa: E402

CRUISER = Bike(
    seed=104,
    paint=Paint(
        body="7a1424", shade="5c0f1b", trim="c9d0dc", frame="2b2d36", rim="c9d0dc", seat="4a2c1e"
    ),
    tyre=Tyre(front_half_width=0.05, back_half_width=0.095, tread="slick", knob_height=0.0),
    fork_angle=133.0,
    fork_top=1.0,
    bar_rise=0.16,
    body="tank",
    tail="fender",
    front_guard="low",
    exhaust="low_twin",
    shock="twin",
    extras=("headlight",),
    seat_length=0.8,
)

if __name__ == "__main__":
    bake(CRUISER)
