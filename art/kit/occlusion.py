"""Ambient occlusion per triangle corner, ray cast against occluder triangles in Blender's BVH."""

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .mesh import face_normals, normalised

# Corners are sampled a little inside their face, so that rays from a corner do not graze the
# neighbouring faces that share its edge.
CORNER_PULL = 0.15


def hemisphere_directions(count, seed):
    """Cosine-weighted directions around +Z, the same set for every face."""
    rng = np.random.RandomState(seed)
    u, v = rng.uniform(0, 1, count), rng.uniform(0, 1, count)
    r, a = np.sqrt(u), 2 * np.pi * v
    return np.stack([r * np.cos(a), r * np.sin(a), np.sqrt(1 - u)], 1)


def occluder_tree(triangles):
    tris = np.asarray(triangles, float)
    verts = tris.reshape(-1, 3).tolist()
    faces = [(3 * i, 3 * i + 1, 3 * i + 2) for i in range(len(tris))]
    return BVHTree.FromPolygons(verts, faces, all_triangles=True, epsilon=0.0)


def _tangent_frame(normal):
    start = np.array([1.0, 0, 0]) if abs(normal[0]) < 0.9 else np.array([0, 1.0, 0])
    tangent = normalised(np.cross(start, normal))
    return np.stack([tangent, np.cross(normal, tangent), normal])


def corner_occlusion(triangles, occluders, reach, rays=24, strength=0.8, seed=7):
    """Light reaching each corner (1 open, 1 - strength fully shut), shape (n, 3)."""
    tris = np.asarray(triangles, float)
    tree = occluder_tree(occluders)
    directions = hemisphere_directions(rays, seed)
    lift = reach * 0.004
    normals = face_normals(tris)
    light = np.ones((len(tris), 3))
    for f, (tri, normal) in enumerate(zip(tris, normals)):
        if not np.isfinite(normal).all() or np.linalg.norm(normal) < 0.5:
            continue
        world_dirs = [Vector(d) for d in directions @ _tangent_frame(normal)]
        centre = tri.mean(0)
        for c in range(3):
            origin = Vector(tri[c] * (1 - CORNER_PULL) + centre * CORNER_PULL + normal * lift)
            hits = sum(tree.ray_cast(origin, d, reach)[0] is not None for d in world_dirs)
            light[f, c] = 1.0 - strength * hits / rays
    return light
