"""Skin weights by nearness to bone segments, limited to the bones each face is bound to."""

import numpy as np

# Higher powers make a sharper hand-over between two bones at a joint.
FALLOFF_POWER = 4.0
SMALLEST_WEIGHT = 0.03


def segment_distance(points, head, tail):
    head, tail = np.asarray(head, float), np.asarray(tail, float)
    axis = tail - head
    t = np.clip((points - head) @ axis / max(axis @ axis, 1e-12), 0, 1)
    return np.linalg.norm(points - (head + t[:, None] * axis), axis=1)


def corner_weights(triangles, face_bones, segments, influences=2):
    """One {bone: weight} dict per corner; faces bound to one bone get it whole."""
    corners = np.asarray(triangles, float).reshape(-1, 3)
    bones_per_corner = [bones for bones in face_bones for _ in range(3)]
    result = []
    for point, bones in zip(corners, bones_per_corner):
        if len(bones) == 1:
            result.append({bones[0]: 1.0})
            continue
        distance = np.array([segment_distance(point[None], *segments[b])[0] for b in bones])
        raw = 1.0 / (distance + 1e-3) ** FALLOFF_POWER
        order = np.argsort(-raw, kind="stable")[:influences]
        weights = raw[order] / raw[order].sum()
        kept = {bones[i]: w for i, w in zip(order, weights) if w >= SMALLEST_WEIGHT}
        total = sum(kept.values())
        result.append({b: w / total for b, w in kept.items()})
    return result
