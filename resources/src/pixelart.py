# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pictures that are too small to rasterise from a drawing: the two 14 x 14 menu faces
(16-colour BMP) and the 32 x 32 help cursor (RGBA PNG). Each is drawn here pixel by pixel, so every
pixel is sharp at its real size. Usage: pixelart.py OUTPUT_DIR"""

import os
import sys

from picturefiles import write_bmp4, write_png_rgba

# The faces use black, yellow and white of the VGA palette.
FACE_INDEX = {"K": 0, "Y": 11, ".": 15}

# The two faces differ only in the mouth.
FACE_TOP = [
    ".....KKKK.....",
    "...KKYYYYKK...",
    "..KYYYYYYYYK..",
    ".KYYYYYYYYYYK.",
    ".KYYKYYYYKYYK.",
    "KYYYKYYYYKYYYK",
    "KYYYYYYYYYYYYK",
    "KYYYYYYYYYYYYK",
]
FACE_BOTTOM = [
    "..KYYYYYYYYK..",
    "...KKYYYYKK...",
    ".....KKKK.....",
]
SMILE = FACE_TOP + [
    "KYYKYYYYYYKYYK",
    ".KYYKYYYYKYYK.",
    ".KYYYKKKKYYYK.",
] + FACE_BOTTOM
FROWN = FACE_TOP + [
    "KYYYYKKKKYYYYK",
    ".KYYKYYYYKYYK.",
    ".KYKYYYYYYKYK.",
] + FACE_BOTTOM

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


def face_indices(rows):
    return [[FACE_INDEX[c] for c in row] for row in rows]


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
    write_bmp4(os.path.join(out, "face_smile.bmp"), face_indices(SMILE))
    write_bmp4(os.path.join(out, "face_frown.bmp"), face_indices(FROWN))
    write_png_rgba(os.path.join(out, "helpcursor.png"), cursor_pixels())


if __name__ == "__main__":
    main()
