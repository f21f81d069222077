"""Colour work: sRGB parsing, mixing, and the conversion to linear that glTF vertex colours use."""

import numpy as np

# A face colour that starts with this marker names a region of the part's texture instead of an
# albedo; its vertex colour then carries only the occlusion.
TEXTURE_MARK = "@"


def rgb(colour):
    """An sRGB triple in 0..1 from '#rrggbb', 'rrggbb' or a 3-sequence."""
    if isinstance(colour, str):
        text = colour.lstrip("#")
        return np.array([int(text[i : i + 2], 16) / 255.0 for i in (0, 2, 4)])
    return np.asarray(colour, float)


def mix(a, b, t):
    t = min(1.0, max(0.0, t))
    return rgb(a) * (1.0 - t) + rgb(b) * t


def shade(colour, factor):
    """The colour brightened (>1) or darkened (<1) in sRGB, as a painter would."""
    return np.clip(rgb(colour) * factor, 0.0, 1.0)


def srgb_to_linear(c):
    c = np.asarray(c, float)
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def is_texture_region(colour):
    return isinstance(colour, str) and colour.startswith(TEXTURE_MARK)
