"""What every world's props script shares: a seed per prop, the shading and bake of a prop into the
scene, finer profiles and height bands for rock, repainting, the track's markers, and the run that
bakes a world's table of props into its model."""

import zlib

import numpy as np

from kit import detail, scene
from kit.export import export_glb
from kit.mesh import MeshBuilder, face_normals
from kit.occlusion import corner_occlusion
from kit.run import output_path, seeded
from kit.shapes import beam, box, loft, polygon, tube

# The warning board before a ramp is the same yellow and ink in every world, so it reads alike.
SIGN = "ffd23c"
SIGN_INK = "2a2030"

# Props stand on the ground, which darkens their feet; this much of it is cast against.
GROUND_SPAN = 4.0  # x the prop's size


class Shadowless(str):
    """A colour whose faces shade nothing else: window panes laid on a wall, and every light."""


class Glow(Shadowless):
    """A colour that gives its own light (a lit window, neon, a lamp): occlusion leaves it whole."""


def prop_random(name):
    """Each prop draws from its own seed, so reshaping one leaves the others as they were."""
    return seeded(zlib.crc32(name.encode("utf-8")))


def prop_size(triangles):
    extent = triangles.reshape(-1, 3)
    return float(np.max(extent.max(0) - extent.min(0)))


def ground_under(size):
    half = size * GROUND_SPAN / 2
    corners = np.array([(-half, -half, 0), (half, -half, 0), (half, half, 0), (-half, half, 0)])
    return np.array([corners[[0, 1, 2]], corners[[0, 2, 3]]])


def bake(name, part, rng, occluders=None, location=(0, 0, 0), parent=None):
    """The part as a scene object, its vertex colours shaded by what stands around its corners:
    the part itself (or the occluders given) and the ground under it. Shadowless faces shade
    nothing, and glowing ones are left unshaded."""
    tris = part.triangles()
    colours = part.face_colours()
    size = prop_size(tris)
    if occluders is None:
        casts = np.array([not isinstance(c, Shadowless) for c in colours], dtype=bool)
        occluders = tris[casts]
    shade_with = np.concatenate([occluders, ground_under(size)])
    light = corner_occlusion(tris, shade_with, reach=size * 0.3, rays=16, strength=0.6)
    light[np.array([isinstance(c, Glow) for c in colours], dtype=bool)] = 1.0
    baked = scene.baked_colours(colours, light, rng)
    print(f"{name}: {len(tris)} triangles")
    return scene.mesh_object(name, tris, baked, location=location, parent=parent)


def export_props(props, prepare=None, extra=None, lighter=None):
    """Bakes every prop of a world's table, each from its own seed (prepare may reshape a part
    first), then what extra adds, into the .glb named on the command line. Lighter maps a prop's
    name to the metres of the view's height beyond which the game draws it lighter: the prop is
    baked a second time inside detail.lighter(), from the same seed, as its lighter version."""
    out = output_path()
    scene.clear_scene()
    lighter = lighter or {}
    total = 0
    for name, make in props.items():
        total += len(bake_prop(name, make, prepare)[1])
        if name in lighter:
            with detail.lighter():
                obj, part = bake_prop(detail.detail_name(name), make, prepare, seed=name)
            obj["lodBelow"] = detail.drawn_below(part.triangles(), lighter[name])
    if extra is not None:
        extra()
    print(f"{out.stem}: {total} triangles in the table")
    export_glb(out, extras=bool(lighter))


def bake_prop(name, make, prepare=None, seed=None):
    """One prop made from the seed of its name (or of seed) and baked: its object and its part."""
    rng = prop_random(seed or name)
    part = make(rng)
    if prepare is not None:
        part = prepare(seed or name, part)
    return bake(name, part, rng), part


def finer(profile, height, rings_between=1):
    """The profile in metres with extra rings between its rows, to hold strata and shading."""
    rows = []
    for (z0, r0), (z1, r1) in zip(profile, profile[1:]):
        for k in range(rings_between + 1):
            t = k / (rings_between + 1)
            rows.append(((z0 + (z1 - z0) * t) * height, r0 + (r1 - r0) * t))
    rows.append((profile[-1][0] * height, profile[-1][1]))
    return rows


def strata(height, band, rng, palette, top, wobble=0.35, flat=0.8, top_from=0.3):
    """A repaint that bands faces by height, each band wobbling round the prop, and paints the
    top colour on faces that face up more than flat, above top_from of the height."""
    offsets = rng.uniform(-wobble, wobble, 64)

    def pick(triangle, colour):
        normal = face_normals(triangle[None])[0]
        centre = triangle.mean(0)
        if normal[2] > flat and centre[2] > height * top_from:
            return top
        angle = np.arctan2(centre[1], centre[0])
        level = centre[2] / band + offsets[int((angle + np.pi) / (2 * np.pi) * 63)]
        return palette[int(np.floor(level)) % len(palette)]

    return pick


def repainted(part, colours):
    """The part with some of its face colours swapped, e.g. a marker in a world's colours."""
    part.recolour(
        lambda triangle, colour: colours.get(colour, colour) if isinstance(colour, str) else colour
    )
    return part


def flag(cloth, pole):
    """The pennant at a ramp's lip; the cloth is a thin closed sheet so both sides show."""
    b = MeshBuilder()
    height, length = 1.2, 0.45
    tube(b, [(0, 0, 0), (0, 0, height)], 0.018, pole, 5)
    rows = []
    for t in np.linspace(0, 1, 6):
        wave = 0.07 * np.sin(t * 7)
        top = height - 0.02 - length * 0.05 * t
        bottom = height - 0.02 - length * 0.6 * (1 - t * 0.95)
        x = -length * t
        rows.append(
            [
                (x, wave - 0.006, top),
                (x, wave - 0.006, bottom),
                (x, wave + 0.006, bottom),
                (x, wave + 0.006, top),
            ]
        )
    loft(b, rows, cloth)
    return b


def chevron_sign(board_colour=SIGN, ink=SIGN_INK):
    """The board of three chevrons on a post before a ramp, readable from the track side (-y)."""
    b = MeshBuilder()
    height = 0.85
    beam(b, (0, 0, 0), (0, 0, height + 0.1), 0.07, 0.07, ink)
    board = np.array([0, -0.06, height])
    box(b, board, (0.72, 0.03, 0.36), board_colour)
    for x in (-0.24, -0.04, 0.16):
        for side in (-1, 1):
            arm = [
                (x - 0.05, 0, side * 0.13),
                (x + 0.04, 0, side * 0.13),
                (x + 0.15, 0, 0),
                (x + 0.06, 0, 0),
            ]
            polygon(b, [board + p + (0, -0.017, 0) for p in arm], ink, facing=(0, -1, 0))
    return b
