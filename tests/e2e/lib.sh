# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: an Xvfb of their own, directories of their own, and starting, driving
# and ending the program.
set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_LOG="$E2E_TMP/pimo.log"
XVFB_PID=
PIMO_PID=
MAIN=

e2e_cleanup() {
    [ -n "$PIMO_PID" ] && kill "$PIMO_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# shellcheck source=../../scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/xvfb.sh"

# start_xvfb WIDTHxHEIGHT: a display of its own, so parallel tests never collide.
start_xvfb() {
    pimo_start_xvfb "${1}x24" "$E2E_TMP/xvfb.log" || fail "Xvfb did not start"
}

# Fresh settings and data directories, a fixed seed, no leak report at exit (the soak test owns that), and
# SHOTS, where screenshots go: PIMO_E2E_SHOTS when set, so they are kept there.
prepare_dirs() {
    export PIMO_WINDIR="$E2E_TMP/windows" PIMO_DATADIR="$E2E_TMP/data" PIMO_SEED=1
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    export QT_QPA_PLATFORM=xcb
    mkdir -p "$PIMO_WINDIR" "$PIMO_DATADIR"
    SHOTS=${PIMO_E2E_SHOTS:-$E2E_TMP}
    mkdir -p "$SHOTS"
}

# write_ini LINE...: pimo.ini with these lines, each ended by CR LF.
write_ini() {
    printf '%s\r\n' "$@" >"$PIMO_WINDIR/pimo.ini"
}

# wait_window NAME: prints the id of the mapped window with that name. The bound is generous because
# the tests run in parallel under the sanitizers, where a start on a busy machine can take many seconds;
# it costs nothing when the window comes at once.
wait_window() {
    local id
    for _ in $(seq 1 600); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "window '$1' was not mapped"
}

# wait_gone NAME: until no mapped window has that name; fails when one still has it after 20 seconds.
wait_gone() {
    for _ in $(seq 1 200); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' is still there"
}

focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# start_pimo BINARY: starts the program from the current directory with its output in E2E_LOG, and waits
# for its main window, whose id it leaves in MAIN. Variables set before the call reach the program.
start_pimo() {
    "$1" >"$E2E_LOG" 2>&1 &
    PIMO_PID=$!
    MAIN=$(wait_window "Pimo für Windows V1.75")
    sleep 0.5
}

# menu_item KEY DOWNS: opens the menu of the main window with the mnemonic KEY and chooses the item DOWNS
# places below its first.
menu_item() {
    focus "$MAIN"
    xdotool key --clearmodifiers "alt+$1"
    sleep 0.5
    local keys=()
    for _ in $(seq 1 "$2"); do
        keys+=(Down)
    done
    xdotool key "${keys[@]}" Return
}

# wait_exit: waits for the program to end and leaves its exit code in EXIT_CODE. Call it in this shell,
# never inside $(...): only the shell that started the program can collect its exit status.
EXIT_CODE=
wait_exit() {
    local rc=0
    for _ in $(seq 1 100); do
        kill -0 "$PIMO_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PIMO_PID" 2>/dev/null && fail "the program did not end"
    wait "$PIMO_PID" || rc=$?
    PIMO_PID=
    EXIT_CODE=$rc
}

# quit_pimo: Alt+F4 in the main window; the program must end with exit code 0. Call it in this shell.
quit_pimo() {
    focus "$MAIN"
    xdotool key --clearmodifiers alt+F4
    wait_exit
    [ "$EXIT_CODE" = 0 ] || { cat "$E2E_LOG"; fail "exit code $EXIT_CODE"; }
}
