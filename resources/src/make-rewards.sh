#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the rewards Pimo ships from the sources in this folder. The results are committed, so the
# build never runs this; run it after changing a source and commit what it writes to resources/data/:
#   rakete.bmp, pokal.bmp, regenbogen.bmp, katze.bmp, hund.bmp, fische.bmp, elefant.bmp, dino.bmp,
#   pinguin.bmp   reward pictures (532 x 360, the reward window's size) from rewards/*.svg
#   joke.bmp      the joke dialog's background (620 x 370) from rewards/joke.svg
#   witz1.dat ... witz20.dat   the jokes of witze.txt, written by the program's own joke writer
# The pictures are listed under [Bilder] of data/pimo.ini by hand. The output is the same on every run.
set -euo pipefail

src=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$src")
root=$(dirname "$resources")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$src/lib.sh"

pictures=(rakete pokal regenbogen katze hund fische elefant dino pinguin)
jokes=20

ensure_tools rsvg-convert=librsvg2-bin "$convert"=imagemagick g++=g++ pkg-config=pkg-config \
    Qt6Core.pc=qt6-base-dev
make_scratch
mkdir -p "$tmp/data" "$tmp/work"

# Flat drawings: 256 colours without dithering keep the areas clean, and run-length coding keeps the
# files small.
bitmap() { # bitmap NAME : rewards/NAME.svg at its own size -> data/NAME.bmp
    rsvg-convert -b white "$src/rewards/$1.svg" -o "$tmp/work/$1.png"
    "$convert" "$tmp/work/$1.png" -alpha off +dither -colors 256 -type Palette -compress RLE \
        BMP3:"$tmp/data/$1.bmp"
}
for name in "${pictures[@]}" joke; do
    bitmap "$name"
done

# The jokes, through the program's own writer (rewards/JokeFile) so that they are exactly what the
# joke editor would store.
g++ -std=c++20 -O1 -fPIC -I"$root" $(pkg-config --cflags Qt6Core) \
    -DPIMO_DATA_SUBDIR='"share/pimo"' -DPIMO_TOOL_SUBDIR='"lib/pimo"' \
    -DPIMO_SOURCE_DATADIR='""' -DPIMO_BUILD_TOOLDIR='""' \
    "$src/write-jokes.cpp" "$root/rewards/JokeFile.cpp" "$root/platform/codepage.cpp" \
    "$root/platform/AtomicFile.cpp" "$root/platform/Paths.cpp" \
    $(pkg-config --libs Qt6Core) -o "$tmp/work/write-jokes"
PIMO_DATADIR="$tmp/data" "$tmp/work/write-jokes" "$src/witze.txt" "$jokes"

results=()
for name in "${pictures[@]}" joke; do results+=("data/$name.bmp"); done
for n in $(seq 1 "$jokes"); do results+=("data/witz$n.dat"); done
move_results "$tmp" "$resources" "${results[@]}"
echo "Rewards written to $resources/data"
