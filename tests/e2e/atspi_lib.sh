# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests that see the program as a screen reader does (source it after lib.sh):
# a D-Bus session and an accessibility bus of the test's own, and atspi.py to find and click through them.

ATSPI="/usr/bin/python3 $(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi.py"
ATSPI_BUS_PID=

# with_own_session_bus "$0" "$@": runs the test again inside a D-Bus session of its own, unless it is in
# one already; call it first. The exec takes the EXIT trap with it, so this run's directory goes first;
# the run inside the session makes its own.
with_own_session_bus() {
    [ -n "${PIMO_E2E_SESSION:-}" ] && return 0
    e2e_cleanup
    PIMO_E2E_SESSION=1 exec dbus-run-session -- bash "$@"
}

# start_accessibility: the accessibility bus, and Qt told to speak to it from the start.
start_accessibility() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_TMP/atspi.log" 2>&1 &
    ATSPI_BUS_PID=$!
    for _ in $(seq 1 50); do
        busctl --user status org.a11y.Bus >/dev/null 2>&1 && break
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# pad KEY...: clicks each key of the number pad, found through AT-SPI, at its centre.
pad() {
    $ATSPI click Ziffernfeld "$@" || fail "no pad keys '$*'"
    sleep 0.15
}

# expect_label TEXT: a shown label reads exactly TEXT.
expect_label() {
    local read
    read=$($ATSPI label "$1") || fail "no label '$1'"
    [ "$read" = "$1" ] || fail "the label reads '$read', not '$1'"
}
