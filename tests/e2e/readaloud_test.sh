#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reading aloud as a child hears it, without a sound device: with Vorlesen=1 the times table's row chosen
# in "Welche Reihe?", the exercise said with "mal" (pimo.speech writes each text handed to the voice), F3
# says it again, and the series closes as usual.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1

start_xvfb 1024x768
prepare_dirs
write_ini '[Parameter]' 'Aufgaben=1' 'Belohnungsart=3' '[Extras]' 'Vorlesen=1'
cd "$E2E_TMP" || fail "no directory $E2E_TMP"
QT_LOGGING_RULES="$TRACE_RULES;pimo.speech.info=true" QT_FORCE_STDERR_LOGGING=1 start_pimo "$pimo"
menu_item a 0
chooser=$(wait_window "Welche Reihe\\?")
focus "$chooser"
xdotool key 7
SERIES=$(wait_window "Einmaleins mit 7")
posed=$(exercise 1)
said() {
    grep -c "^pimo.speech: .* mal sieben ist gleich?$" "$E2E_LOG" || true
}
for _ in $(seq 1 50); do [ "$(said)" -ge 1 ] && break; sleep 0.1; done
[ "$(said)" = 1 ] || fail "the exercise $posed was not said with \"mal\": $(grep pimo.speech "$E2E_LOG")"
focus "$SERIES"
xdotool key F3
for _ in $(seq 1 50); do [ "$(said)" -ge 2 ] && break; sleep 0.1; done
[ "$(said)" = 2 ] || fail "F3 did not say the exercise again"
xdotool key Escape
wait_gone "Einmaleins mit 7"
quit_pimo
echo "1 passed, 0 failed"
