# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pictures that are too small to rasterise from a drawing: the two 14 x 14 menu faces
(16-colour BMP) and the 32 x 32 help cursor (RGBA PNG). Each is drawn here pixel by pixel, so every
pixel is sharp at its real size. Usage: pixelart.py OUTPUT_DIR"""

import os
import struct
import sys
import zlib

# The 16 colours of the standard VGA palette; the faces use black, yellow and white from it.
VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
FACE_INDEX = {"K": 0, "Y": 11, ".": 15}

SMILE = [
    ".....KKKK.....",
    "...KKYYYYKK...",
    "..KYYYYYYYYK..",
    ".KYYYYYYYYYYK.",
    ".KYYKYYYYKYYK.",
    "KYYYKYYYYKYYYK",
    "KYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYK",
    "KYYKYYYYYYKYYK",
    ".KYYKYYYYKYYK.",
    ".KYYYKKKKYYYK.",
    "..KYYYYYYYYK..",
    "...KKYYYYKK...",
    ".....KKKK.....",
]

FROWN = [
    ".....KKKK.....",
    "...KKYYYYKK...",
    "..KYYYYYYYYK..",
    ".KYYYYYYYYYYK.",
    ".KYYKYYYYKYYK.",
    "KYYYKYYYYKYYYK",
    "KYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYK",
    "KYYYYKKKKYYYYK",
    ".KYYKYYYYKYYK.",
    ".KYKYYYYYYKYK.",
    "..KYYYYYYYYK..",
    "...KKYYYYKK...",
    ".....KKKK.....",
]

# The arrow of the help cursor: "B" black, "W" its white outline; the tip is pixel (0, 0), the hot spot.
ARROW = [
    "W",
    "WW",
    "WBW",
    "WBBW",
    "WBBBW",
    "WBBBBW",
    "WBBBBBW",
    "WBBBBBBW",
    "WBBBBBBBW",
    "WBBBBBBBBW",
    "WBBBBBBBBBW",
    "WBBBBBBWWWWW",
    "WBBBWBBW",
    "WBBWWBBW",
    "WBW  WBBW",
    "WW   WBBW",
    "W     WBBW",
    "      WBBW",
    "       WW",
]

# The question mark beside the arrow, black only; its white outline is added around it.
QUESTION = [
    "..XXXXX..",
    ".XXXXXXX.",
    "XXX...XXX",
    "XX.....XX",
    "......XXX",
    ".....XXX.",
    "....XXX..",
    "...XXX...",
    "...XX....",
    "...XX....",
    ".........",
    "...XX....",
    "...XX....",
]
QUESTION_ORIGIN = (15, 3)
CURSOR_SIZE = 32


def write_bmp4(path, rows):
    """A bottom-up, uncompressed 4-bit BMP with the 40-byte header and the full 16-colour table."""
    height, width = len(rows), len(rows[0])
    stride = ((width * 4 + 31) // 32) * 4
    pixels = bytearray()
    for row in reversed(rows):
        indices = [FACE_INDEX[c] for c in row] + [0]
        line = bytearray((indices[i] << 4) | indices[i + 1] for i in range(0, width, 2))
        pixels += line + bytes(stride - len(line))
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA16)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 2835, 2835, 16, 16)
    with open(path, "wb") as f:
        f.write(header + info + palette + pixels)


def write_png_rgba(path, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in pixels)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def cursor_pixels():
    black, white, clear = (0, 0, 0, 255), (255, 255, 255, 255), (0, 0, 0, 0)
    grid = [[clear] * CURSOR_SIZE for _ in range(CURSOR_SIZE)]
    for y, row in enumerate(ARROW):
        for x, c in enumerate(row):
            if c in "BW":
                grid[y][x] = black if c == "B" else white
    ox, oy = QUESTION_ORIGIN
    mark = {(ox + x, oy + y) for y, row in enumerate(QUESTION) for x, c in enumerate(row) if c == "X"}
    for x, y in mark:
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                grid[y + dy][x + dx] = white
    for x, y in mark:
        grid[y][x] = black
    return grid


def main():
    out = sys.argv[1]
    write_bmp4(os.path.join(out, "face_smile.bmp"), SMILE)
    write_bmp4(os.path.join(out, "face_frown.bmp"), FROWN)
    write_png_rgba(os.path.join(out, "helpcursor.png"), cursor_pixels())


if __name__ == "__main__":
    main()
