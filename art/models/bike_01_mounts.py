"""Where the rider meets the first bike, on the drawing grid that both are laid out on."""

import numpy as np

# The grid has the ground at z = 0 and a 1.5 wheelbase; one uniform scale about the point
# between the axles turns it into metres (wheelbase 1.70).
LAYOUT_SCALE = 1.70 / 1.50
LAYOUT_ORIGIN = np.array([0.02, 0.0, 0.365])

# Blender axes: x forward, z up, +y the bike's left, away from the viewer.
SEAT = np.array([-0.40, 0.0, 1.12])  # the rider's hip joint, a thigh's depth above the saddle
GRIP = np.array([0.297, 0.35, 1.182])  # centre of the left grip; the right one mirrors it
PEG = np.array([-0.14, 0.205, 0.40])  # top of the left footpeg under the ball of the foot


def to_metres(p):
    return (np.asarray(p, float) - LAYOUT_ORIGIN) * LAYOUT_SCALE


def mirrored(p, side):
    """The point on the given side: +1 left, -1 right."""
    return np.asarray(p, float) * (1, side, 1)


def on_layout(builder):
    """Places shapes given in layout units into the bike's metres."""
    return builder.placed(-LAYOUT_ORIGIN * LAYOUT_SCALE, scale=LAYOUT_SCALE)
