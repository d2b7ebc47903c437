#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under a real window manager (openbox) each dialog's frame offers what its template offers: the series
# dialog can be closed but neither minimised (the program would vanish without a task bar) nor resized,
# and "OH !" has no close box at all; a close request sent to it anyway leaves it open, so a child cannot
# lose the reward by closing it. Openbox offers closing and minimising every dialog whatever the window
# asks for, so the test also checks what the window asks for (the Motif hints that other window managers
# follow) and that a dialog minimised anyway comes straight back. With PIMO_E2E_SHOTS set, the screenshots
# are kept there.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1
close_request=${PIMO_E2E_CLOSE_REQUEST:?the close request helper}

start_xvfb 800x600
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
OPENBOX_PID=$!
trap 'kill "$OPENBOX_PID" 2>/dev/null || true; e2e_cleanup' EXIT
# Generous: on a loaded machine a window manager can take seconds to start.
for _ in $(seq 1 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$OPENBOX_PID" 2>/dev/null || break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"
# Openbox names itself before it has taken over the screen; a window mapped in between can stay unseen.
sleep 0.5

prepare_dirs
write_ini '[Parameter]' 'Aufgaben=2' 'Witze=1' 'Hintergrund=schueler.bmp' 'Sound=0' 'Belohnungsart=3'
cd "$E2E_TMP" || fail "no directory $E2E_TMP"
QT_LOGGING_RULES=$TRACE_RULES QT_FORCE_STDERR_LOGGING=1 start_pimo "$pimo"

# allowed WINDOW: the actions the window manager offers for the window, one a line.
allowed() {
    xprop -id "$1" _NET_WM_ALLOWED_ACTIONS | sed 's/.*= //' | tr -d ' ' | tr ',' '\n' | sed 's/_NET_WM_ACTION_//'
}
# expect_actions WINDOW NAME OFFERED... -- REFUSED...
expect_actions() {
    local window=$1 name=$2 actions action
    shift 2
    actions=$(allowed "$window")
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        grep -qx "$1" <<<"$actions" || fail "$name does not offer $1: $(echo $actions)"
        shift
    done
    shift
    for action in "$@"; do
        ! grep -qx "$action" <<<"$actions" || fail "$name offers $action: $(echo $actions)"
    done
}

# expect_functions WINDOW NAME MASK: the frame functions the window asks for (Motif hints: 0x2 resize,
# 0x4 move, 0x8 minimise, 0x10 maximise, 0x20 close).
expect_functions() {
    local hints
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //')
    [ "$(echo "$hints" | cut -d, -f2 | tr -d ' ')" = "$3" ] || fail "$2 asks for the functions of $hints"
}
# expect_back WINDOW NAME: minimised from outside, the window is soon on the screen again.
expect_back() {
    xdotool windowminimize "$1"
    # Long enough for the window manager to have minimised it; then it must come back.
    sleep 1
    for _ in $(seq 1 50); do
        xwininfo -id "$1" | grep -q 'IsViewable' && xwininfo -id "$MAIN" | grep -q 'IsViewable' && return 0
        sleep 0.1
    done
    xwininfo -id "$1" | grep -q 'IsViewable' || fail "$2 stayed minimised"
    fail "the main window vanished with $2"
}

open_series p 1 "Plusaufgaben bis 10"
expect_actions "$SERIES" "the series dialog" MOVE CLOSE -- MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
expect_functions "$SERIES" "the series dialog" 0x24
expect_back "$SERIES" "the series dialog"
import -window root "$SHOTS/series-openbox.png"
focus "$SERIES"

# A wrong answer: one more than the solution.
posed=$(exercise 1)
type_answer "$(($(answer "$posed") + 1))"
press_ok
OH=$(wait_window "OH !")
sleep 0.3
import -window root "$SHOTS/wrong-answer.png"
expect_actions "$OH" '"OH !"' MOVE -- MAXIMIZE_HORZ MAXIMIZE_VERT RESIZE
expect_functions "$OH" '"OH !"' 0x4
expect_back "$OH" '"OH !"'

"$close_request" "$OH" || fail "the close request was not sent"
sleep 0.7
xdotool search --onlyvisible --name '^OH !$' >/dev/null || fail '"OH !" closed on a close request'
kill -0 "$PIMO_PID" || fail "the program ended"

# "&Nochmal" (Enter) ends it as always; the series is still there to be cancelled.
focus "$OH"
xdotool key Return
wait_gone "OH !"
focus "$SERIES"
xdotool key Escape
wait_gone "Plusaufgaben bis 10"
quit_pimo
echo "1 passed, 0 failed"
