#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates Pimo's own pictures and sounds from the sources in this folder. The results are committed, so the
# build never runs this; run it after changing a source and commit what it writes:
#   resources/module/  face_smile.bmp, face_frown.bmp (menu faces), helpcursor.png, pimo.png (window icon)
#   resources/data/    schueler.bmp (default background), hihoo.wav, system/ringin.wav, system/default.wav
# Everything is drawn (SVG, pixel grids) or synthesised (sox), and the output is the same on every run.
set -euo pipefail

src=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$src")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$src/lib.sh"

ensure_tools rsvg-convert=librsvg2-bin "$convert"=imagemagick sox=sox python3=python3
make_scratch
mkdir -p "$tmp/module" "$tmp/data/system" "$tmp/work"

# Menu faces and help cursor, pixel by pixel.
python3 -B "$src/pixelart.py" "$tmp/module"

# Window icon.
rsvg-convert -w 64 -h 64 "$src/pimo-icon.svg" -o "$tmp/module/pimo.png"

# Background picture: 256 colours without dithering keeps the flat areas clean.
rsvg-convert -w 620 -h 400 -b white "$src/schueler.svg" -o "$tmp/work/schueler.png"
"$convert" "$tmp/work/schueler.png" -alpha off +dither -colors 256 -type Palette -compress None \
    BMP3:"$tmp/data/schueler.bmp"

# Sounds (tone and mix of lib.sh), all with their peak at -6 dBFS.

# "hi-hoo": two soft, slightly gliding whistle notes, the second higher and longer.
tone hi 0.24 sine 620-700 fade q 0.03 0.24 0.10
tone hi2 0.24 sine 1240-1400 vol 0.12 fade q 0.03 0.24 0.10
tone hoo 0.36 sine 830-880 fade q 0.03 0.36 0.18 pad 0.26 0
tone hoo2 0.36 sine 1660-1760 vol 0.12 fade q 0.03 0.36 0.18 pad 0.26 0
mix "$tmp/data/hihoo.wav" -6 hi hi2 hoo hoo2

# RingIn: a rising two-tone chime (G5, then C6) with bell-like decay.
tone ring1 0.5 sine 784 fade l 0.012 0.5 0.488
tone ring1h 0.3 sine 2352 vol 0.08 fade l 0.012 0.3 0.288 pad 0 0.2
tone ring2 0.34 sine 1046.5 fade l 0.012 0.34 0.328 pad 0.16 0
tone ring2h 0.2 sine 3139.5 vol 0.06 fade l 0.012 0.2 0.188 pad 0.16 0.14
mix "$tmp/data/system/ringin.wav" -6 ring1 ring1h ring2 ring2h

# Default sound: one short neutral ding (E6).
tone ding 0.3 sine 1318.5 fade l 0.006 0.3 0.294
tone ding2 0.15 sine 2637 vol 0.1 fade l 0.006 0.15 0.144 pad 0 0.15
mix "$tmp/data/system/default.wav" -6 ding ding2

move_results "$tmp" "$resources" module/face_smile.bmp module/face_frown.bmp module/helpcursor.png \
    module/pimo.png data/schueler.bmp data/hihoo.wav data/system/ringin.wav data/system/default.wav
echo "Assets written to $resources/module and $resources/data"
