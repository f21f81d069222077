"""The heavy enduro: orange, a screen over a round lamp, a big tank and hard cases each side."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_family import Bike, Paint, Tyre, bake  # noqa: E402

ENDURO = Bike(
    seed=107,
    paint=Paint(body="ff7a12", shade="d9600a", trim="23252e", frame="ff7a12", rim="23252e"),
    tyre=Tyre(front_half_width=0.07, back_half_width=0.09, knob_height=0.028),
    tail="long",
    extras=("headlight", "screen", "tank_big", "panniers"),
    exhaust="high",
)

if __name__ == "__main__":
    bake(ENDURO)
