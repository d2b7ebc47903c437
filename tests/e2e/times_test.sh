#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child's series of " Einmaleins mit ?..." from the menu "M&al": the row 7 chosen in "Welche Reihe?",
# ten exercises answered right by keyboard, which go through the whole row once in a shuffled order, then
# the joke as the reward, back to the main window and out. The answers come from the program's trace
# (series_lib.sh). With PIMO_E2E_SHOTS set to a directory, the screenshots are kept there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1

start_traced "$pimo" '[Parameter]' 'Aufgaben=10' 'Witze=1' 'Hintergrund=schueler.bmp' 'Sound=1' 'Belohnungsart=1' \
    '[Lobe]' 'Anzahl=1' 'Lob1=Super gemacht!'
# The menu as the child sees it, for a look.
focus "$MAIN"
xdotool key --clearmodifiers alt+a
sleep 0.5
import -window root "$SHOTS/times-menu.png"
xdotool key Escape Escape
sleep 0.3
# "M&al", then its first item, " Einmaleins mit ?...": the row chooser; the child presses 7.
menu_item a 0
chooser=$(wait_window "Welche Reihe\\?")
focus "$chooser"
sleep 0.3
import -window root "$SHOTS/times-row.png"
xdotool key 7
SERIES=$(wait_window "Einmaleins mit 7")
sleep 0.3
focus "$SERIES"
answer_all 10 "$SHOTS/times.png" red
take_joke "Einmaleins mit 7" 10

factors=$(grep "^$TRACE_PREFIX" "$E2E_LOG" | sed -E "s/^$TRACE_PREFIX([0-9]+) · 7 = ([0-9]+)\$/\1 \2/")
while read -r factor product; do
    [ "$product" = $((factor * 7)) ] || fail "not a row of 7: $factors"
done <<<"$factors"
[ "$(cut -d' ' -f1 <<<"$factors" | sort -n | tr '\n' ' ')" = "1 2 3 4 5 6 7 8 9 10 " ] ||
    fail "not every factor once: $factors"

quit_pimo
echo "1 passed, 0 failed"
