"""A triangle soup builder with a placement stack, face colours and per-face bone bindings."""

from contextlib import contextmanager

import numpy as np


def rot_x(degrees):
    a = np.radians(degrees)
    c, s = np.cos(a), np.sin(a)
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])


def rot_y(degrees):
    """Rotation about +Y; positive angles lift +X toward +Z, as a bike pitching nose-up."""
    a = np.radians(degrees)
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, 0, -s], [0, 1, 0], [s, 0, c]])


def rot_z(degrees):
    a = np.radians(degrees)
    c, s = np.cos(a), np.sin(a)
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])


def normalised(v):
    v = np.asarray(v, float)
    return v / (np.linalg.norm(v, axis=-1, keepdims=True) + 1e-12)


def signed_volume(triangles):
    t = np.asarray(triangles, float)
    return np.einsum("ij,ij->i", t[:, 0], np.cross(t[:, 1], t[:, 2])).sum() / 6.0


def face_normals(triangles):
    t = np.asarray(triangles, float)
    return normalised(np.cross(t[:, 1] - t[:, 0], t[:, 2] - t[:, 0]))


def _is_single_colour(colours):
    if isinstance(colours, str):
        return True
    return len(colours) == 3 and all(isinstance(c, (int, float, np.floating)) for c in colours)


class MeshBuilder:
    """Collects triangles in the coordinates of the node that will own them."""

    def __init__(self):
        self._triangles = []
        self._colours = []
        self._bones = []
        self._stack = [(np.eye(3), np.zeros(3))]
        self._binding = None

    @contextmanager
    def placed(self, offset=(0, 0, 0), rotation=None, scale=1.0):
        """Shapes added inside are rotated, scaled, then moved by offset in the outer frame."""
        outer, origin = self._stack[-1]
        local = (np.eye(3) if rotation is None else np.asarray(rotation, float)) * scale
        self._stack.append((outer @ local, outer @ np.asarray(offset, float) + origin))
        try:
            yield
        finally:
            self._stack.pop()

    @contextmanager
    def bound_to(self, *bones):
        """Faces added inside are skinned to these bones only (by nearness, see skinning)."""
        outer = self._binding
        self._binding = tuple(bones)
        try:
            yield
        finally:
            self._binding = outer

    def to_world(self, points):
        matrix, origin = self._stack[-1]
        return np.asarray(points, float) @ matrix.T + origin

    def add(self, triangles, colours, solid=False, facing=None):
        """Adds triangles; solid ones are turned outward, facing=(x,y,z) turns faces toward it."""
        tris = self.to_world(np.asarray(triangles, float).reshape(-1, 3, 3))
        if np.linalg.det(self._stack[-1][0]) < 0:
            tris = tris[:, [0, 2, 1]]
        if solid and signed_volume(tris) < 0:
            tris = tris[:, [0, 2, 1]]
        if facing is not None:
            normal = face_normals(tris).sum(0)
            if normal @ (self._stack[-1][0] @ np.asarray(facing, float)) < 0:
                tris = tris[:, [0, 2, 1]]
        if _is_single_colour(colours):
            colours = [colours] * len(tris)
        assert len(colours) == len(tris)
        self._triangles.append(tris)
        self._colours.extend(colours)
        self._bones.extend([self._binding] * len(tris))

    def extend(self, other):
        for tris in other._triangles:
            self._triangles.append(self.to_world(tris))
        self._colours.extend(other._colours)
        self._bones.extend(other._bones)

    def recolour(self, pick):
        """Repaints every face with pick(triangle, colour), e.g. strata by height."""
        tris = self.triangles()
        self._colours = [pick(t, c) for t, c in zip(tris, self._colours)]

    def leave_out(self, unseen):
        """Drops every face for which unseen(triangle) holds, with its colour and bones."""
        tris = self.triangles()
        keep = np.array([not unseen(t) for t in tris], dtype=bool)
        self._triangles = [tris[keep]]
        self._colours = [c for c, k in zip(self._colours, keep) if k]
        self._bones = [b for b, k in zip(self._bones, keep) if k]

    def triangles(self):
        if not self._triangles:
            return np.zeros((0, 3, 3))
        return np.concatenate(self._triangles)

    def face_colours(self):
        return list(self._colours)

    def face_bones(self):
        return list(self._bones)

    def __len__(self):
        return sum(len(t) for t in self._triangles)
