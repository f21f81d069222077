"""Where an outfit picture keeps its colours, so models and pictures agree on the regions."""

import numpy as np

from .colour import TEXTURE_MARK, is_texture_region

PICTURE_SIZE = 32  # px, square
REGION_SIZE = 16  # px, each region a flat square
REGIONS = {"main": (0, 0), "second": (1, 0), "stripe": (0, 1), "trim": (1, 1)}

# Corners of a face's UV triangle, in pixels from its region's centre: small enough to stay
# inside the region under any filtering, large enough not to be degenerate.
UV_SPREAD = np.array([(-3.0, -3.0), (3.0, -3.0), (0.0, 3.0)])


def region(name):
    """The face colour that paints a face with the named region of the outfit picture."""
    assert name in REGIONS, name
    return TEXTURE_MARK + name


def region_centre_uv(name):
    """Blender UV (v up) of a region's centre; picture row 0 is the top."""
    column, row = REGIONS[name]
    x = (column + 0.5) * REGION_SIZE
    y = (row + 0.5) * REGION_SIZE
    return np.array([x / PICTURE_SIZE, 1.0 - y / PICTURE_SIZE])


def face_uvs(colours):
    uvs = np.zeros((len(colours), 3, 2))
    for i, colour in enumerate(colours):
        name = colour[len(TEXTURE_MARK) :] if is_texture_region(colour) else "main"
        uvs[i] = region_centre_uv(name) + UV_SPREAD * np.array([1, -1]) / PICTURE_SIZE
    return uvs


def picture(colours):
    """An RGB picture (rows from the top) with each region filled by its sRGB colour."""
    image = np.zeros((PICTURE_SIZE, PICTURE_SIZE, 3), np.uint8)
    for name, (column, row) in REGIONS.items():
        r0, c0 = row * REGION_SIZE, column * REGION_SIZE
        image[r0 : r0 + REGION_SIZE, c0 : c0 + REGION_SIZE] = np.round(colours[name] * 255)
    return image
