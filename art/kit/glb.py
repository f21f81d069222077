"""Reads binary glTF containers and works out their nodes' world matrices."""

import json
import struct

import numpy as np

GLB_MAGIC = 0x46546C67
JSON_CHUNK = 0x4E4F534A
BIN_CHUNK = 0x004E4942


def read_glb(path):
    with open(path, "rb") as f:
        data = f.read()
    magic, _version, _length = struct.unpack_from("<III", data, 0)
    assert magic == GLB_MAGIC, f"{path} is not a binary glTF"
    offset, document, binary = 12, None, b""
    while offset < len(data):
        size, kind = struct.unpack_from("<II", data, offset)
        chunk = data[offset + 8 : offset + 8 + size]
        if kind == JSON_CHUNK:
            document = json.loads(chunk.decode("utf-8"))
        elif kind == BIN_CHUNK:
            binary = chunk
        offset += 8 + size
    return document, bytearray(binary)


def _quaternion_matrix(q):
    x, y, z, w = q
    return np.array(
        [
            [1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
            [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
            [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)],
        ]
    )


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


COMPONENTS = {5120: "<i1", 5121: "<u1", 5122: "<i2", 5123: "<u2", 5125: "<u4", 5126: "<f4"}
WIDTHS = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


def accessor_array(document, binary, index):
    """An accessor's data as floats (normalised integers scaled to 0..1), one row per element."""
    accessor = document["accessors"][index]
    view = document["bufferViews"][accessor["bufferView"]]
    dtype = np.dtype(COMPONENTS[accessor["componentType"]])
    width = WIDTHS[accessor["type"]]
    start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
    stride = view.get("byteStride", dtype.itemsize * width)
    rows = [
        np.frombuffer(binary, dtype, width, start + i * stride) for i in range(accessor["count"])
    ]
    data = np.array(rows, float).reshape(accessor["count"], width)
    if accessor.get("normalized"):
        data /= np.iinfo(dtype).max
    return data
