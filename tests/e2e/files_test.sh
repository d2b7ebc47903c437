#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# pimo.ini as something else than a settings file: a directory, a pipe, links to endless devices and to a
# device, a file far too large. Each time the main window is there within 5 seconds, the memory stays
# bounded, and a settings change (F4) leaves what is there exactly as it was. Then the program under a
# file-size limit, whose settings change fails like one onto a full disk, and a start without a display.
source "$(dirname "$0")/lib.sh"
pimo=$1

start_xvfb 1024x768
prepare_dirs
cd "$E2E_TMP" || fail "no directory $E2E_TMP"
ini=$PIMO_WINDIR/pimo.ini
settings_lines=('[Parameter]' 'Aufgaben=5' 'Witze=20' 'Hintergrund=schueler.bmp' 'Sound=0' 'Belohnungsart=2')
# Far above what the sanitizer build needs, far below what an endless read reaches in 5 seconds.
memory_bound_kb=$((1536 * 1024))

# A character device that a faulty write could only replace in this test's own directory: root makes one,
# anyone else links to the system's, which they cannot replace.
own_device() {
    if [ "$(id -u)" = 0 ]; then
        mknod "$E2E_TMP/geraet" c 1 3
        echo "$E2E_TMP/geraet"
    else
        echo /dev/null
    fi
}

# make_ini KIND: puts a pimo.ini of that kind in place.
make_ini() {
    rm -rf "$ini" "$E2E_TMP/geraet"
    case $1 in
    regular) write_ini "${settings_lines[@]}" ;;
    directory) mkdir "$ini" ;;
    fifo) mkfifo "$ini" ;;
    zero) ln -s /dev/zero "$ini" ;;
    urandom) ln -s /dev/urandom "$ini" ;;
    device) ln -s "$(own_device)" "$ini" ;;
    too-large)
        write_ini "${settings_lines[@]}"
        truncate -s 17M "$ini"
        ;;
    esac
}

# node: what pimo.ini is, through its link, and what it holds when it is a regular file.
node() {
    stat -L -c '%F %i %s %t:%T %a' "$ini"
    [ -f "$ini" ] && md5sum <"$ini"
    readlink "$ini" || true
}

# start_within SECONDS: starts the program and waits that long at most for its main window.
start_within() {
    "$pimo" >"$E2E_LOG" 2>&1 &
    PIMO_PID=$!
    MAIN=
    for _ in $(seq 1 $(($1 * 10))); do
        MAIN=$(xdotool search --onlyvisible --name '^Pimo für Windows V1.75$' 2>/dev/null | head -n 1 || true)
        [ -n "$MAIN" ] && break
        kill -0 "$PIMO_PID" 2>/dev/null || { cat "$E2E_LOG"; fail "the program ended"; }
        sleep 0.1
    done
    [ -n "$MAIN" ] || fail "no main window within $1 seconds"
    sleep 0.5
}

peak_memory_kb() {
    awk '/^VmHWM:/ { print $2 }' "/proc/$PIMO_PID/status"
}

# change_count N: F4, the exercise count N, Return.
change_count() {
    focus "$MAIN"
    xdotool key --clearmodifiers F4
    wait_window "Aufgabenanzahl" >/dev/null
    sleep 0.2
    xdotool type --delay 60 "$1"
    xdotool key Return
    wait_gone "Aufgabenanzahl"
    sleep 0.5
}

# told_not_saved: the message that the change could not be stored stands over the main window (a second
# window of the program's name); Return dismisses it.
told_not_saved() {
    local count
    for _ in $(seq 1 50); do
        count=$(xdotool search --onlyvisible --name '^Pimo für Windows V1.75$' 2>/dev/null | wc -l)
        [ "$count" -ge 2 ] && break
        sleep 0.1
    done
    [ "$count" -ge 2 ] || fail "$1: the parent was not told that the change could not be stored"
    xdotool key --clearmodifiers Return
    sleep 0.5
}

for kind in regular directory fifo zero urandom device too-large; do
    echo "pimo.ini: $kind"
    make_ini "$kind"
    before=$(node)
    start_within 5
    peak=$(peak_memory_kb)
    [ "$peak" -lt "$memory_bound_kb" ] || fail "$kind: $peak kB of memory"
    change_count 7
    kill -0 "$PIMO_PID" 2>/dev/null || fail "$kind: the program ended after the settings change"
    if [ "$kind" = regular ]; then
        tr -d '\r' <"$ini" | grep -qx 'Aufgaben=7' || fail "regular: the change was not written"
    else
        told_not_saved "$kind"
        [ "$(node)" = "$before" ] || fail "$kind: pimo.ini changed from '$before' to '$(node)'"
    fi
    [ "$(find "$PIMO_WINDIR" -mindepth 1 -maxdepth 1 | wc -l)" = 1 ] || fail "$kind: $(ls -A "$PIMO_WINDIR")"
    quit_pimo
done

echo "under a file-size limit"
make_ini regular
before=$(node)
# Far smaller than the settings file, so that the new one cannot be written.
prlimit --fsize=40 -- "$pimo" >"$E2E_LOG" 2>&1 &
PIMO_PID=$!
MAIN=$(wait_window "Pimo für Windows V1.75")
sleep 0.5
change_count 8
kill -0 "$PIMO_PID" 2>/dev/null || { cat "$E2E_LOG"; fail "the program did not survive the limit"; }
told_not_saved "under the limit"
[ "$(node)" = "$before" ] || fail "pimo.ini changed under the limit"
[ "$(ls -A "$PIMO_WINDIR")" = pimo.ini ] || fail "left behind: $(ls -A "$PIMO_WINDIR")"
quit_pimo

echo "without a display"
expected="Pimo braucht eine grafische Oberfläche: kein Bildschirm gefunden (DISPLAY)."
for display in unset ":$((XVFB_PID % 500 + 1500))"; do
    rc=0
    if [ "$display" = unset ]; then
        said=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$pimo" 2>&1) || rc=$?
    else
        said=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" "$pimo" 2>&1) || rc=$?
    fi
    [ "$rc" = 1 ] || fail "display $display: exit code $rc"
    [ "$said" = "$expected" ] || fail "display $display: said '$said'"
done
echo "PASS"
