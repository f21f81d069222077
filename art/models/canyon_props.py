"""The canyon world's props: buttes, a mesa, the arch, cacti, rocks, grass, a wind pump, a flag
and a chevron sign, each a root node with its origin at its base centre."""

import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit.colour import mix, shade  # noqa: E402
from kit.mesh import MeshBuilder, face_normals, normalised, rot_x, rot_y  # noqa: E402
from kit.props import (
    bake,
    chevron_sign,
    export_props,
    finer,
    flag,
    prop_random,
    strata,
)  # noqa: E402
from kit.shapes import beam, box, loft, polygon, ring_stack, tube  # noqa: E402

FAR = "b3766d"
MID = "84474d"
NEAR = "6e272e"
ACCENT = "38c0b4"
ROCK_STRATA = ["9a5552", "84474d", "b06a62", "8c4b50", "a65e58", "7a4048"]
ROCK_TOP = "c68a6e"
TALUS = "a0605a"
CACTUS = "3f6a58"
GRASS_ROOT = "8a6038"
GRASS_TIP = "f0c070"
IRON = "4a2a40"
POLE = "4c2830"


def butte(rng, height, radius, depth_ratio, cap, sides=16):
    """A flat-topped tower on a flared talus; cap is the share of height in the top block."""
    b = MeshBuilder()
    body = 1.0 - cap
    profile = [
        (-0.02, 1.7),
        (0.06, 1.45),
        (0.14, 1.2),
        (0.24, 1.04),
        (0.42, 1.0),
        (0.47, 0.94),
        (body * 0.9, 0.9),
        (body * 0.93, 0.97),
        (body, 0.95),
        (body + cap * 0.3, 0.86),
        (body + cap * 0.38, 0.9),
        (0.97, 0.9),
        (1.0, 0.84),
    ]
    ring_stack(
        b,
        (0, 0, 0),
        radius,
        radius * depth_ratio,
        finer(profile, height),
        TALUS,
        rng,
        sides=sides,
        flare=0.18,
        jitter=0.035,
        height_jitter=height * 0.012,
        squareness=0.8,
    )
    b.recolour(strata(height, height / 9, rng, ROCK_STRATA, ROCK_TOP))
    talus = shade(TALUS, 0.95)
    b.recolour(lambda t, c: talus if t.mean(0)[2] < height * 0.1 else c)
    return b


def mesa(rng):
    b = MeshBuilder()
    height = 28.0
    profile = [
        (-0.5, 1.25),
        (2.5, 1.12),
        (6.0, 1.02),
        (15.0, 1.0),
        (17.0, 0.96),
        (24.0, 0.95),
        (25.5, 0.97),
        (27.0, 0.95),
        (height, 0.92),
    ]
    profile = finer([(z / height, r) for z, r in profile], height)
    ring_stack(
        b,
        (0, 0, 0),
        70.0,
        26.0,
        profile,
        TALUS,
        rng,
        sides=24,
        flare=0.06,
        jitter=0.02,
        height_jitter=0.4,
        squareness=0.55,
    )
    b.recolour(strata(height, 3.2, rng, ROCK_STRATA, ROCK_TOP, wobble=0.25))
    return b


def arch(rng):
    """The landmark: a thick rock bow over a gap, on two weathered feet."""
    b = MeshBuilder()
    span, rise = 13.0, 26.0
    ts = np.linspace(0.0, 1.0, 21)
    path = [(-span * np.cos(np.pi * t), 0.0, rise * np.sin(np.pi * t) ** 0.8 - 1.0) for t in ts]
    radii = [(3.0 + 4.0 * (1 - np.sin(np.pi * t)) ** 2) for t in ts]
    radii = [(r * 1.15, r * 0.8) for r in radii]
    tube(b, path, radii, TALUS, 10, up=(0, 1, 0), jitter=0.12, rng=rng)
    for side in (-1, 1):
        foot = [(-1.0, 1.6), (1.5, 1.25), (4.0, 1.0), (6.0, 0.92), (7.0, 0.6)]
        ring_stack(
            b,
            (side * span, 0, 0),
            6.5,
            5.0,
            foot,
            TALUS,
            rng,
            sides=9,
            jitter=0.08,
            height_jitter=0.3,
        )
    b.recolour(strata(rise, 2.6, rng, ROCK_STRATA, ROCK_TOP))
    return b


def cactus(height, arms):
    """A saguaro: a ribbed trunk and upturned arms, ribs shown by alternating faces."""
    b = MeshBuilder()

    def ribs(i, k):
        return shade(CACTUS, 1.14) if k % 2 else CACTUS

    trunk = [(0, 0, z) for z in (-0.1, 0.3, 0.6, 0.92, 0.98, 1.0)]
    with b.placed((0, 0, 0), scale=height):
        tube(b, trunk, [0.06, 0.07, 0.07, 0.065, 0.045, 0.015], ribs, 8)
        for side, joint, tip in arms:
            arm = [
                (0, 0, joint),
                (side * 0.15, 0, joint + 0.01),
                (side * 0.22, 0, joint + 0.08),
                (side * 0.225, 0, tip - 0.04),
                (side * 0.225, 0, tip),
            ]
            tube(b, arm, [0.04, 0.045, 0.048, 0.045, 0.018], ribs, 8)
    return b


def rock(rng, size):
    b = MeshBuilder()
    h = 0.8 * size
    profile = [(-0.12 * h, 0.75), (0.1 * h, 1.0), (0.6 * h, 0.8), (h, 0.35)]
    ring_stack(
        b,
        (0, 0, 0),
        size * rng.uniform(0.9, 1.2),
        size * rng.uniform(0.75, 1.0),
        profile,
        "8c4c4c",
        rng,
        sides=7,
        flare=0.2,
        jitter=0.14,
        height_jitter=size * 0.06,
    )
    b.recolour(lambda t, c: mix(c, ROCK_TOP, 0.45) if face_normals(t[None])[0][2] > 0.7 else c)
    return b


def tuft(rng, size=0.4, blades=11):
    """Dry grass: thin three-sided blades fanning out of one root."""
    b = MeshBuilder()
    for _ in range(blades):
        a = rng.uniform(0, 2 * np.pi)
        reach = rng.uniform(0.2, 0.9)
        tip = np.array([np.cos(a) * reach, np.sin(a) * reach, rng.uniform(0.55, 1.1)]) * size
        width = size * 0.06
        across = normalised(np.cross(tip, (0, 0, 1)) + rng.normal(0, 0.3, 3)) * width
        back = normalised(np.cross(tip, across)) * width * 0.6
        root = [across, -across, back]
        middle = GRASS_TIP if rng.uniform() < 0.5 else mix(GRASS_ROOT, GRASS_TIP, 0.6)
        faces = [(root[0], root[1], tip), (root[1], root[2], tip), (root[2], root[0], tip)]
        b.add(faces, [mix(GRASS_ROOT, GRASS_TIP, 0.4), middle, GRASS_ROOT], solid=False)
    return b


def wind_pump_tower():
    b = MeshBuilder()
    top = np.array([0, 0, 4.3])
    foot = 0.6
    for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        beam(b, (x * foot, y * foot, 0), top + (x * 0.08, y * 0.08, 0), 0.08, 0.08, IRON)
    for level in range(3):
        low, high = foot * (1 - level / 4.3), foot * (1 - (level + 1) / 4.3)
        for y in (-1, 1):
            beam(b, (-low, y * low, level), (high, y * high, level + 1), 0.05, 0.05, IRON)
            beam(b, (low, y * low, level), (-high, y * high, level + 1), 0.05, 0.05, IRON)
    box(b, top + (0, 0, 0.05), (0.34, 0.3, 0.1), IRON)
    beam(b, top + (0, 0.05, 0.12), top + (0, 1.5, 0.2), 0.06, 0.06, IRON, up=(0, 0, 1))
    vane = [top + (0, 1.1, 0.05), top + (0, 1.7, -0.15), top + (0, 1.7, 0.65), top + (0, 1.1, 0.4)]
    with b.placed((0.02, 0, 0)):
        polygon(b, vane, IRON, facing=(1, 0, 0))
    with b.placed((-0.02, 0, 0)):
        polygon(b, vane, IRON, facing=(-1, 0, 0))
    return b


WIND_PUMP_HUB = np.array([0.0, -0.3, 4.3])


def wind_pump_wheel():
    """Twelve blades on a ring, turning about the hub's Y axle (toward the viewer)."""
    b = MeshBuilder()
    with b.placed(WIND_PUMP_HUB):
        for i in range(12):
            with b.placed((0, 0, 0), rot_y(i * 30.0) @ rot_x(8)):
                blade = [(0.15, -0.015, -0.02), (1.0, -0.015, -0.16), (1.0, -0.015, 0.16)]
                back = [(x, -y, z) for x, y, z in blade]
                loft(b, [blade, back], IRON, closed=True)
        tube(b, [(0, -0.06, 0), (0, 0.2, 0)], 0.12, IRON, 6)
    return b


PROPS = {
    # Butte.A and Butte.B.Far stand only in the far bands, where fewer sides show no less.
    "Butte.A": lambda rng: butte(rng, 58.0, 16.0, 0.8, 0.45, sides=11),
    "Butte.B": lambda rng: butte(rng, 36.0, 12.0, 0.75, 0.5, sides=14),
    "Butte.B.Far": lambda rng: butte(rng, 36.0, 12.0, 0.75, 0.5, sides=9),
    "Butte.C": lambda rng: butte(rng, 17.0, 3.4, 0.9, 0.35, sides=10),
    "Mesa.Wide": mesa,
    "Arch": arch,
    "Cactus.A": lambda rng: cactus(2.1, [(-1, 0.36, 0.72), (1, 0.5, 0.84)]),
    "Cactus.B": lambda rng: cactus(1.55, [(1, 0.42, 0.78)]),
    "Rock.A": lambda rng: rock(rng, 0.16),
    "Rock.B": lambda rng: rock(rng, 0.45),
    "Rock.C": lambda rng: rock(rng, 1.0),
    "Tuft": tuft,
    "Flag": lambda rng: flag(ACCENT, POLE),
    "Sign.Chevron": lambda rng: chevron_sign(),
}


def wind_pump():
    rng = prop_random("WindPump")
    tower, wheel = wind_pump_tower(), wind_pump_wheel()
    pump = bake("WindPump", tower, rng, np.concatenate([tower.triangles(), wheel.triangles()]))
    # The wheel turns, so only its own blades shade it.
    bake("WindPump.Wheel", wheel, rng, location=WIND_PUMP_HUB, parent=pump)


# The far bands' buttes and the mesa have a lighter version, drawn where the view holds more than
# this many metres of height: in every view of them.
FAR_VIEW = 100.0
LIGHTER = {"Butte.A": FAR_VIEW, "Butte.B.Far": FAR_VIEW, "Mesa.Wide": FAR_VIEW}


def main():
    export_props(PROPS, extra=wind_pump, lighter=LIGHTER)


if __name__ == "__main__":
    main()
