"""Tests of the modelling kit's geometry, pictures and skin weights (plain Python with numpy).

Run: python3 art/tests/kit_test.py
"""

import struct
import sys
import tempfile
import zlib
from collections import Counter
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from kit.detail import drawn_below, lighter  # noqa: E402
from kit.mesh import MeshBuilder, rot_x, rot_y, signed_volume  # noqa: E402
from kit.outfit import PICTURE_SIZE, REGIONS, face_uvs, picture, region  # noqa: E402
from kit.png import write_png  # noqa: E402
from kit.shapes import box, disc, loft, prism, ring_stack, torus, tube  # noqa: E402
from kit.skinning import corner_weights  # noqa: E402


def ring(radius, z, sides=6, clockwise=False):
    angles = np.arange(sides) * 2 * np.pi / sides * (-1 if clockwise else 1)
    return [(radius * np.cos(a), radius * np.sin(a), z) for a in angles]


SOLIDS = {
    "straight tube": lambda b: tube(b, [(0, 0, 0), (0, 0, 1)], 0.2, "fff"),
    "bent elliptical tube": lambda b: tube(
        b, [(0, 0, 0), (0.5, 0, 0.5), (1, 0.2, 0.4)], [(0.1, 0.2), (0.2, 0.1), 0.1], "fff", 5
    ),
    "box": lambda b: box(b, (1, 2, 3), (0.5, 1, 2), "fff", rot_y(30)),
    "prism": lambda b: prism(b, [(0, 0), (1, 0), (1, 1), (0.5, 1.4), (0, 1)], -0.2, 0.3, "fff"),
    "prism extruded toward -y": lambda b: prism(b, [(0, 0), (1, 0), (0.5, 1)], 0.3, -0.2, "fff"),
    "disc": lambda b: disc(b, (0, 0, 0), 0.3, 0.05, "fff"),
    "torus": lambda b: torus(b, (0, 0, 0), [(1, -0.1), (1.2, 0), (1, 0.1), (0.9, 0)], 12, "fff"),
    "torus of a profile running the other way": lambda b: torus(
        b, (0, 0, 0), [(0.9, 0), (1, 0.1), (1.2, 0), (1, -0.1)], 12, "fff"
    ),
    "loft of clockwise rings": lambda b: loft(
        b, [ring(1, 0, clockwise=True), ring(0.8, 1, clockwise=True)], "fff"
    ),
    "loft of rings going down": lambda b: loft(b, [ring(1, 1), ring(0.7, 0), ring(0.5, -1)], "fff"),
    "jittered ring stack": lambda b: ring_stack(
        b, (0, 0, 0), 2, 1.5, [(0, 1), (1, 0.9), (2, 0.7)], "fff", np.random.RandomState(3)
    ),
    "box in a mirrored placement": lambda b: mirrored(b, lambda: box(b, (0, 0, 0), (1, 1, 1), "f")),
    "tube in a turned, scaled placement": lambda b: turned(
        b, lambda: tube(b, [(0, 0, 0), (1, 0, 0)], 0.1, "fff")
    ),
}


def mirrored(builder, add):
    with builder.placed((1, 0, 0), np.diag([-1.0, 1, 1])):
        add()


def turned(builder, add):
    with builder.placed((0, 1, 0), rot_x(40) @ rot_y(-70), 2.5):
        add()


def built(make):
    b = MeshBuilder()
    make(b)
    return b.triangles()


def test_solids_are_closed_and_face_outward():
    for name, make in SOLIDS.items():
        check_closed_and_outward(name, built(make))
        with lighter():
            check_closed_and_outward(f"lighter {name}", built(make))


def test_lighter_shapes_have_fewer_triangles_in_the_same_place():
    for name, make in SOLIDS.items():
        full = built(make)
        with lighter():
            light = built(make)
        assert len(light) <= len(full), f"lighter {name}: {len(light)} triangles for {len(full)}"
        if name in ("straight tube", "prism", "disc", "torus", "jittered ring stack"):
            assert len(light) < len(full), f"lighter {name} is no lighter"
        # Fewer steps round a shape move its corners round the same outline, never far past it.
        reach = np.abs(light.reshape(-1, 3)).max(0) - np.abs(full.reshape(-1, 3)).max(0)
        size = np.ptp(full.reshape(-1, 3), 0).max()
        assert (reach < 0.05 * size).all(), f"lighter {name} reaches out past the full one: {reach}"
        assert abs(drawn_below(light) - drawn_below(full)) < 0.2 * drawn_below(full), name


def test_a_lighter_ring_stack_keeps_corners_of_the_full_one_from_the_same_seed():
    def stack():
        b = MeshBuilder()
        ring_stack(
            b, (0, 0, 0), 2, 1.5, [(0, 1), (1, 0.9), (2, 0.7)], "fff", np.random.RandomState(3), 16
        )
        return b.triangles()

    full = {tuple(p) for p in np.round(stack().reshape(-1, 3), 9)}
    with lighter():
        light = {tuple(p) for p in np.round(stack().reshape(-1, 3), 9)}
    assert len(light) < len(full) and light <= full, f"{len(light - full)} corners of its own"


def check_closed_and_outward(name, tris):
    directed = Counter()
    for t in np.round(tris, 9):
        points = [tuple(p) for p in t]
        for i in range(3):
            directed[(points[i], points[(i + 1) % 3])] += 1
    # A closed, consistently wound shell uses every edge once in each direction.
    lone = [e for e in directed if directed[(e[1], e[0])] != directed[e]]
    assert not lone, f"{name}: {len(lone)} edges without a matching opposite edge"
    assert max(directed.values()) == 1, f"{name}: an edge is walked twice the same way"
    assert signed_volume(tris) > 0, f"{name}: faces point inward"


def test_open_box_leaves_out_only_its_sunk_face():
    b = MeshBuilder()
    box(b, (0, 0, 0), (1, 1, 1), "fff", open_below=True)
    tris = b.triangles()
    normals = np.cross(tris[:, 1] - tris[:, 0], tris[:, 2] - tris[:, 0])
    assert len(tris) == 10
    assert (normals[:, 2] > -0.5).all(), "the -Z face is still there"
    assert (normals * (tris.mean(1) - 0)).sum(1).min() > 0, "a face points inward"


def test_left_out_faces_take_their_colours_and_bones_with_them():
    b = MeshBuilder()
    box(b, (0, 0, 0), (1, 1, 1), "aaa")
    with b.bound_to("Arm"):
        box(b, (3, 0, 0), (1, 1, 1), "bbb")
    b.leave_out(lambda t: t.mean(0)[0] < 1 and np.cross(t[1] - t[0], t[2] - t[0])[1] > 0)
    assert len(b) == len(b.face_colours()) == len(b.face_bones()) == 22, "the first box's back"
    kept = zip(b.triangles().mean(1)[:, 0], b.face_colours(), b.face_bones())
    assert all((c, bone) == (("aaa", None) if x < 1 else ("bbb", ("Arm",))) for x, c, bone in kept)


def decode_png(path):
    data = Path(path).read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    offset, chunks = 8, {}
    while offset < len(data):
        (length,) = struct.unpack(">I", data[offset : offset + 4])
        kind = data[offset + 4 : offset + 8]
        chunks[kind] = chunks.get(kind, b"") + data[offset + 8 : offset + 8 + length]
        offset += 12 + length
    width, height = struct.unpack(">II", chunks[b"IHDR"][:8])
    rows = zlib.decompress(chunks[b"IDAT"])
    stride = 1 + width * 3
    assert all(rows[y * stride] == 0 for y in range(height)), "unexpected PNG row filter"
    pixels = [rows[y * stride + 1 : (y + 1) * stride] for y in range(height)]
    return np.frombuffer(b"".join(pixels), np.uint8).reshape(height, width, 3)


def test_each_region_uv_lands_on_its_own_colour():
    colours = {n: np.array([i * 60, 255 - i * 50, 17 * i]) / 255.0 for i, n in enumerate(REGIONS)}
    with tempfile.TemporaryDirectory() as folder:
        path = Path(folder) / "outfit.png"
        write_png(path, picture(colours))
        image = decode_png(path)
    assert image.shape == (PICTURE_SIZE, PICTURE_SIZE, 3)
    names = list(REGIONS)
    uvs = face_uvs([region(n) for n in names])
    for name, corners in zip(names, uvs):
        for u, v in corners:
            # Blender's v runs up from the bottom row; the picture's rows run down from the top.
            x, y = int(u * PICTURE_SIZE), int((1 - v) * PICTURE_SIZE)
            expected = np.round(colours[name] * 255)
            assert (image[y, x] == expected).all(), f"{name} corner ({u}, {v}) reads {image[y, x]}"


def test_weights_blend_two_bones_at_a_joint_and_one_far_from_it():
    segments = {
        "Upper": ((0, 0, 0), (0, 0, 1)),
        "Lower": ((0, 0, 1), (0, 0, 2)),
        "Far": ((5, 0, 0), (6, 0, 0)),
    }
    bones = ("Upper", "Lower", "Far")
    cases = [
        ((0.05, 0, 1.0), {"Upper": 0.5, "Lower": 0.5}),
        ((0.05, 0, 0.2), {"Upper": 1.0}),
        ((0.05, 0, 1.9), {"Lower": 1.0}),
    ]
    tris = np.array([[p, p, p] for p, _ in cases], float)
    weights = corner_weights(tris, [bones] * len(cases), segments)[::3]
    for (point, expected), got in zip(cases, weights):
        assert set(got) == set(expected), f"{point}: bones {got}"
        for bone, w in expected.items():
            assert abs(got[bone] - w) < 0.02, f"{point}: {bone} weight {got[bone]}"
    single = corner_weights(tris[:1], [("Upper",)], segments)
    assert single == [{"Upper": 1.0}] * 3


def main():
    tests = [v for k, v in sorted(globals().items()) if k.startswith("test_")]
    passed = failed = 0
    for test in tests:
        try:
            test()
            passed += 1
        except Exception as error:  # a crash fails the test, not the run
            failed += 1
            print(f"FAILED {test.__name__}: {error}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
