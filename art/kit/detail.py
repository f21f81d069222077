"""How finely shapes are built: in full, or as a part's lighter version for when it is drawn small.

A model bakes each part twice, the second time inside lighter(): the same builders then go round
tubes, discs and tyres in fewer steps, leave out bevels, and choose fewer tread blocks and spokes.
The game draws the lighter version while the view holds more than LIGHTER_BEYOND of height where
the part stands: the ride's camera holds about 10 m at the bike, its crash zoom under 3 m, and the
main menu's stage about 5.5 m, where the bike must keep its full parts.
"""

from contextlib import contextmanager

import numpy as np

LIGHTER_BEYOND = 7.5  # m of the view's height at the part
LIGHTER_SHARE = 2 / 3  # of the steps round a shape
FEWEST_STEPS = 4  # round a lighter shape: a square section still reads as a tube

_lighter = [False]


@contextmanager
def lighter():
    _lighter[0] = True
    try:
        yield
    finally:
        _lighter[0] = False


@contextmanager
def in_full():
    """Builds what it holds in full inside a lighter version too: a part of it that stands large
    in every view that draws the lighter version."""
    was = _lighter[0]
    _lighter[0] = False
    try:
        yield
    finally:
        _lighter[0] = was


def is_lighter():
    return _lighter[0]


def steps(count):
    """Steps round a shape at the current detail; a shape already as plain as can be keeps its own."""
    if not is_lighter() or count <= FEWEST_STEPS:
        return count
    return max(FEWEST_STEPS, round(count * LIGHTER_SHARE))


def kept(count):
    """Which of a shape's steps round its version at the current detail keeps: all of them, or in
    a lighter version steps() of them spread evenly. A shape that draws its random jitter for every
    step and keeps these draws the same numbers as the full one, so that it keeps the full one's
    proportions, and whatever is drawn after it too."""
    n = steps(count)
    return np.round(np.arange(n) * count / n).astype(int)


def kept_pairs(count):
    """As kept(), for a shape whose steps alternate (needle tips and notches, ridges and gullies):
    whole pairs, so that the alternation closes round it."""
    return (2 * kept(count // 2)[:, None] + np.arange(2)).ravel()


def fewer_rings(rings):
    """The rings along a shape at the current detail: a lighter one keeps every other, and its
    ends. Only for rings that share one colour: a band of its own would be lost."""
    rings = list(rings)
    if not is_lighter() or len(rings) <= 3:
        return rings
    kept = sorted(set(range(0, len(rings), 2)) | {len(rings) - 1})
    return [rings[i] for i in kept]


def chosen(full, light):
    """One of two builder choices by the current detail."""
    return light if is_lighter() else full


def drawn_below(triangles, beyond=LIGHTER_BEYOND):
    """The share of the view's height under which the game draws a lighter version of a part:
    the part's diagonal against beyond (m of the view's height at the part), the measure that the
    game takes of it."""
    corners = np.asarray(triangles, float).reshape(-1, 3)
    span = np.linalg.norm(corners.max(0) - corners.min(0))
    return float(span / beyond)


def detail_name(name):
    """A part's node name at the current detail: a lighter version is the part's name and ".lod1",
    which the game's reader attaches to the part."""
    return f"{name}.lod1" if is_lighter() else name


def mark_lighter(obj, triangles):
    """Tells the game when to draw a lighter version (a Blender object): exported as its extras."""
    obj["lodBelow"] = drawn_below(triangles)
