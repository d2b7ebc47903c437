#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots of packaging/screenshots/ from the program itself, under an Xvfb of its own with fresh
# settings, so they show what a first start shows. Run after a visible change and commit what it writes:
#   bash packaging/make-screenshots.sh build/release/pimo
set -euo pipefail

pimo=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
xvfb_pid=
pimo_pid=
cleanup() {
    [ -n "$pimo_pid" ] && kill "$pimo_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$tmp"
}
trap cleanup EXIT

mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb_pid=$!
read -r -t 20 number <"$tmp/display"
export DISPLAY=":$number" QT_QPA_PLATFORM=xcb
export PIMO_WINDIR="$tmp/windows" PIMO_DATADIR="$tmp/data" PIMO_SEED=1 ASAN_OPTIONS=detect_leaks=0
mkdir -p "$PIMO_WINDIR" "$PIMO_DATADIR" "$tmp/shots"

(cd "$tmp" && exec "$pimo" >"$tmp/pimo.log" 2>&1) &
pimo_pid=$!
window=
for _ in $(seq 1 150); do
    window=$(xdotool search --onlyvisible --name '^Pimo für Windows V1.75$' 2>/dev/null | head -n 1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { cat "$tmp/pimo.log"; echo "the main window did not appear" >&2; exit 1; }
sleep 1 # the background picture and the status bar are painted after the window is mapped
import -window "$window" "$tmp/shots/main-window.png"

mkdir -p "$here/screenshots"
# Plain PNG without time stamps, so an unchanged picture gives an unchanged file.
/usr/bin/convert "$tmp/shots/main-window.png" -strip -define png:exclude-chunks=date,time \
    "$here/screenshots/main-window.png"
