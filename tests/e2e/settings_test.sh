#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A parent sets the program up through "&Einstellungen", by keyboard as far as it goes: three exercises with
# F4, blue exercises in the colour dialog, a joke of their own in the joke editor and the joke count raised
# so that it takes part. Then a child's series shows all of it: three blue exercises, and that joke as the
# reward. With PIMO_E2E_SHOTS set to a directory, the screenshots are kept there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1

# No jokes in use yet, so the parent's joke becomes joke 1 and the only one to choose from.
start_traced "$pimo" '[Parameter]' 'Aufgaben=5' 'Witze=0' 'Hintergrund=schueler.bmp' 'Sound=0' 'Belohnungsart=1'
ini() { # ini KEY: the key's line of pimo.ini, without its line end
    tr -d '\r' <"$PIMO_WINDIR/pimo.ini" | grep -i "^$1=" || true
}
# expect_ini KEY=VALUE...: pimo.ini holds exactly these lines for the keys within 5 seconds; the program
# writes it once the dialog has closed.
expect_ini() {
    local line shown
    for _ in $(seq 1 50); do
        shown=
        for line in "$@"; do
            shown+="${shown:+ }$(ini "${line%%=*}")"
        done
        [ "$shown" = "$*" ] && return 0
        sleep 0.1
    done
    fail "not $* but '$shown'"
}
# settings KEY: the item of "&Einstellungen" with that mnemonic.
settings() {
    focus "$MAIN"
    xdotool key --clearmodifiers alt+e
    sleep 0.4
    xdotool key "$1"
}

# F4: the exercise count. The field opens with its number selected, so typing replaces it.
focus "$MAIN"
xdotool key --clearmodifiers F4
wait_window "Aufgabenanzahl" >/dev/null
sleep 0.2
import -window root "$SHOTS/settings-count.png"
xdotool type --delay 60 3
xdotool key Return
wait_gone "Aufgabenanzahl"
expect_ini Aufgaben=3

# "&Aufgabenfarbe ändern": of two items with the same mnemonic the key only highlights the first after the
# highlighted "&Zeichensätze", so Return chooses it. Then pure blue, typed into red, green and blue.
settings a
xdotool key Return
wait_window "Farbauswahl" >/dev/null
sleep 0.3
for field in r:0 g:0 u:255; do
    xdotool key --clearmodifiers "alt+${field%%:*}" ctrl+a
    xdotool type --delay 60 "${field#*:}"
done
xdotool key Tab
sleep 0.2
import -window root "$SHOTS/settings-colour.png"
xdotool key Return
wait_gone "Farbauswahl"
expect_ini Red=0 Green=0 Blue=255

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
import -window root "$SHOTS/settings-joke.png"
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
expect_ini Witze=1

# The child's series: " Aufgaben < 10" of "&Plus", three exercises in blue, then the parent's joke.
open_series p 1 "Plusaufgaben bis 10"
answer_all 3 "$SHOTS/settings-series.png" blue
take_joke "Plusaufgaben bis 10" 3 "$SHOTS/settings-reward.png"

quit_pimo
echo "1 passed, 0 failed"
