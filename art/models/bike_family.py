"""The shop's bikes: one chassis, wheel places and rider mounts, each bike its own parts and paint.

Every bike keeps the first bike's nodes, axles, swing-arm pivot and mounts (the ride's physics and
the rider's poses are shared); what a bike declares is the shape around them: tyres, forks, tank,
seat, tail, guards, exhaust, lights and paint.
"""

from dataclasses import dataclass

import numpy as np

import bike_01 as first
from bike_01_mounts import LAYOUT_SCALE, on_layout
from kit import scene
from kit.detail import fewer_rings, is_lighter, steps
from kit.export import export_glb
from kit.mesh import MeshBuilder, rot_y
from kit.run import output_path, seeded
from kit.shapes import beam, box, disc, loft, polygon, prism, torus, tube

SIDES = first.SIDES
RUBBER, DARK, STEEL, ALUMINIUM = first.RUBBER, first.DARK, first.STEEL, first.ALUMINIUM
GLASS = "bfe6ff"
LAMP = "fff3c4"
TAIL_LAMP = "d8281e"
LAYOUT_AXLE_Z = first.LAYOUT_FRONT_AXLE[2]
# The wheel's outline in layout units, for guards that hug it.
LAYOUT_WHEEL_RADIUS = first.WHEEL_RADIUS / LAYOUT_SCALE


@dataclass(frozen=True)
class Paint:
    body: str
    shade: str
    trim: str
    frame: str = ALUMINIUM
    rim: str = first.GOLD
    seat: str = RUBBER
    spring: str = first.SPRING


@dataclass(frozen=True)
class Tyre:
    """A tyre whose tread tips reach the wheel radius; half widths in metres."""

    front_half_width: float = 0.061
    back_half_width: float = 0.077
    tread: str = "knobs"  # knobs, blocks (fat sand tyres), studs (trials), slick
    knob_height: float = 0.032  # m from the carcass to the tread tips
    rim_depth: float = 0.08  # m of sidewall from the tread to the rim
    wheel: str = "spokes"  # spokes, cast (five arms), covered (solid discs)


@dataclass(frozen=True)
class Bike:
    """A bike's shape, by part; the part functions below read it."""

    seed: int
    paint: Paint
    tyre: Tyre = Tyre()
    fork_angle: float = first.FORK_ANGLE  # degrees from +x
    fork_top: float = 1.024  # layout z of the top clamp's top
    body: str = "motocross"  # motocross, tank, trials, or shell (drawn by the bike's own part)
    tail: str = "long"  # long, stub, fender, hoop, none
    front_guard: str = "high"  # high (on the clamp), low (on the wheel)
    exhaust: str = "high"  # high, upswept, low_twin, under, none
    shock: str = "mono"  # mono, twin
    # Any of: headlight, cowl, screen, plate, tail_light, guards, rack, bash, tank_big, rally,
    # panniers.
    extras: tuple = ()
    bar_rise: float = 0.0  # layout units the bars climb above the grips' clamp
    seat_length: float = 1.0  # share of the first bike's saddle length, from the front
    seat_drop: float = 0.0  # layout units under the first bike's saddle
    plastics: float = 1.0  # length of the motocross shrouds and side panels against the first's


def fork_length(bike):
    return (bike.fork_top - LAYOUT_AXLE_Z) / np.sin(np.radians(bike.fork_angle))


def fork_point(bike, t, side=0.0):
    """A point on a fork leg, t = 0 at the axle and 1 at the top of the upper clamp."""
    a = np.radians(bike.fork_angle)
    direction = np.array([np.cos(a), 0.0, np.sin(a)])
    spread = (0, side * first.FORK_HALF_SPREAD, 0)
    return first.LAYOUT_FRONT_AXLE + direction * fork_length(bike) * t + spread


def tyre_and_rim(b, bike, half_width, paint):
    """The carcass, rim and tread about a Y axle through the origin, tread tips at the radius."""
    t = bike.tyre
    tyre = first.WHEEL_RADIUS - t.knob_height
    w = half_width
    fat = 1.28 if t.tread == "blocks" else 1.0
    profile = [
        (tyre - t.rim_depth * 1.05, -w * 0.6),
        (tyre - t.rim_depth * 0.5, -w * fat),
        (tyre, -w * 0.5),
        (tyre, w * 0.5),
        (tyre - t.rim_depth * 0.5, w * fat),
        (tyre - t.rim_depth * 1.05, w * 0.6),
    ]
    torus(b, (0, 0, 0), profile, 20 if t.tread == "slick" else first.TYRE_STEPS, first.TYRE)
    rim = tyre - t.rim_depth
    lip = 0.03 if t.wheel == "spokes" else 0.05
    rim_profile = [(rim, -w * 0.7), (rim - lip, -w * 0.58), (rim - lip, w * 0.58), (rim, w * 0.7)]
    torus(b, (0, 0, 0), rim_profile, 18, paint.rim)
    tread(b, t, tyre, w)
    return rim - lip


def tread(b, t, tyre, w):
    """Knobs sunk into the carcass, their tips on the wheel radius; a lighter tyre has fewer, and
    its knobs all reach across the tread."""
    count = steps({"knobs": first.TYRE_STEPS, "blocks": 14, "studs": 22, "slick": 0}[t.tread])
    for i in range(count):
        angle = i * 360.0 / count
        a = np.radians(angle)
        along = np.array([np.cos(a), 0, np.sin(a)])
        spin = rot_y(angle - 90.0)
        h = t.knob_height + 0.004
        if t.tread == "studs":
            for side in (-0.5, 0.5):
                centre = (tyre + h / 2 - 0.004) * along + (0, side * w, 0)
                box(b, centre, (0.034, w * 0.6, h), first.KNOB, spin, open_below=True)
        elif t.tread == "blocks":
            for side in SIDES:
                centre = (tyre + h / 2 - 0.004) * along + (0, side * w * 0.45, 0)
                box(b, centre, (0.07, w * 0.8, h), first.KNOB, spin, open_below=True)
        elif i % 2 == 0 or is_lighter():
            centre = (tyre + h / 2 - 0.004) * along
            box(b, centre, (0.052, w * 1.05, h), first.KNOB, spin, open_below=True)
        else:
            for side in SIDES:
                centre = (tyre + h / 2 - 0.012) * along + (0, side * w * 0.78, 0)
                box(b, centre, (0.048, w * 0.55, h - 0.008), first.KNOB, spin, open_below=True)


def wheel(b, bike, half_width, disc_radius, with_sprocket):
    paint = bike.paint
    inner = tyre_and_rim(b, bike, half_width, paint)
    style = bike.tyre.wheel
    if style == "spokes":
        first.spokes(b, inner)
    elif style == "cast":
        cast_arms(b, inner, paint.rim)
    else:
        covers(b, inner, paint)
    hub = [(0, y, 0) for y in (-0.08, 0, 0.08)]
    tube(b, hub, [0.048, 0.03, 0.048], STEEL, 6)
    if style != "covered":
        first.brake_disc(b, disc_radius)
    if with_sprocket:
        disc(b, (0, 0.085, 0), 0.145, 0.012, STEEL, 14)


def cast_arms(b, inner, colour):
    """Five flat arms from the hub to the rim, as on a road wheel."""
    for i in range(5):
        a = np.radians(i * 72.0 + 18)
        tip = inner * 1.02 * np.array([np.cos(a), 0, np.sin(a)])
        beam(b, (0, 0, 0), tip, 0.05, 0.022, colour, up=(0, 1, 0))


def covers(b, inner, paint):
    """Solid wheel covers with a lit ring, both sides."""
    for side in SIDES:
        disc(b, (0, side * 0.05, 0), inner * 1.02, 0.02, paint.shade, 18)
        ring = [(inner * 0.55, 0), (inner * 0.7, 0), (inner * 0.7, 0.006), (inner * 0.55, 0.006)]
        torus(b, (0, side * 0.062, 0), ring, 18, paint.trim)


def upper_forks(b, bike):
    colour = bike.paint.rim if bike.body != "tank" else STEEL
    for side in SIDES:
        points = [fork_point(bike, t, side) for t in (0.44, 0.48, 0.7, 1.02)]
        tube(b, points, [0.033, 0.033, 0.03, 0.029], [RUBBER, colour], 6)
    for t in (0.76, 0.98):
        box(b, fork_point(bike, t), (0.085, 0.25, 0.035), DARK, rot_y(bike.fork_angle - 90))
    tube(b, [fork_point(bike, 0.7), fork_point(bike, 0.88)], 0.035, DARK, 6)


def handlebar(b, bike):
    top = fork_point(bike, 1.0)
    centre = first.BAR_CLAMP
    riser = centre - (0, 0, 0.02 + bike.bar_rise)
    beam(b, top, riser, 0.08, 0.04, STEEL)
    if bike.bar_rise:
        for side in SIDES:
            tube(b, [riser + (0, side * 0.05, 0), centre + (0, side * 0.09, 0)], 0.016, STEEL, 5)
    tube(b, [centre + (0, -0.09, 0.03), centre + (0, 0.09, 0.03)], 0.03, bike.paint.body, 6)
    for side in SIDES:
        first.bar_and_grip(b, side)
        if "guards" in bike.extras:
            hand_guard(b, centre, side, bike.paint.trim)


def hand_guard(b, centre, side, colour):
    rings = [
        [centre + (0.02, side * y, z) for z in (0.02, 0.1)] + [centre + (0.08, side * y, 0.06)]
        for y in (0.26, 0.34, 0.43)
    ]
    loft(b, rings, colour, caps=True)


def headlight(b, bike):
    """A round lamp on the fork's clamps, or a number-board cowl round it."""
    at = fork_point(bike, 0.84) + (0.13, 0, 0.0)
    if "cowl" in bike.extras:
        with b.placed(at, rot_y(bike.fork_angle - 96)):
            rows = [(-0.15, 0.06), (-0.05, 0.11), (0.1, 0.12), (0.16, 0.06)]
            loft(
                b,
                [
                    [(-0.05, -w - 0.03, z), (0, -w, z), (0, w, z), (-0.05, w + 0.03, z)]
                    for z, w in rows
                ],
                bike.paint.trim,
            )
            disc_x(b, (0.012, 0, 0.0), 0.055, 0.02, LAMP)
        return
    disc_x(b, at + (-0.03, 0, 0), 0.1, 0.1, bike.paint.shade)
    disc_x(b, at + (0.028, 0, 0), 0.082, 0.018, LAMP)
    if "screen" in bike.extras:
        # Swept back over the lamp, seen from the side as a tinted blade.
        top = at + (-0.03, 0, 0.08)
        blade = [(0.0, 0.0), (-0.11, 0.27), (-0.16, 0.27), (-0.06, 0.0)]
        prism(b, [(top[0] + x, top[2] + z) for x, z in blade], -0.12, 0.12, GLASS, 0.015)


def disc_x(b, centre, radius, width, colour):
    """A disc facing +x, for lamps."""
    with b.placed(centre, rot_z_quarter()):
        disc(b, (0, 0, 0), radius, width, colour, 8)


def rot_z_quarter():
    """Turns the disc's -Y face toward +x."""
    return np.array([[0, -1, 0], [1, 0, 0], [0, 0, 1]])


def frame_tubes(b, bike):
    colour = bike.paint.frame
    for side in SIDES:
        head = fork_point(bike, 0.9) + (0.0, 0.02 * side, 0)
        spar = [
            head + (0.02, 0, 0),
            (0.2, side * 0.09, 0.85),
            (-0.06, side * 0.125, 0.72),
            (-0.15, side * 0.135, 0.56),
            (-0.13, side * 0.13, 0.37),
        ]
        tube(b, spar, [(0.025, 0.04)] * 4 + [(0.02, 0.035)], colour, 4)
        down = [
            head + (0.0, 0, -0.06),
            (0.32, side * 0.05, 0.6),
            (0.28, side * 0.08, 0.37),
            (0.16, side * 0.09, 0.31),
            (-0.13, side * 0.1, 0.34),
        ]
        tube(b, down, 0.018, DARK if bike.body != "trials" else colour, 5)
        if bike.body != "trials":
            sub = [(-0.14, side * 0.11, 0.56), (-0.62, side * 0.09, 0.88)]
            tube(b, sub, 0.015, STEEL, 4)
        box(b, (-0.14, side * 0.2, 0.385), (0.07, 0.15, 0.022), STEEL)


def side_number_plate(b, bike):
    """A small oval plate under the saddle, where a small bike has no side panels."""
    plate = [(-0.28, 0.9), (-0.52, 0.92), (-0.56, 0.8), (-0.44, 0.74), (-0.3, 0.76)]
    for side in SIDES:
        prism(b, plate, side * 0.08, side * 0.15, bike.paint.trim, 0.02)


def seat(b, bike, front=0.2, height=0.0):
    """The first bike's saddle, cut to the bike's length and dropped by seat_drop."""
    first.seat(b, bike.paint.seat, front, bike.seat_length, bike.seat_drop - height)


def tail(b, bike):
    p = bike.paint
    if bike.tail == "long":
        first.rear_guard(b, p.body)
    elif bike.tail == "stub":
        rows = [(-0.45, 0.93, 0.11, 0.06), (-0.7, 0.96, 0.1, 0.06), (-0.8, 0.96, 0.05, 0.02)]
        loft(b, first.guard_rings(rows), p.body)
    elif bike.tail == "fender":
        wheel_guard(b, first.LAYOUT_REAR_AXLE, 40, 175, 0.11, p.body, 0.06)
    elif bike.tail == "hoop":
        for side in SIDES:
            hoop = [
                (-0.55, side * 0.1, 0.92),
                (-0.85, side * 0.1, 0.98),
                (-0.95, side * 0.06, 0.96),
            ]
            tube(b, hoop, 0.016, p.frame, 5)
        wheel_guard(b, first.LAYOUT_REAR_AXLE, 60, 160, 0.09, p.body, 0.04)
    if "tail_light" in bike.extras:
        end = {"long": (-1.0, 0, 1.0), "stub": (-0.78, 0, 0.92)}.get(bike.tail, (-0.9, 0, 0.95))
        box(b, end, (0.05, 0.09, 0.045), TAIL_LAMP, rot_y(-10))
        plate = np.array(end) + (-0.03, 0, -0.13)
        box(b, plate, (0.012, 0.16, 0.12), first.WHITE, rot_y(-20))
    if "rack" in bike.extras:
        rack(b, p)


def rack(b, paint):
    """A luggage rack over the tail with a strapped can on it."""
    for side in SIDES:
        rail = [(-0.55, side * 0.11, 1.01), (-1.02, side * 0.11, 1.03), (-1.05, side * 0.11, 0.9)]
        tube(b, rail, 0.013, DARK, 4)
    for x in (-0.7, -1.0):
        tube(b, [(x, -0.12, 1.03), (x, 0.12, 1.03)], 0.011, DARK, 4)
    box(b, (-0.84, 0, 1.12), (0.3, 0.24, 0.17), paint.shade, rot_y(-2))
    box(b, (-0.84, 0, 1.215), (0.24, 0.08, 0.025), RUBBER)


def wheel_guard(b, axle, a0, a1, half_width, colour, gap):
    """A mudguard following the wheel from angle a0 to a1 degrees (0 ahead, 90 above)."""
    radius = LAYOUT_WHEEL_RADIUS + gap
    rings = []
    for a in fewer_rings(np.radians(np.linspace(a0, a1, 7))):
        out = np.array([np.cos(a), 0.0, np.sin(a)])
        at = np.asarray(axle, float) + out * radius
        w, d = half_width, 0.045
        section = [(-w, -d), (-w * 0.55, 0), (0, 0.012), (w * 0.55, 0), (w, -d), (0, -d * 0.5)]
        rings.append([at + out * r + (0, y, 0) for y, r in section])
    loft(b, rings, colour)


def motocross_tank(b, bike):
    big = "tank_big" in bike.extras
    outline = [(0.0, 0.8), (0.04, 0.95), (0.18, 1.035), (0.27, 1.04), (0.3, 0.95), (0.26, 0.8)]
    if big:
        outline = [(-0.08, 0.8), (-0.05, 0.99), (0.15, 1.08), (0.3, 1.07), (0.36, 0.95), (0.3, 0.8)]
    half = 0.16 if big else 0.105
    prism(b, outline, -half, half, bike.paint.body, 0.035)
    tube(b, [(0.17, 0, 1.06 if big else 1.03), (0.17, 0, 1.1 if big else 1.065)], 0.034, RUBBER, 6)


def round_tank(b, bike):
    """A rounded tank on the top tube, as on older and road bikes, with its filler cap."""
    points = [(-0.14, 0, 0.9), (-0.02, 0, 0.965), (0.18, 0, 0.99), (0.33, 0, 0.95), (0.37, 0, 0.9)]
    radii = [(0.07, 0.04), (0.13, 0.085), (0.135, 0.09), (0.1, 0.07), (0.04, 0.03)]
    tube(b, points, radii, bike.paint.body, 8)
    tube(b, [(0.16, 0, 1.07), (0.16, 0, 1.095)], 0.03, STEEL, 6)


def engine_block(b, bike):
    first.engine(b)
    if "bash" in bike.extras:
        plate = [(-0.16, 0.31), (0.3, 0.31), (0.38, 0.42), (0.3, 0.36), (-0.16, 0.34)]
        prism(b, plate, -0.12, 0.12, ALUMINIUM, 0.01)


def exhaust(b, bike):
    kind = bike.exhaust
    if kind == "none":
        return
    header = [(0.19, -0.03, 0.68), (0.29, -0.08, 0.68), (0.37, -0.12, 0.61), (0.375, -0.15, 0.52)]
    heat = ["585068", "7c7898", "a0a4b8", ALUMINIUM]
    if kind == "high":
        first.exhaust(b)
        return
    if kind == "upswept":
        pipe = header + [
            (0.3, -0.19, 0.55),
            (0.1, -0.2, 0.7),
            (-0.2, -0.2, 0.8),
            (-0.42, -0.2, 0.86),
        ]
        tube(b, pipe, [0.026, 0.03, 0.034, 0.034, 0.032, 0.03, 0.028, 0.028], heat + [STEEL], 6)
        silencer = [
            (-0.4, -0.2, 0.855),
            (-0.45, -0.205, 0.87),
            (-0.8, -0.205, 0.95),
            (-0.86, -0.205, 0.965),
        ]
        tube(b, silencer, [0.03, 0.05, 0.05, 0.03], [STEEL, ALUMINIUM, DARK], 8)
        box(b, (-0.6, -0.26, 0.92), (0.3, 0.012, 0.09), DARK, rot_y(-12))
    elif kind == "low_twin":
        for lift, out in ((0.0, 0.0), (0.09, 0.035)):
            pipe = [
                (0.2, -0.05, 0.62 + lift),
                (0.33, -0.13 - out, 0.52 + lift),
                (0.2, -0.17 - out, 0.33 + lift),
                (-0.3, -0.18 - out, 0.33 + lift),
                (-0.95, -0.18 - out, 0.42 + lift),
            ]
            tube(
                b,
                pipe,
                [0.028, 0.032, 0.034, 0.04, 0.04],
                [STEEL, ALUMINIUM, ALUMINIUM, ALUMINIUM],
                7,
            )
            tube(
                b,
                [(-0.95, -0.18 - out, 0.42 + lift), (-0.99, -0.18 - out, 0.43 + lift)],
                [0.04, 0.028],
                DARK,
                7,
            )
    elif kind == "under":
        pipe = header + [
            (0.25, -0.1, 0.36),
            (-0.05, -0.06, 0.34),
            (-0.35, -0.02, 0.52),
            (-0.55, 0.0, 0.8),
        ]
        tube(b, pipe, [0.026, 0.03, 0.034, 0.034, 0.032, 0.03, 0.03, 0.03], heat + [STEEL], 6)
        for side in SIDES:
            can = [
                (-0.62, side * 0.06, 0.88),
                (-0.68, side * 0.065, 0.905),
                (-0.98, side * 0.065, 1.0),
            ]
            tube(b, can, [0.03, 0.045, 0.04], [DARK, ALUMINIUM], 6)


def twin_shocks(b, bike):
    """A shock each side of the tail, its spring wound about its own axis."""
    for side in SIDES:
        bottom, top = np.array([-0.68, side * 0.14, 0.42]), np.array([-0.5, side * 0.14, 0.86])
        tube(b, [bottom, top], 0.016, STEEL, 5)
        axis = (top - bottom) / np.linalg.norm(top - bottom)
        across = np.cross(axis, (0, 1, 0))
        turns, count = 4, 16
        coil = []
        for i in range(count + 1):
            t = 0.15 + 0.7 * i / count
            a = i / count * turns * 2 * np.pi
            centre = bottom + t * (top - bottom)
            coil.append(centre + 0.034 * (np.cos(a) * across + np.sin(a) * np.array([0, 1, 0])))
        tube(b, coil, 0.008, bike.paint.spring, 3)


def body_parts(b, bike):
    """The bodywork by family: motocross plastics, an old-style tank, a shell, or bare trials."""
    kind = bike.body
    if kind == "motocross":
        p = bike.paint
        first.shrouds(b, p.body, p.trim, p.shade, bike.plastics, vents=False)
        if bike.plastics >= 1:
            first.side_panels(b, p.body, p.trim, bike.plastics, number=False)
        else:
            side_number_plate(b, bike)
        motocross_tank(b, bike)
        seat(b, bike)
    elif kind == "tank":
        round_tank(b, bike)
        seat(b, bike, front=-0.12)
        for side in SIDES:
            cover = [(-0.16, 0.84), (-0.42, 0.86), (-0.44, 0.7), (-0.2, 0.66)]
            prism(b, cover, side * 0.07, side * 0.14, bike.paint.trim, 0.02)
    elif kind == "trials":
        trials_body(b, bike)
    if "plate" in bike.extras:
        first.front_plate(b, fork_point(bike, 0.9), bike.fork_angle, bike.paint.trim, number=False)
    if "rally" in bike.extras:
        rally_fairing(b, bike)
    if "panniers" in bike.extras:
        panniers(b, bike)
    if {"headlight", "cowl"} & set(bike.extras):
        headlight(b, bike)


def rally_fairing(b, bike):
    """A desert racer's tall fairing ahead of the bars: a screen on top, two lamps stacked."""
    p = bike.paint
    nose = [(0.36, 0.86), (0.5, 0.93), (0.56, 1.1), (0.47, 1.2), (0.34, 1.16), (0.3, 0.95)]
    prism(b, nose, -0.13, 0.13, p.body, 0.03)
    for z in (0.98, 1.1):
        disc_x(b, (0.535, 0, z), 0.048, 0.03, LAMP)
    screen = [(0.46, 0, 1.19), (0.36, 0, 1.3), (0.33, 0, 1.29), (0.36, 0, 1.16)]
    for side in SIDES:
        polygon(b, [(x, side * 0.11, z) for x, _, z in screen], GLASS, facing=(0, side, 0))
    tube(b, [(0.34, 0, 1.16), (0.3, 0, 1.06)], 0.02, DARK, 4)


def panniers(b, bike):
    """Hard cases hung each side of the tail, on rails from the subframe."""
    for side in SIDES:
        case = [(-0.55, 0.66), (-0.57, 0.96), (-1.0, 0.97), (-1.04, 0.72), (-0.92, 0.62)]
        prism(b, case, side * 0.17, side * 0.31, bike.paint.shade, 0.03)
        lid = [(-0.6, 0.9), (-0.6, 0.94), (-0.99, 0.95), (-0.99, 0.91)]
        polygon(b, [(x, side * 0.312, z) for x, z in lid], DARK, facing=(0, side, 0))


def trials_body(b, bike):
    """A trials bike's slim tank-seat unit: high in front, a pad on the tail, the middle bare."""
    p = bike.paint
    outline = [(-0.04, 0.82), (0.0, 0.96), (0.18, 1.02), (0.3, 0.98), (0.3, 0.84)]
    prism(b, outline, -0.09, 0.09, p.body, 0.03)
    for side in SIDES:
        shroud = [(0.05, 0.7), (0.1, 0.98), (0.36, 0.97), (0.4, 0.72)]
        prism(b, shroud, side * 0.1, side * 0.17, p.trim, 0.02)
    rows = [
        (-0.5, 0.9, 0.09, 0.03),
        (-0.7, 0.95, 0.09, 0.035),
        (-0.95, 1.0, 0.07, 0.03),
        (-1.02, 1.0, 0.03, 0.01),
    ]
    loft(b, first.guard_rings(rows), p.body)
    pad = [(-0.5, 0.93), (-0.84, 0.995), (-0.86, 1.03), (-0.5, 0.97)]
    prism(b, pad, -0.07, 0.07, p.seat, 0.015)


def frame_part(bike, custom=None):
    b = MeshBuilder()
    with on_layout(b):
        upper_forks(b, bike)
        handlebar(b, bike)
        frame_tubes(b, bike)
        body_parts(b, bike)
        tail(b, bike)
        engine_block(b, bike)
        exhaust(b, bike)
        if bike.shock == "twin":
            twin_shocks(b, bike)
        else:
            first.rear_shock(b)
        if custom is not None:
            custom(b, bike)
    return b


def front_fork_part(bike):
    b = MeshBuilder()
    p = bike.paint
    with on_layout(b):
        for side in SIDES:
            slider = [fork_point(bike, -0.03, side), fork_point(bike, 0.5, side)]
            tube(b, slider, 0.021, ALUMINIUM, 6)
            guard = [
                fork_point(bike, t, side * 1.08) + (0.012 + t * 0.015, 0, 0)
                for t in (0.03, 0.14, 0.36)
            ]
            tube(b, guard, [0.028, 0.036, 0.026], p.trim, 6)
            disc(b, first.LAYOUT_FRONT_AXLE + (0, side * 0.114, 0), 0.028, 0.05, DARK, 6)
        if bike.front_guard == "high":
            first.front_guard(b, p.body)
        else:
            wheel_guard(b, first.LAYOUT_FRONT_AXLE, 25, 145, 0.085, p.body, 0.025)
    return b


def wheel_part(bike, centre, half_width, disc_radius, with_sprocket):
    b = MeshBuilder()
    with b.placed(centre):
        wheel(b, bike, half_width, disc_radius, with_sprocket)
    return b


def build_nodes(bike, rng, custom=None):
    t = bike.tyre

    def parts():
        return {
            "Frame": (frame_part(bike, custom), np.zeros(3)),
            "FrontFork": (front_fork_part(bike), first.FRONT_AXLE),
            "SwingArm": (first.swing_arm_part(), first.SWING_PIVOT),
            "FrontWheel": (
                wheel_part(bike, first.FRONT_AXLE, t.front_half_width, first.FRONT_DISC, False),
                first.FRONT_AXLE,
            ),
            "BackWheel": (
                wheel_part(bike, first.REAR_AXLE, t.back_half_width, first.REAR_DISC, True),
                first.REAR_AXLE,
            ),
        }

    return first.part_objects(parts, rng)


def bake(bike, custom=None):
    """Builds the bike and writes the .glb named on the command line."""
    out = output_path()
    scene.clear_scene()
    objects = build_nodes(bike, seeded(bike.seed), custom)
    first.rider_mounts(objects["Frame"])
    export_glb(out, extras=True)
