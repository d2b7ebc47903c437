#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts with the main window centred on a 640 x 480 screen, closes with Alt+F4 and
# exits cleanly without rewriting its settings.
source "$(dirname "$0")/lib.sh"
pimo=$1

start_xvfb 640x480
prepare_dirs
cd "$E2E_TMP"
start_pimo "$pimo"

geometry=$(xdotool getwindowgeometry "$MAIN")
echo "$geometry"
echo "$geometry" | grep -q "Position: 10,20" || fail "window not at (10, 20): $geometry"
echo "$geometry" | grep -q "Geometry: 620x440" || fail "window not 620 x 440: $geometry"

[ -f "$PIMO_WINDIR/pimo.ini" ] || fail "the default pimo.ini was not installed on first start"
before=$(md5sum <"$PIMO_WINDIR/pimo.ini")
stamp=$(stat -c %Y.%i "$PIMO_WINDIR/pimo.ini")

sleep 0.5
quit_pimo
[ "$(md5sum <"$PIMO_WINDIR/pimo.ini")" = "$before" ] || fail "pimo.ini was rewritten at exit"
[ "$(stat -c %Y.%i "$PIMO_WINDIR/pimo.ini")" = "$stamp" ] || fail "pimo.ini was replaced at exit"
echo "1 passed, 0 failed"
