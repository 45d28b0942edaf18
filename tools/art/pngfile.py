"""Writes an RGBA picture as a PNG that decodes fast: every row unfiltered, so the game's decoder
only inflates and never undoes a filter (the atlases are mostly flat colour and clear margins, which
deflate packs as well unfiltered as filtered). Only IHDR, IDAT and IEND are written, so the same
pixels always give the same bytes."""

import struct
import zlib

# Unfiltered rows: the filter byte in front of each row.
FILTER_NONE = b"\0"


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def encode(width, height, rgba):
    """rgba: width * height * 4 bytes, rows top to bottom. Returns the PNG file's bytes."""
    stride = width * 4
    if len(rgba) != stride * height:
        raise ValueError(f"expected {stride * height} bytes of pixels, got {len(rgba)}")
    rows = b"".join(FILTER_NONE + rgba[y * stride:(y + 1) * stride] for y in range(height))
    packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9, zlib.Z_DEFAULT_STRATEGY)
    data = packer.compress(rows) + packer.flush()
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bits, RGBA, no interlace
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b"")


def save(image, path):
    """Saves a Pillow RGBA image."""
    if image.mode != "RGBA":
        raise ValueError(f"expected an RGBA picture, got {image.mode}")
    with open(path, "wb") as f:
        f.write(encode(image.width, image.height, image.tobytes()))
