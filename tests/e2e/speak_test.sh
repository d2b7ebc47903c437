#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pimo --speak-to FILE TEXT without a display: a mono PCM WAVE file of 0.5 to 8 seconds that is not
# silent; "9 · 7 = ?" said "neun mal sieben ist gleich?"; a place that cannot be written and a missing text give a German message and no file.
source "$(dirname "$0")/lib.sh"
pimo=$1
prepare_dirs
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=

wav="$E2E_TMP/aufgabe.wav"
"$pimo" --speak-to "$wav" "sieben plus fünf ist gleich?" >"$E2E_LOG" 2>&1 || { cat "$E2E_LOG"; fail "exit code $?"; }
[ "$(soxi -c "$wav")" = 1 ] || fail "not mono"
[ "$(soxi -e "$wav")" = "Signed Integer PCM" ] || fail "not PCM: $(soxi -e "$wav")"
[ "$(soxi -b "$wav")" = 16 ] || fail "not 16 bits"
seconds=$(soxi -D "$wav")
at_least() { awk -v v="$1" -v m="$2" 'BEGIN { exit !(v > m) }'; }
at_least "$seconds" 0.5 && at_least 8 "$seconds" || fail "$seconds seconds"
rms=$(sox "$wav" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
at_least "$rms" 0.01 || fail "silent ($rms)"

# Exercise notation is read as a series reads it; pimo.speech writes what was said.
QT_LOGGING_RULES="pimo.speech.info=true" "$pimo" --speak-to "$E2E_TMP/mal.wav" "9 · 7 = ?" >"$E2E_LOG" 2>&1 ||
    fail "exit code $? for a times exercise"
grep -q "neun mal sieben ist gleich?" "$E2E_LOG" || fail "the times exercise was said as: $(cat "$E2E_LOG")"

rc=0
"$pimo" --speak-to "$wav/drin.wav" "Hallo" >"$E2E_LOG" 2>&1 || rc=$?
[ "$rc" = 1 ] || fail "an unwritable place gave exit code $rc"
grep -q "kann nicht geschrieben werden" "$E2E_LOG" || fail "no message: $(cat "$E2E_LOG")"

rc=0
"$pimo" --speak-to "$E2E_TMP/leer.wav" >"$E2E_LOG" 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "a missing text gave exit code $rc"
[ ! -e "$E2E_TMP/leer.wav" ] || fail "a file was written without a text"
grep -q "braucht einen Wert" "$E2E_LOG" || fail "no message: $(cat "$E2E_LOG")"

rc=0
"$pimo" --speak-to "$E2E_TMP/leer.wav" "  " >"$E2E_LOG" 2>&1 || rc=$?
[ "$rc" = 2 ] || fail "an empty text gave exit code $rc"
[ ! -e "$E2E_TMP/leer.wav" ] || fail "a file was written for an empty text"
grep -q "Text zum Vorlesen" "$E2E_LOG" || fail "no message: $(cat "$E2E_LOG")"
echo "1 passed, 0 failed"
