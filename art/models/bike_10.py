"""The future bike: one faceted shell from the head to the tail, covered wheels and lit strips."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_family import DARK, SIDES, Bike, Paint, Tyre, bake, seat  # noqa: E402
from kit.shapes import box, polygon, prism  # noqa: E402

GLOW = "3ff2ff"
FUTURE = Bike(
    seed=110,
    paint=Paint(body="4a4f63", shade="2e3242", trim=GLOW, frame="2e3242", rim="2e3242"),
    tyre=Tyre(tread="slick", knob_height=0.0, rim_depth=0.05, wheel="covered"),
    body="shell",
    tail="none",
    front_guard="low",
    exhaust="none",
)

# Layout (x, z) outlines of the shell's side, from the steering head back to the pointed tail.
SHELL = [
    (0.42, 0.98),
    (0.2, 1.06),
    (-0.1, 0.94),
    (-0.6, 0.96),
    (-1.12, 1.1),
    (-1.0, 0.86),
    (-0.5, 0.62),
    (-0.16, 0.34),
    (0.26, 0.36),
    (0.44, 0.7),
]
STRIP = [(0.36, 0.8), (0.0, 0.76), (-0.02, 0.72), (0.34, 0.75)]
TAIL_STRIP = [(-0.55, 0.88), (-1.05, 1.05), (-1.0, 1.0), (-0.55, 0.84)]


def shell(b, bike):
    """Two faceted halves with a dark spine between, and a glowing line along each flank."""
    for side in SIDES:
        prism(b, SHELL, side * 0.06, side * 0.16, bike.paint.body, 0.04)
        for strip in (STRIP, TAIL_STRIP):
            polygon(b, [(x, side * 0.161, z) for x, z in strip], GLOW, facing=(0, side, 0))
    box(b, (0.2, 0, 1.02), (0.36, 0.13, 0.08), DARK)
    box(b, (-1.08, 0, 1.05), (0.05, 0.2, 0.04), "ff2a3c")
    seat(b, bike, front=0.05, height=0.03)


if __name__ == "__main__":
    bake(FUTURE, custom=shell)
