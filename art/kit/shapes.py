"""Low-poly primitives that add flat-shaded, face-coloured triangles to a MeshBuilder."""

import numpy as np

from .detail import chosen, fewer_rings, kept, steps
from .mesh import normalised


def _colour_of(colour):
    """A per-face colour lookup (ring i, side k) from a colour, a per-ring list or a function."""
    if callable(colour):
        return colour
    if isinstance(colour, list):
        return lambda i, k: colour[min(i, len(colour) - 1)]
    return lambda i, k: colour


def loft(builder, rings, colour, closed=True, caps=True, flip=False, facing=None, shell=False):
    """Skins a stack of rings (m rings of n points) with quads split into triangles. A shell's
    last ring is its first, so that the skin closes on itself without caps: like a capped solid,
    it is turned outward."""
    rings = np.asarray(rings, float)
    m, n = rings.shape[:2]
    pick = _colour_of(colour)
    tris, colours = [], []
    for i in range(m - 1):
        for k in range(n if closed else n - 1):
            a, b = rings[i, k], rings[i, (k + 1) % n]
            c, d = rings[i + 1, (k + 1) % n], rings[i + 1, k]
            # Alternate the diagonal so long lofts don't show a one-way grain.
            quad = [(a, b, c), (a, c, d)] if (i + k) % 2 else [(a, b, d), (b, c, d)]
            tris += quad
            colours += [pick(i, k)] * 2
    if caps and closed:
        # The first cap is wound against the last so the whole shell turns one way.
        for k in range(1, n - 1):
            tris.append((rings[0, 0], rings[0, k + 1], rings[0, k]))
            tris.append((rings[m - 1, 0], rings[m - 1, k], rings[m - 1, k + 1]))
            colours += [pick(0, 0), pick(m - 2, 0)]
    tris = np.asarray(tris)
    if flip:
        tris = tris[:, [0, 2, 1]]
    builder.add(tris, colours, solid=closed and (caps or shell), facing=facing)


def _radius_pair(radius):
    return radius if isinstance(radius, tuple) else (radius, radius)


def tube(
    builder,
    points,
    radii,
    colour,
    sides=6,
    up=(0, 1, 0),
    jitter=0.0,
    rng=None,
    caps=True,
    phase=0.5,
):
    """A tube along points; radii may be one value, one per point, or (a, b) ellipses."""
    points = np.asarray(points, float)
    if not isinstance(radii, list):
        radii = [radii] * len(points)
    if not (callable(colour) or isinstance(colour, list)):
        rings = fewer_rings(zip(points, radii))
        points, radii = np.array([p for p, _ in rings]), [r for _, r in rings]
    sides = steps(sides)
    angles = (np.arange(sides) + phase) * 2 * np.pi / sides
    side = normalised(up)
    rings = []
    for i, p in enumerate(points):
        ahead = points[min(i + 1, len(points) - 1)] - p
        behind = p - points[max(i - 1, 0)]
        direction = normalised(normalised(ahead) + normalised(behind))
        if abs(direction @ side) > 0.97:
            side = np.array([1.0, 0, 0]) if abs(direction[0]) < 0.8 else np.array([0, 0, 1.0])
        side = normalised(side - direction * (side @ direction))
        other = np.cross(direction, side)
        a, b = _radius_pair(radii[i])
        wobble = 1 + (rng.uniform(-jitter, jitter, sides) if jitter else 0)
        ring = (
            p
            + np.outer(np.cos(angles) * wobble * a, side)
            + np.outer(np.sin(angles) * wobble * b, other)
        )
        rings.append(ring)
    loft(builder, rings, colour, caps=caps)


def beam(builder, a, b, width, height, colour, segments=1, up=(0, 1, 0)):
    """A square-section bar from a to b; width lies along up."""
    points = np.linspace(np.asarray(a, float), np.asarray(b, float), segments + 1)
    tube(builder, points, (width * 0.7071, height * 0.7071), colour, 4, up=up)


_CUBE = np.array([[x, y, z] for x in (-0.5, 0.5) for y in (-0.5, 0.5) for z in (-0.5, 0.5)])
_CUBE_FACES = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
_CUBE_BOTTOM = (0, 2, 6, 4)


def box(builder, centre, size, colour, rotation=None, open_below=False):
    """A box; open_below leaves out the local -Z face, for blocks sunk into another shape."""
    corners = _CUBE * np.asarray(size, float)
    if rotation is not None:
        corners = corners @ np.asarray(rotation).T
    corners = corners + np.asarray(centre, float)
    faces = [f for f in _CUBE_FACES if not (open_below and f == _CUBE_BOTTOM)]
    tris = [(corners[q[0]], corners[q[i]], corners[q[i + 1]]) for q in faces for i in (1, 2)]
    builder.add(tris, colour, solid=not open_below)


def prism(builder, outline, y0, y1, colour, bevel=0.015):
    """An outline in the XZ plane extruded from y0 to y1 with chamfered edges."""
    outline = np.asarray(outline, float)
    inset = outline + normalised(outline.mean(0) - outline) * bevel
    step = np.sign(y1 - y0) * bevel

    def ring(shape, y):
        return [(x, y, z) for x, z in shape]

    bevelled = [
        ring(inset, y0),
        ring(outline, y0 + step),
        ring(outline, y1 - step),
        ring(inset, y1),
    ]
    # A lighter prism is a plain extrusion: its bevels are narrower than a pixel when it is drawn.
    loft(builder, chosen(bevelled, [ring(outline, y0), ring(outline, y1)]), colour)


def disc(builder, centre, radius, width, colour, sides=10, chamfer=0.8):
    """A short cylinder along Y whose -Y face is chamfered to chamfer x radius."""
    c = np.asarray(centre, float)
    points = [c + (0, -width / 2, 0), c + (0, -width / 4, 0), c + (0, width / 2, 0)]
    # A lighter disc leaves its chamfer out.
    points = chosen(points, [points[0], points[2]])
    radii = chosen([radius * chamfer, radius, radius], [radius, radius])
    tube(builder, points, radii, colour, sides)


def torus(builder, centre, profile, segments, colour, phase=0.0):
    """Revolves a closed (radius, y) profile about the Y axis through centre."""
    c = np.asarray(centre, float)
    segments = steps(segments)
    rings = []
    for i in range(segments + 1):
        a = (i + phase) * 2 * np.pi / segments
        rings.append([c + (r * np.cos(a), y, r * np.sin(a)) for r, y in profile])
    # Revolved all the way round, a closed profile is a closed surface, whichever way it runs.
    loft(builder, rings, colour, caps=False, shell=True)


def polygon(builder, points, colour, facing):
    """A flat convex polygon, one-sided, turned toward the facing direction."""
    p = np.asarray(points, float)
    tris = [(p[0], p[i], p[i + 1]) for i in range(1, len(p) - 1)]
    builder.add(tris, colour, facing=facing)


def ring_stack(
    builder,
    base,
    radius_x,
    radius_y,
    profile,
    colour,
    rng,
    sides=9,
    flare=0.2,
    jitter=0.05,
    height_jitter=0.0,
    squareness=1.0,
    caps=True,
):
    """Stacked jittered rings: profile is (height, radius factor) from the bottom up."""
    keep = kept(sides)
    base = np.asarray(base, float)
    angles = (np.arange(sides) + rng.uniform(-0.3, 0.3, sides)) * 2 * np.pi / sides
    angles = angles + rng.uniform(0, 2 * np.pi)
    spread = 1 + rng.uniform(-flare, flare, sides)
    lift = rng.uniform(-height_jitter, height_jitter, sides)

    def squared(v):
        return np.sign(v) * np.abs(v) ** squareness

    rings = []
    for z, factor in profile:
        r = spread * factor * (1 + rng.uniform(-jitter, jitter, sides))
        ring_z = z + lift * 0.6 + rng.uniform(-height_jitter, height_jitter, sides) * 0.5
        x = squared(np.cos(angles)) * r * radius_x
        y = squared(np.sin(angles)) * r * radius_y
        rings.append((base + np.stack([x, y, ring_z], 1))[keep])
    loft(builder, rings, colour, caps=caps)
