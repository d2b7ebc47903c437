#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child who only uses the mouse: a whole series of " Aufgaben < 10" and one of " Zwei Zahlen kleiner
# 10", every answer, OK and "Nächste" clicked on the number pad at the centre of its keys as AT-SPI
# places them, the progress and the exercise line read back through AT-SPI after each step, each series
# ending in its reward. Screenshots of the series with pad and progress go to PIMO_E2E_SHOTS when set.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
source "$(dirname "$0")/atspi_lib.sh"
with_own_session_bus "$0" "$@"
pimo=$1

start_xvfb 1024x768
prepare_dirs
start_accessibility
write_ini '[Parameter]' 'Aufgaben=3' 'Witze=1' 'Sound=0' 'Belohnungsart=1' '[Lobe]' 'Anzahl=1' 'Lob1=Super!'
cd "$E2E_TMP" || fail "no directory $E2E_TMP"
QT_LOGGING_RULES=$TRACE_RULES QT_FORCE_STDERR_LOGGING=1 start_pimo "$pimo"

# play_by_pad TITLE: the open series TITLE of three exercises answered on the pad alone.
play_by_pad() {
    local number posed solution line stars
    for number in 1 2 3; do
        posed=$(exercise "$number")
        solution=$(answer "$posed")
        expect_label "Aufgabe $number von 3"
        line=$($ATSPI label "${posed%% *}") || fail "no exercise line for '$posed'"
        [[ "$line" == *"?"* ]] || fail "the line '$line' does not ask"
        # shellcheck disable=SC2046
        pad $(echo "$solution" | grep -o .) OK
        stars=$($ATSPI name filler "$number Stern") || fail "no $number stars"
        # The praise and the dialog's own icon button, as a screen reader finds them.
        expect_label "Super!"
        $ATSPI name "push button" "Nächste" >/dev/null || fail "no icon button 'Nächste'"
        [ "$stars" = "$number Stern$([ "$number" = 1 ] || echo e)" ] || fail "stars: '$stars'"
        [ "$number" = 1 ] && import -window "$SERIES" "$SHOTS/pad-$2.png"
        pad "Nächste"
    done
    local joke
    joke=$(wait_window "Ich erzähl dir einen Witz")
    focus "$joke"
    xdotool key Return
    wait_gone "$1"
}

open_series p 1 "Plusaufgaben bis 10"
play_by_pad "Plusaufgaben bis 10" plus
expect_posed 3

open_series v 0 "Zwei Zahlen kleiner 10"
# The exercises of the second series follow those of the first in the trace.
TRACE_SKIP=3
play_by_pad "Zwei Zahlen kleiner 10" comparison

quit_pimo
echo "1 passed, 0 failed"
