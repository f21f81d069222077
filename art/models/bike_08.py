"""The supermoto: slick tyres on five-arm wheels, a low front guard and cans under the tail."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_family import Bike, Paint, Tyre, bake  # noqa: E402

SUPERMOTO = Bike(
    seed=108,
    paint=Paint(body="f6f4ee", shade="dcdad2", trim="1e3fd0", frame="c9d0dc", rim="1e3fd0"),
    tyre=Tyre(tread="slick", knob_height=0.0, rim_depth=0.055, wheel="cast", back_half_width=0.085),
    front_guard="low",
    exhaust="under",
    extras=("plate",),
)

if __name__ == "__main__":
    bake(SUPERMOTO)
