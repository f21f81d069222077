"""The city world's props at night: building blocks with lit windows for the near, mid, far and
horizon bands, the lit landmark tower, and the rooftop clutter beside the riding line (water
towers, air conditioners, a plant cabinet, chimneys, vents, antennas, a dish, billboards, neon
blade signs, fences, street lamps, festoon lights, a stair hut and skylights), each a root node
with its origin at its base centre.

Windows, neon and lamps are lit in the vertex colours alone: their faces skip the occlusion bake
and cast no shade, and the brightest lamps add a pool of light to the faces around them."""

import sys
from pathlib import Path
from typing import NamedTuple

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit.colour import mix, rgb, shade  # noqa: E402
from kit.detail import in_full, is_lighter  # noqa: E402
from kit.mesh import MeshBuilder, face_normals, rot_x, rot_y, rot_z  # noqa: E402
from kit.props import Glow, Shadowless, export_props  # noqa: E402
from kit.shapes import beam, box, disc, loft, polygon, tube  # noqa: E402


def shadowless(colour):
    return Shadowless("%02x%02x%02x" % tuple(int(round(c * 255)) for c in rgb(colour)))


NEAR = "1c1840"
MID = "3b276e"
FAR = "5b3783"
FOG = "7c4898"
HORIZON = mix(FAR, FOG, 0.3)
ACCENT = "ffc870"
WINDOW_WARM = [Glow(ACCENT), Glow("ffb060"), Glow("ffd890"), Glow("ffb878")]
WINDOW_LOW = Glow("f09848")  # the lower half of a near window, where the room's lamp is warmer
WINDOW_HIGH = Glow("ffd888")
NEON_CYAN = Glow("70e0f0")
NEON_PINK = Glow("f878c0")
NEON_PALE = Glow("ffd0ec")
BEACON = Glow("ff5070")
LAMP = Glow("fff0c8")
IRON = "24244c"
TRIM = "3c3c74"
STEEL = "7078a8"
TANK = "7c5070"
BRICK = "6c4868"
BRICK_DARK = "54345c"
DOOR = "3c6480"
GLASS_DARK = "38488c"
SIGN_BACK = "1c1440"


def rect_ring(half_x, half_y, z, chamfer=0.0, pitch=None):
    """A rectangle about the z axis starting at the front (-y) face; chamfer cuts its corners,
    pitch splits each side into panels about that wide, to hold face colours and baked light (a
    lighter version's sides stay whole: drawn that small, a side holds them as well)."""
    if chamfer:
        c = chamfer
        corners = [
            (-half_x + c, -half_y),
            (half_x - c, -half_y),
            (half_x, -half_y + c),
            (half_x, half_y - c),
            (half_x - c, half_y),
            (-half_x + c, half_y),
            (-half_x, half_y - c),
            (-half_x, -half_y + c),
        ]
    else:
        corners = [(-half_x, -half_y), (half_x, -half_y), (half_x, half_y), (-half_x, half_y)]
    points = []
    for side, (a, e) in enumerate(zip(corners, corners[1:] + corners[:1])):
        a, e = np.asarray(a), np.asarray(e)
        # The back of a plain block is never seen from the track, so it stays one panel.
        unseen = pitch is None or (len(corners) == 4 and side == 2)
        parts = 1 if unseen or is_lighter() else panels_along(np.linalg.norm(e - a) / 2, pitch)
        points += [a + (e - a) * t for t in np.arange(parts) / parts]
    return [(x, y, z) for x, y in points]


def panels_along(half_span, pitch):
    """How many bays of about pitch fit across a face, the same count for panels and windows."""
    return max(1, int(round(2 * half_span / pitch)))


def tiered_body(b, tiers, floor, wall, rng, chamfer=0.0, pitch=None):
    """Stacked blocks set back at each tier, one ring every floor (m) so each is its own band.

    tiers are (height, half width, half depth) from the ground up. Each tier is open below, as it
    stands on the ground or the tier under it; its roof takes a lighter tone, as the sky catches
    it. Returns the height of the top roof."""
    roof = shade(wall, 1.3)
    z = 0.0
    for height, half_x, half_y in tiers:
        floors = max(1, int(round(height / floor)))
        levels = z + height * np.arange(floors + 1) / floors
        rings = [rect_ring(half_x, half_y, level, chamfer, pitch) for level in levels]
        bands = [shade(wall, 1 + rng.uniform(-0.05, 0.05)) for _ in range(floors)]
        # Rings run anticlockwise seen from above, so the open loft already faces outward.
        loft(b, rings, bands, caps=False)
        z += height
        polygon(b, rect_ring(half_x, half_y, z, chamfer), roof, facing=(0, 0, 1))
    return z


def lamp_pool(b, centre, reach, colour, strength=0.7):
    """Light a lamp throws on the faces around it, fading to nothing at reach (m)."""
    centre = np.asarray(centre, float)

    def pick(triangle, c):
        if isinstance(c, Glow):
            return c
        fall = max(0.0, 1.0 - np.linalg.norm(triangle.mean(0) - centre) / reach) ** 2
        return np.clip(rgb(c) + rgb(colour) * strength * fall, 0, 1) if fall > 0 else c

    b.recolour(pick)


def cornice(b, half_x, half_y, z, depth, wall):
    """The lighter lip along a roof's edge, which catches the sky and draws the skyline's line."""
    box(
        b, (0, 0, z + depth / 2), (2 * half_x + depth, 2 * half_y + depth, depth), shade(wall, 1.25)
    )


def window_colours(rng, lit_share, dark_share, wall):
    """One pick per window: a warm lit pane, a dark reflecting pane, or none (bare wall)."""
    warm = WINDOW_WARM[rng.randint(len(WINDOW_WARM))]
    dark = shadowless(mix(wall, GLASS_DARK, 0.45))

    def pick():
        r = rng.uniform()
        if r < lit_share:
            return warm
        return dark if r < lit_share + dark_share else None

    return pick


def facade(b, span, half_depth, z0, z1, spec, pick, rng):
    """A grid of window panes on the face at y = -half_depth, one row per floor.

    Floors are lit unevenly, as offices and flats are at night: each row scales the lit share."""
    pitch, floor, (w, h), proud, split = spec
    columns = panels_along(span, pitch)
    xs = (np.arange(columns) + 0.5 - columns / 2) * (2 * span / columns)
    y = -half_depth - proud
    z = z0 + floor * 0.35
    while z + h < z1 - floor * 0.15:
        busy = rng.choice([0.4, 0.9, 1.2, 1.8])
        for x in xs:
            colour = pick()
            if colour is None or (isinstance(colour, Glow) and rng.uniform() > busy):
                continue
            if split and isinstance(colour, Glow):
                pane(b, x, y, z, w, h * 0.45, WINDOW_LOW)
                pane(b, x, y, z + h * 0.45, w, h * 0.55, WINDOW_HIGH)
            else:
                pane(b, x, y, z, w, h, colour)
        z += floor


def pane(b, x, y, z, w, h, colour):
    quad = [(x - w / 2, y, z), (x + w / 2, y, z), (x + w / 2, y, z + h), (x - w / 2, y, z + h)]
    polygon(b, quad, colour, facing=(0, -1, 0))


def windows(b, tiers, spec, pick, rng, sides, margin=0.0):
    """Window grids on the front of every tier, and on its two ends when sides is set; margin (m)
    keeps them that far in from each corner."""
    z = 0.0
    for height, half_x, half_y in tiers:
        facade(b, half_x - margin, half_y, z, z + height, spec, pick, rng)
        if sides:
            for turn in (90, -90):
                with b.placed(rotation=rot_z(turn)):
                    facade(b, half_y - margin, half_x, z, z + height, spec, pick, rng)
        z += height


def roof_box(b, x, y, size, z, wall):
    """A stair house or plant room on a roof, under a lighter slab, its door lit from inside."""
    box(b, (x, y, z + size[2] / 2), size, shade(wall, 0.9))
    box(
        b,
        (x, y, z + size[2] + 0.1 * size[2]),
        (size[0] * 1.08, size[1] * 1.08, size[2] * 0.2),
        shade(wall, 1.2),
    )
    door_w, door_h = min(1.0, size[0] * 0.3), min(2.0, size[2] * 0.75)
    pane(b, x + size[0] * 0.2, y - size[1] / 2 - 0.03, z, door_w, door_h, WINDOW_WARM[0])


def spire(b, z, height, radius, colour):
    """A mast with a red beacon at its tip, as tall buildings carry for aircraft."""
    tube(b, [(0, 0, z), (0, 0, z + height)], [radius, radius * 0.3], colour, 5)
    box(b, (0, 0, z + height), (radius * 1.6, radius * 1.6, radius * 1.6), BEACON)


def crown(b, half, z, steps, wall, neon):
    """Stepped blocks on a tower's roof, each lip lined with neon when neon is given."""
    for i in range(steps):
        q = half * (0.8 - i * 0.22)
        h = half * 0.5
        box(b, (0, 0, z + h / 2), (2 * q, 2 * q, h), wall)
        if neon:
            box(b, (0, 0, z + h), (2 * q + 0.15 * half, 2 * q + 0.15 * half, 0.06 * half), neon)
        z += h
    return z


class WindowLayout(NamedTuple):
    """How a band's windows are set out, in metres; split panes glow warmer in their lower half."""

    pitch: float
    floor: float
    pane: tuple
    proud: float
    split: bool


# Farther bands have larger panes at a wider pitch: the same few pixels, far fewer triangles.
NEAR_WINDOWS = WindowLayout(1.4, 3.0, (0.8, 1.3), 0.03, True)
MID_WINDOWS = WindowLayout(2.0, 3.4, (1.0, 1.5), 0.08, False)
LANDMARK_WINDOWS = WindowLayout(2.2, 3.6, (1.2, 1.7), 0.08, False)
FAR_WINDOWS = WindowLayout(3.4, 4.2, (1.6, 2.0), 0.15, False)
HORIZON_WINDOWS = WindowLayout(6.0, 7.0, (2.6, 3.0), 0.3, False)


def near_block(rng, width, depth, height, wall, roof_things):
    """A block 10 m behind the track: floors of panel bands, lit windows, a cornice, roof boxes."""
    b = MeshBuilder()
    tiers = [(height, width / 2, depth / 2)]
    # Two floors a band and two bays a panel: the windows carry the detail.
    top = tiered_body(b, tiers, NEAR_WINDOWS.floor * 2, wall, rng, pitch=NEAR_WINDOWS.pitch * 2)
    cornice(b, width / 2, depth / 2, top, 0.4, wall)
    windows(b, tiers, NEAR_WINDOWS, window_colours(rng, 0.5, 0.4, wall), rng, sides=True)
    for x, size in roof_things:
        roof_box(b, x, 0.0, size, top + 0.4, wall)
    return b


def mid_block(rng, tiers, wall, crown_steps=0, neon=None, tank=False):
    """A block for the 40 m band, topped by a stepped crown, a water tank or a plant room."""
    b = MeshBuilder()
    # Seen from 40 m, a band of two floors and a panel of three bays hold the light as well.
    top = tiered_body(b, tiers, MID_WINDOWS.floor * 2, wall, rng, pitch=MID_WINDOWS.pitch * 3)
    _, half_x, half_y = tiers[-1]
    cornice(b, half_x, half_y, top, 0.6, wall)
    windows(b, tiers, MID_WINDOWS, window_colours(rng, 0.4, 0.25, wall), rng, sides=True)
    if crown_steps:
        top = crown(b, half_x, top + 0.6, crown_steps, wall, neon)
        spire(b, top, half_x * 1.2, half_x * 0.06, shade(wall, 0.8))
    elif tank:
        # The tank keeps its staves and hoops in a lighter block: they are what reads it.
        with b.placed((half_x * 0.4, 0, top + 0.6), scale=3.5), in_full():
            water_tank_body(b, sides=10)
    else:
        roof_box(b, -half_x * 0.3, 0, (half_x * 0.7, half_y * 0.7, 2.5), top + 0.6, wall)
    return b


def far_tower(rng, tiers, crown_steps=0, neon=None):
    """A tower for the 120 m band: front windows only, a crown and beacon on some."""
    b = MeshBuilder()
    top = tiered_body(b, tiers, FAR_WINDOWS.floor * 2, FAR, rng, pitch=FAR_WINDOWS.pitch * 3)
    _, half_x, half_y = tiers[-1]
    cornice(b, half_x, half_y, top, 0.8, FAR)
    top += 0.8
    windows(b, tiers, FAR_WINDOWS, window_colours(rng, 0.42, 0.0, FAR), rng, sides=False)
    if crown_steps:
        top = crown(b, half_x, top, crown_steps, FAR, neon)
        spire(b, top, half_x, half_x * 0.08, shade(FAR, 0.85))
    return b


def horizon_skyline(rng, width, count):
    """A row of towers 350 m out, as one wide silhouette with a scatter of lit floors."""
    b = MeshBuilder()
    xs = np.sort(rng.uniform(-width / 2, width / 2, count))
    xs = (xs - (xs.min() + xs.max()) / 2) * width / (np.ptp(xs) + 1e-9) * 0.9
    solids = []
    for x in xs:
        half_x = rng.uniform(6.0, 12.0)
        height = rng.choice([35.0, 50.0, 70.0, 95.0]) * rng.uniform(0.8, 1.2)
        tiers = [(height, half_x, half_x * 0.8)]
        if rng.uniform() < 0.4:
            tiers.append((height * 0.25, half_x * 0.65, half_x * 0.55))
        with b.placed((x, rng.uniform(-10, 10), 0)):
            solids += tier_solids(b, tiers)
            top = tiered_body(b, tiers, height, HORIZON, rng)
            windows(b, tiers, HORIZON_WINDOWS, window_colours(rng, 0.24, 0.0, HORIZON), rng, False)
            if rng.uniform() < 0.3:
                spire(b, top, height * 0.18, 0.6, HORIZON)
    # The towers stand into one another: walls and windows inside a neighbour are never seen.
    b.leave_out(lambda t: any(within(t, low, high) for low, high in solids))
    return b


def tier_solids(b, tiers):
    """The box that each tier fills, as its lowest and highest corners where b places it."""
    solids, z = [], 0.0
    for height, half_x, half_y in tiers:
        corners = b.to_world([(-half_x, -half_y, z), (half_x, half_y, z + height)])
        solids.append((corners.min(0), corners.max(0)))
        z += height
    return solids


def within(triangle, low, high, margin=1e-3):
    """Whether every corner of the triangle lies inside the box, off its faces by margin (m)."""
    return bool(((triangle > low + margin) & (triangle < high - margin)).all())


def landmark_tower(rng):
    """The landmark: a chamfered tower in three setbacks, its crown ringed in neon under a tall
    lit spire, with a vertical strip of lit floors up each face."""
    b = MeshBuilder()
    tiers = [(52.0, 11.0, 9.0), (24.0, 8.5, 7.0), (14.0, 6.0, 5.0)]
    wall = mix(MID, FAR, 0.4)
    tiered_body(b, tiers, LANDMARK_WINDOWS.floor, wall, rng, chamfer=1.6)
    z = 0.0
    for i, (height, half_x, half_y) in enumerate(tiers):
        z += height
        band = (2 * half_x + 0.6, 2 * half_y + 0.6, 0.5)
        box(b, (0, 0, z - 0.4), band, NEON_CYAN if i < 2 else NEON_PINK)
    pick = window_colours(rng, 0.55, 0.3, wall)
    windows(b, tiers, LANDMARK_WINDOWS, pick, rng, sides=True, margin=1.8)
    top = crown(b, 6.0, z, 3, wall, NEON_PINK)
    tube(b, [(0, 0, top), (0, 0, top + 8.0), (0, 0, top + 22.0)], [0.9, 0.45, 0.1], wall, 6)
    for k, lift in enumerate((6.0, 12.0, 17.0)):
        box(b, (0, 0, top + lift), (1.6 - 0.4 * k, 1.6 - 0.4 * k, 0.25), NEON_CYAN)
    box(b, (0, 0, top + 22.0), (0.7, 0.7, 0.7), BEACON)
    return b


def staves(colour, lighter=1.14):
    """Alternating boards round a tank, the ribs that read its wooden build."""
    return lambda i, k: shade(colour, lighter) if k % 2 else colour


def water_tank_body(b, sides=16):
    """The tank alone on a round deck: stave walls, iron hoops and a shallow cone roof."""
    radius, height = 0.85, 1.5
    tube(b, [(0, 0, -0.05), (0, 0, 0.08)], 0.98, IRON, 12)
    wall = [(0, 0, z) for z in (0.08, 0.55, 1.05, height + 0.08)]
    radii = [radius, radius * 0.99, radius * 0.97, radius * 0.95]
    tube(b, wall, radii, staves(TANK), sides)
    for z in (0.3, 0.75, 1.3):
        tube(b, [(0, 0, z), (0, 0, z + 0.05)], radius * 1.02, IRON, sides, caps=False)
    tube(b, [(0, 0, height + 0.08), (0, 0, height + 0.64)], [1.0, 0.04], TRIM, 12)


def water_tower(rng, legs):
    """The rooftop water tank on four splayed iron legs (legs m tall) with crossed braces."""
    b = MeshBuilder()
    for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        beam(b, (x * 0.75, y * 0.6, 0), (x * 0.58, y * 0.52, legs), 0.09, 0.09, IRON)
    for x0, y0, x1, y1 in ((-1, -1, 1, -1), (1, -1, 1, 1), (1, 1, -1, 1), (-1, 1, -1, -1)):
        beam(b, (x0 * 0.72, y0 * 0.58, 0.12), (x1 * 0.6, y1 * 0.53, legs - 0.1), 0.035, 0.035, IRON)
    with b.placed((0, 0, legs)):
        water_tank_body(b, sides=16)
    return b


def air_con_rack(rng):
    """Two split units, one above the other, on an iron rack."""
    b = MeshBuilder()
    for x in (-0.45, 0.45):
        for y in (-0.28, 0.28):
            beam(b, (x, y, 0), (x, y, 1.55), 0.05, 0.05, IRON)
    for z in (0.06, 0.8):
        box(b, (0, 0, z), (1.0, 0.62, 0.05), IRON)
        with b.placed((0, 0, z + 0.02)):
            b.extend(air_con(rng))
    return b


def air_con(rng):
    """A split unit: a pale cabinet with a dark fan grille toward the track and louvres beside."""
    b = MeshBuilder()
    box(b, (0, 0, 0.04), (0.8, 0.5, 0.08), IRON)
    box(b, (0, 0, 0.41), (1.0, 0.6, 0.66), STEEL)
    disc(b, (-0.17, -0.31, 0.41), 0.25, 0.04, IRON, 12)
    with b.placed((-0.17, -0.335, 0.41)):
        for i in range(5):
            angle = i * 72 + 20
            offset = (0.11 * np.cos(np.radians(angle)), 0, 0.11 * np.sin(np.radians(angle)))
            box(b, offset, (0.18, 0.01, 0.07), shade(STEEL, 0.9), rotation=rot_y(angle))
    for i in range(5):
        box(b, (0.31, -0.305, 0.22 + i * 0.09), (0.24, 0.012, 0.035), IRON)
    return b


def roof_unit(rng):
    """A big plant cabinet: a long box with louvre bands, a top fan ring and a duct elbow."""
    b = MeshBuilder()
    box(b, (0, 0, 0.06), (2.2, 1.1, 0.12), IRON)
    rows = [rect_ring(1.0, 0.5, z) for z in np.linspace(0.12, 1.3, 7)]
    bands = [shade(STEEL, 0.78 if i % 2 else 0.95) for i in range(6)]
    loft(b, rows, bands)
    box(b, (0, 0, 1.34), (2.1, 1.08, 0.08), TRIM)
    tube(b, [(0.45, 0, 1.38), (0.45, 0, 1.55)], 0.38, IRON, 10)
    tube(b, [(-0.5, 0, 1.38), (-0.5, 0, 1.8), (-0.75, 0, 2.02), (-1.3, 0, 2.02)], 0.16, TRIM, 8)
    return b


def brickwork(b, half_x, half_y, height, course, rng, brick=0.3):
    """Brick walls open below, one ring per course in alternating tones, split into bricks about
    brick m long so each takes its own shade and a lamp's pool; a flat top closes them."""
    levels = np.linspace(0.0, height, max(2, int(round(height / course)) + 1))
    rows = [rect_ring(half_x, half_y, z, pitch=brick) for z in levels]
    tones = [
        shade(BRICK if i % 2 else BRICK_DARK, rng.uniform(0.92, 1.08)) for i in range(len(rows))
    ]
    loft(b, rows, tones, caps=False)
    polygon(b, rect_ring(half_x, half_y, height), TRIM, facing=(0, 0, 1))


def chimney(rng, height, half_x, half_y, pots):
    """A brick stack, one ring per course so the courses band, under a slab with clay pots."""
    b = MeshBuilder()
    brickwork(b, half_x, half_y, height, 0.16, rng)
    box(b, (0, 0, height + 0.05), (2 * half_x + 0.12, 2 * half_y + 0.12, 0.1), TRIM)
    for x in pots:
        tube(
            b,
            [(x, 0, height + 0.1), (x, 0, height + 0.38), (x, 0, height + 0.42)],
            [0.09, 0.08, 0.1],
            "8c5060",
            6,
        )
    return b


def vent_pipe(rng, height):
    """A round vent stack with a collar and a cone hat."""
    b = MeshBuilder()
    tube(b, [(0, 0, 0), (0, 0, height)], 0.12, STEEL, 8)
    tube(b, [(0, 0, 0), (0, 0, 0.08)], 0.18, TRIM, 8)
    tube(
        b,
        [(0, 0, height), (0, 0, height + 0.02), (0, 0, height + 0.2)],
        [0.12, 0.25, 0.03],
        STEEL,
        8,
    )
    return b


def tv_antenna(rng, height, bars):
    """A mast with a fishbone of cross bars, the old aerial of a flat roof."""
    b = MeshBuilder()
    box(b, (0, 0, 0.03), (0.3, 0.3, 0.06), IRON)
    beam(b, (0, 0, 0), (0, 0, height), 0.045, 0.045, IRON)
    for i in range(bars):
        z = height - 0.1 - i * 0.16
        half = 0.3 + i * 0.08
        beam(b, (-half, 0, z), (half, 0, z), 0.022, 0.022, IRON)
    beam(b, (0, 0, height - 0.1), (0.45, 0, height - 0.05), 0.02, 0.02, IRON)
    return b


def lattice_mast(rng, height):
    """A three-legged lattice mast with zigzag braces and a red beacon on top."""
    b = MeshBuilder()
    corners = [np.array((np.cos(a), np.sin(a))) * 0.22 for a in np.radians([90, 210, 330])]
    levels = np.linspace(0, height, 7)
    for k, c in enumerate(corners):
        beam(b, (*c, 0), (*(c * 0.45), height), 0.035, 0.035, IRON)
        n = corners[(k + 1) % 3]
        for i in range(len(levels) - 1):
            s0, s1 = 1 - 0.55 * levels[i] / height, 1 - 0.55 * levels[i + 1] / height
            a, z0 = (c if i % 2 else n) * s0, levels[i]
            e, z1 = (n if i % 2 else c) * s1, levels[i + 1]
            beam(b, (*a, z0), (*e, z1), 0.018, 0.018, IRON)
    box(b, (0, 0, height + 0.06), (0.12, 0.12, 0.12), BEACON)
    return b


def dish(rng):
    """A satellite dish on a post, tipped up toward the sky and turned half to the track."""
    b = MeshBuilder()
    box(b, (0, 0, 0.04), (0.4, 0.4, 0.08), IRON)
    beam(b, (0, 0, 0), (0, 0, 0.8), 0.06, 0.06, IRON)
    with b.placed((0, -0.05, 0.95), rot_z(-25) @ rot_x(-30)):
        rings = [
            [(r * np.cos(a), -depth, r * np.sin(a)) for a in np.linspace(0, 2 * np.pi, 12, False)]
            for r, depth in ((0.05, -0.12), (0.3, -0.06), (0.5, 0.04), (0.48, 0.02))
        ]
        loft(b, rings, ["b8bcd8", "a8acd0", "9ca0c8"])
        beam(b, (0, -0.02, 0), (0, -0.5, 0), 0.02, 0.02, IRON)
        box(b, (0, -0.52, 0), (0.06, 0.06, 0.06), IRON)
    return b


def billboard(rng, width, board_low, board_high, face, stripes):
    """A lit board on a braced trestle: a glowing panel with bands of its own design, a walkway
    under it and lamps leaning over its top. stripes are corner lists in board units (across
    -0.5..0.5, up 0..1), each with its colour."""
    b = MeshBuilder()
    leg = width / 2 - 0.5
    lamps = np.linspace(-leg, leg, 3)
    for x in (-leg, leg):
        beam(b, (x, 0.1, 0), (x, 0.1, board_high), 0.1, 0.1, IRON)
        beam(b, (x, 0.1, 0.1), (x, 0.6, 0), 0.06, 0.06, IRON)
        beam(b, (x, 0.1, board_low - 0.1), (x, 0.6, 0.05), 0.05, 0.05, IRON)
    beam(b, (-leg, 0.1, 0.15), (leg, 0.1, board_low - 0.2), 0.05, 0.05, IRON)
    box(
        b,
        (0, -0.02, (board_low + board_high) / 2),
        (width + 0.16, 0.12, board_high - board_low + 0.16),
        TRIM,
    )
    y = -0.085
    face_colour = face
    face = [
        (-width / 2, board_low),
        (width / 2, board_low),
        (width / 2, board_high),
        (-width / 2, board_high),
    ]
    polygon(b, [(x, y, z) for x, z in face], face_colour, facing=(0, -1, 0))
    rise = board_high - board_low
    for corners, colour in stripes:
        at = [
            (u * width * 0.92, y - 0.01, board_low + rise * (0.06 + v * 0.88)) for u, v in corners
        ]
        polygon(b, at, colour, facing=(0, -1, 0))
    box(b, (0, -0.3, board_low - 0.06), (width + 0.3, 0.5, 0.06), IRON)
    for x in lamps:
        beam(b, (x, -0.05, board_high + 0.06), (x, -0.45, board_high + 0.3), 0.04, 0.04, IRON)
        box(b, (x, -0.5, board_high + 0.28), (0.2, 0.14, 0.08), LAMP)
    lamp_pool(b, (0, -0.6, board_low), width * 0.6, face_colour, strength=0.4)
    return b


def blade_sign(rng, height, neon, marks, chevrons):
    """A tall neon blade: a dark board framed in neon tube with stacked chevrons down its face."""
    b = MeshBuilder()
    low, half_w = 0.5, 0.4
    mid = (low + height) / 2
    beam(b, (0, 0.1, 0), (0, 0.1, low + 0.1), 0.12, 0.12, IRON)
    box(b, (0, 0, mid), (2 * half_w, 0.16, height - low), SIGN_BACK)
    y = -0.1
    frame = [(-half_w, low), (half_w, low), (half_w, height), (-half_w, height)]
    for a, e in zip(frame, frame[1:] + frame[:1]):
        beam(b, (a[0], y, a[1]), (e[0], y, e[1]), 0.05, 0.05, neon)
    for z in np.linspace(low + 0.45, height - 0.6, chevrons):
        for side in (-1, 1):
            beam(b, (side * 0.22, y - 0.02, z + 0.28), (0, y - 0.02, z), 0.07, 0.07, marks)
    lamp_pool(b, (0, y - 0.3, mid), (height - low) * 0.75, neon, strength=0.35)
    return b


def fence(rng, length, pickets):
    """A rooftop railing: posts every metre, top and mid rails, and pickets on the low variant."""
    b = MeshBuilder()
    height = 1.05 if not pickets else 0.8
    posts = np.linspace(-length / 2, length / 2, int(length) + 1)
    for x in posts:
        beam(b, (x, 0, 0), (x, 0, height), 0.05, 0.05, IRON)
    beam(b, (-length / 2 - 0.03, 0, height), (length / 2 + 0.03, 0, height), 0.06, 0.05, TRIM)
    beam(b, (-length / 2, 0, height * 0.5), (length / 2, 0, height * 0.5), 0.035, 0.035, IRON)
    if pickets:
        for x in np.arange(-length / 2 + 0.13, length / 2, 0.26):
            if np.min(np.abs(posts - x)) < 0.1:
                continue
            beam(b, (x, 0, 0.05), (x, 0, height - 0.02), 0.025, 0.025, IRON)
    return b


def street_lamp(rng, sides):
    """A tall lamp post with a curved arm and a lit hood to each side in sides (+1 ahead, -1
    behind), for roads between the roofs."""
    b = MeshBuilder()
    height = 3.8
    tube(b, [(0, 0, 0), (0, 0, 0.35), (0, 0, 0.4)], [0.12, 0.1, 0.07], IRON, 8)
    tube(b, [(0, 0, 0.4), (0, 0, height)], [0.055, 0.04], IRON, 6)
    for side in sides:
        arm = [
            (side * x, 0, height + z)
            for x, z in ((0, -0.1), (0.15, 0.12), (0.45, 0.2), (0.8, 0.15))
        ]
        tube(b, arm, 0.035, IRON, 5)
        hood = [(side * 0.62, 0, height + 0.16), (side * 0.95, 0, height + 0.1)]
        tube(b, hood, [(0.16, 0.1), (0.14, 0.08)], TRIM, 8)
        box(b, (side * 0.79, 0, height + 0.05), (0.3, 0.18, 0.03), LAMP)
        lamp_pool(b, (side * 0.79, 0, height - 0.1), 0.6, "ffd890", strength=0.5)
    return b


def light_string(rng, span, sag, bulbs):
    """Festoon lights slung between two poles: a sagging wire with warm bulbs along it."""
    b = MeshBuilder()
    height = 2.3
    for x in (-span / 2, span / 2):
        beam(b, (x, 0, 0), (x, 0, height + 0.1), 0.05, 0.05, IRON)
        box(b, (x, 0, 0.03), (0.2, 0.2, 0.06), IRON)
    ts = np.linspace(0, 1, bulbs + 2)
    wire = [(-span / 2 + span * t, 0, height - sag * 4 * t * (1 - t)) for t in ts]
    for a, e in zip(wire, wire[1:]):
        beam(b, a, e, 0.012, 0.012, "141430")
    for x, y, z in wire[1:-1]:
        warm = WINDOW_WARM[rng.randint(len(WINDOW_WARM))]
        box(b, (x, y, z - 0.06), (0.06, 0.06, 0.08), warm)
    return b


def stair_hut(rng):
    """The roof's stair house: brick courses, a steel door under a lit glass pane and a lamp."""
    b = MeshBuilder()
    width, depth, height = 1.8, 1.1, 1.8
    brickwork(b, width / 2, depth / 2, height, 0.15, rng, brick=0.45)
    box(b, (0, 0, height + 0.05), (width + 0.2, depth + 0.2, 0.1), TRIM)
    y = -depth / 2
    box(b, (0.2, y - 0.02, 0.7), (0.76, 0.04, 1.4), IRON)
    polygon(
        b,
        [
            (-0.12, y - 0.045, 0.02),
            (0.52, y - 0.045, 0.02),
            (0.52, y - 0.045, 1.32),
            (-0.12, y - 0.045, 1.32),
        ],
        DOOR,
        facing=(0, -1, 0),
    )
    box(b, (0.2, y - 0.05, 1.0), (0.3, 0.02, 0.32), Glow("ffc878"))
    box(b, (0.43, y - 0.06, 0.62), (0.04, 0.04, 0.13), "c0c0d0")
    tube(b, [(0.2, y - 0.13, 1.62), (0.2, y - 0.13, 1.52)], [0.03, 0.15], IRON, 8)
    box(b, (0.2, y - 0.13, 1.515), (0.16, 0.16, 0.02), LAMP)
    beam(b, (0.2, y, 1.62), (0.2, y - 0.13, 1.62), 0.03, 0.03, IRON)
    lamp_pool(b, (0.2, y - 0.2, 1.4), 1.3, "ffa050", strength=0.55)
    return b


def skylight(rng, glass):
    """A glazed ridge light on a kerb, lit from the stairwell under it when glass is a Glow."""
    b = MeshBuilder()
    box(b, (0, 0, 0.12), (1.4, 0.9, 0.24), TRIM)
    ridge = [
        [(-0.65, -0.42, 0.24), (-0.65, 0.42, 0.24), (-0.65, 0, 0.6)],
        [(0.65, -0.42, 0.24), (0.65, 0.42, 0.24), (0.65, 0, 0.6)],
    ]
    loft(b, ridge, glass)
    for x in (-0.65, -0.22, 0.22, 0.65):
        beam(b, (x, -0.43, 0.25), (x, 0, 0.61), 0.03, 0.03, IRON)
    beam(b, (-0.67, 0, 0.61), (0.67, 0, 0.61), 0.04, 0.04, IRON)
    return b


# The posters' bands in board units: (across -0.5..0.5, up 0..1) corners and their colour.
POSTER_A = [
    ([(-0.5, 0.5), (0.1, 0.5), (0.2, 0.9), (-0.5, 0.9)], Glow("ffd890")),
    ([(-0.5, 0.1), (0.5, 0.1), (0.5, 0.32), (-0.1, 0.32)], Glow("70e0f0")),
]
POSTER_B = [
    ([(-0.5, 0.55), (0.5, 0.55), (0.5, 0.85), (-0.5, 0.85)], Glow("f878c0")),
    ([(-0.35, 0.12), (0.05, 0.12), (0.05, 0.42), (-0.35, 0.42)], Glow("ffe8a0")),
]

PROPS = {
    "Block.Near.A": lambda rng: near_block(rng, 14.0, 10.0, 22.0, NEAR, [(-3.0, (3.0, 2.5, 2.4))]),
    "Block.Near.B": lambda rng: near_block(rng, 10.0, 9.0, 31.0, NEAR, [(2.0, (2.4, 2.0, 3.0))]),
    "Block.Mid.A": lambda rng: mid_block(rng, [(44.0, 8.0, 7.0)], MID, tank=True),
    "Block.Mid.B": lambda rng: mid_block(rng, [(52.0, 9.0, 8.0), (14.0, 6.5, 6.0)], MID, 1),
    "Block.Mid.C": lambda rng: mid_block(rng, [(30.0, 12.0, 8.0)], MID),
    "Tower.Far.A": lambda rng: far_tower(rng, [(80.0, 10.0, 9.0), (18.0, 7.0, 6.0)], 2, NEON_CYAN),
    "Tower.Far.B": lambda rng: far_tower(rng, [(58.0, 13.0, 10.0)]),
    "Tower.Far.C": lambda rng: far_tower(rng, [(100.0, 8.0, 8.0)], 1),
    "Skyline.Horizon": lambda rng: horizon_skyline(rng, 260.0, 17),
    "Tower.Landmark": landmark_tower,
    "WaterTower.A": lambda rng: water_tower(rng, 1.5),
    "WaterTower.B": lambda rng: water_tower(rng, 0.7),
    "AirCon.A": air_con,
    "AirCon.B": air_con_rack,
    "RoofUnit": roof_unit,
    "Chimney.A": lambda rng: chimney(rng, 1.3, 0.35, 0.3, [-0.12, 0.14]),
    "Chimney.B": lambda rng: chimney(rng, 2.2, 0.5, 0.35, [-0.25, 0.0, 0.25]),
    "Vent.A": lambda rng: vent_pipe(rng, 0.7),
    "Vent.B": lambda rng: vent_pipe(rng, 1.4),
    "Antenna.A": lambda rng: tv_antenna(rng, 2.3, 3),
    "Antenna.B": lambda rng: tv_antenna(rng, 1.6, 2),
    "Antenna.Mast": lambda rng: lattice_mast(rng, 4.0),
    "Antenna.Dish": dish,
    "Billboard.A": lambda rng: billboard(rng, 3.4, 1.4, 3.2, Glow("e84a9c"), POSTER_A),
    "Billboard.B": lambda rng: billboard(rng, 2.2, 1.1, 2.4, Glow("4ab8d8"), POSTER_B),
    "Sign.Blade.A": lambda rng: blade_sign(rng, 3.4, NEON_PINK, NEON_PALE, 4),
    "Sign.Blade.B": lambda rng: blade_sign(rng, 2.4, NEON_CYAN, Glow("e0fcff"), 2),
    "Fence.Rail": lambda rng: fence(rng, 4.0, pickets=False),
    "Fence.Picket": lambda rng: fence(rng, 3.0, pickets=True),
    "StreetLamp.A": lambda rng: street_lamp(rng, (1,)),
    "StreetLamp.B": lambda rng: street_lamp(rng, (-1, 1)),
    "LightString.A": lambda rng: light_string(rng, 6.0, 0.5, 11),
    "LightString.B": lambda rng: light_string(rng, 3.6, 0.25, 6),
    "StairHut": stair_hut,
    "Skylight.A": lambda rng: skylight(rng, Glow("d8b070")),
    "Skylight.B": lambda rng: skylight(rng, mix(GLASS_DARK, NEAR, 0.3)),
}


# The blocks of the near and middle bands and the far bands' towers and skyline have a lighter
# version, drawn where the view holds more than this many metres of height at a prop of its own
# size: the near band's in the long views and far along the line, where a block stands small, the
# middle band's where the ride sees it, the far bands' in every view of them.
NEAR_VIEW = 50.0
MIDDLE_VIEW = 40.0
FAR_VIEW = 100.0
LIGHTER = {
    "Block.Near.A": NEAR_VIEW,
    "Block.Near.B": NEAR_VIEW,
    "Block.Mid.A": MIDDLE_VIEW,
    "Block.Mid.B": MIDDLE_VIEW,
    "Block.Mid.C": MIDDLE_VIEW,
    "Tower.Far.A": FAR_VIEW,
    "Tower.Far.B": FAR_VIEW,
    "Tower.Far.C": FAR_VIEW,
    "Skyline.Horizon": FAR_VIEW,
}

# Every view of a block looks at its front: a band turns it by at most 10 degrees, so a face turned
# square to its back is never seen.
SQUARE_TO_THE_BACK = 0.9999  # of a face's normal along +y


def without_its_back(name, part):
    """A lighter version leaves out the faces turned square to the back of the prop."""
    if is_lighter():
        part.leave_out(lambda t: face_normals(t[None])[0][1] > SQUARE_TO_THE_BACK)
    return part


def main():
    export_props(PROPS, prepare=without_its_back, lighter=LIGHTER)


if __name__ == "__main__":
    main()
