# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests: an Xvfb of their own and directories of their own.
set -euo pipefail

E2E_TMP=$(mktemp -d)
XVFB_PID=
PIMO_PID=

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

# Fresh settings and data directories, a fixed seed, no leak report at exit (the soak test owns that).
prepare_dirs() {
    export PIMO_WINDIR="$E2E_TMP/windows" PIMO_DATADIR="$E2E_TMP/data" PIMO_SEED=1
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    export QT_QPA_PLATFORM=xcb
    mkdir -p "$PIMO_WINDIR" "$PIMO_DATADIR"
}

# wait_window NAME: prints the id of the mapped window with that name.
wait_window() {
    local id
    for _ in $(seq 1 150); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "window '$1' was not mapped"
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
