"""The glacier world's props: ice cliffs, an ice arch, the ice cave's mouth, columns, far peaks and
the horizon range, the research hut with its antenna, snowy pines, ice shards and blocks, snow
mounds, capped rocks, ice floes, marker flags and posts, each a root node with its origin at its
base centre."""

import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import props  # noqa: E402
from kit.colour import mix, shade  # noqa: E402
from kit.mesh import MeshBuilder, face_normals, rot_x, rot_z  # noqa: E402
from kit.props import export_props  # noqa: E402
from kit.shapes import beam, box, loft, polygon, ring_stack, tube  # noqa: E402
from models import canyon_props  # noqa: E402

# The palette's band colours as seen on screen; each band's ice and rock runs through its own.
FAR = "8b95c8"
MID = "4883d1"
NEAR = "1c3878"
ACCENT = "ff8848"
SNOW = "f0f4ff"
SNOW_LIP = "e0ecff"
SNOW_SHADE = "d0dcf4"
# Ice from its shadowed foot to its sunlit crown, per distance band: soft grey blues, which the
# world's cold blue light deepens on screen, so that the snow of the riding line and of the
# columns' own flat tops reads white against them.
NEAR_ICE = ["1a3060", "24406e", "345c8c", "4670a0", "5c88b4"]
MID_ICE = ["3c6494", "4c78a8", "5a88b4", "6c96bc"]
SHARD_ICE = ["3c6ca4", "6c98c4", "b4d4ec"]
NEAR_SHARD_ICE = ["142c5c", "30588c", "5a8cc0"]
# Where the sun falls on the ice it pales it, and turned from the sun the ice deepens: the tones
# that facet_light mixes toward, per band.
NEAR_LIGHT = ("8ea2bc", "3c6cb4")
MID_LIGHT = ("8e9eb4", "6ca4d8")
ICICLE = "a4d0ec"
FLOE_SIDE = "58acd8"
FLOE_TOP = "d0e0f8"
# Peaks: lavender rock under white and lavender snow, paler with distance.
FAR_ROCK = ["7c86bc", FAR, "727cb4", "9099cc"]
FAR_SNOW = ["e8ecff", "dde2f8", "f4f6ff"]
HORIZON_ROCK = ["a4aad8", "b0b6e0", "9ca2d2"]
HORIZON_SNOW = ["e4e6fa", "dcdff6", "eeeffc"]
ROCK = ["2c3a64", "344470", "28345a"]
PINE = ["1c4060", "2c6078"]
BARK = "1c2c50"
POLE = "1c2c50"
HUT_WALL = ["e8703c", ACCENT, "f47c44"]
HUT_TRIM = "f0f4ff"
HUT_DARK = "24304c"
WINDOW = "ffd890"
GRASS_ROOT = "5c5878"
GRASS_FROST = "e8eeff"
STEEL = "3a4870"


def shear(lean_x, lean_y=0.0):
    """A linear map that moves each point by lean x its height, leaving the base in place:
    columns, shards and peaks lean this way, so their tips stay pointed."""
    return np.array([[1.0, 0.0, lean_x], [0.0, 1.0, lean_y], [0.0, 0.0, 1.0]])


def graded(colours, rings):
    """A per-ring colour list running through colours from the first ring to the last."""
    stops = len(colours) - 1
    out = []
    for i in range(rings):
        t = i / max(1, rings - 1) * stops
        k = min(int(t), stops - 1)
        out.append(mix(colours[k], colours[k + 1], t - k))
    return out


def snow_on_top(height_from, steepness=0.62, snow=SNOW):
    """A repaint that lays snow on upward faces above height_from (m)."""

    def pick(triangle, colour):
        if face_normals(triangle[None])[0][2] > steepness and triangle.mean(0)[2] > height_from:
            return snow
        return colour

    return pick


# Toward the world's low sun, in the scripts' axes: from the right, high over the viewer's shoulder.
SUN = np.array((0.6, -0.6, 0.5)) / np.linalg.norm((0.6, -0.6, 0.5))
# How squarely a face turned straight to the viewer meets the sun: such a face keeps its colour.
SUN_ON_FRONT = float(-SUN[1])
SNOWS = {SNOW, SNOW_LIP, SNOW_SHADE}


def facet_light(lit, shadow, paling=0.6, deepening=0.8):
    """A repaint that pales the faces of ice turned further to the sun than its front, toward lit,
    and deepens those turned from it, toward shadow, so that neighbouring facets read apart as
    they do in a clear cold light; the most turned take paling or deepening of their tone. Snow is
    left as it lies."""

    def pick(triangle, colour):
        if isinstance(colour, str) and colour in SNOWS:
            return colour
        facing = float(face_normals(triangle[None])[0] @ SUN)
        if facing > SUN_ON_FRONT:
            return mix(colour, lit, (facing - SUN_ON_FRONT) / (1 - SUN_ON_FRONT) * paling)
        return mix(colour, shadow, (SUN_ON_FRONT - facing) / (1 + SUN_ON_FRONT) * deepening)

    return pick


# Ice columns: the glacier's flat-topped blocks, a tapering shaft under a bulging snow lip and a
# low snow dome, in the ice colours of their distance band.


def ice_column(b, rng, base, height, radius, ice, sides=6, lean=(0.0, 0.0), lip=0.2):
    """Lip is the snow cap's depth over the radius; a deeper cap bulges further."""
    bulge = 1 + lip * 0.35
    lip = radius * lip
    profile = [
        (-0.03 * height, 1.3),
        (0.4 * height, 1.15),
        (0.7 * height, 1.1),
        (height - lip, 1.0),
        (height - lip * 0.8, bulge),
        (height, 0.98),
        (height + radius * 0.12, 0.5),
    ]
    colours = graded(ice, 4) + [SNOW_LIP, SNOW, SNOW]
    with b.placed(base, shear(*lean)):
        ring_stack(
            b,
            (0, 0, 0),
            radius,
            radius * rng.uniform(0.8, 0.95),
            profile,
            colours,
            rng,
            sides=sides,
            flare=0.12,
            jitter=0.1,
            height_jitter=radius * 0.12,
        )


def icicles(b, rng, base, height, radius, count, length):
    """Icicles hung around a column's snow lip, on the side that faces the track (-y)."""
    for a in rng.uniform(-np.pi * 0.9, -np.pi * 0.1, count):
        reach = radius * rng.uniform(1.0, 1.08)
        top = np.array(base) + (np.cos(a) * reach, np.sin(a) * reach, height - radius * 0.18)
        drop = length * rng.uniform(0.4, 1.0)
        points = [top + (0, 0, 0.05 * drop), top - (0, 0, 0.3 * drop), top - (0, 0, drop)]
        tube(b, points, [0.05 + drop * 0.08, 0.03 + drop * 0.05, 0.004], ICICLE, 4)


def column_group(rng, columns, ice, light, sides=6, icicle_count=0):
    """Columns given as (x, y, height, radius); heights and radii in metres. Light is the band's
    (lit, shadow) pair of tones."""
    b = MeshBuilder()
    for x, y, height, radius in columns:
        lean = (rng.uniform(-0.04, 0.04), rng.uniform(-0.02, 0.02))
        ice_column(b, rng, (x, y, 0), height, radius, ice, sides, lean)
        if icicle_count:
            icicles(b, rng, (x, y, 0), height, radius, icicle_count, radius * 0.8)
    b.recolour(facet_light(*light))
    return b


# The near cliffs' columns as (x, y, height, radius) in metres.
TALL_CLIFF = [
    (-6.2, 0.4, 6.5, 1.7),
    (-3.4, -0.3, 9.0, 2.1),
    (-0.4, 0.5, 7.6, 1.9),
    (2.4, -0.2, 10.5, 2.2),
    (5.4, 0.3, 7.0, 1.8),
]
LOW_CLIFF = [
    (-4.6, 0.2, 4.2, 2.0),
    (-1.4, -0.3, 5.6, 2.3),
    (1.9, 0.4, 3.6, 1.9),
    (4.7, -0.1, 4.8, 1.7),
]


def ice_cliff(rng, columns, icicle_count):
    """The near wall of ice beside the track: crowded dark columns hung with icicles, with
    shards at their foot."""
    b = column_group(rng, columns, NEAR_ICE, NEAR_LIGHT, sides=6, icicle_count=icicle_count)
    xs = [x for x, _, _, _ in columns]
    for x in np.linspace(min(xs) + 1.4, max(xs) - 1.4, len(columns) - 1):
        height = rng.uniform(1.8, 3.2)
        lean = (rng.uniform(-0.25, 0.25), -rng.uniform(0.05, 0.2))
        shard(b, rng, (x, -2.3, 0), height, height * 0.18, lean, NEAR_SHARD_ICE)
    return b


def ice_arch(rng):
    """A bow of dark ice in the near band, a cave mouth the track runs past: snow on its back
    and icicles under its crown."""
    b = MeshBuilder()
    span, rise = 9.0, 12.0
    ts = np.linspace(0.0, 1.0, 17)
    path = [(-span * np.cos(np.pi * t), 0.0, rise * np.sin(np.pi * t) ** 0.7 - 0.6) for t in ts]
    radii = [(1.4 + 2.2 * (1 - np.sin(np.pi * t)) ** 2) for t in ts]
    tube(b, path, [(r, r * 0.8) for r in radii], "ffffff", 9, up=(0, 1, 0), jitter=0.14, rng=rng)
    b.recolour(height_paint(rise + 2.0, NEAR_ICE, rng))
    b.recolour(facet_light(*NEAR_LIGHT))
    b.recolour(snow_on_top(rise * 0.35, 0.55))
    for (x, _, z), radius in zip(path[4:13], radii[4:13]):
        for side in (-0.5, 0.0, 0.5):
            top = np.array((x + rng.uniform(-0.4, 0.4), side * radius, z - radius * 0.8))
            drop = rng.uniform(0.4, 1.6)
            points = [top + (0, 0, 0.3), top - (0, 0, 0.3 * drop), top - (0, 0, drop)]
            tube(b, points, [0.12 + drop * 0.05, 0.06 + drop * 0.04, 0.005], ICICLE, 4)
    return b


# The cave mouth that opens the ride, and the overhangs that lean over it later: a great bow of
# ice that rises from its foot, sweeps round in a wide curve and runs on as a roof that thins and
# sags toward its tip, broad across so that its underside shows, hung with icicles all along.
CAVE_RISE = 6.0  # m of upright leg before the bow
CAVE_BOW = 4.5  # m, the bow's radius: the roof's middle stands CAVE_RISE + CAVE_BOW over the foot
CAVE_REACH = 12.0  # m of roof ahead of the foot, the bow's included
CAVE_SAG = 1.0  # m that the roof's tip hangs below its crown
CAVE_GLASS = "b0d4ee"  # the underside, where the light comes through the thinning ice


def cave_path():
    """The bow's middle line from the foot to the roof's tip, with its breadth across and its
    thickness in the bow's plane (m) at each point."""
    points, radii = [], []
    for z in np.linspace(0.0, CAVE_RISE, 4)[:-1]:
        points.append((0.0, 0.0, z))
        radii.append((1.6 - 0.05 * z, 1.0 - 0.03 * z))
    for a in np.linspace(0.0, np.pi / 2, 6):
        points.append((CAVE_BOW * (1 - np.cos(a)), 0.0, CAVE_RISE + CAVE_BOW * np.sin(a)))
        radii.append((1.6 + 0.5 * a / (np.pi / 2), 0.95 - 0.05 * a))
    crown = CAVE_RISE + CAVE_BOW
    for t in np.linspace(0.0, 1.0, 5)[1:]:
        x = CAVE_BOW + (CAVE_REACH - CAVE_BOW) * t
        points.append((x, 0.0, crown - CAVE_SAG * t**1.6))
        radii.append((2.1 - 1.2 * t, 0.85 - 0.55 * t))
    return np.array(points), radii


def glassy_underside(glass, steepness=-0.55):
    """A repaint that pales the faces turned down under the bow, where the ice is thinnest."""

    def pick(triangle, colour):
        if face_normals(triangle[None])[0][2] < steepness:
            return mix(colour, glass, 0.6)
        return colour

    return pick


# Rows of icicles across the bow's underside, as (share of its breadth, share of the way along a
# stretch of it, longest drop in m): the outer rows hang a little back from the middle one, which
# hangs longest.
CAVE_ICICLE_ROWS = [(-0.55, 0.3, 1.1), (0.0, 0.75, 1.7), (0.55, 0.3, 1.1)]


def cave_icicles(b, rng, points, radii):
    """Icicles in rows under the bow and the roof, from where the leg turns to the roof's tip."""
    for i in range(4, len(points) - 1):
        here, ahead = points[i], points[i + 1]
        (across, thick), (across2, thick2) = radii[i], radii[i + 1]
        for row, t, longest in CAVE_ICICLE_ROWS:
            centre = here + (ahead - here) * t
            breadth = across + (across2 - across) * t
            depth = thick + (thick2 - thick) * t
            top = centre + (rng.uniform(-0.2, 0.2), row * breadth, -depth * 0.8)
            drop = longest * rng.uniform(0.35, 1.0)
            spikes = [top + (0, 0, 0.35), top - (0, 0, 0.3 * drop), top - (0, 0, drop)]
            tube(b, spikes, [0.16 + drop * 0.06, 0.08 + drop * 0.05, 0.006], ICICLE, 4, caps=False)


def cave_mouth(rng):
    """The bow of deep faceted ice, snow on its back and icicles under it, its roof reaching along
    +x from its leg; its origin is on the ground under the middle of its span."""
    bow = MeshBuilder()
    points, radii = cave_path()
    tube(bow, points, radii, "ffffff", 8, up=(0, 1, 0), jitter=0.16, rng=rng)
    bow.recolour(height_paint(CAVE_RISE + CAVE_BOW + 2.0, NEAR_ICE, rng))
    bow.recolour(facet_light(*NEAR_LIGHT))
    bow.recolour(glassy_underside(CAVE_GLASS))
    bow.recolour(snow_on_top(CAVE_RISE + CAVE_BOW * 0.5, 0.55))
    cave_icicles(bow, rng, points, radii)
    xs = bow.triangles()[..., 0]
    b = MeshBuilder()
    with b.placed((-(xs.min() + xs.max()) / 2, 0, 0)):
        b.extend(bow)
    return b


def height_paint(height, ice, rng):
    """A repaint through ice's colours in nine bands from the foot up to height (m), the bands
    wavering along x."""
    offsets = rng.uniform(-0.06, 0.06, 32)
    bands = graded(ice, 9)

    def pick(triangle, colour):
        centre = triangle.mean(0)
        t = np.clip(centre[2] / height + offsets[int(abs(centre[0]) * 2) % 32], 0, 1)
        return bands[int(t * 8.99)]

    return pick


def bergs(rng, count, width, tallest, radius, ice, light, sides=6):
    """A row of ice columns whose heights fall away from the middle, for a skyline band."""
    columns = []
    for i in range(count):
        t = (i + 0.5) / count - 0.5
        height = tallest * (1 - abs(t) * 0.9) * rng.uniform(0.75, 1.05)
        r = radius * rng.uniform(0.8, 1.15)
        columns.append((t * width, rng.uniform(-0.3, 0.3) * r, height, r))
    return column_group(rng, columns, ice, light, sides)


# Shards: pointed ice crystals, dark at the foot and glassy at the tip.


def shard(b, rng, base, height, radius, lean, ice, sides=5):
    profile = [(-0.03 * height, 0.9), (0.4 * height, 0.97), (0.72 * height, 1.0), (height, 0.06)]
    with b.placed(base, shear(*lean)):
        ring_stack(
            b,
            (0, 0, 0),
            radius,
            radius * rng.uniform(0.75, 1.0),
            profile,
            graded(ice, 3),
            rng,
            sides=sides,
            flare=0.15,
            jitter=0.08,
            height_jitter=radius * 0.25,
        )


def shard_cluster(rng, tallest, count, ice, spread=0.45):
    """A bunch of shards round a tall middle one, leaning outward as crystals grow."""
    b = MeshBuilder()
    shard(b, rng, (0, 0, 0), tallest, tallest * 0.16, (0.0, 0.0), ice)
    for i in range(count - 1):
        a = (i + rng.uniform(-0.2, 0.2)) * 2 * np.pi / (count - 1)
        reach = tallest * spread * rng.uniform(0.25, 0.45)
        base = (np.cos(a) * reach, np.sin(a) * reach * 0.7, 0)
        height = tallest * rng.uniform(0.35, 0.75)
        lean = (np.cos(a) * rng.uniform(0.15, 0.4), np.sin(a) * rng.uniform(0.1, 0.3))
        shard(b, rng, base, height, height * rng.uniform(0.14, 0.2), lean, ice)
    return b


def ice_block(rng, size):
    """A squat block broken from the glacier, tipped a little, snow lying on its top."""
    b = MeshBuilder()
    lean = (rng.uniform(-0.1, 0.1), rng.uniform(-0.05, 0.05))
    ice_column(b, rng, (0, 0, 0), size * 0.75, size * 0.5, MID_ICE, sides=5, lean=lean, lip=0.1)
    b.recolour(facet_light(*MID_LIGHT))
    return b


# Peaks: jittered cones with shoulders, snow above a ragged line and on every upward face.


def cone(b, rng, base, height, radius, sides, rings, lean=(0.0, 0.0)):
    profile = []
    for i in range(rings):
        t = i / (rings - 1)
        profile.append((t * height, max(0.02, (1 - t) ** 1.15 * rng.uniform(0.9, 1.1))))
    with b.placed(base, shear(*lean)):
        ring_stack(
            b,
            (0, 0, 0),
            radius,
            radius * 0.7,
            profile,
            "ffffff",
            rng,
            sides=sides,
            flare=0.28,
            jitter=0.12,
            height_jitter=height * 0.025,
            caps=False,
        )


def mountain_paint(rng, snow_line, rock, snow, steepness=0.45):
    """Rock by bands below a ragged snow line (m), snow above it and on shelves below it."""
    offsets = rng.uniform(-0.12, 0.12, 32) * snow_line

    def pick(triangle, colour):
        centre = triangle.mean(0)
        normal = face_normals(triangle[None])[0]
        line = snow_line + offsets[int(abs(centre[0]) * 0.7) % 32]
        facet = int(abs(centre[0] * 3.1 + centre[1] * 1.7 + centre[2] * 2.3)) % len(snow)
        if centre[2] > line or (normal[2] > steepness and centre[2] > snow_line * 0.35):
            return snow[facet]
        return rock[int(centre[2] / (snow_line * 0.22)) % len(rock)]

    return pick


def peaks(rng, cones, snow_line, rock, snow, sides=9, rings=7):
    """Cones given as (x, y, height, radius, lean), all in metres but lean; lower cones get
    fewer sides and rings, as they show less. Their open feet stand in the ground, and the
    tallest carries a horn on one shoulder so its ridge line breaks."""
    b = MeshBuilder()
    x, y, tallest, widest, lean = max(cones, key=lambda c: c[2])
    side = -np.sign(lean) or 1.0
    horn = (x + side * widest * 0.3, y - widest * 0.1, 0.3 * tallest)
    placed = [((x, y, 0), height, radius, lean) for x, y, height, radius, lean in cones]
    placed.append((horn, 0.45 * tallest, 0.34 * widest, side * 0.2))
    for base, height, radius, lean in placed:
        share = (height / tallest) ** 0.6
        lesser = (max(6, round(sides * share)), max(4, round(rings * share)))
        cone(b, rng, base, height, radius, *lesser, (lean, 0.0))
    b.recolour(mountain_paint(rng, snow_line, rock, snow))
    return b


def horizon_range(rng):
    """The far skyline: a chain of peaks 300 m long, its tallest a little off centre."""
    cones = []
    heights = [48, 70, 58, 105, 82, 62, 90, 55, 44]
    for i, height in enumerate(heights):
        x = (i - (len(heights) - 1) / 2) * 36 + rng.uniform(-6, 6)
        cones.append((x, rng.uniform(-10, 10), height, height * 0.62, rng.uniform(-0.15, 0.15)))
    return peaks(rng, cones, 30.0, HORIZON_ROCK, HORIZON_SNOW, sides=7, rings=5)


# Snowy pines: tiers of dark needles, each with a star-edged sheet of snow lying on it.


def pine(rng, height, tiers=6, breadth=0.26, sides=7, snow_points=12):
    """Breadth is the lowest tier's radius over the height; far pines need fewer sides."""
    b = MeshBuilder()
    add_pine(b, rng, (0, 0, 0), height, tiers, breadth, sides, snow_points)
    return b


def add_pine(b, rng, base, height, tiers, breadth, sides, snow_points):
    with b.placed(base):
        tube(b, [(0, 0, -0.05), (0, 0, height * 0.2)], height * 0.03, BARK, 5)
        for i in range(tiers):
            t = i / tiers
            z = height * (0.12 + 0.836 * t)
            radius = height * breadth * (1 - t * 0.88) * rng.uniform(0.92, 1.08)
            tip = min(height, z + height * 0.33)
            needles = needle_ring(rng, (0, 0, z), radius, sides)
            colour = PINE[i % 2]
            # The cone's normals sum upward, which turns its faces outward.
            loft(b, [needles, [(0, 0, tip)] * sides], colour, caps=False, facing=(0, 0, 1))
            polygon(b, needles, shade(colour, 0.8), facing=(0, 0, -1))
            snow_sheet(b, rng, z, radius * 1.04, tip + height * 0.004, snow_points)


def needle_ring(rng, centre, radius, sides):
    angles = (np.arange(sides) + rng.uniform(-0.2, 0.2, sides)) * 2 * np.pi / sides
    reach = radius * rng.uniform(0.88, 1.08, sides)
    droop = -radius * rng.uniform(0.05, 0.15, sides)
    return np.array(centre) + np.stack([np.cos(angles) * reach, np.sin(angles) * reach, droop], 1)


def snow_sheet(b, rng, z, radius, tip, points=12):
    """Snow lying on a tier: down its slope to a ragged edge that reaches lower at each point."""
    edge = []
    for k in range(points):
        a = k * 2 * np.pi / points
        reach = rng.uniform(0.8, 0.93) if k % 2 else 0.64
        edge.append(
            (np.cos(a) * radius * reach, np.sin(a) * radius * reach, tip - (tip - z) * reach)
        )
    crown = [(x * 0.01, y * 0.01, tip) for x, y, _ in edge]
    loft(b, [crown, edge], SNOW, caps=False, facing=(0, 0, 1))


# Rocks and snow: dark stones with caps of snow, and drifts heaped against the wind.


def capped_rock(rng, size):
    b = MeshBuilder()
    h = 0.95 * size
    profile = [
        (-0.1 * h, 0.8),
        (0.15 * h, 1.0),
        (0.4 * h, 0.95),
        (0.62 * h, 0.8),
        (0.85 * h, 0.52),
        (h, 0.18),
    ]
    ring_stack(
        b,
        (0, 0, 0),
        size * rng.uniform(0.8, 1.0),
        size * rng.uniform(0.65, 0.85),
        profile,
        ROCK,
        rng,
        sides=8,
        flare=0.18,
        jitter=0.16,
        height_jitter=size * 0.08,
    )
    b.recolour(snow_on_top(h * 0.7, 0.15))
    b.recolour(snow_on_top(h * 0.4, 0.6))
    return b


def snow_mound(rng, width, height, sides=9, drift=0.0, stones=0):
    """A heap of snow; drift leans its crest downwind (+x), and stones poke out of its foot."""
    b = MeshBuilder()
    profile = [
        (-0.05 * height, 1.0),
        (0.3 * height, 0.88),
        (0.6 * height, 0.66),
        (0.85 * height, 0.38),
        (height, 0.08),
    ]
    with b.placed((0, 0, 0), shear(drift)):
        ring_stack(
            b,
            (0, 0, 0),
            width / 2,
            width * 0.35,
            profile,
            [SNOW_SHADE, SNOW_LIP, SNOW, SNOW],
            rng,
            sides=sides,
            flare=0.15,
            jitter=0.08,
            height_jitter=height * 0.05,
        )
    for i in range(stones):
        a = -np.pi / 2 + (i - (stones - 1) / 2) * 0.9 + rng.uniform(-0.2, 0.2)
        size = height * rng.uniform(0.5, 0.65)
        # Half sunk into the drift's flank.
        at = (np.cos(a) * width * 0.34, np.sin(a) * width * 0.3, -size * 0.15)
        with b.placed(at, rot_z(rng.uniform(0, 360))):
            b.extend(capped_rock(rng, size))
    return b


def floe(rng, width):
    """A floating slab of ice, to be sunk into the water to most of its thickness."""
    b = MeshBuilder()
    thickness = 0.12 + width * 0.05
    profile = [(-0.02, 1.0), (thickness * 0.8, 1.0), (thickness, 0.85)]
    ring_stack(
        b,
        (0, 0, 0),
        width / 2,
        width * rng.uniform(0.3, 0.4),
        profile,
        [FLOE_SIDE, FLOE_TOP],
        rng,
        sides=7,
        flare=0.25,
        jitter=0.1,
        height_jitter=thickness * 0.1,
    )
    return b


# The track's markers.


def chevron_sign():
    """The track's warning sign in the glacier's orange, snow lying along its board."""
    b = props.chevron_sign(ACCENT, POLE)
    box(b, (0, -0.06, 0.85 + 0.2), (0.76, 0.07, 0.05), SNOW)
    return b


def frosted_tuft(rng):
    """Dry grass through the snow, its blades white with frost toward their tips."""
    b = canyon_props.tuft(rng, size=0.35, blades=9)
    # A blade's faces run root to tip, so each face takes the frost of its middle's height.
    b.recolour(lambda t, c: mix(GRASS_ROOT, GRASS_FROST, t.mean(0)[2] / 0.14))
    return b


def marker_post(height=1.4, bands=5):
    """A snow pole banded orange and white, the kind that marks a buried path."""
    b = MeshBuilder()
    band = height / bands
    for i in range(bands):
        colour = ACCENT if i % 2 == 0 else HUT_TRIM
        tube(b, [(0, 0, i * band), (0, 0, (i + 1) * band)], 0.035, colour, 6)
    tube(b, [(0, 0, -0.02), (0, 0, 0.12)], [0.12, 0.05], SNOW, 7)
    return b


# The landmark: a research hut on stilts atop a snowy knoll, its antenna mast beside it.

KNOLL_HEIGHT = 2.4  # m
HUT_SIZE = np.array([4.2, 2.8, 2.3])  # m, along the track, across it, wall height
STILT = 0.7  # m
DECK = 0.16  # m, the floor's thickness
MAST_HEIGHT = 11.0  # m above the knoll, to stand clear of the mid band's columns


def knoll(b, rng):
    """Dark rock under a thick drift of snow, flattened on top for the hut to stand on."""
    profile = [
        (-0.1, 1.0),
        (KNOLL_HEIGHT * 0.25, 0.96),
        (KNOLL_HEIGHT * 0.5, 0.88),
        (KNOLL_HEIGHT * 0.75, 0.76),
        (KNOLL_HEIGHT * 0.92, 0.66),
        (KNOLL_HEIGHT, 0.6),
    ]
    ring_stack(
        b,
        (0, 0, 0),
        5.6,
        4.2,
        profile,
        ROCK,
        rng,
        sides=12,
        flare=0.12,
        jitter=0.08,
        height_jitter=KNOLL_HEIGHT * 0.06,
    )
    b.recolour(snow_on_top(KNOLL_HEIGHT * 0.7, 0.1))
    b.recolour(snow_on_top(KNOLL_HEIGHT * 0.3, 0.45))


def hut_body(b):
    floor = KNOLL_HEIGHT + STILT
    inside = floor + DECK  # where the walls stand
    length, depth, wall = HUT_SIZE
    for x in (-1, 1):
        for y in (-1, 1):
            at = np.array((x * (length / 2 - 0.25), y * (depth / 2 - 0.25), 0))
            low, high = at + (0, 0, KNOLL_HEIGHT - 0.4), at + (0, 0, floor)
            beam(b, low, high, 0.14, 0.14, HUT_DARK)
    box(b, (0, 0, floor + DECK / 2), (length + 0.2, depth + 0.2, DECK), HUT_DARK)
    panels = 7
    for i in range(panels):
        x = (i + 0.5) / panels * length - length / 2
        centre = (x, 0, inside + wall / 2)
        box(b, centre, (length / panels * 0.98, depth, wall), HUT_WALL[i % len(HUT_WALL)])
    for x in (-length / 2, length / 2):
        for y in (-depth / 2, depth / 2):
            box(b, (x, y, inside + wall / 2), (0.14, 0.14, wall), HUT_TRIM)
    windows = [(-1.2, 0.9), (0.0, 0.9), (1.2, 0.9)]
    for x, z in windows:
        box(b, (x, -depth / 2 - 0.03, inside + z + 0.3), (0.7, 0.06, 0.55), HUT_TRIM)
        box(b, (x, -depth / 2 - 0.05, inside + z + 0.3), (0.56, 0.06, 0.42), WINDOW)
    door_x = length / 2 + 0.02
    box(b, (door_x, 0.3, inside + 0.95), (0.06, 0.8, 1.9), HUT_DARK)
    box(b, (door_x + 0.06, 0.3, inside + 2.05), (0.12, 0.2, 0.12), WINDOW)
    steps(b, (door_x + 0.2, 0.3, floor))
    roof(b, inside + wall)


def steps(b, top, count=3):
    """A short stair from the door down over the stilts' height to the knoll's snow."""
    top = np.asarray(top, float)
    tread, rise = 0.3, STILT / count
    for k in range(count):
        box(b, top + (tread * (k + 0.5), 0, -rise * k - 0.04), (tread, 0.8, 0.08), HUT_DARK)
    rail = top + (0, -0.45, 0.8)
    beam(b, rail, rail + (tread * count, 0, -STILT), 0.05, 0.05, STEEL)


def roof(b, eaves):
    """A low gabled roof across the hut, its ridge along the track, heavy with snow."""
    length, depth, _ = HUT_SIZE
    pitch = 22.0  # degrees
    half = depth / 2 + 0.35
    slope = half / np.cos(np.radians(pitch))
    rise = half * np.tan(np.radians(pitch))
    for side in (-1, 1):
        tilt = rot_x(-side * pitch)
        centre = (0, side * half / 2, eaves + rise / 2)
        box(b, centre, (length + 0.5, slope, 0.14), HUT_DARK, rotation=tilt)
        snow = (0, side * half / 2, eaves + rise / 2 + 0.14)
        box(b, snow, (length + 0.6, slope * 1.02, 0.16), SNOW, rotation=tilt)
    for x in (-length / 2, length / 2):
        gable = [(x, -depth / 2, eaves), (x, depth / 2, eaves), (x, 0, eaves + rise * 0.9)]
        b.add([gable], HUT_WALL[1], facing=(np.sign(x), 0, 0))
    chimney = (-length * 0.3, depth * 0.2, eaves + rise)
    box(b, chimney, (0.3, 0.3, 0.9), STEEL)
    box(b, chimney + np.array((0, 0, 0.5)), (0.36, 0.36, 0.1), SNOW)


def antenna_mast(b, foot):
    """A three-legged lattice mast with a dish, a beacon and orange and white top bands."""
    foot = np.array(foot, float)
    spread, top = 0.45, MAST_HEIGHT
    legs = [np.array((np.cos(a) * spread, np.sin(a) * spread, 0)) for a in (0.5, 2.6, 4.7)]
    narrow = 0.45
    for leg in legs:
        beam(b, foot + leg, foot + leg * narrow + (0, 0, top), 0.07, 0.07, STEEL)
    sections = 6
    for s in range(sections):
        low, high = s / sections, (s + 1) / sections
        for i in range(3):
            a = foot + legs[i] * (1 - low * (1 - narrow)) + (0, 0, low * top)
            c = foot + legs[(i + 1) % 3] * (1 - high * (1 - narrow)) + (0, 0, high * top)
            beam(b, a, c, 0.04, 0.04, STEEL)
    for k in range(3):
        z = top - 0.5 * (k + 1)
        band = ACCENT if k % 2 == 0 else HUT_TRIM
        tube(b, [foot + (0, 0, z), foot + (0, 0, z + 0.5)], 0.2, band, 6)
    tube(b, [foot + (0, 0, top), foot + (0, 0, top + 1.2)], [0.05, 0.02], STEEL, 4)
    box(b, foot + (0, 0, top + 1.25), (0.14, 0.14, 0.14), ACCENT)
    dish(b, foot + (0, -0.35, top * 0.62), 0.75)


def dish(b, centre, radius, sides=10):
    """A shallow dish facing the sky on the track side, on a short arm."""
    tilt = rot_z(-20) @ rot_x(-50)
    angles = np.arange(sides) * 2 * np.pi / sides
    rim = [(np.cos(a) * radius, np.sin(a) * radius, 0.0) for a in angles]
    bowl = [(x * 0.45, y * 0.45, -radius * 0.28) for x, y, _ in rim]
    back = [(x * 0.2, y * 0.2, -radius * 0.42) for x, y, _ in rim]
    with b.placed(centre, tilt):
        loft(b, [back, bowl, rim], [STEEL, HUT_TRIM])
        tube(b, [(0, 0, -radius * 0.4), (0, 0, radius * 0.55)], 0.03, STEEL, 4, caps=True)
    beam(b, centre, centre + (0, 0.35, 0), 0.06, 0.06, STEEL)


def fuel_drum(b, at):
    tube(b, [at, at + np.array((0, 0, 0.9))], 0.3, ACCENT, 8)
    tube(b, [at + (0, 0, 0.88), at + (0, 0, 0.93)], 0.31, SNOW, 8)


def lamp_pool(centre, reach, strength=0.4):
    """A repaint that warms the snow within reach (m) of a lit window or lamp."""
    centre = np.asarray(centre, float)

    def pick(triangle, colour):
        if not (isinstance(colour, str) and colour == SNOW):
            return colour
        near = 1 - np.linalg.norm(triangle.mean(0) - centre) / reach
        return mix(colour, WINDOW, strength * near) if near > 0 else colour

    return pick


def research_hut(rng):
    b = MeshBuilder()
    knoll(b, rng)
    # The windows light the snow in front of the hut, the door lamp the snow by the steps.
    b.recolour(lamp_pool((0, -HUT_SIZE[1] / 2 - 0.8, KNOLL_HEIGHT), 3.0))
    b.recolour(lamp_pool((HUT_SIZE[0] / 2 + 0.8, 0.3, KNOLL_HEIGHT), 2.0))
    hut_body(b)
    antenna_mast(b, (-HUT_SIZE[0] / 2 - 1.0, 0.4, KNOLL_HEIGHT - 0.2))
    fuel_drum(b, np.array((HUT_SIZE[0] / 2 + 0.9, -1.6, KNOLL_HEIGHT - 0.3)))
    return b


PROPS = {
    # Near band, about 10 m off the track: dark ice.
    "IceCliff.Near": lambda rng: ice_cliff(rng, TALL_CLIFF, 4),
    "IceCliff.Near.B": lambda rng: ice_cliff(rng, LOW_CLIFF, 3),
    "IceArch.Near": ice_arch,
    "IceCave.Near": cave_mouth,
    # Mid band, about 40 m: blue columns.
    "Bergs.Mid.A": lambda rng: bergs(rng, 5, 26.0, 16.0, 2.6, MID_ICE, MID_LIGHT),
    "Bergs.Mid.B": lambda rng: bergs(rng, 3, 14.0, 11.0, 2.4, MID_ICE, MID_LIGHT),
    "Berg.Mid": lambda rng: column_group(rng, [(0, 0, 13.0, 3.0)], MID_ICE, MID_LIGHT, sides=7),
    # Far band, about 240 m: snow peaks, light enough to repeat.
    "Peak.Far.A": lambda rng: peaks(
        rng,
        [(0, 0, 70.0, 40.0, 0.1), (-34, 8, 40.0, 26.0, -0.2), (30, 6, 32.0, 24.0, 0.25)],
        24.0,
        FAR_ROCK,
        FAR_SNOW,
    ),
    "Peak.Far.B": lambda rng: peaks(
        rng,
        [(-14, 0, 52.0, 30.0, 0.15), (16, 4, 46.0, 30.0, -0.1), (-40, 6, 24.0, 20.0, -0.3)],
        18.0,
        FAR_ROCK,
        FAR_SNOW,
    ),
    # Horizon, about 350 m.
    "Range.Horizon": horizon_range,
    "ResearchHut": research_hut,
    # Beside the riding line.
    "Pine.Snowy.A": lambda rng: pine(rng, 1.7, tiers=5, breadth=0.3),
    "Pine.Snowy.B": lambda rng: pine(rng, 2.6),
    "Pine.Snowy.C": lambda rng: pine(rng, 3.8, tiers=7, breadth=0.22),
    "Shard.A": lambda rng: shard_cluster(rng, 0.7, 3, SHARD_ICE),
    "Shard.B": lambda rng: shard_cluster(rng, 1.5, 4, SHARD_ICE),
    "Shard.C": lambda rng: shard_cluster(rng, 2.6, 5, SHARD_ICE),
    "IceBlock.A": lambda rng: ice_block(rng, 0.8),
    "IceBlock.B": lambda rng: ice_block(rng, 1.8),
    "SnowMound.A": lambda rng: snow_mound(rng, 1.4, 0.45, drift=0.35),
    "SnowMound.B": lambda rng: snow_mound(rng, 3.2, 0.9, sides=11, stones=2),
    "Rock.A": lambda rng: capped_rock(rng, 0.3),
    "Rock.B": lambda rng: capped_rock(rng, 0.7),
    "Rock.C": lambda rng: capped_rock(rng, 1.4),
    "Floe.A": lambda rng: floe(rng, 1.2),
    "Floe.B": lambda rng: floe(rng, 2.4),
    "Floe.C": lambda rng: floe(rng, 4.0),
    "Flag": lambda rng: props.flag(ACCENT, POLE),
    "Post.Marker": lambda rng: marker_post(),
    "Sign.Chevron": lambda rng: chevron_sign(),
    "Tuft": frosted_tuft,
}


# The far peaks and the horizon's range have a lighter version, drawn where the view holds more
# than this many metres of height: in every view of them.
FAR_VIEW = 100.0
LIGHTER = {"Peak.Far.A": FAR_VIEW, "Peak.Far.B": FAR_VIEW, "Range.Horizon": FAR_VIEW}


def main():
    export_props(PROPS, lighter=LIGHTER)


if __name__ == "__main__":
    main()
