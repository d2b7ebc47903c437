#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates the pictures and sounds of the exercise series. The results are committed, so the build never
# runs this; run it after changing it or series-art.py and commit what it writes:
#   resources/module/  button_happy.png, button_plain.png (icons of the big buttons) with their @2x and @3x,
#                      face_smile@2x.bmp, face_frown@2x.bmp and @3x (the menu faces for enlarged screens),
#                      sad_grey.bmp, sad_white.bmp (the figure of the wrong-answer dialog)
#   resources/data/    tusch.wav, gemein.wav, nananana.wav, beifall.wav
# Everything is drawn from shapes or synthesised (sox), and the output is the same on every run.
set -euo pipefail

src=$(cd "$(dirname "$0")" && pwd)
resources=$(dirname "$src")
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$src/lib.sh"

ensure_tools sox=sox python3=python3
make_scratch
mkdir -p "$tmp/module" "$tmp/data" "$tmp/work"

python3 -B "$src/series-art.py" "$tmp/module"

# Sounds, made with tone and mix of lib.sh.
note() { # note OUT FREQ LENGTH START : a plucked, slightly hollow note starting START seconds in
    local out=$1 freq=$2 len=$3 start=$4
    tone "$out" "$len" triangle "$freq" fade l 0.008 "$len" "$(awk "BEGIN { print $len - 0.01 }")" pad "$start" 0
}

# "tusch": a little fanfare, three quick rising notes and a bright final chord (C5 E5 G5, then C major).
note t1 523.25 0.11 0
note t2 659.25 0.11 0.12
note t3 783.99 0.11 0.24
tone t4 0.7 triangle 523.25 vol 0.45 fade l 0.01 0.7 0.6 pad 0.36 0
tone t5 0.7 triangle 659.25 vol 0.45 fade l 0.01 0.7 0.6 pad 0.36 0
tone t6 0.7 triangle 783.99 vol 0.45 fade l 0.01 0.7 0.6 pad 0.36 0
tone t7 0.7 sine 1046.5 vol 0.3 fade l 0.01 0.7 0.6 pad 0.36 0
mix "$tmp/data/tusch.wav" -6 t1 t2 t3 t4 t5 t6 t7

# "gemein": a soft, gentle "oh-oh", two low sine notes falling a third (G4, E4), slow onsets and no edges.
tone g1 0.26 sine 392 fade h 0.06 0.26 0.12
tone g1h 0.26 sine 784 vol 0.08 fade h 0.06 0.26 0.12
tone g2 0.42 sine 329.63 fade h 0.06 0.42 0.28 pad 0.32 0
tone g2h 0.42 sine 659.25 vol 0.08 fade h 0.06 0.42 0.28 pad 0.32 0
mix "$tmp/data/gemein.wav" -14 g1 g1h g2 g2h

# "nananana": a playful tune, sol-mi-la-sol-mi in G major, plucked.
note n1 783.99 0.16 0
note n2 659.25 0.16 0.2
note n3 880 0.16 0.4
note n4 783.99 0.16 0.6
note n5 659.25 0.34 0.8
mix "$tmp/data/nananana.wav" -6 n1 n2 n3 n4 n5

# "beifall": applause, noise in the band of hand claps, chopped into claps at several unrelated rates.
clappers=()
i=0
for rate in 5.3 6.7 7.9 9.1 10.3 11.9; do
    i=$((i + 1))
    sox -R -D -n -r 22050 -c 1 -b 16 "$tmp/work/c$i.wav" synth 1.8 whitenoise synth 1.8 exp amod "$rate" 0 \
        $((i * 13)) sinc 900-5000 fade h 0.15 1.8 0.6
    clappers+=("c$i")
done
mix "$tmp/data/beifall.wav" -6 "${clappers[@]}"

move_results "$tmp" "$resources" module/button_happy.png module/button_plain.png module/button_happy@2x.png \
    module/button_plain@2x.png module/button_happy@3x.png module/button_plain@3x.png module/face_smile@2x.bmp \
    module/face_frown@2x.bmp module/face_smile@3x.bmp module/face_frown@3x.bmp module/sad_grey.bmp \
    module/sad_white.bmp data/tusch.wav data/gemein.wav data/nananana.wav data/beifall.wav
echo "Series pictures and sounds written to $resources/module and $resources/data"
