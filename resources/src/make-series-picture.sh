#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the picture of the exercise series, resources/data/pimo.bmp, from series-picture.svg in this
# folder. The result is committed, so the build never runs this; run it after changing the source and
# commit what it writes. The output is the same on every run.
set -euo pipefail

src=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$src")
# ImageMagick by its full path: another "convert" may come first on PATH.
convert=/usr/bin/convert

need=()
command -v rsvg-convert >/dev/null || need+=(librsvg2-bin)
[ -x "$convert" ] || need+=(imagemagick)
if [ ${#need[@]} -gt 0 ]; then
    echo "Installing: ${need[*]}"
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# 256 colours without dithering keep the flat areas clean and the board's inside exactly black.
rsvg-convert -w 534 -h 321 -b white "$src/series-picture.svg" -o "$tmp/pimo.png"
"$convert" "$tmp/pimo.png" -alpha off +dither -colors 256 -type Palette -compress None BMP3:"$tmp/pimo.bmp"

# The dialog erases typed digits by painting black: the board behind the exercise and praise lines must be
# black to the last pixel, or the erasing would show.
board=$("$convert" "$tmp/pimo.bmp" -crop 490x122+22+92 +repage -format '%[fx:maxima.r*255],%[fx:maxima.g*255],%[fx:maxima.b*255]' info:)
[ "$board" = "0,0,0" ] || { echo "the board is not pure black inside (brightest: $board)" >&2; exit 1; }

mkdir -p "$resources/data"
mv -f "$tmp/pimo.bmp" "$resources/data/pimo.bmp"
echo "Picture written to $resources/data/pimo.bmp"
