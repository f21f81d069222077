"""The first bike: a red dirt bike split into the nodes the ride animates."""

import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_01_mounts import GRIP, PEG, SEAT, mirrored, on_layout, to_metres  # noqa: E402
from kit import scene  # noqa: E402
from kit.detail import (  # noqa: E402
    chosen,
    detail_name,
    fewer_rings,
    is_lighter,
    lighter,
    mark_lighter,
    steps,
)
from kit.export import export_glb  # noqa: E402
from kit.mesh import MeshBuilder, rot_y, rot_z  # noqa: E402
from kit.occlusion import corner_occlusion  # noqa: E402
from kit.run import output_path, seeded  # noqa: E402
from kit.shapes import beam, box, disc, loft, polygon, prism, torus, tube  # noqa: E402

RED = "ff2418"
RED_SHADE = "db1f15"
WHITE = "f6f4ee"
RUBBER = "23252e"
DARK = "383c4a"
ALUMINIUM = "c9d0dc"
STEEL = "7d8595"
GOLD = "f2ae1e"
SPRING = "ffd012"
KNOB = "3a3b45"
TYRE = "2b2c34"

# Blender axes: x forward, z up, the viewer's side is -y (glTF +Z after export). Shapes are
# drawn in layout units (see bike_01_mounts); node origins are in metres.
LAYOUT_FRONT_AXLE = np.array([0.77, 0.0, 0.365])
LAYOUT_REAR_AXLE = np.array([-0.73, 0.0, 0.365])
FRONT_AXLE = to_metres(LAYOUT_FRONT_AXLE)  # (0.85, 0, 0)
REAR_AXLE = to_metres(LAYOUT_REAR_AXLE)  # (-0.85, 0, 0)
SWING_PIVOT = np.array([-0.15, 0.0, 0.05])  # m, just behind the engine
WHEEL_RADIUS = 0.40  # m, to the knob tips
FORK_ANGLE = 125.0  # degrees from +x, the slider axis of the front suspension
FORK_LENGTH = 0.805  # layout units from the axle to the top clamp's top
FORK_HALF_SPREAD = 0.095  # layout units from the centre line to each leg
FRONT_DISC = 0.138  # m, brake disc radius
REAR_DISC = 0.11  # m
SIDES = (-1, 1)
# The bar clamp sits where the grips put it: the bend lifts and sweeps each grip back.
BAR_CLAMP = GRIP * (1, 0, 1) + (0.041, 0, -0.058)
TYRE_STEPS = 18  # round the tyre, one knob on each


def fork_point(t, side=0.0):
    """A point on a fork leg, t = 0 at the axle and 1 at the top of the upper clamp."""
    a = np.radians(FORK_ANGLE)
    direction = np.array([np.cos(a), 0.0, np.sin(a)])
    return LAYOUT_FRONT_AXLE + direction * FORK_LENGTH * t + (0, side * FORK_HALF_SPREAD, 0)


def side_points(points, side):
    return [(x, side * y, z) for x, y, z in points]


def seven(builder, centre, rotation, size, facing):
    """The race number 7 as two flat quads in the local XZ plane."""
    glyph = [
        [(-0.5, 0.6), (0.55, 0.6), (0.47, 0.32), (-0.56, 0.32)],
        [(0.12, 0.33), (0.48, 0.33), (-0.05, -0.6), (-0.43, -0.6)],
    ]
    with builder.placed(centre, rotation, size):
        for quad in glyph:
            polygon(builder, [(x, 0, z) for x, z in quad], RUBBER, facing=facing)


def brake_disc(builder, radius, y=-0.07, arms=4):
    """A vented disc on the viewer's side of the hub, held by a few dark carrier arms."""
    ring = [(radius * 0.69, 0), (radius, 0), (radius, 0.007), (radius * 0.69, 0.007)]
    torus(builder, (0, y, 0), ring, 10, ALUMINIUM)
    # The arms are too small to see on a lighter wheel.
    for i in range(chosen(arms, 0)):
        a = (i + 0.5) * 2 * np.pi / arms
        tip = (radius * 0.72 * np.cos(a), y + 0.002, radius * 0.72 * np.sin(a))
        beam(builder, (0, y + 0.002, 0), tip, 0.006, 0.022, DARK, up=(0, 1, 0))


def wheel(builder, half_width, disc_radius, with_sprocket):
    """Tyre with knobs, gold rim, spokes and hub about a Y axle through the origin."""
    tyre = WHEEL_RADIUS - 0.032
    w = half_width
    profile = [
        (tyre - 0.085, -w * 0.6),
        (tyre - 0.04, -w),
        (tyre, -w * 0.5),
        (tyre, w * 0.5),
        (tyre - 0.04, w),
        (tyre - 0.085, w * 0.6),
    ]
    torus(builder, (0, 0, 0), profile, TYRE_STEPS, TYRE)
    rim = tyre - 0.08
    rim_profile = [
        (rim, -w * 0.7),
        (rim - 0.062, -w * 0.58),
        (rim - 0.062, w * 0.58),
        (rim, w * 0.7),
    ]
    torus(builder, (0, 0, 0), rim_profile, 18, GOLD)
    knobs(builder, tyre, w)
    spokes(builder, rim - 0.062)
    hub = [(0, y, 0) for y in (-0.08, 0, 0.08)]
    tube(builder, hub, [0.048, 0.03, 0.048], STEEL, 6)
    brake_disc(builder, disc_radius)
    if with_sprocket:
        disc(builder, (0, 0.085, 0), 0.145, 0.012, STEEL, 14)


def knobs(builder, tyre, w):
    """Alternating centre knobs and shoulder pairs; their inner faces hide inside the tyre. A
    lighter tyre has a knob on each of its fewer facets, all of them across the tread."""
    count = steps(TYRE_STEPS)
    for i in range(count):
        angle = i * 360.0 / count
        a = np.radians(angle)
        spin = rot_y(angle - 90.0)
        if i % 2 == 0 or is_lighter():
            centre = (tyre + 0.014) * np.array([np.cos(a), 0, np.sin(a)])
            knob(builder, centre, (0.052, w * 1.05, 0.036), spin)
        else:
            for side in SIDES:
                centre = (tyre - 0.003) * np.array([np.cos(a), 0, np.sin(a)])
                centre = centre + (0, side * w * 0.78, 0)
                knob(builder, centre, (0.048, w * 0.55, 0.04), spin)


def knob(builder, centre, size, rotation):
    """A tread block: a box without the face that sits inside the tyre."""
    box(builder, centre, size, KNOB, rotation, open_below=True)


def spokes(builder, rim_inner):
    count = chosen(12, 6)
    for i in range(count):
        a = np.radians(i * 360.0 / count)
        flange_side = 0.045 if i % 2 else -0.045
        lead = np.radians(14 if i % 4 < 2 else -14)
        start = 0.04 * np.array([np.cos(a + lead), 0, np.sin(a + lead)]) + (0, flange_side, 0)
        end = rim_inner * np.array([np.cos(a), 0, np.sin(a)])
        tube(builder, [start, end], 0.0055, ALUMINIUM, 3, caps=False)


def upper_forks(b):
    for side in SIDES:
        points = [fork_point(t, side) for t in (0.44, 0.48, 0.7, 1.02)]
        tube(b, points, [0.033, 0.033, 0.03, 0.029], [RUBBER, GOLD], 6)
    for t in (0.76, 0.98):
        box(b, fork_point(t), (0.085, 0.25, 0.035), DARK, rot_y(FORK_ANGLE - 90))
    tube(b, [fork_point(0.7), fork_point(0.88)], 0.035, DARK, 6)


def handlebar(b):
    top = fork_point(1.0)
    centre = BAR_CLAMP
    beam(b, top, centre - (0, 0, 0.02), 0.08, 0.04, STEEL)
    tube(b, [centre + (0, -0.09, 0.03), centre + (0, 0.09, 0.03)], 0.03, RED, 6)
    for side in SIDES:
        bar_and_grip(b, side)
        lever = [
            centre + (-0.015, side * 0.22, 0.05),
            centre + (0.065, side * 0.27, 0.055),
            centre + (0.06, side * 0.38, 0.06),
            centre + (-0.005, side * 0.44, 0.06),
        ]
        tube(
            b,
            lever,
            [(0.012, 0.008), (0.03, 0.009), (0.03, 0.009), (0.012, 0.008)],
            RED,
            4,
            up=(0, 0, 1),
        )


def bar_and_grip(b, side):
    """One side's bar, bent from the bar clamp, and its grip."""
    centre = BAR_CLAMP
    bar = [
        centre,
        centre + (0, side * 0.11, 0),
        centre + (-0.015, side * 0.2, 0.05),
        centre + (-0.05, side * 0.4, 0.06),
    ]
    tube(b, bar, 0.014, ALUMINIUM, 5, up=(1, 0, 0))
    grip = [centre + (-0.03, side * 0.28, 0.055), centre + (-0.052, side * 0.42, 0.061)]
    tube(b, grip, 0.021, RUBBER, 6)


def front_plate(b, head, rake, colour, number=True):
    """The number board on the fork's clamps: head is the fork's point at 0.9, rake its angle."""
    with b.placed(head + (0.075, 0, 0.035), rot_y(rake - 96)):
        rows = [(-0.13, 0.055), (-0.05, 0.1), (0.09, 0.11), (0.14, 0.07)]
        loft(
            b,
            [
                [(-0.04, -w - 0.025, z), (0, -w, z), (0, w, z), (-0.04, w + 0.025, z)]
                for z, w in rows
            ],
            colour,
        )
        if number:
            seven(b, (0.003, 0, 0.01), rot_z(90), 0.11, (0, -1, 0))


def frame_tubes(b):
    for side in SIDES:
        spar = [
            (0.40, 0.02, 0.93),
            (0.2, 0.09, 0.85),
            (-0.06, 0.125, 0.72),
            (-0.15, 0.135, 0.56),
            (-0.13, 0.13, 0.37),
        ]
        tube(
            b,
            side_points(spar, side),
            [(0.025, 0.04), (0.025, 0.045), (0.025, 0.045), (0.025, 0.05), (0.02, 0.035)],
            ALUMINIUM,
            4,
        )
        down = [
            (0.39, 0.02, 0.87),
            (0.32, 0.05, 0.6),
            (0.28, 0.08, 0.37),
            (0.16, 0.09, 0.31),
            (-0.13, 0.1, 0.34),
        ]
        tube(b, side_points(down, side), 0.018, DARK, 5)
        tube(b, side_points([(-0.14, 0.11, 0.56), (-0.62, 0.09, 0.88)], side), 0.015, STEEL, 4)
        box(b, (-0.14, side * 0.2, 0.385), (0.07, 0.15, 0.022), STEEL)
        box(b, (0.3, side * 0.1, 0.76), (0.06, 0.13, 0.22), RUBBER, rot_y(8))


def shrouds(b, body, trim, shade, reach=1.0, vents=True):
    """The tank shrouds with a flash of trim, wrapping the radiators, stretched back from their
    front by reach."""
    rings = [
        [(-0.16, 0.09, 0.91), (0.08, 0.1, 0.965), (0.25, 0.11, 1.01), (0.39, 0.14, 0.985)],
        [(-0.17, 0.14, 0.86), (0.09, 0.16, 0.9), (0.28, 0.19, 0.94), (0.47, 0.19, 0.935)],
        [(-0.17, 0.143, 0.84), (0.09, 0.165, 0.865), (0.27, 0.198, 0.885), (0.43, 0.197, 0.875)],
        [(-0.17, 0.143, 0.83), (0.09, 0.166, 0.85), (0.26, 0.198, 0.86), (0.41, 0.197, 0.847)],
        [(-0.15, 0.138, 0.79), (0.09, 0.155, 0.78), (0.2, 0.175, 0.69), (0.3, 0.18, 0.68)],
    ]
    rings = [[(0.3 + (x - 0.3) * reach, y, z) for x, y, z in r] for r in rings]
    for side in SIDES:
        loft(
            b,
            [side_points(r, side) for r in rings],
            [body, trim, RUBBER, shade],
            closed=False,
            facing=(0, side, 0),
        )
        if vents:
            vent = [
                (0.15, 0.186, 0.82),
                (0.37, 0.203, 0.825),
                (0.335, 0.2, 0.785),
                (0.24, 0.195, 0.785),
            ]
            polygon(b, side_points(vent, side), RUBBER, facing=(0, side, 0))


def side_panels(b, body, trim, length=1.0, number=True):
    """The side panels under the saddle with a flash each, stretched back from their front by
    length, and the race number on them."""
    outline = [
        (-0.17, 0.9),
        (-0.5, 0.905),
        (-0.8, 0.965),
        (-0.73, 0.84),
        (-0.5, 0.715),
        (-0.3, 0.66),
        (-0.18, 0.74),
    ]
    outline = [(-0.17 + (x + 0.17) * length, z) for x, z in outline]
    flash = [(-0.2, 0.86), (-0.33, 0.87), (-0.39, 0.715), (-0.3, 0.69), (-0.205, 0.755)]
    for side in SIDES:
        prism(b, outline, side * 0.07, side * 0.165, trim, 0.028)
        if number:
            # The far side's number is mirrored so that it reads from that side too.
            mirror = np.diag([-side, 1.0, 1.0])
            seven(b, (-0.47, side * 0.168, 0.835), rot_y(-4) @ mirror, 0.085, (0, side, 0))
        polygon(b, [(x, side * 0.168, z) for x, z in flash], body, facing=(0, side, 0))


def guard_rings(rows):
    """Mudguard cross-sections: a shallow roof with a dropped rim, rows of (x, z, w, d)."""
    return [
        [
            (x, -w, z - d),
            (x, -w * 0.55, z),
            (x, 0, z + 0.012),
            (x, w * 0.55, z),
            (x, w, z - d),
            (x, 0, z - d * 0.5 - 0.01),
        ]
        for x, z, w, d in fewer_rings(rows)
    ]


def rear_guard_and_seat(b):
    rear_guard(b, RED)
    seat(b, RUBBER)


def rear_guard(b, colour):
    """The long rear mudguard over the back wheel, reaching past it to the tail."""
    rows = [
        (-0.45, 0.93, 0.115, 0.06),
        (-0.7, 0.975, 0.115, 0.07),
        (-0.9, 1.02, 0.095, 0.055),
        (-1.07, 1.05, 0.065, 0.025),
        (-1.12, 1.055, 0.03, 0.012),
    ]
    loft(b, guard_rings(rows), colour)


def seat(b, colour, front=0.2, length=1.0, drop=0.0):
    """The saddle from the tail forward to front, cut to a share of the first bike's length from
    the front and dropped by drop layout units."""
    full = [
        (-0.72, 0.995, 0.07),
        (-0.6, 1.0, 0.105),
        (-0.35, 0.975, 0.11),
        (-0.1, 0.975, 0.1),
        (0.08, 1.01, 0.085),
        (front, 1.055, 0.05),
    ]
    back = front - (front + 0.72) * length
    rows = [(x, z - drop, w) for x, z, w in full if x >= back - 1e-6]
    if len(rows) < 2:
        rows = [(back, full[-2][1] - drop, 0.1)] + rows
    loft(
        b,
        [
            [
                (x, -w, z - 0.075),
                (x, -w * 0.85, z - 0.02),
                (x, -w * 0.4, z),
                (x, w * 0.4, z),
                (x, w * 0.85, z - 0.02),
                (x, w, z - 0.075),
            ]
            for x, z, w in rows
        ],
        lambda i, k: DARK if k == 2 else colour,
    )


def tank(b):
    outline = [(0.0, 0.8), (0.04, 0.95), (0.18, 1.035), (0.27, 1.04), (0.3, 0.95), (0.26, 0.8)]
    prism(b, outline, -0.105, 0.105, RED, 0.035)
    tube(b, [(0.2, 0, 1.03), (0.2, 0, 1.065)], 0.034, RUBBER, 6)


def engine(b):
    case = [
        (-0.14, 0.38),
        (-0.15, 0.54),
        (-0.04, 0.6),
        (0.17, 0.58),
        (0.26, 0.48),
        (0.22, 0.36),
        (0.0, 0.33),
    ]
    prism(b, case, -0.115, 0.115, STEEL, 0.025)
    disc(b, (0.03, -0.135, 0.46), 0.1, 0.06, DARK, 10)
    disc(b, (0.03, -0.168, 0.46), 0.062, 0.016, GOLD, 8)
    disc(b, (0.17, -0.125, 0.46), 0.05, 0.05, ALUMINIUM, 6)
    fins = chosen(5, 3)
    for i in range(fins):
        rise = i * 4 / (fins - 1)  # fins up the cylinder's height, however many
        box(
            b,
            (0.11 + rise * 0.007, 0, 0.6 + rise * 0.034),
            (0.18, 0.19, 0.016),
            ALUMINIUM,
            rot_y(-10),
        )
    box(b, (0.125, 0, 0.67), (0.13, 0.14, 0.2), RUBBER, rot_y(-10))
    tube(b, [(0.05, 0, 0.65), (-0.06, 0, 0.67), (-0.25, 0, 0.76)], [0.04, 0.05, 0.06], RUBBER, 6)
    tube(
        b,
        [(0.31, 0, 0.46), (0.27, 0, 0.33), (0.15, 0, 0.295), (-0.08, 0, 0.305)],
        (0.16, 0.014),
        RUBBER,
        4,
    )


def exhaust(b):
    header = [
        (0.19, -0.03, 0.68),
        (0.29, -0.08, 0.68),
        (0.37, -0.12, 0.61),
        (0.375, -0.15, 0.52),
        (0.31, -0.18, 0.5),
        (0.23, -0.185, 0.57),
        (0.12, -0.17, 0.63),
        (-0.08, -0.15, 0.64),
        (-0.3, -0.15, 0.645),
        (-0.5, -0.165, 0.715),
    ]
    radii = [0.026, 0.032, 0.048, 0.058, 0.06, 0.055, 0.04, 0.024, 0.02, 0.02]
    heat = ["585068", "7c7898", "a0a4b8", ALUMINIUM, ALUMINIUM, ALUMINIUM, STEEL]
    tube(b, header, radii, heat, 6)
    silencer = [
        (-0.48, -0.17, 0.705),
        (-0.52, -0.175, 0.72),
        (-0.57, -0.178, 0.74),
        (-0.85, -0.18, 0.845),
        (-0.9, -0.18, 0.864),
        (-0.935, -0.18, 0.877),
    ]
    tube(
        b,
        silencer,
        [0.025, 0.052, 0.054, 0.054, 0.04, 0.02],
        [RUBBER, RUBBER, ALUMINIUM, RUBBER, RUBBER],
        7,
    )


def rear_shock(b):
    turns, count = 3.5, 22
    coil = []
    for i in range(count + 1):
        t = i / count
        a = t * turns * 2 * np.pi
        centre = np.array([-0.30, 0, 0.5]) + t * np.array([0.08, 0, 0.27])
        coil.append(centre + (0.042 * np.cos(a), 0.042 * np.sin(a), 0))
    tube(b, coil, 0.01, SPRING, 3)
    tube(b, [(-0.31, 0, 0.45), (-0.21, 0, 0.8)], 0.02, STEEL, 5)


def frame_part():
    b = MeshBuilder()
    with on_layout(b):
        upper_forks(b)
        handlebar(b)
        front_plate(b, fork_point(0.9), FORK_ANGLE, WHITE)
        frame_tubes(b)
        shrouds(b, RED, WHITE, RED_SHADE)
        side_panels(b, RED, WHITE)
        rear_guard_and_seat(b)
        tank(b)
        engine(b)
        exhaust(b)
        rear_shock(b)
    return b


def front_fork_part():
    b = MeshBuilder()
    with on_layout(b):
        for side in SIDES:
            tube(b, [fork_point(-0.03, side), fork_point(0.5, side)], 0.021, ALUMINIUM, 6)
            guard = [
                fork_point(t, side * 1.08) + (0.012 + t * 0.015, 0, 0) for t in (0.03, 0.14, 0.36)
            ]
            tube(b, guard, [0.028, 0.036, 0.026], WHITE, 6)
            disc(b, LAYOUT_FRONT_AXLE + (0, side * 0.114, 0), 0.028, 0.05, DARK, 6)
        box(b, LAYOUT_FRONT_AXLE + (-0.09, -0.075, 0.06), (0.06, 0.04, 0.1), RED, rot_y(-30))
        front_guard(b, RED)
    return b


def front_guard(b, colour):
    """The high front mudguard, hung under the fork's lower clamp."""
    rows = [
        (0.37, 0.7, 0.05, 0.02),
        (0.43, 0.82, 0.07, 0.04),
        (0.54, 0.895, 0.08, 0.055),
        (0.72, 0.925, 0.092, 0.06),
        (0.92, 0.905, 0.085, 0.042),
        (1.06, 0.86, 0.06, 0.025),
        (1.11, 0.835, 0.025, 0.012),
    ]
    loft(b, guard_rings(rows), colour)


def swing_arm_part():
    b = MeshBuilder()
    with on_layout(b):
        arm = [
            (-0.78, 0.335),
            (-0.78, 0.385),
            (-0.42, 0.475),
            (-0.1, 0.49),
            (-0.08, 0.41),
            (-0.42, 0.385),
        ]
        for side in SIDES:
            prism(b, arm, side * 0.085, side * 0.13, ALUMINIUM, 0.01)
            disc(b, LAYOUT_REAR_AXLE + (0, side * 0.135, 0), 0.025, 0.03, RED, 6)
        box(b, LAYOUT_REAR_AXLE + (0.02, -0.075, 0.11), (0.1, 0.04, 0.05), DARK)
        beam(b, (-0.73, 0.075, 0.49), (-0.08, 0.075, 0.53), 0.014, 0.018, DARK)
        tube(b, [(-0.73, 0.075, 0.23), (-0.45, 0.075, 0.3), (-0.08, 0.075, 0.43)], 0.011, DARK, 4)
        box(b, (-0.4, 0.075, 0.54), (0.42, 0.03, 0.035), RUBBER, rot_y(3))
    return b


def wheel_part(centre, half_width, disc_radius, with_sprocket):
    b = MeshBuilder()
    with b.placed(centre):
        wheel(b, half_width, disc_radius, with_sprocket)
    return b


def build_nodes(rng):
    def parts():
        return {
            "Frame": (frame_part(), np.zeros(3)),
            "FrontFork": (front_fork_part(), FRONT_AXLE),
            "SwingArm": (swing_arm_part(), SWING_PIVOT),
            "FrontWheel": (wheel_part(FRONT_AXLE, 0.061, FRONT_DISC, False), FRONT_AXLE),
            "BackWheel": (wheel_part(REAR_AXLE, 0.077, REAR_DISC, True), REAR_AXLE),
        }

    return part_objects(parts, rng)


def part_objects(parts, rng):
    """The scene's objects of a bike's parts, each named, at its origin, shaded by the whole bike;
    then their lighter versions, built by parts() again with less detail."""
    objects = shaded_objects(parts(), rng)
    with lighter():
        shaded_objects(parts(), rng)
    return objects


def shaded_objects(parts, rng):
    body = np.concatenate([p.triangles() for p, _ in parts.values()])
    objects = {}
    for name, (part, origin) in parts.items():
        tris = part.triangles()
        # Wheels spin, so only their own shape may shade them.
        if name.endswith("Wheel"):
            light = corner_occlusion(tris, tris, reach=0.1, rays=20, strength=0.4)
        else:
            light = corner_occlusion(tris, body, reach=0.22, rays=20, strength=0.75)
        colours = scene.baked_colours(part.face_colours(), light, rng)
        obj = scene.mesh_object(detail_name(name), tris, colours, location=origin)
        if is_lighter():
            mark_lighter(obj, tris)
        objects[name] = obj
        print(f"{obj.name}: {len(tris)} triangles")
    return objects


def rider_mounts(frame):
    """Empties where the rider's hands, feet and hips meet the bike."""
    for side, suffix in ((1, "L"), (-1, "R")):
        scene.empty(f"Grip.{suffix}", to_metres(mirrored(GRIP, side)), frame)
        scene.empty(f"Peg.{suffix}", to_metres(mirrored(PEG, side)), frame)
    scene.empty("Seat", to_metres(SEAT), frame)


def main():
    out = output_path()
    scene.clear_scene()
    objects = build_nodes(seeded(101))
    rider_mounts(objects["Frame"])
    export_glb(out, extras=True)


if __name__ == "__main__":
    main()
