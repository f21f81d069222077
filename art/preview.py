"""Renders baked models in Blender's Workbench to check them by eye against the look.

Run: blender -b --factory-startup -P art/preview.py -- OUT_DIR VIEW MODEL.glb [MODEL.glb ...]
where VIEW is "bike" (side and three-quarter views of a bike-sized subject), "posed" (the same
with every skeleton's elbows, knees and spine bent, to judge the skinning), "props" (every
root node of the file on its own) or "sheet" (each file's models set out on a grid, side on and
from the front quarter, to compare a family of bikes in one picture). Colours are shown as the
game lights them: the baked vertex colour, times the outfit picture where a mesh has one, times
a sun and ambient term.
"""

import sys
from pathlib import Path

import bpy
import numpy as np
from mathutils import Euler, Vector

SUN_DIRECTION = np.array([0.35, -0.6, 0.72])  # Blender axes, toward the sun
SUN = np.array([1.0, 0.93, 0.82]) * 0.55
AMBIENT_SKY = np.array([0.78, 0.8, 0.95]) * 0.62
AMBIENT_GROUND = np.array([0.55, 0.5, 0.5]) * 0.62
BACKGROUND = (0.09, 0.1, 0.16)
WIDTH, HEIGHT = 1280, 720
SHEET_COLUMNS = 5
SHEET_SPACING = (2.9, 1.9)  # m between bikes along a row and between rows
SHEET_SIZE = (2400, 900)  # px


def arguments():
    args = sys.argv[sys.argv.index("--") + 1 :]
    return Path(args[0]), args[1], [Path(a) for a in args[2:]]


def import_models(paths, spacing=None):
    """Imports each file; with spacing (m), file i is moved to grid cell i of SHEET_COLUMNS."""
    # This Blender's glTF importer still spells numpy's bool the old way.
    if not hasattr(np, "bool"):
        np.bool = bool
    for i, path in enumerate(paths):
        before = set(bpy.context.scene.objects)
        bpy.ops.import_scene.gltf(filepath=str(path))
        # The parts' lighter versions stand where the parts do; a preview shows the parts.
        for obj in set(bpy.context.scene.objects) - before:
            if obj.name.endswith(".lod1"):
                bpy.data.objects.remove(obj)
        if spacing is None:
            continue
        row, column = divmod(i, SHEET_COLUMNS)
        for obj in set(bpy.context.scene.objects) - before:
            if obj.parent is None:
                obj.location.x += column * spacing[0]
                obj.location.z -= row * spacing[1]


def texture_lookup(obj):
    """A function from UV arrays to linear RGB, or None where the mesh has no picture."""
    material = obj.active_material
    if material is None or not material.use_nodes:
        return None
    images = [n.image for n in material.node_tree.nodes if n.type == "TEX_IMAGE" and n.image]
    if not images:
        return None
    image = images[0]
    w, h = image.size
    pixels = np.array(image.pixels[:], dtype=float).reshape(h, w, 4)[..., :3]
    if image.colorspace_settings.name == "sRGB":
        pixels = np.where(pixels <= 0.04045, pixels / 12.92, ((pixels + 0.055) / 1.055) ** 2.4)

    def sample(uv):
        x = np.clip((uv[:, 0] % 1.0) * w, 0, w - 1).astype(int)
        y = np.clip((uv[:, 1] % 1.0) * h, 0, h - 1).astype(int)
        return pixels[y, x]

    return sample


def lit_colours(obj):
    """Per-corner linear colour as the game would shade it."""
    mesh = obj.data
    loops = len(mesh.loops)
    base = np.ones((loops, 4))
    if mesh.color_attributes:
        attr = mesh.color_attributes[mesh.color_attributes.render_color_index]
        data = np.empty(len(attr.data) * 4)
        attr.data.foreach_get("color", data)
        data = data.reshape(-1, 4)
        if attr.domain == "POINT":
            index = np.empty(loops, dtype=int)
            mesh.loops.foreach_get("vertex_index", index)
            data = data[index]
        base = data
    colour = base[:, :3].copy()
    sample = texture_lookup(obj)
    if sample is not None and mesh.uv_layers:
        uv = np.empty(loops * 2)
        mesh.uv_layers.active.data.foreach_get("uv", uv)
        colour *= sample(uv.reshape(-1, 2))
    normals = np.empty(len(mesh.polygons) * 3)
    mesh.polygons.foreach_get("normal", normals)
    normals = normals.reshape(-1, 3) @ np.array(obj.matrix_world.to_3x3()).T
    normals /= np.linalg.norm(normals, axis=1, keepdims=True) + 1e-9
    loop_face = np.empty(loops, dtype=int)
    starts = np.empty(len(mesh.polygons), dtype=int)
    totals = np.empty(len(mesh.polygons), dtype=int)
    mesh.polygons.foreach_get("loop_start", starts)
    mesh.polygons.foreach_get("loop_total", totals)
    for face, (start, total) in enumerate(zip(starts, totals)):
        loop_face[start : start + total] = face
    n = normals[loop_face]
    sun = SUN_DIRECTION / np.linalg.norm(SUN_DIRECTION)
    up = n[:, 2:3] * 0.5 + 0.5
    light = AMBIENT_SKY * up + AMBIENT_GROUND * (1 - up) + SUN * np.clip(n @ sun, 0, 1)[:, None]
    return np.concatenate([colour * light, np.ones((loops, 1))], 1)


def prepare_meshes():
    for obj in bpy.context.scene.objects:
        if obj.type != "MESH":
            continue
        rgba = lit_colours(obj)
        attr = obj.data.color_attributes.new("Preview", "FLOAT_COLOR", "CORNER")
        attr.data.foreach_set("color", rgba.reshape(-1).astype(np.float32))
        obj.data.color_attributes.active_color = attr


def setup_render():
    scene = bpy.context.scene
    scene.render.engine = "BLENDER_WORKBENCH"
    scene.render.resolution_x, scene.render.resolution_y = WIDTH, HEIGHT
    scene.display_settings.display_device = "sRGB"
    scene.view_settings.view_transform = "Standard"
    shading = scene.display.shading
    shading.light = "FLAT"
    shading.color_type = "VERTEX"
    shading.show_backface_culling = True
    scene.display.render_aa = "8"
    # Workbench renders show the world colour behind the models.
    scene.world = bpy.data.worlds.new("Backdrop")
    scene.world.color = BACKGROUND


def aim_camera(name, target, yaw, pitch, distance, lens=50.0):
    """A camera looking at target from the viewer's side (-y), yawed and pitched in degrees."""
    target = np.asarray(target, float)
    y, p = np.radians(yaw), np.radians(pitch)
    direction = np.array([np.sin(y) * np.cos(p), np.cos(y) * np.cos(p), -np.sin(p)])
    data = bpy.data.cameras.new(name)
    data.lens = lens
    camera = bpy.data.objects.new(name, data)
    bpy.context.scene.collection.objects.link(camera)
    camera.location = Vector(target - direction * distance)
    camera.rotation_euler = Euler((np.pi / 2 - p, 0, -y), "XYZ")
    return camera


def render(camera, path):
    scene = bpy.context.scene
    scene.camera = camera
    scene.render.filepath = str(path)
    bpy.ops.render.render(write_still=True)


def bike_views(out):
    centre = (0.0, 0.0, 0.62)
    views = {"side": (0, 4, 6.4), "three_quarter": (35, 12, 6.6), "front_quarter": (-22, 8, 6.6)}
    for name, (yaw, pitch, distance) in views.items():
        render(aim_camera(name, centre, yaw, pitch, distance), out / f"{name}.png")


# Bends for the posed view, in degrees about each bone's own X axis.
TEST_BENDS = {
    "Spine": 15,
    "Head": -20,
    "LowerArm": 45,
    "UpperArm": -20,
    "LowerLeg": -40,
    "UpperLeg": 25,
    "Foot": 20,
}


def bend_skeletons():
    for rig in (o for o in bpy.context.scene.objects if o.type == "ARMATURE"):
        for bone in rig.pose.bones:
            angle = TEST_BENDS.get(bone.name.split(".")[0])
            if angle is not None:
                bone.rotation_mode = "XYZ"
                bone.rotation_euler = (np.radians(angle), 0, 0)
    bpy.context.view_layer.update()


def posed_views(out):
    bend_skeletons()
    bike_views(out)


def root_objects():
    return sorted((o for o in bpy.context.scene.objects if o.parent is None), key=lambda o: o.name)


def props_views(out):
    """Each root prop rendered on its own, scaled to fill the frame."""
    roots = root_objects()
    for obj in bpy.context.scene.objects:
        obj.hide_render = True
    for obj in roots:
        family = [obj] + list(obj.children_recursive)
        for member in family:
            member.hide_render = False
        corners = [
            m.matrix_world @ Vector(c) for m in family if m.type == "MESH" for c in m.bound_box
        ]
        low = np.min([tuple(c) for c in corners], 0)
        high = np.max([tuple(c) for c in corners], 0)
        width, depth, height = high - low
        # Fit the height in the 16:9 frame's narrow angle and the width in its wide one.
        distance = max(3.1 * height, 1.75 * max(width, depth))
        camera = aim_camera(obj.name, (low + high) / 2, 20, 8, float(distance))
        render(camera, out / f"{obj.name}.png")
        for member in family:
            member.hide_render = True


def sheet_views(out, count):
    """Orthographic side and front-quarter views of the whole grid."""
    rows = (count + SHEET_COLUMNS - 1) // SHEET_COLUMNS
    columns = min(count, SHEET_COLUMNS)
    centre = ((columns - 1) * SHEET_SPACING[0] / 2, 0, 0.6 - (rows - 1) * SHEET_SPACING[1] / 2)
    scene = bpy.context.scene
    scene.render.resolution_x, scene.render.resolution_y = SHEET_SIZE
    for name, yaw in (("sheet_side", 0), ("sheet_quarter", 25)):
        camera = aim_camera(name, centre, yaw, 0, 30)
        camera.data.type = "ORTHO"
        camera.data.ortho_scale = columns * SHEET_SPACING[0]
        render(camera, out / f"{name}.png")


def main():
    out, view, models = arguments()
    out.mkdir(parents=True, exist_ok=True)
    bpy.ops.wm.read_factory_settings(use_empty=True)
    import_models(models, SHEET_SPACING if view == "sheet" else None)
    prepare_meshes()
    setup_render()
    if view == "sheet":
        sheet_views(out, len(models))
        return
    {"bike": bike_views, "posed": posed_views, "props": props_views}[view](out)


if __name__ == "__main__":
    main()
