"""Turns built triangles into Blender objects: baked vertex colours, one material, skin groups."""

import bpy
import numpy as np

from .colour import is_texture_region, rgb, srgb_to_linear

# Per-face brightness variation that keeps large flat areas from reading as plastic.
FACE_JITTER = 0.04


def clear_scene():
    bpy.ops.wm.read_factory_settings(use_empty=True)


def face_albedo(colours):
    """sRGB albedo per face; texture regions are white so the picture shows unchanged."""
    return np.array([np.ones(3) if is_texture_region(c) else rgb(c) for c in colours])


def baked_colours(colours, light, rng, jitter=FACE_JITTER):
    """Linear RGBA per corner: albedo with per-face jitter on screen, times occlusion."""
    albedo = face_albedo(colours)
    albedo = np.clip(albedo * (1 + rng.uniform(-jitter, jitter, (len(albedo), 1))), 0, 1)
    linear = srgb_to_linear(albedo)[:, None, :] * np.asarray(light)[..., None]
    alpha = np.ones(linear.shape[:2] + (1,))
    return np.concatenate([linear, alpha], 2)


def plain_material(name, image=None):
    material = bpy.data.materials.new(name)
    # Every part is wound outward, so the game leaves out the faces turned away from the view: a
    # part drawn from both sides pays twice for its triangles on a software rasteriser.
    material.use_backface_culling = True
    material.use_nodes = True
    shader = material.node_tree.nodes["Principled BSDF"]
    # White, so that the vertex colours (or the picture) are the whole albedo.
    shader.inputs["Base Color"].default_value = (1.0, 1.0, 1.0, 1.0)
    shader.inputs["Roughness"].default_value = 0.9
    shader.inputs["Specular"].default_value = 0.0
    if image is not None:
        node = material.node_tree.nodes.new("ShaderNodeTexImage")
        node.image = image
        node.interpolation = "Closest"
        material.node_tree.links.new(node.outputs["Color"], shader.inputs["Base Color"])
    return material


def load_image(path, name):
    image = bpy.data.images.load(str(path))
    image.name = name
    return image


def mesh_object(
    name, triangles, corner_rgba, uvs=None, location=(0, 0, 0), parent=None, material=None
):
    """A flat-shaded triangle mesh object whose vertices are given relative to location."""
    tris = np.asarray(triangles, float) - np.asarray(location, float)
    count = len(tris)
    mesh = bpy.data.meshes.new(name)
    mesh.vertices.add(count * 3)
    mesh.vertices.foreach_set("co", tris.reshape(-1).astype(np.float32))
    mesh.loops.add(count * 3)
    mesh.loops.foreach_set("vertex_index", np.arange(count * 3, dtype=np.int32))
    mesh.polygons.add(count)
    mesh.polygons.foreach_set("loop_start", np.arange(0, count * 3, 3, dtype=np.int32))
    mesh.polygons.foreach_set("loop_total", np.full(count, 3, dtype=np.int32))
    mesh.polygons.foreach_set("use_smooth", np.zeros(count, dtype=bool))
    mesh.update(calc_edges=True)
    colours = mesh.color_attributes.new("Col", "FLOAT_COLOR", "CORNER")
    colours.data.foreach_set("color", np.asarray(corner_rgba, np.float32).reshape(-1))
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    if uvs is not None:
        layer = mesh.uv_layers.new(name="UVMap")
        layer.data.foreach_set("uv", np.asarray(uvs, np.float32).reshape(-1))
    mesh.materials.append(material or plain_material(name))
    obj = bpy.data.objects.new(name, mesh)
    obj.location = location
    bpy.context.scene.collection.objects.link(obj)
    if parent is not None:
        attach(obj, parent)
    return obj


def empty(name, location, parent=None):
    obj = bpy.data.objects.new(name, None)
    obj.empty_display_size = 0.05
    obj.location = location
    bpy.context.scene.collection.objects.link(obj)
    if parent is not None:
        attach(obj, parent)
    return obj


def attach(child, parent):
    """Parents keeping the child's world place; parents here never rotate or scale."""
    child.parent = parent
    child.location = np.asarray(child.location) - np.asarray(parent.location)


def skin_groups(obj, corner_weights):
    """Vertex groups from one {bone: weight} dict per vertex (vertices are per corner here)."""
    by_bone = {}
    for index, weights in enumerate(corner_weights):
        for bone, weight in weights.items():
            by_bone.setdefault(bone, {}).setdefault(round(weight, 4), []).append(index)
    for bone in sorted(by_bone):
        group = obj.vertex_groups.new(name=bone)
        for weight, indices in sorted(by_bone[bone].items()):
            group.add(indices, weight, "REPLACE")
