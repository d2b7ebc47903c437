#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A parent sets the program up through "&Einstellungen", by keyboard as far as it goes: three exercises with
# F4, blue exercises in the colour dialog, a joke of their own in the joke editor and the joke count raised
# so that it takes part. Then a child's series shows all of it: three blue exercises, and that joke as the
# reward. With PIMO_E2E_SHOTS set to a directory, the screenshots are kept there.
source "$(dirname "$0")/lib.sh"
pimo=$1

start_xvfb 640x480
prepare_dirs
shots=${PIMO_E2E_SHOTS:-$E2E_TMP}
mkdir -p "$shots"

# No jokes in use yet, so the parent's joke becomes joke 1 and the only one to choose from.
printf '%s\r\n' '[Parameter]' 'Aufgaben=5' 'Witze=0' 'Hintergrund=schueler.bmp' 'Sound=0' 'Belohnungsart=1' \
    >"$PIMO_WINDIR/pimo.ini"
ini() { # ini KEY: the key's line of pimo.ini, without its line end
    tr -d '\r' <"$PIMO_WINDIR/pimo.ini" | grep -i "^$1=" || true
}

cd "$E2E_TMP"
PIMO_TRACE_SOLUTIONS=1 "$pimo" >"$E2E_TMP/pimo.log" 2>&1 &
PIMO_PID=$!

focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}
# wait_gone NAME: until no mapped window has that name.
wait_gone() {
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' did not close"
}
# settings KEY: the item of "&Einstellungen" with that mnemonic.
settings() {
    focus "$main"
    xdotool key --clearmodifiers alt+e
    sleep 0.4
    xdotool key "$1"
}
solution() {
    local line
    for _ in $(seq 1 100); do
        line=$(grep '^pimo: ' "$E2E_TMP/pimo.log" | sed -n "${1}p")
        [ -n "$line" ] && { echo "${line##*= }"; return 0; }
        sleep 0.05
    done
    fail "exercise $1 was not posed"
}
# blue_share FILE: the share of the exercise line's pixels (y 130 to 170 of the dialog) that are blue.
blue_share() {
    /usr/bin/convert "$1" -crop "x40+0+130" +repage -fuzz 25% -fill white -opaque blue -fill black +opaque white \
        -colorspace Gray -format '%[fx:mean]' info:
}

main=$(wait_window "Pimo für Windows V1.75")
sleep 0.5

# F4: the exercise count. The field opens with its number selected, so typing replaces it.
focus "$main"
xdotool key --clearmodifiers F4
count=$(wait_window "Aufgabenanzahl")
sleep 0.2
import -window root "$shots/settings-count.png"
xdotool type --delay 60 3
xdotool key Return
wait_gone "Aufgabenanzahl"
[ "$(ini Aufgaben)" = "Aufgaben=3" ] || fail "not Aufgaben=3 but '$(ini Aufgaben)'"

# "&Aufgabenfarbe ändern": of two items with the same mnemonic the key only highlights the first after the
# highlighted "&Zeichensätze", so Return chooses it. Then pure blue, typed into red, green and blue.
settings a
xdotool key Return
colour=$(wait_window "Farbauswahl")
sleep 0.3
for field in r:0 g:0 u:255; do
    xdotool key --clearmodifiers "alt+${field%%:*}" ctrl+a
    xdotool type --delay 60 "${field#*:}"
done
xdotool key Tab
sleep 0.2
import -window root "$shots/settings-colour.png"
xdotool key Return
wait_gone "Farbauswahl"
[ "$(ini Red) $(ini Green) $(ini Blue)" = "Red=0 Green=0 Blue=255" ] ||
    fail "not pure blue: $(ini Red) $(ini Green) $(ini Blue)"

# "W&itze eingeben": joke 1, typed into the field after a click into it, saved with Alt+S.
settings i
editor=$(wait_window "Neuer Witz")
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$editor")"
xdotool mousemove --window "$editor" $((WIDTH / 2)) $((HEIGHT / 3)) click 1
sleep 0.2
xdotool type --delay 40 "Was ist grün und hüpft"
xdotool key Return
xdotool type --delay 40 "über die Wiese?"
xdotool key Return
xdotool type --delay 40 "Ein Grashüpfer!"
sleep 0.2
import -window root "$shots/settings-joke.png"
xdotool key --clearmodifiers alt+s
wait_gone "Neuer Witz"
joke="$PIMO_DATADIR/witz1.dat"
[ -f "$joke" ] || fail "no witz1.dat in the user's data directory"
[ "$(stat -c %s "$joke")" = 454 ] || fail "witz1.dat is $(stat -c %s "$joke") bytes, not 454"
# "RLS" and a zero, then the lines in records of 50 bytes, in code page 850 (ü is 0x81).
python3 - "$joke" <<'PY' || fail "witz1.dat does not hold the joke"
import sys
data = open(sys.argv[1], "rb").read()
lines = [data[4 + 50 * i:4 + 50 * (i + 1)].rstrip(b"\0") for i in range(9)]
assert data[:4] == b"RLS\0", data[:4]
assert lines[:3] == [b"Was ist gr\x81n und h\x81pft", b"\x81ber die Wiese?", b"Ein Grash\x81pfer!"], lines
assert lines[3:] == [b""] * 6, lines
PY
[ "$(ini Witze)" = "Witze=0" ] || fail "the joke editor changed the joke count: '$(ini Witze)'"

# "&Witzeanzahl": one joke in use, the new one.
settings w
wait_window "Anzahl der Witze ändern" >/dev/null
sleep 0.2
xdotool type --delay 60 1
xdotool key Return
wait_gone "Anzahl der Witze ändern"
[ "$(ini Witze)" = "Witze=1" ] || fail "not Witze=1 but '$(ini Witze)'"

# The child's series: " Aufgaben < 10" of "&Plus", three exercises in blue, then the parent's joke.
focus "$main"
xdotool key --clearmodifiers alt+p
sleep 0.5
xdotool key Down Return
series=$(wait_window "Plusaufgaben bis 10")
sleep 0.3
focus "$series"
for exercise in 1 2 3; do
    answer=$(solution "$exercise")
    xdotool type --delay 60 "$answer"
    sleep 0.2
    xdotool key Return
    sleep 0.3
    if [ "$exercise" = 1 ]; then
        import -window "$series" "$shots/settings-series.png"
        share=$(blue_share "$shots/settings-series.png")
        awk -v s="$share" 'BEGIN { exit !(s > 0.005) }' || fail "no blue exercise line on the board ($share)"
    fi
    xdotool key Return
    sleep 0.2
done
reward=$(wait_window "Ich erzähl dir einen Witz")
sleep 0.3
import -window root "$shots/settings-reward.png"
[ "$(grep -c '^pimo: ' "$E2E_TMP/pimo.log")" = 3 ] || fail "not three exercises: $(grep '^pimo: ' "$E2E_TMP/pimo.log")"

focus "$reward"
xdotool key Return
wait_gone "Plusaufgaben bis 10"
focus "$main"
xdotool key --clearmodifiers alt+F4
wait_exit
[ "$EXIT_CODE" = 0 ] || { cat "$E2E_TMP/pimo.log"; fail "exit code $EXIT_CODE"; }
echo "1 passed, 0 failed"
