"""The track's pick-ups and the finish: a save point with its lamp, a star, a coin, a bomb and a
checkered finish gate, each a root node (the lamp a child of its post)."""

import sys
import zlib
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit import scene  # noqa: E402
from kit.colour import shade  # noqa: E402
from kit.export import export_glb  # noqa: E402
from kit.mesh import MeshBuilder, normalised  # noqa: E402
from kit.occlusion import corner_occlusion  # noqa: E402
from kit.run import output_path, seeded  # noqa: E402
from kit.shapes import beam, box, loft, polygon, tube  # noqa: E402

# Blender axes: x along the ride, z up, the viewer's side is -y.
ACCENT = "38c0b4"
ACCENT_DARK = "1f7f78"
YELLOW = "ffc918"
YELLOW_DARK = "c97f08"
GOLD_LIGHT = "ffe680"
INK = "12172b"
PANEL = "232c4d"
RED = "ff3b24"
RED_DARK = "b01810"
BOMB_SHELL = "2a2436"
BOMB_SHINE = "4a4460"
FUSE = "8a6038"
IRON = "4a2a40"
LAMP_GLASS = "fff6e0"
CHECK_LIGHT = "f6f4ee"
CHECK_DARK = "1c1c28"

SAVE_POST_HEIGHT = 2.3  # m to the lamp's foot
LAMP_HEIGHT = 0.42  # m of lantern glass
LAMP_CENTRE = np.array([0.0, 0.0, SAVE_POST_HEIGHT + 0.05 + LAMP_HEIGHT / 2])
STAR_RADIUS = 0.8  # m to a point
COIN_RADIUS = 0.6  # m
COIN_THICKNESS = 0.13  # m
BOMB_RADIUS = 0.62  # m
GATE_HALF_SPAN = 2.7  # m along the ride from the line to each tower
GATE_DEPTH = 2.05  # m behind the riding line: clear of the track, which is 3 wide
GATE_HEIGHT = 4.4  # m
TRACK_HALF_WIDTH = 1.5  # m
LINE_PAINT = 0.02  # m, the strip's thickness on the track
CHECK = 0.3  # m, one square of the gate's checker


def star():
    """A five-pointed star, faceted like a cut gem: each point has a lit and a shaded facet."""
    b = MeshBuilder()
    rim = []
    for i in range(10):
        a = np.pi / 2 + i * np.pi / 5
        r = STAR_RADIUS if i % 2 == 0 else STAR_RADIUS * 0.46
        rim.append(np.array([np.cos(a) * r, 0.0, np.sin(a) * r]))
    depth, edge = 0.16, 0.05
    for side in (-1, 1):
        centre = np.array([0, side * depth, 0])
        for i in range(10):
            p, q = rim[i] + (0, side * edge, 0), rim[(i + 1) % 10] + (0, side * edge, 0)
            colour = YELLOW if i % 2 == 0 else shade(YELLOW, 0.82)
            b.add([(centre, p, q)], colour, facing=(0, side, 0))
    for i in range(10):
        p, q = rim[i], rim[(i + 1) % 10]
        quad = [p + (0, -edge, 0), q + (0, -edge, 0), q + (0, edge, 0), p + (0, edge, 0)]
        outward = normalised((p + q) / 2)
        polygon(b, quad, YELLOW_DARK, facing=outward)
    return b


def emblem(b, face_y, facing):
    """The game's mark on a coin: a ring, and a scree peak with a wheel rolling down its slope."""
    sides = 24
    for k in range(sides):
        a0, a1 = 2 * np.pi * k / sides, 2 * np.pi * (k + 1) / sides
        inner, outer = COIN_RADIUS * 0.72, COIN_RADIUS * 0.8
        quad = [
            (np.cos(a0) * inner, face_y, np.sin(a0) * inner),
            (np.cos(a0) * outer, face_y, np.sin(a0) * outer),
            (np.cos(a1) * outer, face_y, np.sin(a1) * outer),
            (np.cos(a1) * inner, face_y, np.sin(a1) * inner),
        ]
        polygon(b, quad, YELLOW_DARK, facing)
    # The mark is drawn for a face of radius 0.42 and scaled to the coin's.
    k = COIN_RADIUS / 0.42
    front = face_y * 1.01

    def on_face(points, y):
        return [(x * k, y, z * k) for x, z in points]

    polygon(b, on_face([(-0.24, -0.13), (0.05, 0.2), (0.24, -0.13)], face_y), YELLOW_DARK, facing)
    snow = [(-0.035, 0.12), (0.05, 0.2), (0.1, 0.13)]
    polygon(b, on_face(snow, front), GOLD_LIGHT, facing)
    wheel = [(0.13 + np.cos(a) * 0.05, -0.02 + np.sin(a) * 0.05) for a in np.arange(8) * np.pi / 4]
    polygon(b, on_face(wheel, front), GOLD_LIGHT, facing)


def coin():
    """A thick gold coin standing on edge, face to the viewer, its rim chamfered."""
    b = MeshBuilder()
    half = COIN_THICKNESS / 2
    points = [(0, -half, 0), (0, -half * 0.6, 0), (0, half * 0.6, 0), (0, half, 0)]
    radii = [COIN_RADIUS * 0.9, COIN_RADIUS, COIN_RADIUS, COIN_RADIUS * 0.9]

    def milled(i, k):
        if i == 1:
            return shade(YELLOW, 0.88) if k % 2 else YELLOW_DARK
        return YELLOW

    tube(b, points, radii, milled, sides=24, up=(1, 0, 0))
    emblem(b, -half - 0.003, (0, -1, 0))
    emblem(b, half + 0.003, (0, 1, 0))
    return b


def sphere_rings(radius, rings, sides, z0):
    """Rings of a sphere standing on z0, from its foot to its crown."""
    out = []
    for t in np.linspace(0.04, 0.96, rings):
        polar = np.pi * (1 - t)
        r = np.sin(polar) * radius
        z = z0 + radius + np.cos(polar) * radius
        out.append(
            [(np.cos(a) * r, np.sin(a) * r, z) for a in np.arange(sides) * 2 * np.pi / sides]
        )
    return out


def bomb():
    """A spiked sea mine in hazard colours with a lit fuse on top: nothing else looks like it."""
    b = MeshBuilder()
    z0 = 0.12
    centre = np.array([0, 0, z0 + BOMB_RADIUS])
    rings = sphere_rings(BOMB_RADIUS, 9, 14, z0)

    def shell(i, k):
        # The hazard belt: yellow and ink stripes round the equator.
        if i in (3, 4):
            return YELLOW if k % 2 == 0 else INK
        # A highlight toward the viewer's upper left reads as a round, hard shell.
        return BOMB_SHINE if i >= 5 and k in (9, 10) else BOMB_SHELL

    loft(b, rings, shell)
    directions = [(0, 0, 1)]
    for row, tilt in ((0, 35), (1, -25)):
        for k in range(5):
            a = np.radians(k * 72 + row * 36)
            e = np.radians(tilt)
            directions.append((np.cos(a) * np.cos(e), np.sin(a) * np.cos(e), np.sin(e)))
    for d in directions[1:]:
        d = np.asarray(d)
        base = centre + d * BOMB_RADIUS * 0.9
        tip = centre + d * BOMB_RADIUS * 1.5
        tube(b, [base, base + d * 0.06, tip], [0.075, 0.06, 0.012], [RED, RED_DARK], sides=6)
    top = centre + (0, 0, BOMB_RADIUS)
    tube(b, [top - (0, 0, 0.03), top + (0, 0, 0.08)], 0.11, IRON, sides=8)
    fuse = [top + (0, 0, 0.08), top + (0.05, 0, 0.2), top + (0.14, 0, 0.28), top + (0.24, 0, 0.3)]
    tube(b, fuse, 0.025, FUSE, sides=5)
    # Its stand: a little iron cradle, so the mine sits on the ground and doesn't roll.
    for k in range(3):
        a = np.radians(90 + k * 120)
        foot = np.array([np.cos(a) * 0.32, np.sin(a) * 0.32, 0])
        beam(b, foot, centre * (0, 0, 0.5) + foot * 0.4, 0.05, 0.05, IRON)
    return b


def fuse_tip():
    """Where the fuse burns: the effect's spark stands here."""
    return np.array([0.24, 0, 0.12 + 2 * BOMB_RADIUS + 0.3])


def save_post():
    """A slim iron post on a plinth with teal bands and a caged lantern head."""
    b = MeshBuilder()
    box(b, (0, 0, 0.08), (0.62, 0.62, 0.16), PANEL)
    box(b, (0, 0, 0.2), (0.4, 0.4, 0.1), shade(PANEL, 1.2))
    beam(b, (0, 0, 0.25), (0, 0, SAVE_POST_HEIGHT), 0.13, 0.13, IRON)
    for z in (0.9, 1.05, 1.75):
        box(b, (0, 0, z), (0.19, 0.19, 0.08), ACCENT)
    box(b, (0, 0, SAVE_POST_HEIGHT + 0.02), (0.46, 0.46, 0.07), PANEL)
    roof = SAVE_POST_HEIGHT + 0.08 + LAMP_HEIGHT
    box(b, (0, 0, roof), (0.5, 0.5, 0.07), PANEL)
    tube(b, [(0, 0, roof + 0.03), (0, 0, roof + 0.2)], [0.2, 0.02], PANEL, sides=4, phase=0.0)
    for x, y in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        low = (x * 0.2, y * 0.2, SAVE_POST_HEIGHT + 0.05)
        beam(b, low, (x * 0.2, y * 0.2, roof), 0.035, 0.035, PANEL)
    # A teal pennant off the cage, so the post reads as a checkpoint from afar.
    flag = [
        (0.02, 0, roof + 0.2),
        (0.02, 0, roof + 0.62),
        (-0.48, 0, roof + 0.5),
    ]
    beam(b, (0, 0, roof + 0.15), (0, 0, roof + 0.66), 0.03, 0.03, IRON)
    for side in (-1, 1):
        with b.placed((0, side * 0.006, 0)):
            polygon(b, flag, ACCENT, facing=(0, side, 0))
    return b


def save_lamp():
    """The lantern's glass: pale, so that the material's tint decides whether it is lit."""
    b = MeshBuilder()
    bottom, top = LAMP_CENTRE - (0, 0, LAMP_HEIGHT / 2), LAMP_CENTRE + (0, 0, LAMP_HEIGHT / 2)
    points = [bottom, bottom + (0, 0, 0.06), top - (0, 0, 0.06), top]
    tube(b, points, [0.11, 0.16, 0.16, 0.11], LAMP_GLASS, sides=6)
    return b


def checker(i, k):
    return CHECK_LIGHT if (i + k) % 2 == 0 else CHECK_DARK


def checkered_block(b, x0, x1, y0, y1, z0, z1):
    """A block tiled with checker squares on every side face and its top and bottom."""
    nx = max(1, int(round((x1 - x0) / CHECK)))
    ny = max(1, int(round((y1 - y0) / CHECK)))
    nz = max(1, int(round((z1 - z0) / CHECK)))
    xs, ys, zs = (
        np.linspace(x0, x1, nx + 1),
        np.linspace(y0, y1, ny + 1),
        np.linspace(z0, z1, nz + 1),
    )
    for i in range(nx):
        for k in range(nz):
            for y, facing in ((y0, (0, -1, 0)), (y1, (0, 1, 0))):
                quad = [(xs[i], y, zs[k]), (xs[i + 1], y, zs[k]), (xs[i + 1], y, zs[k + 1])]
                quad.append((xs[i], y, zs[k + 1]))
                polygon(b, quad, checker(i, k), facing)
    for j in range(ny):
        for k in range(nz):
            for x, facing in ((x0, (-1, 0, 0)), (x1, (1, 0, 0))):
                quad = [(x, ys[j], zs[k]), (x, ys[j + 1], zs[k]), (x, ys[j + 1], zs[k + 1])]
                quad.append((x, ys[j], zs[k + 1]))
                polygon(b, quad, checker(j, k), facing)
    for i in range(nx):
        for j in range(ny):
            for z, facing in ((z0, (0, 0, -1)), (z1, (0, 0, 1))):
                quad = [(xs[i], ys[j], z), (xs[i + 1], ys[j], z), (xs[i + 1], ys[j + 1], z)]
                quad.append((xs[i], ys[j + 1], z))
                polygon(b, quad, checker(i, j), facing)


def finish_gate():
    """A checkered banner on two towers behind the track, so that from the side the bike rides
    between the towers and under the banner; a checkered strip marks the line itself."""
    b = MeshBuilder()
    tower = CHECK
    banner_low = GATE_HEIGHT - 3 * CHECK
    for side in (-1, 1):
        x = side * GATE_HALF_SPAN
        box(b, (x, GATE_DEPTH, 0.12), (0.7, 0.7, 0.24), PANEL)
        checkered_block(
            b,
            x - tower / 2,
            x + tower / 2,
            GATE_DEPTH - tower / 2,
            GATE_DEPTH + tower / 2,
            0.24,
            banner_low,
        )
        box(b, (x, GATE_DEPTH, GATE_HEIGHT + 0.1), (0.55, 0.55, 0.2), ACCENT)
        tube(
            b,
            [(x, GATE_DEPTH, GATE_HEIGHT + 0.2), (x, GATE_DEPTH, GATE_HEIGHT + 0.55)],
            [0.18, 0.03],
            ACCENT_DARK,
            4,
        )
    half = GATE_HALF_SPAN + tower / 2
    checkered_block(b, -half, half, GATE_DEPTH - 0.1, GATE_DEPTH + 0.1, banner_low, GATE_HEIGHT)
    box(b, (0, GATE_DEPTH, banner_low - 0.05), (half * 2, 0.24, 0.1), ACCENT)
    box(b, (0, GATE_DEPTH, GATE_HEIGHT + 0.03), (half * 2, 0.24, 0.06), ACCENT)
    checkered_block(b, -CHECK, CHECK, -TRACK_HALF_WIDTH, TRACK_HALF_WIDTH, 0.0, LINE_PAINT)
    return b


def part_size(triangles):
    extent = triangles.reshape(-1, 3)
    return float(np.max(extent.max(0) - extent.min(0)))


def ground_under(size, floor):
    half = size * 2
    corners = np.array([(-half, -half, floor), (half, -half, floor), (half, half, floor)])
    corners = np.vstack([corners, (-half, half, floor)])
    return np.array([corners[[0, 1, 2]], corners[[0, 2, 3]]])


def bake(name, part, rng, floor=None, occluders=None, location=(0, 0, 0), parent=None, occlude=0.6):
    """A node of baked vertex colours: occlusion from itself (and the ground it stands on)."""
    tris = part.triangles()
    size = part_size(tris)
    shade_with = tris if occluders is None else occluders
    if floor is not None:
        shade_with = np.concatenate([shade_with, ground_under(size, floor)])
    light = corner_occlusion(tris, shade_with, reach=size * 0.3, rays=16, strength=occlude)
    colours = scene.baked_colours(part.face_colours(), light, rng)
    print(f"{name}: {len(tris)} triangles")
    return scene.mesh_object(name, tris, colours, location=location, parent=parent)


def part_random(name):
    """Each part draws from its own seed, so reshaping one leaves the others as they were."""
    return seeded(zlib.crc32(name.encode("utf-8")))


def main():
    out = output_path()
    scene.clear_scene()
    rng = part_random("SavePoint")
    post, lamp = save_post(), save_lamp()
    both = np.concatenate([post.triangles(), lamp.triangles()])
    node = bake("SavePoint", post, rng, floor=0.0, occluders=both)
    bake(
        "SavePoint.Lamp", lamp, rng, occluders=both, location=LAMP_CENTRE, parent=node, occlude=0.2
    )
    # Floating pick-ups glow rather than sit in shade: only a faint occlusion of their own.
    bake("Star", star(), part_random("Star"), occlude=0.15)
    bake("Coin", coin(), part_random("Coin"), occlude=0.15)
    mine = bake("Bomb", bomb(), part_random("Bomb"), floor=0.0)
    scene.empty("Bomb.Fuse", fuse_tip(), parent=mine)
    bake("FinishGate", finish_gate(), part_random("FinishGate"), floor=0.0, occlude=0.4)
    export_glb(out)


if __name__ == "__main__":
    main()
