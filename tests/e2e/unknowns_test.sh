#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child's full series of " Gleichungen mit einer Unbekannten" from the menu "&Plus", answered by
# keyboard: the second exercise first with 0, which the wrong-answer dialog rejects, then "&Nochmal",
# Backspace and the right number; at the end the joke as the reward, back to the main window and out.
# The answers come from the program's trace (series_lib.sh). With PIMO_E2E_SHOTS set to a directory, the
# screenshots are kept there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1

start_traced "$pimo" '[Parameter]' 'Aufgaben=5' 'Witze=1' 'Hintergrund=schueler.bmp' 'Sound=1' 'Belohnungsart=1' \
    '[Lobe]' 'Anzahl=1' 'Lob1=Super gemacht!'
# "&Plus", then its fourteenth item, " Gleichungen mit einer Unbekannten".
open_series p 13 "Gleichungen mit Unbekannten"
for number in 1 2 3 4 5; do
    posed=$(exercise "$number")
    # The first line of this kind begins with a blank.
    [[ "$posed" =~ ^\ sei\ a\ \+\ [0-9]+\ =\ [0-9]+\ /\ dann\ a\ =\ [0-9]+$ ]] || fail "not an equation: '$posed'"
    if [ "$number" = 1 ]; then
        import -window "$SERIES" "$SHOTS/unknowns.png"
        at_least "$(colour_share "$SHOTS/unknowns.png" red 105 25)" 0.005 || fail "no first line on the board"
        at_least "$(colour_share "$SHOTS/unknowns.png" red 130 40)" 0.005 || fail "no second line on the board"
    fi
    if [ "$number" = 2 ]; then
        reject_wrong 0
    fi
    type_answer "$(answer "$posed")"
    press_ok
    if [ "$number" = 1 ]; then
        import -window "$SERIES" "$SHOTS/unknowns-praised.png"
    fi
    press_next
done
take_joke "Gleichungen mit Unbekannten" 5

quit_pimo
echo "1 passed, 0 failed"
