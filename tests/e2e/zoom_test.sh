#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Zoom=200 enlarges the whole program: the main window and the series dialog twice as large on the screen,
# the exercise line drawn at the enlarged size (sharp: its edges have detail finer than two pixels). Zoom=0
# chooses the size for the screen (1600 x 1200: 150 %), but never smaller than Qt's own factor would show
# it. The screenshots go to PIMO_E2E_SHOTS when set.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
pimo=$1

# width WINDOW: the window's width on the screen, in pixels.
width() {
    xwininfo -id "$1" | awk '/Width:/ { print $2 }'
}

# Detail finer than 2 x 2 pixels in the exercise line's band: an enlarged bitmap of small text has none.
# Prints the share of the 2 x 2 blocks touching the red text that are not uniform.
fine_detail() {
    /usr/bin/python3 - "$1" "$2" "$3" <<'PY'
import subprocess, sys
path, top, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
ppm = subprocess.run(["/usr/bin/convert", path, "-crop", "x%d+0+%d" % (height, top), "+repage", "ppm:-"],
                     check=True, capture_output=True).stdout
header = ppm.split(b"\n", 3)
w, h = map(int, header[1].split())
data = header[3]
def px(x, y):
    i = 3 * (y * w + x)
    return data[i:i + 3]
red = mixed = 0
for y in range(0, h - 1, 2):
    for x in range(0, w - 1, 2):
        block = [px(x, y), px(x + 1, y), px(x, y + 1), px(x + 1, y + 1)]
        if not any(p[0] > 128 and p[1] < 100 and p[2] < 100 for p in block):
            continue
        red += 1
        if any(p != block[0] for p in block):
            mixed += 1
print(mixed / max(red, 1))
PY
}

start_xvfb 1600x1200
prepare_dirs
write_ini '[Parameter]' 'Aufgaben=2' 'Belohnungsart=3' '[Extras]' 'Zoom=200'
cd "$E2E_TMP" || fail "no directory $E2E_TMP"
QT_LOGGING_RULES=$TRACE_RULES QT_FORCE_STDERR_LOGGING=1 start_pimo "$pimo"
[ "$(width "$MAIN")" = 1240 ] || fail "the main window is $(width "$MAIN") pixels wide, not 2 x 620"
open_series p 1 "Plusaufgaben bis 10"
type_answer "$(answer "$(exercise 1)")"
press_ok
sleep 0.3
import -window "$SERIES" "$SHOTS/series-200.png"
series_width=$(width "$SERIES")
[ "$series_width" -gt 1000 ] || fail "the series dialog is only $series_width pixels wide"
# The exercise line stands at y 130 of the dialog: 260 on the enlarged screen, 60 pixels high.
share=$(colour_share "$SHOTS/series-200.png" red 260 60)
at_least "$share" 0.01 || fail "no red exercise line where it belongs ($share)"
detail=$(fine_detail "$SHOTS/series-200.png" 260 60)
at_least "$detail" 0.3 || fail "the exercise line looks like an enlarged small bitmap ($detail)"
xdotool key Escape
wait_gone "Plusaufgaben bis 10"
quit_pimo

# Zoom=0: the largest step at which the windows fit this screen with a margin.
write_ini '[Extras]' 'Zoom=0'
start_pimo "$pimo"
[ "$(width "$MAIN")" = 930 ] || fail "automatic: the main window is $(width "$MAIN") pixels wide, not 1.5 x 620"
quit_pimo
# A desktop that asks Qt for more keeps its size.
QT_SCALE_FACTOR=2 start_pimo "$pimo"
[ "$(width "$MAIN")" = 1240 ] || fail "under Qt's factor 2 the main window is $(width "$MAIN") pixels wide"
quit_pimo
echo "1 passed, 0 failed"
