#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child's full series of " Aufgaben < 10": started from the menu by keyboard, every exercise answered
# right by keyboard, then the joke as the reward over the still open series dialog, back to the main
# window and out. The answers come from the program's trace (series_lib.sh). With PIMO_E2E_SHOTS set to a
# directory, the screenshots are kept there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1

# Five exercises, a joke as the reward (the first of the shipped jokes), two praise texts.
start_traced "$pimo" '[Parameter]' 'Aufgaben=5' 'Witze=1' 'Hintergrund=schueler.bmp' 'Sound=1' 'Belohnungsart=1' \
    '[Lobe]' 'Anzahl=2' 'Lob1=Super gemacht!' 'Lob2=Toll, weiter so!'
# "&Plus", then the second item, " Aufgaben < 10".
open_series p 1 "Plusaufgaben bis 10"
answer_all 5 "$SHOTS/series.png" red
take_joke "Plusaufgaben bis 10" 5 "$SHOTS/reward.png"

quit_pimo
echo "1 passed, 0 failed"
