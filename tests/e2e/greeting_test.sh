#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The greeting plays at every start, whatever the sound setting, and only once the window is on the
# screen: the audio stack it loads must not hold the window back. A recording audio module stands in for
# the real one and notes when each sound starts; the map stopwatch notes when the X server mapped the
# window, on the same clock.
source "$(dirname "$0")/lib.sh"
pimo=$1
build=$(dirname "$pimo")

start_xvfb 640x480
prepare_dirs
cd "$E2E_TMP"
export PIMO_MODULEDIR="$build/tests/fake-modules" PIMO_FAKE_SOUND_LOG="$E2E_TMP/sounds" MAP_WATCH_CLOCK=1

passed=0
for sound in 1 0; do
    mkdir -p "$PIMO_WINDIR"
    printf '[Parameter]\r\nSound=%s\r\n' "$sound" >"$PIMO_WINDIR/pimo.ini"
    rm -f "$PIMO_FAKE_SOUND_LOG"
    read -r _ PIMO_PID _ mapped < <("$build/bench/map_watch" "Pimo für Windows V1.75" "$pimo" 2>"$E2E_LOG") ||
        { cat "$E2E_LOG"; fail "Sound=$sound: no main window"; }
    for _ in $(seq 1 100); do
        [ -s "$PIMO_FAKE_SOUND_LOG" ] && break
        sleep 0.1
    done
    sleep 0.5
    [ -s "$PIMO_FAKE_SOUND_LOG" ] || { cat "$E2E_LOG"; fail "Sound=$sound: no greeting"; }
    [ "$(cut -d ' ' -f 2 "$PIMO_FAKE_SOUND_LOG")" = hihoo.wav ] ||
        fail "Sound=$sound: played $(cut -d ' ' -f 2 "$PIMO_FAKE_SOUND_LOG" | tr '\n' ' ')instead of hihoo.wav once"
    played=$(cut -d ' ' -f 1 "$PIMO_FAKE_SOUND_LOG")
    [ "$played" -ge "$mapped" ] || fail "Sound=$sound: the greeting played $(((mapped - played) / 1000)) ms before the map"
    echo "Sound=$sound: greeting $(((played - mapped) / 1000)) ms after the map"
    # Not this shell's child (the stopwatch started it): end it and wait until it is gone.
    kill "$PIMO_PID"
    while kill -0 "$PIMO_PID" 2>/dev/null; do sleep 0.05; done
    PIMO_PID=
    passed=$((passed + 1))
done
echo "$passed passed, 0 failed"
