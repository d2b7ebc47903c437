#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A child's full series of " Aufgaben < 10": started from the menu by keyboard, every exercise answered
# right by keyboard, then the joke as the reward over the still open series dialog, back to the main
# window and out. PIMO_TRACE_SOLUTIONS=1 makes the program write each exercise with its solution to
# stderr, which is where the answers come from. With PIMO_E2E_SHOTS set to a directory, the screenshots
# are kept there.
source "$(dirname "$0")/lib.sh"
pimo=$1

start_xvfb 640x480
prepare_dirs
shots=${PIMO_E2E_SHOTS:-$E2E_TMP}
mkdir -p "$shots"

# Five exercises, a joke as the reward (the first of the shipped jokes), two praise texts.
printf '%s\r\n' '[Parameter]' 'Aufgaben=5' 'Witze=1' 'Hintergrund=schueler.bmp' 'Sound=1' 'Belohnungsart=1' \
    '[Lobe]' 'Anzahl=2' 'Lob1=Super gemacht!' 'Lob2=Toll, weiter so!' >"$PIMO_WINDIR/pimo.ini"

cd "$E2E_TMP"
PIMO_TRACE_SOLUTIONS=1 "$pimo" >"$E2E_TMP/pimo.log" 2>&1 &
PIMO_PID=$!

focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# solution N: the solution of the N-th exercise posed, once the program has written it.
solution() {
    local line
    for _ in $(seq 1 100); do
        line=$(grep '^pimo: ' "$E2E_TMP/pimo.log" | sed -n "${1}p")
        [ -n "$line" ] && { echo "${line##*= }"; return 0; }
        sleep 0.05
    done
    fail "exercise $1 was not posed"
}

# red_share FILE: the share of the exercise line's pixels (y 130 to 170 of the dialog) that are red.
red_share() {
    /usr/bin/convert "$1" -crop "x40+0+130" +repage -fuzz 25% -fill white -opaque red -fill black +opaque white \
        -colorspace Gray -format '%[fx:mean]' info:
}

main=$(wait_window "Pimo für Windows V1.75")
sleep 0.5
focus "$main"
# "&Plus", then the second item, " Aufgaben < 10".
xdotool key --clearmodifiers alt+p
sleep 0.5
xdotool key Down Return

series=$(wait_window "Plusaufgaben bis 10")
sleep 0.3
focus "$series"
for exercise in 1 2 3 4 5; do
    answer=$(solution "$exercise")
    xdotool type --delay 60 "$answer"
    sleep 0.2
    xdotool key Return # OK: right, praised
    sleep 0.3
    if [ "$exercise" = 1 ]; then
        import -window "$series" "$shots/series.png"
        share=$(red_share "$shots/series.png")
        awk -v s="$share" 'BEGIN { exit !(s > 0.005) }' || fail "no red exercise line on the board ($share)"
    fi
    xdotool key Return # "&Nächste": the next exercise, or after the fifth the reward
    sleep 0.2
done

joke=$(wait_window "Ich erzähl dir einen Witz")
xdotool search --onlyvisible --name "^Plusaufgaben bis 10\$" >/dev/null ||
    fail "the series dialog was not visible under the reward"
import -window root "$shots/reward.png"
[ "$(grep -c '^pimo: ' "$E2E_TMP/pimo.log")" = 5 ] || fail "not five exercises: $(grep '^pimo: ' "$E2E_TMP/pimo.log")"

focus "$joke"
xdotool key Return
for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^Plusaufgaben bis 10\$" >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name "^Plusaufgaben bis 10\$" >/dev/null 2>&1 && fail "the series did not end"

focus "$main"
xdotool key --clearmodifiers alt+F4
wait_exit
rc=$EXIT_CODE
[ "$rc" = 0 ] || { cat "$E2E_TMP/pimo.log"; fail "exit code $rc"; }
echo "1 passed, 0 failed"
