#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots of packaging/screenshots/ from the program itself, under an Xvfb of its own with fresh
# settings, so they show what a first start shows. Run after a visible change and commit what it writes:
#   bash packaging/make-screenshots.sh build/release/pimo
set -euo pipefail

pimo=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
pimo_pid=
cleanup() {
    [ -n "$pimo_pid" ] && kill "$pimo_pid" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

# shellcheck source=../scripts/xvfb.sh
source "$(dirname "$0")/../scripts/xvfb.sh"
XVFB_PID=
pimo_start_xvfb 800x600x24 "$tmp/xvfb.log"
export QT_QPA_PLATFORM=xcb
export PIMO_WINDIR="$tmp/windows" PIMO_DATADIR="$tmp/data" PIMO_SEED=1 ASAN_OPTIONS=detect_leaks=0
mkdir -p "$PIMO_WINDIR" "$PIMO_DATADIR" "$tmp/shots"

# start ARGS...: the program with these arguments, from the scratch folder.
start() {
    (cd "$tmp" && QT_LOGGING_RULES=pimo.series.info=true QT_FORCE_STDERR_LOGGING=1 exec "$pimo" "$@" >"$tmp/pimo.log" 2>&1) &
    pimo_pid=$!
}
stop() {
    kill "$pimo_pid" 2>/dev/null || true
    wait "$pimo_pid" 2>/dev/null || true
    pimo_pid=
}
# window NAME: the id of the mapped window of that name.
window() {
    local id
    for _ in $(seq 1 150); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    cat "$tmp/pimo.log" >&2
    echo "window '$1' did not appear" >&2
    return 1
}
# shot WINDOW NAME: a picture of the window, painted in full.
shot() {
    sleep 1
    import -window "$1" "$tmp/shots/$2.png"
}

start
main=$(window 'Pimo für Windows V1.75')
shot "$main" main-window

# The first exercise of " Aufgaben < 10", answered right and praised.
xdotool windowfocus --sync "$main"
xdotool key --clearmodifiers alt+p
sleep 0.5
xdotool key Down Return
series=$(window 'Plusaufgaben bis 10')
sleep 0.5
answer=$(grep -m 1 '^pimo.series: ' "$tmp/pimo.log")
xdotool windowfocus --sync "$series"
xdotool type --delay 60 "${answer##*= }"
xdotool key Return
shot "$series" series
stop

start --show-joke 1
joke=$(window 'Ich erzähl dir einen Witz')
shot "$joke" joke
stop

mkdir -p "$here/screenshots"
# Plain PNG without time stamps, so an unchanged picture gives an unchanged file.
for picture in "$tmp"/shots/*.png; do
    /usr/bin/convert "$picture" -strip -define png:exclude-chunks=date,time "$here/screenshots/$(basename "$picture")"
done
