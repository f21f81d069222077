"""The harbour world's props: the gantry crane (its landmark), jib and far cranes, ships, a tug,
warehouses, container stacks, a jetty, floodlight masts, the lighthouse and hills for the
background bands, and the quay's containers, bollards, crates, barrels, pallets, rope, buoys,
pilings, cones, lamps and life rings beside the riding line, each a root node with its origin at
its base centre.

Each band's pieces take its colour from the world's palette: near pieces its dark teal, mid ones
its slate, far ones and the hills its pale blue haze."""

import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit.colour import mix, shade  # noqa: E402
from kit.mesh import MeshBuilder, rot_x, rot_y, rot_z  # noqa: E402
from kit.props import export_props, finer, strata  # noqa: E402
from kit.shapes import beam, box, loft, polygon, prism, ring_stack, torus, tube  # noqa: E402

FAR = "b4c6cd"
MID = "435b6c"
NEAR = "1c4a5b"
EDGE = "ffd95a"
ACCENT = "c8644c"
# Container paints as the quay shows them: rust, teal, sand, slate, pale grey, brick.
PAINTS = ["bc7060", "4c8c9c", "d4b078", "58749c", "d4dcd8", "b87868"]
WHITE = "eef0ea"
GLASS = "56708f"
INK = "24384c"
IRON = "2c3a46"
WOOD = "c89850"
WOOD_DARK = "8a6240"
HEMP = "d8c090"
BUOY_GREEN = "48a078"
LAMP = "fff0b0"
ROCK = ["7a8c98", "6c7e8c", "8696a2"]
HILLS = ["a4b8c4", "b4c6cd", "9cb2c0", "aabecb"]
HILL_TOP = "c4d2d6"

# A square's corners in turn, for lofting boxes in rings.
SQUARE = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
# A locking bar's outline across and up the door, in units of its half width and its length.
BAR_OUTLINE = np.array([(-1, 0), (1, 0), (1, 1), (-1, 1)])
# One standard box: the quay's containers stack exactly on each other's tops.
CONTAINER = np.array([6.06, 2.44, 2.59])  # m, length, width, height
# The chamfer at the foot of each container in a stack, which reads as the seam between tiers.
SEAM = 0.12  # m, high and deep
# Brightness of the four faces of one rib of corrugated steel: face, slope, back, slope.
RIB_SHADES = (1.0, 0.84, 0.9, 1.06)


def corrugated_wall(b, start, end, z0, z1, paint, depth=0.05, pitch=0.5, facing=(0, -1)):
    """A corrugated steel sheet between two points of the ground plan, its ribs standing out
    toward facing, each rib face painted its own shade."""
    start, end, out = (np.asarray(v, float) for v in (start, end, facing))
    count = max(1, int(round(np.linalg.norm(end - start) / pitch)))
    steps = [(0.0, 0.0), (0.35, 0.0), (0.5, 1.0), (0.85, 1.0)]
    plan = [
        start + (end - start) * (i + t) / count + out * depth * lift
        for i in range(count)
        for t, lift in steps
    ] + [end]
    rows = [[(x, y, z) for x, y in plan] for z in (z0, z1)]
    loft(
        b,
        rows,
        lambda i, k: shade(paint, RIB_SHADES[k % 4]),
        closed=False,
        facing=(out[0], out[1], 0),
    )


def panel_grid(b, corner, along, across, columns, rows, colour_of, facing):
    """A flat sheet of columns x rows panels from corner, painted per column by colour_of; the
    rows hold the baked light across wide sheets."""
    corner, along, across = (np.asarray(v, float) for v in (corner, along, across))
    lines = [
        [corner + along * u + across * v for u in np.linspace(0, 1, columns + 1)]
        for v in np.linspace(0, 1, rows + 1)
    ]
    loft(b, lines, lambda i, k: colour_of(k), closed=False, facing=facing)


def stack_column(b, x0, x1, y0, y1, tiers, paints, base=0.0, tier=CONTAINER[2], seams=True):
    """Containers stacked in one column as a single loft: each tier's sides have their own paint,
    the ends a shade darker; with seams, a dark chamfer at each tier's foot (far stacks, too
    small to show one, go without)."""
    corners = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    inward = [(1, 1), (-1, 1), (-1, -1), (1, -1)]

    def ring(z, inset=0.0):
        return [(x + dx * inset, y + dy * inset, z) for (x, y), (dx, dy) in zip(corners, inward)]

    steps = 2 if seams else 1
    rings = []
    for level in range(tiers):
        z = base + level * tier
        rings += [ring(z, SEAM), ring(z + SEAM)] if seams else [ring(z)]
    rings.append(ring(base + tiers * tier))

    def paint(i, k):
        seam = 0.55 if seams and i % 2 == 0 else 1.0
        return shade(paints[i // steps], seam * (0.86 if k % 2 else 1.0))

    loft(b, rings, paint)


def container_block(b, rng, origin, bays, rows, tiers, paints, gap=0.3, seams=True):
    """A block of stacked containers on a grid: bays along x, rows across y, a random number of
    tiers per column, each container painted from paints."""
    length, width, _ = CONTAINER
    for bay in range(bays):
        for row in range(rows):
            x0 = origin[0] + bay * (length + gap)
            y0 = origin[1] + row * (width + gap * 0.3)
            count = int(rng.randint(tiers[0], tiers[1] + 1))
            column = [paints[int(rng.randint(len(paints)))] for _ in range(count)]
            stack_column(b, x0, x0 + length, y0, y0 + width, count, column, origin[2], seams=seams)


def container(paint, door_bars=4):
    """A 20 ft box: corrugated sides and back, a door end with locking bars, a steel frame, and
    a pale marking plate on each side."""
    b = MeshBuilder()
    length, width, height = CONTAINER
    hx, hy = length / 2, width / 2
    frame = shade(paint, 0.78)
    box(b, (0, 0, height / 2 - 0.05), (length - 0.3, width - 0.3, height - 0.2), shade(paint, 0.7))
    inset = 0.1
    for side in (-1, 1):
        y = side * (hy - 0.07)
        corrugated_wall(
            b, (-hx + inset, y), (hx - inset, y), 0.12, height - 0.12, paint, facing=(0, side)
        )
        plate = [
            (hx - 1.5, y + side * 0.06, 1.75),
            (hx - 0.7, y + side * 0.06, 1.75),
            (hx - 0.7, y + side * 0.06, 2.1),
            (hx - 1.5, y + side * 0.06, 2.1),
        ]
        polygon(b, plate, mix(paint, "ffffff", 0.45), facing=(0, side, 0))
    corrugated_wall(
        b,
        (-hx + 0.07, -hy + inset),
        (-hx + 0.07, hy - inset),
        0.12,
        height - 0.12,
        paint,
        pitch=0.45,
        facing=(-1, 0),
    )
    for side in (-1, 1):
        box(b, (hx - 0.02, side * hy / 2, height / 2), (0.06, hy - 0.06, height - 0.24), paint)
    bar = mix(paint, "ffffff", 0.35)
    for y in np.linspace(-hy + 0.35, hy - 0.35, door_bars):
        rod = [(hx + 0.04, y + dy, z) for dy, z in BAR_OUTLINE * (0.025, height - 0.3) + (0, 0.15)]
        polygon(b, rod, bar, facing=(1, 0, 0))
    for x in (-hx + 0.08, hx - 0.08):
        for y in (-hy + 0.08, hy - 0.08):
            beam(b, (x, y, 0), (x, y, height), 0.16, 0.16, frame)
    for z in (0.08, height - 0.08):
        for y in (-hy + 0.06, hy - 0.06):
            beam(b, (-hx, y, z), (hx, y, z), 0.12, 0.16, frame)
        for x in (-hx + 0.06, hx - 0.06):
            beam(b, (x, -hy, z), (x, hy, z), 0.12, 0.16, frame)
    panel_grid(
        b,
        (-hx + 0.1, -hy + 0.1, height - 0.005),
        (length - 0.2, 0, 0),
        (0, width - 0.2, 0),
        10,
        1,
        lambda k: shade(paint, 1.1 - 0.07 * (k % 2)),
        facing=(0, 0, 1),
    )
    return b


def lattice(b, start, end, offset, count, colour, chords=(0.3, 0.3), brace=0.2):
    """A truss side from start to end: a lower and an upper chord offset apart (their sizes in
    chords) and a zigzag of count braces between."""
    start, end, offset = (np.asarray(v, float) for v in (start, end, offset))
    beam(b, start, end, chords[0], chords[0], colour)
    beam(b, start + offset, end + offset, chords[1], chords[1], colour)
    for i in range(count):
        low = start + (end - start) * i / count
        high = start + (end - start) * (i + 1) / count
        foot, head = (low, high + offset) if i % 2 else (low + offset, high)
        beam(b, foot, head, brace, brace, colour)


def gantry_crane(paint, boom_raise=0.0, braces=18, detail=True):
    """The quay's container crane: two A-framed leg pairs, an apex with stays, a boom reaching
    out over the water (-x) and a back girder with the machinery house (+x). With detail, the
    legs stand on bogies, the frames are cross-braced and the trolley carries a container."""
    b = MeshBuilder()
    top, portal, apex = 26.0, 13.0, np.array([-5.0, 0.0, 38.5])
    # Without bogies the legs reach down to the quay themselves.
    foot = 0.6 if detail else 0.0
    for y in (-4.0, 4.0):
        for x in (-6.0, 6.0):
            beam(b, (x, y, foot), (x, y, top + 0.6), 1.1, 1.1, paint)
            if detail:
                box(b, (x, y, 0.4), (2.6, 1.5, 0.8), IRON)
        beam(b, (-7.2, y, 1.3), (7.2, y, 1.3), 1.3, 1.3, paint)
        beam(b, (-6, y, portal), (6, y, portal), 0.9, 1.1, paint)
        beam(b, (-6, y, portal), (6, y, top), 0.55, 0.55, paint)
        beam(b, (-6, y, top + 0.6), apex + (0, y * 0.2, 0), 0.7, 0.7, paint)
        beam(b, (6, y, top + 0.6), apex + (0, y * 0.2, 0), 0.5, 0.5, paint)
    for x in (-6.0, 6.0):
        beam(b, (x, -4, top), (x, 4, top), 1.0, 1.2, paint)
        beam(b, (x, -4, portal), (x, 4, portal), 0.8, 0.8, paint)
        if detail:
            beam(b, (x, -4, portal), (x, 4, top), 0.4, 0.4, paint)
    pivot = np.array([-6.0, 0.0, top + 0.6])
    beam(b, pivot, (19, 0, top + 0.6), 2.6, 1.6, paint)
    box(b, (13, 0, top + 3.1), (8, 5, 3.4), WHITE)
    box(b, (13, -2.55, top + 3.5), (6.2, 0.1, 0.7), GLASS)
    beam(b, apex, (19, 0, top + 1.2), 0.2, 0.2, paint)
    boom_length = 30.0
    lean = rot_y(-boom_raise)
    with b.placed(pivot, lean):
        for y in (-1.1, 1.1):
            lattice(
                b, (0, y, -0.5), (-boom_length, y, -0.5), (0, 0, 2.2), braces, paint, (0.9, 0.35)
            )
        for x in np.linspace(0, -boom_length, 4 if detail else 2):
            beam(b, (x, -1.1, 1.7), (x, 1.1, 1.7), 0.2, 0.2, paint)
    for reach in (14.0, boom_length - 2):
        beam(b, apex, pivot + lean @ np.array([-reach, 0.0, 1.7]), 0.18, 0.18, paint)
    if detail:
        trolley = pivot + np.array([-17.0, 0, -1.6])
        box(b, trolley, (3.2, 2.6, 1.8), WHITE)
        box(b, trolley + (-0.4, -1.31, 0.2), (2.0, 0.05, 0.6), GLASS)
        for dx in (-2.0, 2.0):
            beam(b, trolley + (dx * 0.5, 0, -0.9), trolley + (dx, 0, -6.4), 0.1, 0.1, INK)
        box(b, trolley + (0, 0, -6.6), (6.2, 2.4, 0.4), EDGE)
        stack_column(
            b,
            trolley[0] - 3.03,
            trolley[0] + 3.03,
            -1.22,
            1.22,
            1,
            [PAINTS[1]],
            base=trolley[2] - 9.4,
        )
    return b


def jib_crane(paint, jib_angle=60.0):
    """A portal jib crane: four legs, a turning house with its counterweight, a lattice jib
    raised at jib_angle degrees and a hook on its line."""
    b = MeshBuilder()
    deck = 8.0
    for x in (-3.0, 3.0):
        for y in (-3.0, 3.0):
            beam(b, (x, y, 0), (x * 0.65, y * 0.65, deck), 0.6, 0.6, paint)
    for x in (-1.95, 1.95):
        beam(b, (x, -1.95, deck), (x, 1.95, deck), 0.5, 0.5, paint)
        beam(b, (x * 1.42, -2.6, 1.5), (x * 1.1, 2.3, deck - 1.2), 0.25, 0.25, paint)
    for y in (-1.95, 1.95):
        beam(b, (-1.95, y, deck), (1.95, y, deck), 0.5, 0.5, paint)
        beam(b, (-2.6, y * 1.42, 1.5), (2.3, y * 1.1, deck - 1.2), 0.25, 0.25, paint)
    house = np.array([0.6, 0, deck + 2.0])
    box(b, house, (6.0, 4.4, 4.4), WHITE)
    box(b, house + (-3.01, 0, 0.8), (0.05, 3.2, 1.2), GLASS)
    box(b, house + (0, -2.21, 1.0), (4.4, 0.05, 0.8), GLASS)
    box(b, house + (3.8, 0, -0.4), (1.8, 3.6, 2.6), shade(paint, 0.75))
    tower_top = house + (1.2, 0, 6.5)
    for y in (-1.2, 1.2):
        beam(b, house + (-0.8, y, 1.8), tower_top + (0, y * 0.3, 0), 0.35, 0.35, paint)
        beam(b, house + (2.4, y, 1.8), tower_top + (0, y * 0.3, 0), 0.35, 0.35, paint)
    foot = house + (-1.8, 0, 0.2)
    jib = 22.0
    tip = foot + jib * np.array([-np.cos(np.radians(jib_angle)), 0, np.sin(np.radians(jib_angle))])
    for y in (-0.7, 0.7):
        lattice(b, foot + (0, y, 0), tip + (0, y * 0.3, 0), (0, 0, 1.3), 7, paint, (0.6, 0.6), 0.3)
    beam(b, tower_top, tip + (0, 0, 1.0), 0.12, 0.12, INK)
    hook = tip + (0, 0, -11.0)
    beam(b, tip, hook, 0.08, 0.08, INK)
    box(b, hook + (0, 0, -0.4), (0.7, 0.5, 0.9), EDGE)
    return b


def hull(b, length, beam_half, freeboard, draft, paints, bow_rise=1.5):
    """A ship's hull lofted from stern (-x) to bow (+x); paints are, from the deck edge down,
    sheer strake, topsides and bottom, then the deck."""
    # Along the hull: place (share of length), half beam (share of the widest) and sheer rise.
    stations = [
        (-0.5, 0.88, 0.0),
        (-0.47, 0.98, 0.0),
        (-0.3, 1.0, 0.0),
        (0.2, 1.0, 0.0),
        (0.36, 0.88, 0.2),
        (0.46, 0.5, 0.6),
        (0.5, 0.06, 1.0),
    ]
    # Across the hull from the -y topsides round the keel to the deck, and which paint each
    # edge takes; the bow and stern caps take the topsides' paint.
    section = [
        (-1, 0.86),
        (-0.97, 0.3),
        (-0.55, 0.0),
        (0.55, 0.0),
        (0.97, 0.3),
        (1, 0.86),
        (1, 1.0),
        (-1, 1.0),
    ]
    band = [1, 2, 2, 2, 1, 0, 3, 0]
    height = freeboard + draft
    rings = [
        [
            (t * length, y * beam_half * width, -draft + z * height + rise * bow_rise)
            for y, z in section
        ]
        for t, width, rise in stations
    ]
    loft(b, rings, lambda i, k: paints[band[k]])


def cargo_ship(rng, length, paints, tint, bays, detail=True, tiers=(1, 4)):
    """A container ship: the hull, containers in bays over the fore deck, the bridge house aft
    with its window band and funnel, and a mast on the bow; with detail, the house's windows and
    the seams between stacked containers."""
    b = MeshBuilder()
    half, freeboard = length * 0.085, length * 0.07
    hull_paints = [WHITE, mix("1c4470", tint, 0.35), mix("c05040", tint, 0.35), "8a9a9c"]
    hull(b, length, half, freeboard, length * 0.015, hull_paints)
    bay_length = CONTAINER[0] + 0.3
    rows = 4
    width = CONTAINER[1]
    start = -length * 0.27
    for bay in range(bays):
        count = int(rng.randint(tiers[0], tiers[1] + 1))
        x0 = start + bay * bay_length
        # With detail the rows behind stand a tier higher; only their top shows, so they go
        # without seams. Far off, one column spans the beam.
        parts = 2 if detail else 1
        span = rows * width / parts
        for part in range(parts):
            column = [paints[int(rng.randint(len(paints)))] for _ in range(count + part)]
            y0 = -rows * width / 2 + part * span
            stack_column(
                b,
                x0,
                x0 + bay_length - 0.3,
                y0,
                y0 + span - 0.1,
                len(column),
                column,
                freeboard,
                seams=detail and part == 0,
            )
    house = np.array([-length * 0.36, 0, freeboard])
    white = mix(WHITE, tint, 0.15)
    box(b, house + (0, 0, 6.0), (length * 0.09, half * 1.6, 12.0), white)
    box(b, house + (0.3, 0, 12.6), (length * 0.1, half * 2.2, 2.0), white)
    box(b, house + (0.3, 0, 12.9), (length * 0.102, half * 2.22, 0.7), mix(GLASS, tint, 0.3))
    box(b, house + (-length * 0.03, 0, 15.5), (2.6, 3.6, 4.0), mix(ACCENT, tint, 0.3))
    beam(b, (length * 0.42, 0, freeboard), (length * 0.42, 0, freeboard + 9), 0.3, 0.3, white)
    if detail:
        for level in range(4):
            for column in range(4):
                x = house[0] - length * 0.032 + column * length * 0.021
                z = house[2] + 2.0 + level * 2.4
                y = -half * 0.8 - 0.02
                pane = [
                    (x - 0.5, y, z),
                    (x + 0.5, y, z),
                    (x + 0.5, y, z + 0.8),
                    (x - 0.5, y, z + 0.8),
                ]
                polygon(b, pane, GLASS, facing=(0, -1, 0))
    return b


def tug():
    """A harbour tug: a stout hull with a red rail, a white deckhouse and wheelhouse, a funnel,
    a thick fender round its bow and tyre fenders along its side."""
    b = MeshBuilder()
    hull(b, 14.0, 2.6, 1.6, 0.5, [ACCENT, "2c4a66", "1c2836", "b0a890"], bow_rise=0.9)
    box(b, (0.2, 0, 2.4), (6.0, 3.6, 1.6), WHITE)
    box(b, (1.2, 0, 4.0), (3.0, 3.0, 1.6), WHITE)
    box(b, (1.2, 0, 4.3), (3.06, 3.06, 0.6), GLASS)
    box(b, (1.2, 0, 4.9), (3.6, 3.4, 0.18), ACCENT)
    tube(b, [(-1.6, 0, 3.1), (-1.6, 0, 4.9), (-1.6, 0, 5.4)], 0.5, [WOOD, "2c3a46"], 8)
    beam(b, (1.2, 0, 5.0), (1.2, 0, 7.4), 0.12, 0.12, INK)
    beam(b, (1.2, -0.6, 6.8), (1.2, 0.6, 6.8), 0.08, 0.08, INK)
    fender = [
        (5.4, -2.1, 1.2),
        (6.6, -1.15, 1.3),
        (7.15, 0, 1.35),
        (6.6, 1.15, 1.3),
        (5.4, 2.1, 1.2),
    ]
    tube(b, fender, 0.24, "1c2836", 6)
    for x in (-4.0, -1.0, 2.0):
        torus(b, (x, -2.75, 0.95), [(0.34, 0), (0.26, -0.1), (0.18, 0), (0.26, 0.1)], 7, "1c2836")
    return b


def ribbed_walls(b, length, depth, height, wall, pitch):
    """A shed's four ribbed steel walls round a dark core, the ends a shade darker."""
    hx, hy = length / 2, depth / 2
    box(b, (0, 0, height / 2), (length - 0.3, depth - 0.3, height), shade(wall, 0.7))
    for side in (-1, 1):
        corrugated_wall(
            b, (-hx, side * hy), (hx, side * hy), 0, height, wall, 0.12, pitch, facing=(0, side)
        )
        corrugated_wall(
            b,
            (side * hx, -hy),
            (side * hx, hy),
            0,
            height,
            shade(wall, 0.92),
            0.12,
            pitch,
            facing=(side, 0),
        )


def wall_band(b, x0, x1, y, z0, z1, colour, side):
    """A painted band on a long wall, standing just proud of its ribs."""
    corners = [(x0, y, z0), (x1, y, z0), (x1, y, z1), (x0, y, z1)]
    polygon(b, corners, colour, facing=(0, side, 0))


def roller_doors(b, centres, width, height, front, colour):
    """Roller doors in the -y wall: slatted shutters in dark posts under a lintel box."""
    for x in centres:
        rows = [
            [(x - width / 2, front - 0.18, z), (x + width / 2, front - 0.18, z)]
            for z in np.linspace(0, height, 7)
        ]
        loft(
            b,
            rows,
            lambda i, k: shade(colour, 1.0 - 0.08 * (i % 2)),
            closed=False,
            facing=(0, -1, 0),
        )
        for post in (x - width / 2 - 0.2, x + width / 2 + 0.2):
            beam(b, (post, front - 0.2, 0), (post, front - 0.2, height * 1.06), 0.3, 0.3, INK)
        box(b, (x, front - 0.25, height * 1.06), (width + 0.7, 0.5, 0.45), INK)


def warehouse(length, depth, eaves, ridge, wall, roof, door, pitch=2.4):
    """A long shed with ribbed steel walls, a pitched roof of panels with a vent on its ridge,
    two roller doors, a window band, and an accent stripe under the eaves."""
    b = MeshBuilder()
    hx, hy = length / 2, depth / 2
    ribbed_walls(b, length, depth, eaves, wall, pitch)
    slope = np.degrees(np.arctan2(ridge - eaves, hy))
    width = np.hypot(hy, ridge - eaves) + 0.6
    for side in (-1, 1):
        gable = [
            (side * (hx + 0.05), -hy, eaves),
            (side * (hx + 0.05), hy, eaves),
            (side * (hx + 0.05), 0, ridge),
        ]
        polygon(b, gable, shade(wall, 0.88), facing=(side, 0, 0))
        with b.placed((0, side * hy / 2, (eaves + ridge) / 2), rot_x(-side * slope)):
            box(b, (0, 0, 0.05), (length + 0.8, width, 0.1), shade(roof, 0.7))
            panel_grid(
                b,
                (-hx - 0.4, -width / 2, 0.205),
                (length + 0.8, 0, 0),
                (0, width, 0),
                12,
                3,
                lambda k: shade(roof, 1.0 - 0.06 * (k % 2)),
                facing=(0, 0, 1),
            )
        y = side * (hy + 0.16)
        wall_band(b, -hx, hx, y, eaves - 0.7, eaves - 0.35, ACCENT, side)
        wall_band(b, -hx + 1, hx - 1, y, eaves - 2.2, eaves - 1.3, mix(wall, FAR, 0.45), side)
    door_width = min(6.0, length * 0.3)
    roller_doors(b, (-length * 0.22, length * 0.22), door_width, eaves * 0.62, -hy, door)
    box(b, (0, 0, ridge + 0.5), (length * 0.4, 1.4, 1.2), shade(roof, 0.85))
    return b


def sawtooth_shed(bays, bay_length, depth, walls, wall, roof, glass, door):
    """A workshop whose roof is a row of north lights: each bay a sloped roof rising to a
    glazed upright face, read from the side as a saw's teeth; a door, a window band and a
    chimney."""
    b = MeshBuilder()
    length = bays * bay_length
    hx, hy = length / 2, depth / 2
    ribbed_walls(b, length, depth, walls, wall, 2.2)
    tooth = walls * 0.4
    for i in range(bays):
        x0 = -hx + i * bay_length
        outline = [
            (x0, walls),
            (x0 + bay_length, walls),
            (x0 + bay_length, walls + tooth),
            (x0 + bay_length - 0.8, walls + tooth),
        ]
        prism(b, outline, -hy - 0.2, hy + 0.2, lambda r, k: glass if k == 1 else roof, 0.1)
    wall_band(b, -hx + 1, hx - 1, -hy - 0.16, walls - 2.0, walls - 1.2, glass, -1)
    roller_doors(b, (-length * 0.25,), 5.0, walls * 0.6, -hy, door)
    chimney = [(hx * 0.5, -hy * 0.3, z) for z in (walls, walls + tooth + 7, walls + tooth + 7.6)]
    tube(b, chimney, [0.8, 0.6, 0.66], [shade(wall, 1.2), ACCENT], 8)
    return b


def lighthouse(rng, tint=0.15):
    """The lighthouse on its rock: a tapered tower banded white and red, its gallery, its lit
    lantern and dark cap, and the keeper's house at its foot."""
    b = MeshBuilder()
    ring_stack(
        b,
        (0, 0, 0),
        9.0,
        6.0,
        [(-0.5, 1.0), (1.2, 0.85), (2.6, 0.55), (3.0, 0.3)],
        ROCK[0],
        rng,
        sides=10,
        flare=0.2,
        jitter=0.12,
        height_jitter=0.3,
    )
    b.recolour(lambda t, c: ROCK[int(t.mean(0)[2] * 1.2) % len(ROCK)])
    white, red = mix(WHITE, FAR, tint), mix(ACCENT, FAR, tint)
    base = 2.6
    heights = [0, 4, 6.5, 9, 11.5, 12, 12.05, 13.8, 13.85, 15.4]
    radii = [1.7, 1.5, 1.38, 1.25, 1.12, 1.75, 0.9, 0.9, 1.25, 0.06]
    bands = [white, red, white, red, INK, INK, LAMP, LAMP, INK, INK]
    tube(b, [(0, 0, base + z) for z in heights], radii, bands, 10)
    with b.placed((0, 0, base + 12.6), rot_x(90)):
        torus(b, (0, 0, 0), [(1.72, 0.0), (1.66, -0.06), (1.66, 0.06)], 12, INK)
    house = (3.2, 1.0, base + 1.1)
    box(b, house, (3.0, 2.6, 2.2), white)
    prism(b, [(1.5, base + 2.2), (4.9, base + 2.2), (3.2, base + 3.4)], -0.5, 2.5, red, 0.05)
    return b


def hills(rng, length, depth, height, peaks, stations=18):
    """A range of hills far across the water: sections lofted along x whose crest rises and
    falls over a few peaks and sinks into the water at both ends, banded pale blue by height."""
    b = MeshBuilder()
    centres = rng.uniform(-0.32, 0.32, peaks) * length
    spreads = rng.uniform(0.1, 0.2, peaks) * length
    tops = rng.uniform(0.45, 0.9, peaks) * height
    tops[0] = height
    # Across the range from its -y foot over the crest to its +y foot; the last edge closes the
    # ring along the ground.
    section = [(-1.0, 0.0), (-0.62, 0.42), (-0.22, 0.9), (0.12, 1.0), (0.5, 0.55), (1.0, 0.0)]
    rings = []
    for x in np.linspace(-length / 2, length / 2, stations):
        ends = 1 - (2 * x / length) ** 6
        crest = (height * 0.12 + (tops * np.exp(-(((x - centres) / spreads) ** 2))).max()) * ends
        crest = max(crest, height * 0.03)
        shift = rng.uniform(-0.1, 0.1) * length / stations
        rings.append(
            [
                (
                    x + shift,
                    y * depth / 2 * rng.uniform(0.93, 1.07),
                    z * crest * rng.uniform(0.96, 1.03),
                )
                for y, z in section
            ]
        )
    loft(b, rings, HILLS[0])
    b.recolour(strata(height, height / 5, rng, palette=HILLS, top=HILL_TOP, wobble=0.5))
    return b


def bollard():
    """A mushroom bollard on its plate: iron, with a yellow painted head."""
    b = MeshBuilder()
    box(b, (0, 0, 0.03), (0.5, 0.5, 0.06), IRON)
    heights = [0.05, 0.12, 0.42, 0.48, 0.56, 0.62]
    radii = [0.17, 0.14, 0.12, 0.21, 0.21, 0.13]
    tube(b, [(0, 0, z) for z in heights], radii, [IRON, IRON, IRON, EDGE, EDGE], 10)
    return b


def bitts():
    """Double bitts: two short posts with flared heads on one base, for a ship's lines."""
    b = MeshBuilder()
    box(b, (0, 0, 0.04), (1.1, 0.45, 0.08), IRON)
    for x in (-0.32, 0.32):
        heights = [0.06, 0.44, 0.5, 0.56]
        tube(b, [(x, 0, z) for z in heights], [0.12, 0.11, 0.16, 0.12], [IRON, IRON, EDGE], 8)
    beam(b, (-0.32, 0, 0.3), (0.32, 0, 0.3), 0.08, 0.08, IRON)
    return b


def crate(size, braced):
    """A wooden crate: a core with framed faces, a diagonal brace on each face if braced."""
    b = MeshBuilder()
    sx, sy, sz = size
    planks = [
        [(x * (sx / 2 - 0.02), y * (sy / 2 - 0.02), z) for x, y in SQUARE]
        for z in np.linspace(0, sz - 0.05, 4)
    ]
    loft(b, planks, lambda i, k: shade(WOOD, 1.0 - 0.07 * (i % 2)))
    plank = 0.07
    for side in (-1, 1):
        y = side * (sy / 2 - 0.01)
        for z in (plank / 2, sz - plank / 2):
            beam(b, (-sx / 2, y, z), (sx / 2, y, z), 0.05, plank, WOOD_DARK)
        for x in (-sx / 2 + plank / 2, sx / 2 - plank / 2):
            beam(b, (x, y, plank), (x, y, sz - plank), 0.05, plank, WOOD_DARK)
        if braced:
            beam(
                b,
                (-sx / 2 + plank, y, plank),
                (sx / 2 - plank, y, sz - plank),
                0.05,
                plank,
                WOOD_DARK,
            )
    panel_grid(
        b,
        (-sx / 2, -sy / 2, sz - 0.005),
        (sx, 0, 0),
        (0, sy, 0),
        4,
        1,
        lambda k: shade(WOOD, 1.08 - 0.08 * (k % 2)),
        facing=(0, 0, 1),
    )
    return b


def drum(paint):
    """A steel drum with its two rolling hoops and rims shown as lighter rings."""
    b = MeshBuilder()
    heights = [0, 0.02, 0.27, 0.3, 0.33, 0.56, 0.59, 0.62, 0.86, 0.88]
    radii = [0.27, 0.29, 0.29, 0.305, 0.29, 0.29, 0.305, 0.29, 0.29, 0.27]
    hoop = shade(paint, 1.18)
    rings = [hoop, paint, hoop, hoop, paint, hoop, hoop, paint, hoop]
    tube(b, [(0, 0, z) for z in heights], radii, rings, 8)
    return b


PALLET_HEIGHT = 0.144  # m
# Each pallet of a stack is turned a little against the one below, in degrees.
PALLET_TURNS = (0.0, 5.0, -3.0, 2.0)


def pallet(load=None, stacked=1):
    """Wooden pallets, stacked as many high: each three stringers with deck boards on top and
    below; with load, a wrapped stack of sacks strapped on the top one."""
    b = MeshBuilder()
    length, width = 1.2, 0.8
    for level in range(stacked):
        with b.placed((0, 0, level * PALLET_HEIGHT), rot_z(PALLET_TURNS[level])):
            for y in (-0.34, 0, 0.34):
                box(b, (0, y, 0.07), (length, 0.1, 0.1), WOOD_DARK)
            for i, x in enumerate(np.linspace(-length / 2 + 0.07, length / 2 - 0.07, 5)):
                box(b, (x, 0, 0.133), (0.13, width, 0.022), shade(HEMP, 1.0 - 0.06 * (i % 2)))
            for x in (-length / 2 + 0.07, 0, length / 2 - 0.07):
                box(b, (x, 0, 0.011), (0.13, width, 0.022), shade(HEMP, 0.9))
    if load:
        height = 0.75
        rows = [
            [(x * 0.56, y * 0.37, 0.144 + z) for x, y in SQUARE] for z in np.linspace(0, height, 5)
        ]
        loft(b, rows, lambda i, k: shade(load, 1.0 - 0.06 * ((i + k) % 2)))
        for x in (-0.3, 0.3):
            strap = [
                (x, -0.38, 0.144),
                (x, -0.38, 0.144 + height + 0.01),
                (x, 0.38, 0.144 + height + 0.01),
                (x, 0.38, 0.144),
            ]
            tube(b, strap, (0.03, 0.006), INK, 4, up=(1, 0, 0))
    return b


def rope_coil():
    """A coil of mooring rope, three turns stacked, its strands shown by alternating faces, and a
    loose end trailing out."""
    b = MeshBuilder()
    rope = [(0.06, 0), (0.0, -0.06), (-0.06, 0), (0.0, 0.06)]

    def strands(i, k):
        return shade(HEMP, 1.0 if (i + k) % 2 else 0.86)

    for turn, (radius, z) in enumerate(((0.34, 0.06), (0.31, 0.17), (0.27, 0.28))):
        with b.placed((0, 0, z), rot_x(90)):
            profile = [(radius + dr, dy) for dr, dy in rope]
            torus(b, (0, 0, 0), profile, 10, strands, phase=turn * 0.5)
    end = [(0.34, 0, 0.06), (0.5, -0.12, 0.05), (0.7, -0.15, 0.05)]
    tube(b, end, 0.055, strands, 5)
    return b


def channel_buoy(body, topmark):
    """A channel buoy: a float with a dark skirt, a tapered body, a lattice cage and a lamp."""
    b = MeshBuilder()
    float_heights = [-0.1, 0.15, 0.35, 0.42]
    tube(b, [(0, 0, z) for z in float_heights], [0.6, 0.66, 0.62, 0.4], [INK, body, body], 10)
    tube(b, [(0, 0, z) for z in (0.4, 1.3, 1.4)], [0.3, 0.13, 0.1], [body, shade(body, 1.2)], 8)
    for a in np.arange(4) * np.pi / 2 + 0.4:
        beam(
            b,
            (0.4 * np.cos(a), 0.4 * np.sin(a), 0.4),
            (0.15 * np.cos(a), 0.15 * np.sin(a), 1.45),
            0.07,
            0.07,
            shade(body, 0.7),
        )
    top = [1.4, 1.48, 1.5, 1.72, 1.82]
    tube(b, [(0, 0, z) for z in top], [0.26, 0.26, 0.1, 0.1, 0.02], [body, LAMP, LAMP, body], 8)
    tube(b, [(0, 0, z) for z in (1.82, 2.0, 2.15)], [0.05, 0.18, 0.02], topmark, 6)
    return b


def can_buoy():
    """A can buoy: a drum floating upright, red with a white band, a ring on top."""
    b = MeshBuilder()
    heights = [-0.15, 0.1, 0.55, 0.75, 1.05, 1.1]
    paints = [INK, ACCENT, WHITE, ACCENT, shade(ACCENT, 0.8)]
    tube(b, [(0, 0, z) for z in heights], [0.5, 0.5, 0.5, 0.5, 0.46, 0.3], paints, 10)
    with b.placed((0, 0, 1.28)):
        torus(b, (0, 0, 0), [(0.18, 0), (0.14, -0.04), (0.1, 0), (0.14, 0.04)], 8, IRON)
    return b


def piling(rng, height, radius, lean=(0.0, 0.0)):
    """A timber pile: a jittered ring stack, dark and weedy at its foot, pale at its cut top."""
    b = MeshBuilder()
    with b.placed((0, 0, 0), rot_x(lean[1]) @ rot_y(lean[0])):
        profile = [
            (-0.1, 1.0),
            (0.4, 1.02),
            (1.0, 0.98),
            (1.8, 1.0),
            (height - 0.05, 0.96),
            (height, 0.85),
        ]
        ring_stack(
            b,
            (0, 0, 0),
            radius,
            radius,
            profile,
            WOOD_DARK,
            rng,
            sides=7,
            flare=0.08,
            jitter=0.06,
            height_jitter=0.02,
        )

    def weathered(triangle, colour):
        z = triangle.mean(0)[2]
        if z > height * 0.96:
            return "c8b08a"
        if z < 0.4:
            return "2c4a48"
        if z < 1.0:
            return "4c6a58"
        return "6a5848" if rng.uniform() < 0.5 else "74604e"

    b.recolour(weathered)
    return b


def dolphin(rng):
    """Three piles leaning together, lashed at the top with wire: a mooring dolphin."""
    b = MeshBuilder()
    for angle, lean in ((90, 0), (210, 7), (330, 7)):
        a = np.radians(angle)
        with b.placed((0.28 * np.cos(a), 0.28 * np.sin(a), 0)):
            b.extend(piling(rng, 3.3, 0.19, (lean * np.cos(a), lean * np.sin(a))))
    tube(b, [(0, 0, 2.6), (0, 0, 2.85)], 0.52, [IRON], 9)
    return b


def cone():
    """A traffic cone on its square foot, with a white reflective band."""
    b = MeshBuilder()
    box(b, (0, 0, 0.015), (0.3, 0.3, 0.03), shade(ACCENT, 0.85))
    heights = [0.03, 0.2, 0.32, 0.48]
    tube(
        b, [(0, 0, z) for z in heights], [0.12, 0.085, 0.06, 0.022], ["e87848", WHITE, "e87848"], 8
    )
    return b


def jetty(length=16.0, width=3.0, deck=2.0, bays=3):
    """A timber jetty on pairs of piles, dark with weed below the tide line, cross-braced along
    its front, its deck of planks on a cross head over each pair."""
    b = MeshBuilder()
    pile, planks = mix(WOOD_DARK, NEAR, 0.45), mix(WOOD, NEAR, 0.35)
    rows = np.linspace(-length / 2 + 0.4, length / 2 - 0.4, bays + 1)
    front = -width / 2 + 0.25
    for x in rows:
        for y in (front, -front):
            points = [(x, y, z) for z in (-0.1, 0.7, deck - 0.25)]
            tube(b, points, [0.22, 0.21, 0.2], ["2c4a48", pile], 5)
        beam(b, (x, -width / 2, deck - 0.35), (x, width / 2, deck - 0.35), 0.25, 0.25, pile)
    for x0, x1 in zip(rows, rows[1:]):
        for low, high in ((x0, x1), (x1, x0)):
            beam(b, (low, front - 0.22, 0.5), (high, front - 0.22, deck - 0.45), 0.1, 0.16, pile)
    box(b, (0, 0, deck - 0.16), (length, width - 0.2, 0.08), shade(planks, 0.7))
    panel_grid(
        b,
        (-length / 2, -width / 2, deck - 0.1),
        (length, 0, 0),
        (0, width, 0),
        int(length / 0.5),
        1,
        lambda k: shade(planks, 1.0 - 0.07 * (k % 3)),
        facing=(0, 0, 1),
    )
    for y in (-width / 2, width / 2):
        beam(b, (-length / 2, y, deck - 0.18), (length / 2, y, deck - 0.18), 0.12, 0.2, pile)
    return b


def quay_lamp(height=4.0):
    """A quay lamp: a tapered post on a plinth, an arm, and a head lit from below."""
    b = MeshBuilder()
    box(b, (0, 0, 0.15), (0.32, 0.32, 0.3), IRON)
    tube(b, [(0, 0, z) for z in (0.3, height * 0.5, height)], [0.08, 0.065, 0.05], INK, 8)
    arm = [(0, 0, height - 0.1), (0.25, 0, height + 0.05), (0.7, 0, height + 0.05)]
    tube(b, arm, 0.035, INK, 5)
    head = np.array([0.75, 0, height - 0.02])
    box(b, head, (0.55, 0.26, 0.14), IRON)
    glow = [
        head + (x, y, -0.075) for x, y in ((-0.24, -0.1), (0.24, -0.1), (0.24, 0.1), (-0.24, 0.1))
    ]
    polygon(b, glow, LAMP, facing=(0, 0, -1))
    return b


def flood_mast(paint, height=32.0):
    """A floodlight mast over the container yard: a tapered pole, a ladder cage and a head
    frame carrying a row of lamps turned toward the quay."""
    b = MeshBuilder()
    tube(b, [(0, 0, z) for z in (0, height * 0.4, height)], [0.7, 0.5, 0.32], paint, 6)
    frame = np.array([0, 0, height + 0.6])
    box(b, frame, (4.2, 1.2, 1.4), shade(paint, 0.8))
    for x in np.linspace(-1.6, 1.6, 4):
        box(b, frame + (x, -0.75, 0.1), (0.8, 0.3, 0.8), LAMP)
    beam(b, (0, 0, height), frame + (0, 0, -0.7), 0.4, 0.4, paint)
    return b


def life_ring():
    """A life ring on its post and board: orange with four white bands."""
    b = MeshBuilder()
    beam(b, (0, 0, 0), (0, 0, 1.5), 0.1, 0.1, INK)
    box(b, (0, -0.07, 1.0), (0.8, 0.04, 0.9), WHITE)
    with b.placed((0, -0.16, 1.0)):

        def bands(i, k):
            return WHITE if i % 4 == 0 else "e8703c"

        torus(b, (0, 0, 0), [(0.34, 0), (0.28, -0.06), (0.22, 0), (0.28, 0.06)], 16, bands)
    return b


def stack_block(rng, bays, rows, tiers, paints, seams=True):
    """A block of containers stacked on the quay, centred on its footprint."""
    b = MeshBuilder()
    length = bays * (CONTAINER[0] + 0.3) - 0.3
    width = rows * (CONTAINER[1] + 0.09) - 0.09
    container_block(b, rng, (-length / 2, -width / 2, 0.0), bays, rows, tiers, paints, seams=seams)
    return b


PROPS = {
    # The landmark, one a view: its boom reaches out over the water.
    "Crane.Gantry": lambda rng: gantry_crane(mix(ACCENT, "d0583c", 0.5)),
    "Crane.Jib": lambda rng: jib_crane(mix(MID, "5084b8", 0.35)),
    # The far cranes are lighter: their booms are raised and they carry nothing.
    "Crane.Far": lambda rng: gantry_crane("a8bcc8", 62.0, braces=6, detail=False),
    "Ship.Cargo": lambda rng: cargo_ship(
        rng, 68.0, [mix(p, MID, 0.3) for p in PAINTS], MID, bays=7, tiers=(3, 4)
    ),
    "Ship.Far": lambda rng: cargo_ship(
        rng, 90.0, [mix(p, FAR, 0.6) for p in PAINTS], FAR, bays=8, detail=False, tiers=(3, 4)
    ),
    "Tug": lambda rng: tug(),
    "Warehouse.A": lambda rng: warehouse(
        30.0, 16.0, 7.5, 10.0, NEAR, mix(NEAR, FAR, 0.3), "143640"
    ),
    "Warehouse.B": lambda rng: sawtooth_shed(
        4, 6.5, 18.0, 8.0, mix(NEAR, MID, 0.5), mix(NEAR, FAR, 0.25), mix(GLASS, FAR, 0.4), "143640"
    ),
    "Stack.Mid": lambda rng: stack_block(rng, 3, 2, (1, 4), [mix(p, MID, 0.45) for p in PAINTS]),
    "Stack.Near": lambda rng: stack_block(rng, 3, 1, (1, 3), [mix(p, NEAR, 0.5) for p in PAINTS]),
    "Jetty": lambda rng: jetty(),
    "Stack.Far": lambda rng: stack_block(
        rng, 4, 1, (1, 3), [mix(p, FAR, 0.65) for p in PAINTS], seams=False
    ),
    "Lighthouse": lighthouse,
    "Hills.A": lambda rng: hills(rng, 360.0, 90.0, 44.0, 3, stations=24),
    "Hills.B": lambda rng: hills(rng, 240.0, 70.0, 26.0, 2),
    "Container.A": lambda rng: container("1f5068"),
    "Container.B": lambda rng: container("8c4438"),
    "Container.C": lambda rng: container("3a5670"),
    "Container.D": lambda rng: container("c89850"),
    "Bollard.A": lambda rng: bollard(),
    "Bollard.B": lambda rng: bitts(),
    "Crate.A": lambda rng: crate((1.0, 1.0, 1.0), braced=True),
    "Crate.B": lambda rng: crate((0.8, 0.6, 0.55), braced=False),
    "Barrel.A": lambda rng: drum("3f7890"),
    "Barrel.B": lambda rng: drum("c89850"),
    "Barrel.C": lambda rng: drum(ACCENT),
    "Pallet": lambda rng: pallet(stacked=2),
    "Pallet.Loaded": lambda rng: pallet(load="dcd0b0"),
    "RopeCoil": lambda rng: rope_coil(),
    "Buoy.A": lambda rng: channel_buoy(BUOY_GREEN, BUOY_GREEN),
    "Buoy.B": lambda rng: can_buoy(),
    "Piling.A": lambda rng: piling(rng, 3.0, 0.2),
    "Piling.B": dolphin,
    "Cone": lambda rng: cone(),
    "LifeRing": lambda rng: life_ring(),
    "Lamp.Quay": lambda rng: quay_lamp(),
    "Mast.Flood": lambda rng: flood_mast(mix(MID, FAR, 0.3)),
}


def recentred(part):
    """The part moved so that its footprint's centre is the origin, its feet where they were."""
    points = part.triangles().reshape(-1, 3)
    middle = (points.min(0) + points.max(0)) / 2
    out = MeshBuilder()
    with out.placed((-middle[0], -middle[1], 0)):
        out.extend(part)
    return out


# Props whose origin is where they stand rather than the middle of their outline: the gantry's
# legs, the ships' keel at the waterline, the jib crane's portal.
KEEP_ORIGIN = {"Crane.Gantry", "Crane.Far", "Crane.Jib"}


def main():
    export_props(PROPS, prepare=lambda name, part: part if name in KEEP_ORIGIN else recentred(part))


if __name__ == "__main__":
    main()
