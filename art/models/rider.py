"""The rider: one skeleton and four skinned meshes, at rest seated on the first bike."""

import sys
from pathlib import Path

import bpy
import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
sys.path.insert(0, str(Path(__file__).resolve().parent))

from bike_01_mounts import GRIP, PEG, SEAT, on_layout, to_metres  # noqa: E402
from kit import scene  # noqa: E402
from kit.detail import detail_name, is_lighter, lighter, mark_lighter, steps  # noqa: E402
from kit.export import export_glb  # noqa: E402
from kit.mesh import MeshBuilder, normalised, rot_y  # noqa: E402
from kit.occlusion import corner_occlusion  # noqa: E402
from kit.outfit import face_uvs, region  # noqa: E402
from kit.run import output_path, repository_root, seeded  # noqa: E402
from kit.shapes import loft, prism, tube  # noqa: E402
from kit.skinning import corner_weights  # noqa: E402


GLOVE = "ff2418"
BOOT = "f6f4ee"
BOOT_BAND = "23252e"
BOOT_TOP = "ff2418"
NECK = "23252e"
LENS = "16d8ff"
GOGGLE_FRAME = "f6f4ee"
MAIN, SECOND, STRIPE, TRIM = (region(n) for n in ("main", "second", "stripe", "trim"))

# Pose, in layout units on the bike's grid; +y is the rider's left, away from the viewer.
HIP = SEAT
TORSO_LEAN = 35.0  # degrees forward from upright
THIGH, SHIN = 0.46, 0.41
UPPER_ARM, FOREARM = 0.30, 0.28
SIDES = ((1, "L"), (-1, "R"))
LEG_SIDES = 8


def lerp(a, b, t):
    return a + (b - a) * t


def two_bone(root, target, first, second, pole):
    """The middle joint of a two-bone chain reaching from root toward target."""
    span = np.linalg.norm(target - root)
    axis = (target - root) / span
    along = min(first, (first * first - second * second + span * span) / (2 * span))
    bend = normalised(pole - axis * (pole @ axis))
    return root + axis * along + bend * np.sqrt(max(0.0, first * first - along * along))


def torso_axis():
    a = np.radians(TORSO_LEAN)
    return np.array([np.sin(a), 0.0, np.cos(a)])


def solve_pose():
    """Joint heads and tails (layout units) for every bone, keyed by bone name."""
    d = torso_axis()
    spine = HIP + d * 0.24
    neck = HIP + d * 0.52
    head_top = neck + np.array([0.06, 0, 0.25])
    bones = {"Hips": (HIP, spine), "Spine": (spine, neck), "Head": (neck, head_top)}
    for side, suffix in SIDES:
        shoulder = HIP + d * 0.47 + (0, side * 0.185, 0)
        grip = GRIP * (1, side, 1)
        wrist = grip + normalised(shoulder - grip) * 0.05 + (-0.02, side * 0.01, 0.01)
        elbow = two_bone(shoulder, wrist, UPPER_ARM, FOREARM, np.array([-0.7, side, 0.35]))
        knuckles = grip + (0.035, 0, -0.03)
        hip_socket = HIP + (0, side * 0.1, -0.01)
        peg = PEG * (1, side, 1)
        ankle = peg + (-0.05, 0, 0.12)
        knee = two_bone(hip_socket, ankle, THIGH, SHIN, np.array([1.0, side * 0.12, 0]))
        knee[1] = side * 0.225
        toe = peg + (0.13, 0, 0.03)
        bones[f"UpperArm.{suffix}"] = (shoulder, elbow)
        bones[f"LowerArm.{suffix}"] = (elbow, wrist)
        bones[f"Hand.{suffix}"] = (wrist, knuckles)
        bones[f"UpperLeg.{suffix}"] = (hip_socket, knee)
        bones[f"LowerLeg.{suffix}"] = (knee, ankle)
        bones[f"Foot.{suffix}"] = (ankle, toe)
    return bones


BONE_PARENTS = {
    "Hips": None,
    "Spine": "Hips",
    "Head": "Spine",
    **{f"UpperArm.{s}": "Spine" for s in "LR"},
    **{f"LowerArm.{s}": f"UpperArm.{s}" for s in "LR"},
    **{f"Hand.{s}": f"LowerArm.{s}" for s in "LR"},
    **{f"UpperLeg.{s}": "Hips" for s in "LR"},
    **{f"LowerLeg.{s}": f"UpperLeg.{s}" for s in "LR"},
    **{f"Foot.{s}": f"LowerLeg.{s}" for s in "LR"},
}


def pelvis_and_legs(b, bones):
    """Pants: seat block, thighs with a side stripe, knee guards, shins down into the boots."""
    d = torso_axis()
    with b.bound_to("Hips"):
        rings = [
            (-0.12, 0.1, 0.075),
            (-0.06, 0.165, 0.12),
            (0.02, 0.172, 0.128),
            (0.07, 0.175, 0.13),
        ]
        tube(b, [HIP + d * t for t, _, _ in rings], [(w, h) for _, w, h in rings], MAIN, 10)
    for side, suffix in SIDES:
        hip, knee = bones[f"UpperLeg.{suffix}"]
        ankle = bones[f"LowerLeg.{suffix}"][1]
        # The stripe runs down the sides of the leg, wherever its fewer sides put them.
        stripe_side = round((3 if side < 0 else 7) / LEG_SIDES * steps(LEG_SIDES))
        points = [
            hip - normalised(knee - hip) * 0.05,
            lerp(hip, knee, 0.15),
            lerp(hip, knee, 0.5),
            lerp(hip, knee, 0.62),
            lerp(hip, knee, 0.85),
            knee,
            lerp(knee, ankle, 0.18),
            lerp(knee, ankle, 0.36),
        ]
        radii = [0.08, (0.098, 0.118), (0.088, 0.104), (0.084, 0.097), 0.078, 0.083, 0.072, 0.062]

        def leg_colour(i, k, stripe_side=stripe_side):
            if i == 2:
                return STRIPE
            return SECOND if i < 2 and k in (stripe_side - 1, stripe_side) else MAIN

        with b.bound_to("Hips", f"UpperLeg.{suffix}", f"LowerLeg.{suffix}"):
            tube(b, points, radii, leg_colour, LEG_SIDES)
        shin = normalised(ankle - knee)
        forward = normalised(np.cross(shin, (0, side, 0))) * -side
        guard = [
            knee + forward * 0.03 + (0, 0, 0.08),
            knee + forward * 0.06,
            lerp(knee, ankle, 0.25) + forward * 0.055,
        ]
        with b.bound_to(f"UpperLeg.{suffix}", f"LowerLeg.{suffix}"):
            tube(b, guard, [0.035, 0.066, 0.04], TRIM, 6)


def torso(b, bones):
    """Jersey: body rings from the belt to the collar, banded like the picture."""
    d = torso_axis()
    up = np.array([-d[2], 0, d[0]])
    rings = [
        (0.05, 0.172, 0.128, 0.0),
        (0.11, 0.18, 0.135, 0.0),
        (0.22, 0.172, 0.125, 0.012),
        (0.29, 0.185, 0.135, 0.02),
        (0.33, 0.195, 0.142, 0.022),
        (0.37, 0.205, 0.145, 0.022),
        (0.47, 0.215, 0.135, 0.015),
        (0.55, 0.17, 0.095, 0.005),
        (0.59, 0.07, 0.06, 0.0),
    ]
    colours = [TRIM, MAIN, SECOND, STRIPE, MAIN, MAIN, MAIN, MAIN]
    with b.bound_to("Hips", "Spine"):
        tube(
            b,
            [HIP + d * t + up * o for t, _, _, o in rings],
            [(w, h) for _, w, h, _ in rings],
            colours,
            10,
        )
    shoulders = HIP + d * 0.5
    with b.bound_to("Spine"):
        collar = [shoulders + d * 0.04 + (0, 0, 0.02), shoulders + d * 0.07 + (0, 0, 0.05)]
        tube(b, collar, [0.125, 0.11], TRIM, 8)


def arms(b, bones):
    for _, suffix in SIDES:
        shoulder, elbow = bones[f"UpperArm.{suffix}"]
        wrist = bones[f"LowerArm.{suffix}"][1]
        points = [
            shoulder - normalised(elbow - shoulder) * 0.08,
            shoulder,
            lerp(shoulder, elbow, 0.4),
            lerp(shoulder, elbow, 0.55),
            lerp(shoulder, elbow, 0.85),
            elbow,
            lerp(elbow, wrist, 0.3),
            lerp(elbow, wrist, 0.85),
            wrist,
        ]
        radii = [0.05, 0.092, 0.075, 0.07, 0.062, 0.066, 0.06, 0.046, 0.042]
        colours = [MAIN, MAIN, STRIPE, SECOND, SECOND, SECOND, SECOND, TRIM]
        with b.bound_to("Spine", f"UpperArm.{suffix}", f"LowerArm.{suffix}"):
            tube(b, points, radii, colours, 8, up=(0, 0, 1))


def gloves_and_boots(b, bones):
    for side, suffix in SIDES:
        wrist, knuckles = bones[f"Hand.{suffix}"]
        grip = GRIP * (1, side, 1)
        hand = [wrist, lerp(wrist, grip, 0.6), grip + (0.015, 0, -0.005), grip + (0.035, 0, -0.04)]
        with b.bound_to(f"LowerArm.{suffix}", f"Hand.{suffix}"):
            tube(
                b,
                hand,
                [0.04, (0.055, 0.042), (0.058, 0.045), (0.048, 0.022)],
                [NECK, GLOVE, GLOVE],
                6,
            )
        knee, ankle = bones[f"LowerLeg.{suffix}"]
        shaft = [lerp(knee, ankle, t) for t in (0.3, 0.36, 0.48, 0.54, 0.68, 0.74, 0.9, 1.1)]
        radii = [0.074, 0.078, 0.074, 0.075, 0.067, 0.067, 0.058, 0.06]
        colours = [BOOT_TOP, BOOT, BOOT_BAND, BOOT, BOOT_BAND, BOOT, BOOT]
        with b.bound_to(f"LowerLeg.{suffix}", f"Foot.{suffix}"):
            tube(b, shaft, radii, colours, 8)
        with b.bound_to(f"Foot.{suffix}"), b.placed(PEG * (1, side, 1) + (-0.01, 0, 0), rot_y(-6)):
            foot = [
                (-0.11, 0.02),
                (-0.105, 0.12),
                (0.02, 0.14),
                (0.08, 0.085),
                (0.17, 0.06),
                (0.19, 0.02),
            ]
            prism(b, foot, -0.055, 0.055, BOOT, 0.018)
            sole = [(-0.115, -0.005), (-0.115, 0.025), (0.195, 0.025), (0.185, -0.005)]
            prism(b, sole, -0.06, 0.06, BOOT_BAND, 0.005)
            toe = [(0.11, 0.02), (0.11, 0.08), (0.175, 0.064), (0.196, 0.02)]
            prism(b, toe, -0.058, 0.058, BOOT_TOP, 0.012)


def neck(b, bones):
    base, top = bones["Head"]
    with b.bound_to("Spine", "Head"):
        tube(b, [base, lerp(base, top, 0.5)], 0.06, NECK, 6)


def helmet_frame(bones):
    """Centre and tilt of the helmet: over the neck, looking a little down the track."""
    base, _ = bones["Head"]
    return base + np.array([0.05, 0, 0.13]), rot_y(-6)


HELMET_ROWS = [
    (-0.125, 0.105, 0.092, -0.005),
    (-0.075, 0.142, 0.118, -0.005),
    (-0.02, 0.158, 0.13, -0.008),
    (0.03, 0.16, 0.132, -0.01),
    (0.08, 0.145, 0.12, -0.012),
    (0.125, 0.108, 0.09, -0.015),
    (0.152, 0.05, 0.042, -0.015),
]
HELMET_SIDES = 14


def helmet_shell_colour(i, k):
    """Yellow shell, red rim and centre stripe, dark eye port where the goggles sit."""
    front = k in (0, 1, 11, 12, 13)
    if i in (1, 2) and front:
        return TRIM
    if i == 0:
        return SECOND
    if k in (13, 6) or (i in (4, 5) and k in (0, 5, 7, 12)):
        return SECOND
    return MAIN


def helmet(b, bones):
    centre, tilt = helmet_frame(bones)
    angles = np.arange(HELMET_SIDES) * 2 * np.pi / HELMET_SIDES + np.pi / HELMET_SIDES
    with b.bound_to("Head"), b.placed(centre, tilt):
        shell = [
            [(x + a * np.cos(t), b_ * np.sin(t), z) for t in angles] for z, a, b_, x in HELMET_ROWS
        ]
        loft(b, shell, helmet_shell_colour)
        chin_guard(b)
        peak(b)


def chin_guard(b):
    """The jaw piece: six sections from the left ear round the mouth to the right ear."""

    def section(side, which):
        if which == 0:
            return [
                (0, side * 0.128, -0.03),
                (0.01, side * 0.128, -0.085),
                (0, side * 0.1, -0.135),
                (0, side * 0.08, -0.07),
            ]
        if which == 1:
            return [
                (0.12, side * 0.098, -0.052),
                (0.135, side * 0.104, -0.105),
                (0.11, side * 0.08, -0.165),
                (0.09, side * 0.06, -0.1),
            ]
        return [
            (0.2, side * 0.028, -0.045),
            (0.225, side * 0.032, -0.11),
            (0.195, side * 0.028, -0.168),
            (0.16, side * 0.02, -0.11),
        ]

    rings = [section(s, w) for s, w in ((-1, 0), (-1, 1), (-1, 2), (1, 2), (1, 1), (1, 0))]
    loft(b, rings, lambda i, k: TRIM if i == 2 and k == 0 else SECOND if k == 1 else MAIN)


def peak(b):
    """The visor peak: a swept wedge with a white stripe along its crown."""
    rows = [
        (0.06, 0.132, 0.155, 0.095, 0.06),
        (0.16, 0.118, 0.125, 0.05, 0.03),
        (0.23, 0.095, 0.118, 0.028, 0.02),
        (0.285, 0.07, 0.115, 0.016, 0.03),
    ]
    rings = []
    for x, w, z, droop, sweep in rows:
        top = [(x - abs(s) * sweep, s * w, z - s * s * droop) for s in (-1, -0.45, 0.45, 1)]
        under = [(px, py, pz - 0.014) for px, py, pz in reversed(top)]
        rings.append(top + under)
    loft(b, rings, lambda i, k: STRIPE if k == 1 else SECOND)


def goggles(b, bones):
    """Strap, frame and lens in front of the eye port; painted, not textured."""
    centre, tilt = helmet_frame(bones)
    spans = np.linspace(-1.25, 1.25, 7)
    heights = [0.6, 0.95, 1.0, 0.8, 1.0, 0.95, 0.6]
    with b.bound_to("Head"), b.placed(centre, tilt):
        frame = [
            [
                (r * np.cos(t), r * 0.84 * np.sin(t), 0.012 + z * h)
                for r, z in ((0.145, 0.05), (0.172, 0.046), (0.172, -0.046), (0.145, -0.05))
            ]
            for t, h in zip(spans, heights)
        ]
        loft(b, frame, GOGGLE_FRAME)
        lens = [
            [
                (r * np.cos(t * 0.9), r * 0.845 * np.sin(t * 0.9), 0.012 + z * h)
                for r, z in ((0.178, 0.033), (0.183, 0.004), (0.178, -0.033))
            ]
            for t, h in zip(spans, heights)
        ]
        lit = "8cecff"
        loft(
            b,
            lens,
            lambda i, k: lit if k == 0 and i in (1, 2) else LENS,
            closed=False,
            facing=(1, 0, 0),
        )


PART_SHAPES = {
    "Helmet": (helmet,),
    "Jacket": (torso, arms),
    "Pant": (pelvis_and_legs,),
    "Skin": (gloves_and_boots, neck, goggles),
}


def build_parts(bones):
    parts = {}
    for name, shapes in PART_SHAPES.items():
        parts[name] = MeshBuilder()
        with on_layout(parts[name]):
            for shape in shapes:
                shape(parts[name], bones)
    return parts


TOWARD_VIEWER = (0.0, -1.0, 0.0)  # Blender axes; glTF +Z after export


def skeleton(bones):
    """The armature object, bones in metres, +Y of each bone toward its child."""
    data = bpy.data.armatures.new("Rider")
    rig = bpy.data.objects.new("Rider", data)
    bpy.context.scene.collection.objects.link(rig)
    bpy.context.view_layer.objects.active = rig
    bpy.ops.object.mode_set(mode="EDIT")
    edit = {}
    for name, parent in BONE_PARENTS.items():
        head, tail = bones[name]
        bone = data.edit_bones.new(name)
        bone.head, bone.tail = to_metres(head), to_metres(tail)
        # Local Z toward the viewer, so knees and elbows bend about Z in the side view.
        bone.align_roll(TOWARD_VIEWER)
        if parent:
            bone.parent = edit[parent]
        edit[name] = bone
    bpy.ops.object.mode_set(mode="OBJECT")
    return rig


OUTFIT_PICTURES = {"Helmet": "helmet_01", "Jacket": "jersey_01", "Pant": "pants_01"}


def skinned_meshes(parts, bones, rig, rng, lighter_than=None):
    """The four meshes on the rig; inside lighter(), their lighter versions, skinned the same way,
    of the parts that come out lighter than the `lighter_than` counts of the full ones."""
    segments = {name: (to_metres(h), to_metres(t)) for name, (h, t) in bones.items()}
    everything = np.concatenate([p.triangles() for p in parts.values()])
    textures = repository_root() / "assets" / "textures"
    counts = {}
    for name, part in parts.items():
        tris = part.triangles()
        if lighter_than and len(tris) >= lighter_than[name]:
            continue
        light = corner_occlusion(tris, everything, reach=0.16, rays=20, strength=0.7)
        colours = scene.baked_colours(part.face_colours(), light, rng)
        picture = OUTFIT_PICTURES.get(name)
        material = None
        uvs = None
        if picture:
            image = scene.load_image(textures / f"{picture}.png", picture)
            material = scene.plain_material(name, image)
            uvs = face_uvs(part.face_colours())
        obj = scene.mesh_object(detail_name(name), tris, colours, uvs=uvs, material=material)
        if is_lighter():
            mark_lighter(obj, tris)
        scene.skin_groups(obj, corner_weights(tris, part.face_bones(), segments))
        obj.parent = rig
        modifier = obj.modifiers.new("Skeleton", "ARMATURE")
        modifier.object = rig
        counts[name] = len(tris)
        print(f"{obj.name}: {len(tris)} triangles")
    return counts


def main():
    out = output_path()
    scene.clear_scene()
    bones = solve_pose()
    rig = skeleton(bones)
    rng = seeded(202)
    full = skinned_meshes(build_parts(bones), bones, rig, rng)
    with lighter():
        # A part that has nothing to spare, such as the helmet's banded shell, keeps one mesh.
        skinned_meshes(build_parts(bones), bones, rig, rng, lighter_than=full)
    export_glb(out, skins=True, extras=True)


if __name__ == "__main__":
    main()
