#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the picture of the exercise series, resources/data/pimo.bmp, from series-picture.svg in this
# folder. The result is committed, so the build never runs this; run it after changing the source and
# commit what it writes. The output is the same on every run.
set -euo pipefail

src=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$src")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$src/lib.sh"

ensure_tools rsvg-convert=librsvg2-bin "$convert"=imagemagick
make_scratch
mkdir "$tmp/data"

# 256 colours without dithering keep the flat areas clean and the board's inside exactly black.
rsvg-convert -w 534 -h 321 -b white "$src/series-picture.svg" -o "$tmp/pimo.png"
"$convert" "$tmp/pimo.png" -alpha off +dither -colors 256 -type Palette -compress None BMP3:"$tmp/data/pimo.bmp"

# The dialog erases typed digits by painting black: the board behind the exercise and praise lines must be
# black to the last pixel, or the erasing would show.
board=$("$convert" "$tmp/data/pimo.bmp" -crop 490x122+22+92 +repage -format '%[fx:maxima.r*255],%[fx:maxima.g*255],%[fx:maxima.b*255]' info:)
[ "$board" = "0,0,0" ] || { echo "the board is not pure black inside (brightest: $board)" >&2; exit 1; }

move_results "$tmp" "$resources" data/pimo.bmp
echo "Picture written to $resources/data/pimo.bmp"
