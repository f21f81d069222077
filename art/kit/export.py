"""The one glTF export setting used by every model, and the joint-axis fix-up for skins."""

import bpy
import numpy as np

from .glb import read_glb, write_glb

# Blender's Z-up to glTF's Y-up, applied to column vectors.
Z_UP_TO_Y_UP = np.array([[1.0, 0, 0], [0, 0, 1], [0, -1, 0]])


def export_glb(path, skins=False):
    bpy.ops.export_scene.gltf(
        filepath=str(path),
        check_existing=False,
        export_format="GLB",
        export_copyright="",
        export_image_format="AUTO",
        export_texcoords=True,
        export_normals=True,
        export_tangents=False,
        export_materials="EXPORT",
        export_colors=True,
        export_attributes=False,
        export_cameras=False,
        export_lights=False,
        export_extras=False,
        export_yup=True,
        export_apply=False,
        export_animations=False,
        export_skins=skins,
        export_all_influences=False,
        export_morph=False,
        will_save_settings=False,
    )
    if skins:
        point_joints_along_bones(path)


def _quaternion_matrix(q):
    x, y, z, w = q
    return np.array(
        [
            [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
        ]
    )


def _matrix_quaternion(m):
    """A unit quaternion (x, y, z, w) for a rotation matrix, with w >= 0."""
    trace = m[0, 0] + m[1, 1] + m[2, 2]
    if trace > 0:
        s = np.sqrt(trace + 1.0) * 2
        q = [(m[2, 1] - m[1, 2]) / s, (m[0, 2] - m[2, 0]) / s, (m[1, 0] - m[0, 1]) / s, s / 4]
    elif m[0, 0] > m[1, 1] and m[0, 0] > m[2, 2]:
        s = np.sqrt(1.0 + m[0, 0] - m[1, 1] - m[2, 2]) * 2
        q = [s / 4, (m[0, 1] + m[1, 0]) / s, (m[0, 2] + m[2, 0]) / s, (m[2, 1] - m[1, 2]) / s]
    elif m[1, 1] > m[2, 2]:
        s = np.sqrt(1.0 + m[1, 1] - m[0, 0] - m[2, 2]) * 2
        q = [(m[0, 1] + m[1, 0]) / s, s / 4, (m[1, 2] + m[2, 1]) / s, (m[0, 2] - m[2, 0]) / s]
    else:
        s = np.sqrt(1.0 + m[2, 2] - m[0, 0] - m[1, 1]) * 2
        q = [(m[0, 2] + m[2, 0]) / s, (m[1, 2] + m[2, 1]) / s, s / 4, (m[1, 0] - m[0, 1]) / s]
    q = np.array(q)
    return q if q[3] >= 0 else -q


def node_matrix(node):
    m = np.eye(4)
    if "matrix" in node:
        return np.array(node["matrix"]).reshape(4, 4).T
    m[:3, :3] = _quaternion_matrix(node.get("rotation", [0, 0, 0, 1]))
    m[:3, :3] *= np.array(node.get("scale", [1, 1, 1]))
    m[:3, 3] = node.get("translation", [0, 0, 0])
    return m


def global_matrices(document):
    parents = {c: i for i, n in enumerate(document["nodes"]) for c in n.get("children", [])}
    cache = {}

    def world(i):
        if i not in cache:
            local = node_matrix(document["nodes"][i])
            cache[i] = world(parents[i]) @ local if i in parents else local
        return cache[i]

    return [world(i) for i in range(len(document["nodes"]))], parents


def _set_local(node, local):
    node.pop("matrix", None)
    node["translation"] = [float(v) for v in local[:3, 3]]
    node["rotation"] = [float(v) for v in _matrix_quaternion(local[:3, :3])]
    node.pop("scale", None)


def point_joints_along_bones(path):
    """Gives every joint the bone's own axes (local +Y toward the child), keeping the skin.

    The exporter converts a bone's frame like any object's, which leaves its local +Y on the
    bone's Blender Z axis. Turning each joint by the axis change and its inverse bind matrix
    by the inverse leaves every skinned vertex where it was.
    """
    document, binary = read_glb(path)
    worlds, parents = global_matrices(document)
    turn = np.eye(4)
    turn[:3, :3] = Z_UP_TO_Y_UP
    for skin in document.get("skins", []):
        joints = skin["joints"]
        new_world = {j: worlds[j] @ turn for j in joints}
        for j in joints:
            parent = parents.get(j)
            parent_world = new_world.get(parent, worlds[parent] if parent is not None else None)
            local = new_world[j] if parent_world is None else np.linalg.inv(parent_world) @ new_world[j]
            _set_local(document["nodes"][j], local)
        accessor = document["accessors"][skin["inverseBindMatrices"]]
        view = document["bufferViews"][accessor["bufferView"]]
        start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
        size = 64 * len(joints)
        matrices = np.frombuffer(bytes(binary[start : start + size]), "<f4").reshape(-1, 4, 4)
        fixed = [np.linalg.inv(turn) @ m.T for m in matrices.astype(float)]
        out = np.array([m.T for m in fixed], "<f4")
        binary[start : start + size] = out.tobytes()
    write_glb(path, document, binary)
