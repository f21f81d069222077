"""A minimal PNG writer for 8-bit RGB pictures, with no metadata so its bytes never vary."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png(path, image):
    """Writes an (h, w, 3) uint8 array."""
    height, width = image.shape[:2]
    rows = b"".join(b"\0" + bytes(image[y].astype("uint8").tobytes()) for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
    data += _chunk(b"IDAT", zlib.compress(rows, 9)) + _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)
