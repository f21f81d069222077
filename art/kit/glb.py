"""Reads and writes binary glTF containers, for small fix-ups after Blender's export."""

import json
import struct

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


def _padded(data, pad_byte):
    return data + pad_byte * ((4 - len(data) % 4) % 4)


def write_glb(path, document, binary):
    text = _padded(json.dumps(document, separators=(",", ":")).encode("utf-8"), b" ")
    blob = _padded(bytes(binary), b"\0")
    length = 12 + 8 + len(text) + (8 + len(blob) if blob else 0)
    with open(path, "wb") as f:
        f.write(struct.pack("<III", GLB_MAGIC, 2, length))
        f.write(struct.pack("<II", len(text), JSON_CHUNK) + text)
        if blob:
            f.write(struct.pack("<II", len(blob), BIN_CHUNK) + blob)
