#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child's full series of " Zwei Summen" from the menu "&Vergleiche", answered by keyboard with "<" and
# ">": the second exercise first with "=", which the wrong-answer dialog rejects, then "&Nochmal",
# Backspace and the right symbol; at the end the joke as the reward, back to the main window and out.
# The answers come from the program's trace (series_lib.sh). With PIMO_E2E_SHOTS set to a directory, the
# screenshots are kept there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1

start_traced "$pimo" '[Parameter]' 'Aufgaben=5' 'Witze=1' 'Hintergrund=schueler.bmp' 'Sound=1' 'Belohnungsart=1' \
    '[Lobe]' 'Anzahl=1' 'Lob1=Super gemacht!'
# "&Vergleiche", then its fifth item, " Zwei Summen".
open_series v 4 "Zwei Summen"
for number in 1 2 3 4 5; do
    posed=$(exercise "$number")
    [[ "$posed" =~ ^[0-9]+\+[0-9]+\ \?\ [0-9]+\+[0-9]+\ [\<\>]$ ]] || fail "not two sums: '$posed'"
    if [ "$number" = 2 ]; then
        reject_wrong "="
    fi
    type_answer "$(answer "$posed")"
    if [ "$number" = 1 ]; then
        import -window "$SERIES" "$SHOTS/comparison.png"
        at_least "$(colour_share "$SHOTS/comparison.png" red 130 40)" 0.005 ||
            fail "no red comparison line on the board"
    fi
    press_ok
    if [ "$number" = 1 ]; then
        import -window "$SERIES" "$SHOTS/comparison-praised.png"
    fi
    press_next
done
take_joke "Zwei Summen" 5

quit_pimo
echo "1 passed, 0 failed"
