# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes pictures drawn pixel by pixel as files: 16-colour BMPs and PNGs, byte for byte the same on every
run. Imported by pixelart.py and series-art.py."""

import struct
import zlib

# The 16 colours of the standard VGA palette.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
# The index of the transparent entry that write_png_vga16 puts after the 16 colours.
CLEAR = len(VGA16)


def write_bmp4(path, rows):
    """rows: rows of VGA16 indices, top first. A bottom-up, uncompressed 4-bit BMP with the 40-byte header
    and the full 16-colour table."""
    height, width = len(rows), len(rows[0])
    stride = ((width * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):
        indices = list(row) + [0]  # an odd width leaves the last low nibble empty
        line = bytearray((indices[i] << 4) | indices[i + 1] for i in range(0, width, 2))
        pixels += line + bytes(stride - len(line))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA16)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 2835, 2835, 16, 16)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


def write_png_rgba(path, pixels):
    """pixels: rows of (r, g, b, a) tuples, top first. An 8-bit RGBA PNG."""
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)
    _write_png(path, len(pixels[0]), len(pixels), 6, [], raw)


def write_png_vga16(path, rows):
    """rows: rows of VGA16 indices or CLEAR, top first. An 8-bit palette PNG: the 16 colours, then the
    transparent entry CLEAR."""
    palette = b"".join(bytes(c) for c in VGA16 + [(0, 0, 0)])
    alpha = bytes([255] * len(VGA16) + [0])
    raw = b"".join(b"\0" + bytes(row) for row in rows)
    _write_png(path, len(rows[0]), len(rows), 3, [(b"PLTE", palette), (b"tRNS", alpha)], raw)


def _write_png(path, width, height, colour_type, chunks, raw):
    """raw: the filtered scan lines; chunks: (kind, data) to put between the header and the pixels."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    for kind, data in chunks:
        png += chunk(kind, data)
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)
