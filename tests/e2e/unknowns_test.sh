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

start_xvfb 640x480
prepare_dirs
shots=${PIMO_E2E_SHOTS:-$E2E_TMP}
mkdir -p "$shots"

printf '%s\r\n' '[Parameter]' 'Aufgaben=5' 'Witze=1' 'Hintergrund=schueler.bmp' 'Sound=1' 'Belohnungsart=1' \
    '[Lobe]' 'Anzahl=1' 'Lob1=Super gemacht!' >"$PIMO_WINDIR/pimo.ini"

cd "$E2E_TMP"
log="$E2E_TMP/pimo.log"
PIMO_TRACE_SOLUTIONS=1 "$pimo" >"$log" 2>&1 &
PIMO_PID=$!

main=$(wait_window "Pimo für Windows V1.75")
sleep 0.5
focus "$main"
# "&Plus", then its fourteenth item, " Gleichungen mit einer Unbekannten".
xdotool key --clearmodifiers alt+p
sleep 0.5
xdotool key Down Down Down Down Down Down Down Down Down Down Down Down Down Return

series=$(wait_window "Gleichungen mit Unbekannten")
sleep 0.3
focus "$series"
for number in 1 2 3 4 5; do
    posed=$(exercise "$log" "$number")
    # The first line of this kind begins with a blank.
    [[ "$posed" =~ ^\ sei\ a\ \+\ [0-9]+\ =\ [0-9]+\ /\ dann\ a\ =\ [0-9]+$ ]] || fail "not an equation: '$posed'"
    solution=$(answer "$posed")
    if [ "$number" = 1 ]; then
        import -window "$series" "$shots/unknowns.png"
        at_least "$(red_share "$shots/unknowns.png" 105 25)" 0.005 || fail "no first line on the board"
        at_least "$(red_share "$shots/unknowns.png" 130 40)" 0.005 || fail "no second line on the board"
    fi
    if [ "$number" = 2 ]; then
        xdotool type "0"
        sleep 0.2
        xdotool key Return
        wrong=$(wait_window "OH !")
        focus "$wrong"
        xdotool key Return # "&Nochmal"
        wait_gone "OH !"
        focus "$series"
        xdotool key BackSpace
    fi
    xdotool type --delay 60 "$solution"
    sleep 0.2
    xdotool key Return # OK: right, praised
    sleep 0.3
    [ "$number" = 1 ] && import -window "$series" "$shots/unknowns-praised.png"
    xdotool key Return # "&Nächste": the next exercise, or after the fifth the reward
    sleep 0.2
done

joke=$(wait_window "Ich erzähl dir einen Witz")
xdotool search --onlyvisible --name "^Gleichungen mit Unbekannten\$" >/dev/null ||
    fail "the series was not visible under the reward"
[ "$(grep -c '^pimo: ' "$log")" = 5 ] || fail "not five exercises: $(grep '^pimo: ' "$log")"
focus "$joke"
xdotool key Return
wait_gone "Gleichungen mit Unbekannten"

focus "$main"
xdotool key --clearmodifiers alt+F4
wait_exit
[ "$EXIT_CODE" = 0 ] || { cat "$log"; fail "exit code $EXIT_CODE"; }
echo "1 passed, 0 failed"
