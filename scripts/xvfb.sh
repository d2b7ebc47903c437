# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests, the benchmarks and the screenshot script: an Xvfb of their own.
#
# pimo_start_xvfb SCREEN LOGFILE: starts Xvfb with SCREEN (e.g. 640x480x24) on a display that no other
# X server uses, also not through an abstract socket of a server in another sandbox (clients try that
# socket first), exports DISPLAY and leaves the server's pid in XVFB_PID.
pimo_start_xvfb() {
    local screen=$1 log=$2 number
    for _ in $(seq 1 50); do
        number=$((RANDOM % 900 + 100))
        [ -e "/tmp/.X$number-lock" ] && continue
        grep -q "/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null && continue
        # -noreset: the server would otherwise reset when the probe below disconnects, and a loaded
        # machine turns that moment into a refused connection for the program started next.
        Xvfb ":$number" -screen 0 "$screen" -nolisten tcp -noreset >"$log" 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 1 200); do
            # Ours, not one that a parallel test started on the same number a moment earlier: the lock
            # file names the server that holds the display.
            if xdpyinfo -display ":$number" >/dev/null 2>&1 &&
                [ "$(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null)" = "$XVFB_PID" ]; then
                export DISPLAY=":$number"
                return 0
            fi
            kill -0 "$XVFB_PID" 2>/dev/null || break
            sleep 0.05
        done
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=
    done
    return 1
}

# Window names such as "Pimo für Windows V1.75" are UTF-8; xdotool matches its name patterns in the
# locale it runs in, and the POSIX locale of a bare root shell knows no UTF-8. The program itself keeps
# the caller's locale, so the tests also show it works in any locale.
xdotool() {
    LC_ALL=C.UTF-8 command xdotool "$@"
}
