"""The misty forest's props: pines of several heights for every distance, broad and giant trees,
wooded far ridges, misty peaks, a mossy crag, a waterfall, the fire tower, a log cabin, logs,
stumps, ferns, mushrooms, mossy rocks, grass, rope-bound posts and the ride's markers, each a
root node with its origin at its base centre."""

import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit.colour import mix, shade  # noqa: E402
from kit.detail import chosen, in_full, kept, kept_pairs  # noqa: E402
from kit.mesh import MeshBuilder, face_normals, normalised  # noqa: E402
from kit.props import chevron_sign, export_props, finer, flag, strata  # noqa: E402
from kit.shapes import beam, box, loft, prism, ring_stack, tube  # noqa: E402

FAR = "97beb3"
MID = "62827a"
NEAR = "203b3d"
FOG = "b8dccc"
EDGE = "fce0ac"
ACCENT = "d8683c"

# Needles as (sunlit tip, body, shaded underside) for each distance the pines stand at.
NEEDLES_TRACK = ("3f7c5e", "245c54", "143a3c")
NEEDLES_NEAR = (shade(NEAR, 1.4), NEAR, shade(NEAR, 0.72))
NEEDLES_MID = (shade(MID, 1.12), MID, shade(MID, 0.82))
NEEDLES_FAR = (shade(FAR, 1.05), FAR, shade(FAR, 0.9))
BARK = "5c4438"
BARK_NEAR = mix(BARK, NEAR, 0.45)
MOSS = "4c7038"
MOSS_LIGHT = "6c9c5c"
LEAVES = ["4c7a44", "5e8c4a", "6f9e54"]
LEAVES_TOP = "8cb860"
END_GRAIN = ["b88858", "d8b078", "f4d8a0"]  # heart, growth rings, pale sapwood
LOG_BARK = "5a4030"
LOG_MOSS = mix(MOSS, "a88c58", 0.35)
STONE = ["3a5458", "446064", "304c54", "486060"]
CRAG_STRATA = [shade(MID, 0.82), MID, shade(MID, 0.9), mix(MID, "446064", 0.5), shade(MID, 0.76)]
CRAG_TOP = mix(MID, MOSS_LIGHT, 0.55)
FERN_ROOT = "1e4c34"
FERN_TIP = "6aa848"
GRASS_ROOT = "3c6a30"
GRASS_TIP = "c4e070"
STEM = "f0e8d0"
GILLS = "e8d0b0"
TIMBER = "6a4a36"
TIMBER_DARK = "4c3428"
PLANK = "8a6440"
WINDOW = EDGE
ROOF = shade(ACCENT, 0.85)
ROPE = "d8c090"
ROOF_MOSS = mix(TIMBER_DARK, MOSS, 0.35)
WATER = "78c8d0"
FOAM = "e8fcf4"

# How much of a pine's height is bare trunk below its lowest skirt.
PINE_BARE = 0.12
SKIRT_DROOP = 0.28  # x a skirt's radius: how far its needle tips hang below its base


SQUARE_CORNERS = ((-1, -1), (1, -1), (1, 1), (-1, 1))
SQUARE_SIDES = tuple(zip(SQUARE_CORNERS, SQUARE_CORNERS[1:] + SQUARE_CORNERS[:1]))


def angles_round(rng, sides, wobble=0.2):
    angles = (np.arange(sides) + rng.uniform(-wobble, wobble, sides)) * 2 * np.pi / sides
    return angles + rng.uniform(0, 2 * np.pi)


def ring_at(angles, radii, heights, centre=(0.0, 0.0)):
    x = centre[0] + np.cos(angles) * radii
    y = centre[1] + np.sin(angles) * radii
    return np.stack([x, y, np.broadcast_to(heights, x.shape)], 1)


def needle_colour(palette, ring_colours):
    """Per ring a colour of the palette, faces alternating lighter at the tips, darker between."""

    def pick(i, k):
        return shade(palette[ring_colours[min(i, len(ring_colours) - 1)]], 1.06 if k % 2 else 0.94)

    return pick


def skirt(b, rng, centre, height, radius, sides, palette, underside=True):
    """One drooping skirt of a conifer: a cone whose rim alternates needle tips and notches."""
    angles = angles_round(rng, sides)
    tips = np.arange(sides) % 2 == 0
    reach = np.where(tips, rng.uniform(0.92, 1.1, sides), rng.uniform(0.62, 0.74, sides))
    hang = np.where(tips, -SKIRT_DROOP * radius * rng.uniform(0.7, 1.2, sides), 0.14 * height)
    cx, cy, z = centre
    rings = [
        ring_at(angles, radius * 0.04, z + height, (cx, cy)),
        ring_at(angles, radius * rng.uniform(0.5, 0.6, sides), z + height * 0.5, (cx, cy)),
        ring_at(angles, radius * reach, z + hang, (cx, cy)),
    ]
    shades = [0, 1, 1]
    # A lighter skirt leaves out its shaded underside, which the views above it never see.
    if chosen(underside, False):
        rings.append(ring_at(angles, radius * 0.3, z + height * 0.22, (cx, cy)))
        shades = [0, 1, 2]
    keep = kept_pairs(sides)
    loft(b, [ring[keep] for ring in rings], needle_colour(palette, shades))


def pine(rng, height, radius, skirts, sides, palette, trunk=BARK, underside=True, bare=PINE_BARE):
    """A conifer: skirts of needles stacked up a trunk, narrowing to a spire."""
    b = MeshBuilder()
    if trunk is not None:
        tube(b, [(0, 0, -0.1), (0, 0, height * 0.6)], [radius * 0.12, radius * 0.06], trunk, 6)
    low = height * bare
    step = (height * 0.9 - low) / skirts
    lean = rng.uniform(-0.015, 0.015, 2) * height
    for i in range(skirts):
        t = i / max(skirts - 1, 1)
        base = low + i * step
        top = height if i == skirts - 1 else min(height, base + step * 2.1)
        r = radius * (1 - 0.74 * t) * rng.uniform(0.94, 1.06)
        centre = (lean[0] * t, lean[1] * t, base)
        skirt(b, rng, centre, top - base, r, sides, palette, underside)
    return b


def trunk_profile(height, radius, taper=0.7, flare=1.0):
    """(height m, radius factor) rows of a trunk flaring into roots at its foot, sunk a little."""
    sunk = min(1.1 * radius, 0.06 * height)
    roots = [(-sunk, 2.1), (0.0, 1.65), (0.7 * radius, 1.25), (1.8 * radius, 1.05)]
    rows = [(z, 1 + (f - 1) * flare) for z, f in roots if z < height * 0.8]
    # A short trunk goes straight from its roots to its top, without narrowing in between.
    rows += [
        (s * height, f) for s, f in ((0.3, 0.95), (0.6, 0.86)) if s * height > rows[-1][0] + radius
    ]
    return rows + [(height, taper)]


def bark_colour(bark, moss, mossy_rings=2):
    """Bark ribbed by alternating faces, the lowest rings green with moss between the ribs."""

    def pick(i, k):
        if i < mossy_rings and k % 3:
            return mix(bark, moss, 0.7)
        return shade(bark, 1.1 if k % 2 else 0.92)

    return pick


def flared_trunk(b, rng, height, radius, bark, moss=MOSS, sides=9, top=None, flare=1.0):
    """A jittered ring stack of bark; its top is left round, sawn to rings or broken jagged."""
    angles = angles_round(rng, sides, 0.3)
    spread = rng.uniform(0.9, 1.1, sides)
    rings = []
    for z, factor in trunk_profile(height, radius, 0.92 if top else 0.7, flare):
        rings.append(ring_at(angles, radius * factor * spread * rng.uniform(0.95, 1.05, sides), z))
    bark_gaps = len(rings) - 1
    top_colours, cap = [], None
    if top == "sawn":
        for drop, factor in ((0.01, 0.72), (0.02, 0.28)):
            rings.append(ring_at(angles, radius * factor * spread * 0.9, height - drop))
        top_colours, cap = [END_GRAIN[2], END_GRAIN[1]], END_GRAIN[0]
    elif top == "broken":
        splinter = np.arange(sides) % 2 == 0
        jag = np.where(splinter, rng.uniform(0.3, 0.8, sides), rng.uniform(0.0, 0.08, sides))
        reach = np.where(splinter, 0.75, 0.45) * radius * spread
        rings.append(ring_at(angles, reach, height * (1 + jag)))
        top_colours, cap = [END_GRAIN[1]], END_GRAIN[0]
    side = bark_colour(bark, moss)

    def colour(i, k):
        # The loft paints its top cap as the last gap's first face.
        if cap is not None and (i, k) == (len(rings) - 2, 0):
            return cap
        return side(i, k) if i < bark_gaps else top_colours[i - bark_gaps]

    loft(b, rings, colour)


def giant_tree(rng):
    """The near band's giant: a thick flared trunk whose crown rises out of the view."""
    b = MeshBuilder()
    height, radius = 30.0, 1.3
    flared_trunk(b, rng, height * 0.75, radius, BARK_NEAR, mix(MOSS, NEAR, 0.3), sides=11)
    crown = pine(rng, height, 8.5, 6, 12, NEEDLES_NEAR, trunk=None, bare=0.45)
    b.extend(crown)
    for side, z in ((-1, 7.5), (1, 9.5), (-1, 11.5)):
        bough(b, rng, (side * radius * 0.7, 0, z), side, NEEDLES_NEAR, BARK_NEAR)
    return b


def bough(b, rng, root, side, palette, bark, sprays=9):
    """A long low branch sagging out of a trunk, hung with curtains of needles along it; the
    curtains face the viewer and are shown from both sides."""
    root = np.asarray(root, float)
    reach = rng.uniform(4.0, 5.0)
    tip = root + (side * reach, rng.uniform(-0.4, 0.4), -0.3)
    middle = (root + tip) / 2 + (0, 0, 0.4)
    tube(b, [root, middle, tip], [0.24, 0.14, 0.05], bark, 5)
    faces, colours = [], []
    along = normalised(tip - root)
    for t in np.linspace(0.25, 1.0, sprays):
        at = (1 - t) ** 2 * root + 2 * t * (1 - t) * middle + t * t * tip
        length = 1.6 * (1.15 - t * 0.6) * rng.uniform(0.6, 1.1)
        for drop, colour in (
            (-length, palette[1]),
            (-length * 0.6, palette[2]),
            (length * 0.3, palette[0]),
        ):
            hang = at + along * rng.uniform(0.2, 0.5) + (0, rng.uniform(-0.3, 0.3), drop)
            faces.append((at - along * 0.3, at + along * 0.2, hang))
            colours.append(colour)
    two_sided(b, faces, colours)


def two_sided(b, faces, colours):
    """Thin sheets (leaflets, blades, needle curtains) added facing both ways."""
    faces = np.asarray(faces, float)
    b.add(faces, colours)
    b.add(faces[:, ::-1], colours)


def broad_tree(rng):
    """A broadleaf tree: a short trunk forking into limbs under a crown of leafy clumps."""
    b = MeshBuilder()
    flared_trunk(b, rng, 3.2, 0.28, BARK, sides=8)
    clumps = [(0, 0, 4.6, 2.2), (-1.5, 0.3, 3.9, 1.5), (1.5, -0.2, 4.0, 1.6), (0.4, 0.6, 5.6, 1.4)]
    for x, y, z, r in clumps:
        tube(b, [(0, 0, 2.6), (x * 0.6, y * 0.6, z - r * 0.5)], [0.16, 0.09], BARK, 5)
    for n, (x, y, z, r) in enumerate(clumps):
        profile = [
            (-0.6 * r, 0.3),
            (-0.35 * r, 0.85),
            (0.1 * r, 1.0),
            (0.5 * r, 0.78),
            (0.85 * r, 0.3),
        ]
        ring_stack(b, (x, y, z), r, r * 0.9, profile, leaf_colour(n), rng, sides=8, jitter=0.12)
    return b


def leaf_colour(clump):
    def pick(i, k):
        if i >= 3:
            return LEAVES_TOP if k % 2 else LEAVES[2]
        return LEAVES[(i + k + clump) % len(LEAVES)] if i else shade(LEAVES[0], 0.75)

    return pick


def spire(rng, height, radius, tiers, sides, palette):
    """A distant conifer as one closed shell: each tier slopes up from its drooping rim to a
    narrow neck tucked above the next tier's rim, so the outline keeps a pine's saw-tooth at a
    fraction of a full pine's faces."""
    b = MeshBuilder()
    angles = angles_round(rng, sides)
    levels = height * (0.05 + 0.7 * np.arange(tiers) / tiers)
    widths = [radius * (1 - 0.75 * i / tiers) * rng.uniform(0.9, 1.1, sides) for i in range(tiers)]
    rings = []
    for i, (z, r) in enumerate(zip(levels, widths)):
        if i:
            rings.append(ring_at(angles, r * 0.4, z + height * 0.05))
        rings.append(ring_at(angles, r, z - r.mean() * SKIRT_DROOP))
    rings.append(ring_at(angles, radius * 0.03, height))
    # The gaps run rim to neck (a sunlit slope), then neck to rim (a shaded underside).
    rings = [ring[kept(sides)] for ring in rings]
    loft(b, rings, needle_colour(palette, [1 if n % 2 == 0 else 2 for n in range(len(rings))]))
    return b


def far_ridge(rng, length, rise, trees):
    """A wooded ridge for the far band: a long low mound crowned by a row of spires."""
    b = MeshBuilder()
    half = length / 2
    mound = [(-1.0, 1.04), (rise * 0.5, 0.8), (rise, 0.3)]
    ring_stack(b, (0, 0, 0), half, 6.0, mound, shade(FAR, 0.86), rng, sides=8, flare=0.08)
    spots = (np.arange(trees) + rng.uniform(-0.3, 0.3, trees)) / (trees - 1) * 1.6 - 0.8
    for x in spots * half:
        ground = rise * (1 - (x / half) ** 2) * 0.9
        height = rng.uniform(11.0, 18.0) * (0.6 + 0.4 * (1 - abs(x) / half))
        with b.placed((x, rng.uniform(-2.0, 2.0), ground - 1.0)):
            b.extend(spire(rng, height, height * 0.3, 3, 5, NEEDLES_FAR))
    return b


# (x, y, height, radius) in metres: a tall peak, its shoulders and two lower ones behind.
PEAKS = [
    (0.0, 0.0, 115.0, 105.0),
    (-100.0, 15.0, 78.0, 80.0),
    (105.0, 8.0, 92.0, 84.0),
    (-190.0, 30.0, 58.0, 70.0),
    (195.0, 30.0, 50.0, 66.0),
]


def peaks(rng):
    """The horizon: misty mountains, one tall peak between two shoulders, paling into the fog."""
    b = MeshBuilder()
    for x, y, height, radius in PEAKS:
        mountain(b, rng, (x, y), height, radius)
    return b


def mountain(b, rng, centre, height, radius, sides=10, depth=0.5):
    """A faceted peak: ridges and gullies run down from a summit set off its centre."""
    angles = angles_round(rng, sides, 0.3)
    ridges = np.arange(sides) % 2 == 0
    spurs = np.where(ridges, rng.uniform(1.0, 1.3, sides), rng.uniform(0.62, 0.85, sides))
    summit = rng.uniform(-0.3, 0.3) * radius
    rings = []
    for share, factor in ((-0.04, 1.05), (0.22, 0.7), (0.5, 0.42), (0.8, 0.16), (1.0, 0.02)):
        rise = max(share, 0.0)
        spread = (1 + (spurs - 1) * min(1.0, rise * 2)) * rng.uniform(0.92, 1.08, sides)
        ring = ring_at(angles, radius * factor * spread, share * height)
        ring[:, 1] *= depth
        rings.append((ring + (centre[0] + summit * rise, centre[1], 0))[kept_pairs(sides)])
    loft(b, rings, peak_colour)


def peak_colour(i, k):
    """Pale in the fog at the foot, the far colour higher up, lit and shaded facets alternating."""
    tone = [mix(FAR, FOG, 0.6), mix(FAR, FOG, 0.3), FAR, shade(FAR, 1.04)]
    return shade(tone[min(i, len(tone) - 1)], 1.05 if k % 2 else 0.95)


def crag(rng):
    """The mid band's mossy rock pillar, ledged and crowned with a few pines."""
    b = MeshBuilder()
    height = 16.0
    profile = [(-0.05, 1.3), (0.1, 1.1), (0.35, 1.0), (0.4, 0.92), (0.7, 0.9), (0.74, 0.98)]
    profile += [(0.95, 0.96), (1.0, 0.9), (1.0, 0.5)]
    rows = finer(profile, height)
    # The pillar keeps its sides in a lighter crag, whose view it fills; only its pines lighten.
    with in_full():
        ring_stack(b, (0, 0, 0), 8.0, 6.0, rows, MID, rng, sides=9, jitter=0.06, height_jitter=0.3)
    b.recolour(strata(height, 2.2, rng, CRAG_STRATA, CRAG_TOP, wobble=0.3, flat=0.65, top_from=-1))
    for x, y, h in ((-4.0, 0.5, 8.0), (0.8, -1.5, 11.0), (4.5, 1.5, 6.5)):
        with b.placed((x, y, height - 0.6)):
            b.extend(pine(rng, h, h * 0.28, 4, 8, NEEDLES_MID, shade(BARK, 0.9)))
    return b


def fire_tower(rng):
    """The landmark: a timber lookout on four splayed braced legs, its cab lit and red-roofed."""
    b = MeshBuilder()
    deck = 13.0
    foot, head = 3.0, 1.8
    for x, y in SQUARE_CORNERS:
        beam(b, (x * foot, y * foot, -0.2), (x * head, y * head, deck), 0.34, 0.34, TIMBER, 4)
    levels = np.linspace(0.0, deck, 4)
    for low, high in zip(levels, levels[1:]):
        w0 = foot + (head - foot) * low / deck
        w1 = foot + (head - foot) * high / deck
        for (ax, ay), (bx, by) in SQUARE_SIDES:
            beam(b, (ax * w0, ay * w0, low), (bx * w1, by * w1, high), 0.16, 0.16, TIMBER_DARK)
            beam(b, (bx * w0, by * w0, low), (ax * w1, ay * w1, high), 0.16, 0.16, TIMBER_DARK)
            beam(b, (ax * w1, ay * w1, high), (bx * w1, by * w1, high), 0.2, 0.2, TIMBER)
    stairs(b, foot, head, deck)
    cab(b, deck)
    return b


def stairs(b, foot, head, deck):
    """Flights zigzagging up the front face, each a stringer with a rail above it."""
    flights = 4
    for i in range(flights):
        z0, z1 = deck * i / flights, deck * (i + 1) / flights
        w0 = foot + (head - foot) * z0 / deck
        w1 = foot + (head - foot) * z1 / deck
        side = 1 if i % 2 else -1
        a = (-side * w0 * 0.9, -w0 - 0.35, z0)
        c = (side * w1 * 0.9, -w1 - 0.35, z1)
        beam(b, a, c, 0.12, 0.5, PLANK, up=(0, 0, 1))
        beam(b, np.add(a, (0, -0.25, 0.9)), np.add(c, (0, -0.25, 0.9)), 0.06, 0.06, TIMBER_DARK)


def posts(b, half, z0, z1, size, colour, per_side=1):
    """Upright posts on a square: at its corners, and per_side - 1 more along each side."""
    for (ax, ay), (cx, cy) in SQUARE_SIDES:
        for t in np.arange(per_side) / per_side:
            x, y = (ax + (cx - ax) * t) * half, (ay + (cy - ay) * t) * half
            beam(b, (x, y, z0), (x, y, z1), size, size, colour)


def cab(b, deck):
    """The lookout's cab: a railed deck, a plank wall, a band of lit windows and a hipped roof."""
    box(b, (0, 0, deck + 0.15), (5.4, 5.4, 0.3), PLANK)
    posts(b, 2.6, deck + 0.3, deck + 1.3, 0.1, TIMBER, per_side=2)
    rail = deck + 1.25
    for (ax, ay), (cx, cy) in SQUARE_SIDES:
        beam(b, (ax * 2.6, ay * 2.6, rail), (cx * 2.6, cy * 2.6, rail), 0.09, 0.09, TIMBER)
    box(b, (0, 0, deck + 0.9), (4.0, 4.0, 1.2), PLANK)
    box(b, (0, 0, deck + 2.05), (3.8, 3.8, 1.1), WINDOW)
    posts(b, 1.95, deck + 1.45, deck + 2.65, 0.16, TIMBER_DARK, per_side=3)
    eave, ridge = deck + 2.6, deck + 4.4
    rings = [
        [(x * 2.0, y * 2.0, eave - 0.05) for x, y in SQUARE_CORNERS],
        [(x * 2.9, y * 2.9, eave) for x, y in SQUARE_CORNERS],
        [(x * 2.7, y * 2.7, eave + 0.22) for x, y in SQUARE_CORNERS],
        [(x * 0.12, y * 0.12, ridge) for x, y in SQUARE_CORNERS],
    ]
    loft(b, rings, [TIMBER_DARK, ROOF, ROOF])


def log(b, rng, length, radius, along=(1, 0, 0), sides=8, stubs=0):
    """A felled log: ribbed bark mossy along its top, pale end grain in rings at both cut ends."""
    along = normalised(along)
    side = normalised(np.cross(along, (0, 0, 1)) if abs(along[2]) < 0.9 else (1, 0, 0))
    up = np.cross(side, along)
    angles = angles_round(rng, sides, 0.1)
    wobble = rng.uniform(0.94, 1.06, sides)

    def ring(x, r):
        offsets = np.outer(np.cos(angles) * wobble * r, side) + np.outer(
            np.sin(angles) * wobble * r, up
        )
        return x * along + offsets

    half = length / 2
    inset = radius * 0.06
    xs = [(-half + inset, 0.3), (-half + inset * 0.5, 0.8), (-half, 1.0)]
    xs += [(x, 1.0 + rng.uniform(-0.04, 0.04)) for x in np.linspace(-half, half, 4)[1:-1]]
    xs += [(half, 1.0), (half - inset * 0.5, 0.8), (half - inset, 0.3)]
    rings = [ring(x, f * radius) for x, f in xs]
    bark_rows = len(rings) - 5
    moss_angle = np.sin(angles)

    def colour(i, k):
        if i < 2:
            return END_GRAIN[i]
        if i >= 2 + bark_rows:
            return END_GRAIN[len(rings) - 2 - i]
        if moss_angle[k] > 0.55 and (k + i) % 2:
            return LOG_MOSS
        return shade(LOG_BARK, 1.12 if k % 2 else 0.92)

    loft(b, rings, colour)
    for _ in range(stubs):
        at = rng.uniform(-0.3, 0.3) * length * along + up * radius * 0.6
        stub_tip = at + up * radius * 0.9 + side * radius * rng.uniform(-0.6, 0.6)
        tube(b, [at, stub_tip], [radius * 0.22, radius * 0.12], LOG_BARK, 5)


def single_log(rng):
    b = MeshBuilder()
    with b.placed((0, 0, 0.23)):
        log(b, rng, 2.8, 0.26, stubs=2)
    return b


def log_pile(rng):
    """Logs stacked three and two, their cut ends toward the viewer."""
    b = MeshBuilder()
    r = 0.26
    for x, z in (
        (-0.54, r * 0.92),
        (0.0, r * 0.92),
        (0.54, r * 0.92),
        (-0.27, r * 2.6),
        (0.27, r * 2.6),
    ):
        with b.placed((x, rng.uniform(-0.1, 0.1), z)):
            log(b, rng, 2.0 + rng.uniform(-0.12, 0.12), r * rng.uniform(0.92, 1.06), (0, 1, 0))
    return b


def stump(rng, height, radius, top):
    """A stump, sawn flat to show its rings or broken off in jagged splinters."""
    b = MeshBuilder()
    flared_trunk(b, rng, height, radius, BARK, sides=10, top=top, flare=0.45)
    return b


def frond_faces(rng, root, direction, size, leaflets):
    """One fern frond: a bare stalk rising steeply, then leaflets swept toward its arching tip,
    each spanning the midrib between its neighbours so the frond reads as one feathered blade."""
    rise = rng.uniform(1.0, 1.6)

    def at(t):
        return (
            root + (direction * t * 0.8 + np.array([0, 0, rise * (1.7 * t - 1.2 * t * t)])) * size
        )

    stalk = normalised(np.cross(direction, (0, 0, 1))) * size * 0.015
    faces = [(root - stalk, root + stalk, at(0.14))]
    ts = np.linspace(0.12, 1.0, leaflets + 1)
    for t0, t1 in zip(ts, ts[1:]):
        tangent = normalised(at(t1) - at(t0))
        side = normalised(np.cross(tangent, (0, 0, 1)))
        lift = normalised(np.cross(side, tangent))
        width = size * 0.3 * np.sin(np.pi * min(1.0, t0 * 0.9 + 0.1))
        for m in (-1, 1):
            tip = at(t1) + (side * m + lift * 0.45 + tangent * 0.35) * width
            faces.append((at(t0), at(t1), tip))
    return faces


def fern(rng, size, fronds=8, leaflets=7):
    b = MeshBuilder()
    root = np.array([0, 0, -0.02 * size])
    for i in range(fronds):
        a = i * 2 * np.pi / fronds + rng.uniform(-0.3, 0.3)
        direction = np.array([np.cos(a), np.sin(a), 0.0])
        faces = frond_faces(rng, root, direction, size, leaflets)
        colours = [
            mix(FERN_ROOT, FERN_TIP, n / len(faces) * rng.uniform(0.8, 1.1))
            for n in range(len(faces))
        ]
        two_sided(b, faces, colours)
    return b


def mushroom(b, rng, at, height, cap):
    """A toadstool: a pale stem under a domed accent cap with pale gills beneath."""
    x, y = at
    lean = rng.uniform(-0.1, 0.1, 2) * height
    tube(
        b,
        [(x, y, -0.01), (x + lean[0], y + lean[1], height)],
        [height * 0.13, height * 0.1],
        STEM,
        6,
    )
    top = np.array([x + lean[0], y + lean[1], height])
    angles = angles_round(rng, 9, 0.1)
    rings = [
        ring_at(angles, cap * 0.2, top[2] - cap * 0.05, top[:2]),
        ring_at(angles, cap, top[2] - cap * 0.15, top[:2]),
        ring_at(angles, cap * 0.95, top[2] + cap * 0.1, top[:2]),
        ring_at(angles, cap * 0.6, top[2] + cap * 0.45, top[:2]),
        ring_at(angles, cap * 0.08, top[2] + cap * 0.6, top[:2]),
    ]
    loft(b, rings, [GILLS, ACCENT, shade(ACCENT, 1.08), shade(ACCENT, 1.16)])


def mushrooms(rng, spots):
    b = MeshBuilder()
    for x, y, height, cap in spots:
        mushroom(b, rng, (x, y), height, cap)
    return b


def mossy_rock(rng, size, sides=7, tall=0.7):
    """A boulder of blue-grey stone, its upward faces green with moss."""
    b = MeshBuilder()
    h = tall * size
    profile = [(-0.12 * h, 0.75), (0.15 * h, 1.0), (0.55 * h, 0.88), (0.85 * h, 0.62), (h, 0.4)]
    rx, ry = size * rng.uniform(0.9, 1.2), size * rng.uniform(0.7, 0.95)
    ring_stack(b, (0, 0, 0), rx, ry, profile, STONE[0], rng, sides=sides, flare=0.2, jitter=0.14)

    def moss(triangle, colour):
        up = face_normals(triangle[None])[0][2]
        if up > 0.55:
            return MOSS_LIGHT if up > 0.85 else mix(STONE[1], MOSS, 0.7)
        return STONE[rng.randint(len(STONE))]

    b.recolour(moss)
    return b


def waterfall(rng, height=14.0, width=6.0, ribbons=7):
    """Falling water: ribbons pouring over a lip and down, paling to white, foam at the foot."""
    b = MeshBuilder()
    drop = [(0.0, 1.0), (-0.6, 0.97), (-1.1, 0.8), (-1.3, 0.45), (-1.35, 0.12), (-1.4, 0.0)]
    edges = np.linspace(-width / 2, width / 2, ribbons + 1)
    for x0, x1 in zip(edges, edges[1:]):
        sway = rng.uniform(-0.15, 0.15)
        rows = [
            [(x0 + sway * (1 - z), y, z * height), (x1 + sway * (1 - z), y, z * height)]
            for y, z in drop
        ]
        blue = rng.uniform(0.1, 0.9)
        colours = [mix(WATER, "ffffff", 1.0 if r in (0, 4) else blue) for r in range(len(drop))]
        b.extend(both_sides(rows, colours))
    for n in range(4):
        x = (n - 1.5) * width * 0.3
        foam = [(-0.4, 0.7), (0.5, 1.0), (1.2, 0.3)]
        ring_stack(b, (x, -1.4, 0), 1.2, 0.9, foam, FOAM, rng, sides=7, jitter=0.2)
    return b


def both_sides(rows, colours):
    """An open strip lofted between pairs of points, shown from both of its sides."""
    front, back = MeshBuilder(), MeshBuilder()
    loft(front, rows, colours, closed=False)
    loft(back, rows, colours, closed=False, flip=True)
    front.extend(back)
    return front


def cabin(rng):
    """A log cabin, gable toward the viewer: stacked logs, a lit window, a mossy roof and a
    stone chimney."""
    b = MeshBuilder()
    half_x, half_y, wall = 2.0, 1.5, 2.3
    house = [(-half_x, -0.05), (half_x, -0.05), (half_x, wall), (0.0, 3.6), (-half_x, wall)]
    prism(b, house, -half_y, half_y, PLANK, bevel=0.03)
    for row in range(5):
        z = 0.22 + row * 0.44
        tone = shade(LOG_BARK, 1.12 if row % 2 else 0.95)
        for y in (-half_y, half_y):
            beam(b, (-half_x - 0.25, y, z), (half_x + 0.25, y, z), 0.42, 0.42, tone)
        for x in (-half_x, half_x):
            beam(b, (x, -half_y - 0.25, z + 0.22), (x, half_y + 0.25, z + 0.22), 0.42, 0.42, tone)
    box(b, (-0.7, -half_y - 0.22, 1.0), (0.8, 0.06, 1.75), TIMBER_DARK)
    box(b, (0.9, -half_y - 0.22, 1.35), (0.8, 0.06, 0.6), WINDOW)
    box(b, (0.0, -half_y - 0.05, 2.85), (0.5, 0.06, 0.4), WINDOW)
    for side in (-1, 1):
        eave = (side * (half_x + 0.5), 0, wall - 0.3)
        beam(b, (0, 0, 3.75), eave, half_y * 2 + 0.7, 0.2, ROOF_MOSS, segments=3)
    box(b, (1.2, 0.8, 3.2), (0.6, 0.6, 1.6), STONE[1])
    return b


def grass(rng, size=0.35, blades=10):
    """A tuft of green blades, each bent once so it catches light on two faces."""
    b = MeshBuilder()
    for _ in range(blades):
        a = rng.uniform(0, 2 * np.pi)
        out = np.array([np.cos(a), np.sin(a), 0])
        height = rng.uniform(0.6, 1.1) * size
        knee = out * rng.uniform(0.1, 0.25) * size + (0, 0, height * 0.6)
        tip = out * rng.uniform(0.35, 0.7) * size + (0, 0, height)
        width = normalised(np.cross(out, (0, 0, 1))) * size * 0.07
        faces = [(-width, width, knee), (knee, width * 0.5 + knee, tip)]
        colours = [
            mix(GRASS_ROOT, GRASS_TIP, 0.35),
            mix(GRASS_ROOT, GRASS_TIP, rng.uniform(0.6, 1)),
        ]
        two_sided(b, faces, colours)
    return b


def rope_post(rng, height=1.4):
    """A bridge post: a round timber, pale where it was sawn, bound by three turns of rope."""
    b = MeshBuilder()
    tube(b, [(0, 0, -0.1), (0, 0, height * 0.5), (0, 0, height)], [0.12, 0.11, 0.1], BARK, 8)
    tube(b, [(0, 0, height - 0.005), (0, 0, height + 0.03)], [0.1, 0.075], END_GRAIN[2], 8)
    for n in range(3):
        z = height * 0.78 - n * 0.06
        tube(b, [(0, 0, z), (0, 0, z + 0.045)], 0.125, ROPE, 8)
    return b


PROPS = {
    # The near band, about 10 m behind the line, in the near colour.
    "Pine.Near": lambda rng: pine(rng, 17.0, 4.6, 7, 12, NEEDLES_NEAR, BARK_NEAR),
    "Tree.Giant": giant_tree,
    "Tree.Broad": broad_tree,
    # The mid band, about 40 m, in the mid colour.
    "Pine.Mid.A": lambda rng: pine(rng, 13.0, 3.6, 6, 10, NEEDLES_MID, shade(BARK, 0.9)),
    "Pine.Mid.B": lambda rng: pine(rng, 9.5, 3.0, 5, 10, NEEDLES_MID, shade(BARK, 0.9)),
    "Crag.Mid": crag,
    "Waterfall": waterfall,
    # The far band, about 120 m, and the horizon at 350 m, in the far colour paling into the fog.
    "Ridge.Far.A": lambda rng: far_ridge(rng, 46.0, 5.0, 9),
    "Ridge.Far.B": lambda rng: far_ridge(rng, 34.0, 7.0, 8),
    "Peaks.Horizon": peaks,
    # The landmark, seen once a view.
    "FireTower": fire_tower,
    # Beside the riding line, 0.3 to 4 m tall.
    "Pine.Young.A": lambda rng: pine(rng, 3.8, 1.2, 4, 10, NEEDLES_TRACK),
    "Pine.Young.B": lambda rng: pine(rng, 2.2, 0.8, 3, 8, NEEDLES_TRACK),
    "Log.A": single_log,
    "Log.Pile": log_pile,
    "Stump.A": lambda rng: stump(rng, 0.45, 0.32, "sawn"),
    "Stump.B": lambda rng: stump(rng, 0.7, 0.38, "broken"),
    "Fern.A": lambda rng: fern(rng, 0.7),
    "Fern.B": lambda rng: fern(rng, 0.45, fronds=6, leaflets=6),
    "Mushroom.A": lambda rng: mushrooms(rng, [(0, 0, 0.3, 0.16)]),
    "Mushroom.Cluster": lambda rng: mushrooms(
        rng, [(-0.1, 0, 0.2, 0.1), (0.08, 0.05, 0.13, 0.07), (0.02, -0.1, 0.09, 0.05)]
    ),
    "Rock.A": lambda rng: mossy_rock(rng, 0.2, sides=6, tall=0.55),
    "Rock.B": lambda rng: mossy_rock(rng, 0.5),
    "Rock.C": lambda rng: mossy_rock(rng, 1.0, sides=8, tall=1.4),
    "Tuft": grass,
    "Tuft.B": lambda rng: grass(rng, size=0.55, blades=14),
    "Cabin": cabin,
    "Post": rope_post,
    "Post.Short": lambda rng: rope_post(rng, height=0.9),
    # The ride's markers keep the canyon's shapes, so they read the same in every world; the
    # flag takes the forest's accent on a timber pole.
    "Flag": lambda rng: flag(ACCENT, TIMBER_DARK),
    "Sign.Chevron": lambda rng: chevron_sign(),
}


# The pines and crag of the middle band and the far bands' props, each with a lighter version
# drawn where the view holds more than this many metres of height at a prop of its own size: the
# middle band's where the ride sees it, the far bands' in every view of them, though the ridges
# stand at up to 1.8 times their size.
MIDDLE_VIEW = 40.0
FAR_VIEW = 60.0
LIGHTER = {
    "Pine.Mid.A": MIDDLE_VIEW,
    "Pine.Mid.B": MIDDLE_VIEW,
    "Crag.Mid": MIDDLE_VIEW,
    "Ridge.Far.A": FAR_VIEW,
    "Ridge.Far.B": FAR_VIEW,
    "Peaks.Horizon": FAR_VIEW,
}


def main():
    export_props(PROPS, lighter=LIGHTER)


if __name__ == "__main__":
    main()
