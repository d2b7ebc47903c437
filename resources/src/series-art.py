# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pictures of the exercise series, drawn from simple shapes with the 16 VGA colours and no
smoothing, so every pixel is sharp at its real size:
  button_happy.png, button_plain.png  32 x 32 icons with a transparent surround (the buttons' faces),
                                      and @2x and @3x of each, drawn from the same shapes at 64 and 96
                                      pixels, for an enlarged screen
  sad_grey.bmp, sad_white.bmp         64 x 64 16-colour BMPs of the sad figure of the wrong-answer
                                      dialog, on light grey and on white
  face_smile@2x.bmp, face_frown@2x.bmp, @3x of each
                                      the menu faces (14 x 14, drawn pixel by pixel in pixelart.py) for
                                      an enlarged screen, 28 and 42 pixels on white, from the buttons'
                                      face
Usage: series-art.py OUTPUT_DIR"""

import math
import os
import sys

from picturefiles import CLEAR, write_bmp4, write_png_vga16

BLACK, DARK_RED, OLIVE, LIGHT_GREY, GREY, YELLOW, BLUE, CYAN, WHITE = 0, 1, 3, 7, 8, 11, 12, 14, 15


# Shapes: each is a test on the centre of a pixel.
def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) <= width / 2
    return inside


def arc(cx, cy, r, width, keep):
    """A ring of the given width around (cx, cy), only where keep(x, y) holds."""
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2 and keep(x, y)


def paint(size, background, layers, scale=1):
    """layers: (colour index, shape) in drawing order; the last shape that covers a pixel gives its colour.
    scale: pixels per unit of the shapes' coordinates, for the same picture at a larger size."""
    pixels = round(size * scale)
    grid = [[background] * pixels for _ in range(pixels)]
    for y in range(pixels):
        for x in range(pixels):
            for colour, shape in layers:
                if shape((x + 0.5) / scale, (y + 0.5) / scale):
                    grid[y][x] = colour
    return grid


def outlined(colour, grown, shape):
    """The shape in its colour with a black edge: the grown shape in black first."""
    return [(BLACK, grown), (colour, shape)]


def face(mouth, scale=1, background=CLEAR):
    c = 16.0
    layers = outlined(YELLOW, ellipse(c, c, 15.2, 15.2), ellipse(c, c, 14.0, 14.0))
    # A darker rim at the lower right gives the face some roundness.
    layers.append((OLIVE, lambda x, y: 12.6 <= math.hypot(x - c, y - c) <= 14.0 and (x - c) + (y - c) > 9))
    layers += [
        (BLACK, ellipse(11.0, 12.0, 1.9, 2.9)),
        (BLACK, ellipse(21.0, 12.0, 1.9, 2.9)),
        (WHITE, rect(10.4, 10.2, 11.3, 11.2)),
        (WHITE, rect(20.4, 10.2, 21.3, 11.2)),
    ]
    layers += mouth
    return paint(32, background, layers, scale)


HAPPY_MOUTH = [(BLACK, arc(16.0, 15.0, 8.0, 1.9, lambda x, y: y > 18.5))]
PLAIN_MOUTH = [(BLACK, rect(10.0, 21.0, 22.0, 22.9))]
FROWN_MOUTH = [(BLACK, arc(16.0, 29.0, 8.0, 1.9, lambda x, y: y < 24.5))]


def sad_figure(background):
    # The shadow stays under the shoes, clear of the button to the figure's right in the dialog.
    layers = [(GREY, ellipse(31.5, 58.5, 14.0, 3.8))]
    # Trousers: waist and two legs, then the shoes.
    layers += outlined(DARK_RED, rect(21.0, 37.0, 43.0, 45.0), rect(22.0, 38.0, 42.0, 44.0))
    layers += outlined(DARK_RED, rect(22.0, 40.0, 31.0, 55.0), rect(23.0, 41.0, 30.0, 54.0))
    layers += outlined(DARK_RED, rect(33.0, 40.0, 42.0, 55.0), rect(34.0, 41.0, 41.0, 54.0))
    layers += [(BLACK, ellipse(26.0, 56.0, 5.5, 2.6)), (BLACK, ellipse(38.0, 56.0, 5.5, 2.6))]
    # Drooping arms, then the body over their shoulders.
    layers += outlined(YELLOW, segment(23.0, 29.0, 16.5, 42.0, 6.6), segment(23.0, 29.0, 16.5, 42.0, 4.6))
    layers += outlined(YELLOW, segment(41.0, 29.0, 47.5, 42.0, 6.6), segment(41.0, 29.0, 47.5, 42.0, 4.6))
    layers += outlined(YELLOW, ellipse(32.0, 33.0, 11.0, 9.5), ellipse(32.0, 33.0, 10.0, 8.5))
    layers += [(DARK_RED, rect(22.5, 38.0, 41.5, 41.5))]
    # The head with its sad face: brows raised inside, a tear, the corners of the mouth down.
    layers += outlined(YELLOW, ellipse(32.0, 15.0, 12.6, 12.0), ellipse(32.0, 15.0, 11.4, 10.8))
    layers += [
        (BLACK, segment(24.5, 10.5, 29.5, 8.5, 1.4)),
        (BLACK, segment(34.5, 8.5, 39.5, 10.5, 1.4)),
        (BLACK, ellipse(27.5, 13.5, 1.5, 2.0)),
        (BLACK, ellipse(36.5, 13.5, 1.5, 2.0)),
        (CYAN, ellipse(26.0, 18.8, 1.2, 1.8)),
        (BLUE, rect(25.6, 19.6, 26.4, 20.4)),
        (BLACK, arc(32.0, 25.0, 6.0, 1.7, lambda x, y: y < 21.8 and abs(x - 32.0) < 5.2)),
    ]
    return paint(64, background, layers)


def main():
    out = sys.argv[1]
    for name, mouth in (("button_happy", HAPPY_MOUTH), ("button_plain", PLAIN_MOUTH)):
        write_png_vga16(os.path.join(out, name + ".png"), face(mouth))
        for scale in (2, 3):
            write_png_vga16(os.path.join(out, "%s@%dx.png" % (name, scale)), face(mouth, scale))
    for name, mouth in (("face_smile", HAPPY_MOUTH), ("face_frown", FROWN_MOUTH)):
        for scale in (2, 3):
            write_bmp4(os.path.join(out, "%s@%dx.bmp" % (name, scale)), face(mouth, 14 * scale / 32, WHITE))
    write_bmp4(os.path.join(out, "sad_grey.bmp"), sad_figure(LIGHT_GREY))
    write_bmp4(os.path.join(out, "sad_white.bmp"), sad_figure(WHITE))


if __name__ == "__main__":
    main()
