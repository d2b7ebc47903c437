# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests that work through a whole series by keyboard (source it after lib.sh).
#
# With the logging category pimo.series on (TRACE_RULES) the program writes every exercise it poses to
# stderr, one line each: "pimo.series: " followed by the exercise as posed and its answer, the answer
# being the line's last blank-separated word. Numeric series: "pimo.series: 3 + 4 = 7"; comparisons:
# "pimo.series: 12+40 ? 30+25 >"; unknowns, both lines parted by " / ":
# "pimo.series:  sei a + 7 = 19 / dann a = 12".
TRACE_RULES="pimo.series.info=true"
TRACE_PREFIX="pimo.series: "

# start_traced BINARY LINE...: a 640 x 480 display, fresh directories with a pimo.ini of these lines, and
# the program started from E2E_TMP with its trace on (see start_pimo).
start_traced() {
    local binary=$1
    shift
    start_xvfb 640x480
    prepare_dirs
    write_ini "$@"
    cd "$E2E_TMP" || fail "no directory $E2E_TMP"
    QT_LOGGING_RULES=$TRACE_RULES QT_FORCE_STDERR_LOGGING=1 start_pimo "$binary"
}

# exercise N: the N-th exercise traced in E2E_LOG, without its prefix, once the program has written it;
# with TRACE_SKIP set, the N-th after that many (the exercises of a later series).
exercise() {
    local line
    for _ in $(seq 1 100); do
        line=$(grep "^$TRACE_PREFIX" "$E2E_LOG" | sed -n "$(($1 + ${TRACE_SKIP:-0}))p")
        [ -n "$line" ] && { echo "${line#"$TRACE_PREFIX"}"; return 0; }
        sleep 0.05
    done
    fail "exercise $1 was not posed"
}

# answer EXERCISE: the answer to type, the last word of a traced exercise.
answer() {
    echo "${1##* }"
}

# posed_count: how many exercises the program has traced so far.
posed_count() {
    grep -c "^$TRACE_PREFIX" "$E2E_LOG" || true
}

# expect_posed COUNT: fails unless exactly COUNT exercises were posed.
expect_posed() {
    [ "$(posed_count)" = "$1" ] || fail "not $1 exercises: $(grep "^$TRACE_PREFIX" "$E2E_LOG")"
}

# open_series KEY DOWNS TITLE: the item of the main window's menu (see menu_item) that starts a series; the
# series dialog TITLE is focused, and its id left in SERIES.
SERIES=
open_series() {
    menu_item "$1" "$2"
    SERIES=$(wait_window "$3")
    sleep 0.3
    focus "$SERIES"
}

# type_answer TEXT: TEXT typed into the series dialog.
type_answer() {
    xdotool type --delay 60 "$1"
    sleep 0.2
}

# press_ok: OK judges the answer; a right one is praised and OK becomes "&Nächste".
press_ok() {
    xdotool key Return
    sleep 0.3
}

# press_next: "&Nächste": the next exercise, or after the last the reward.
press_next() {
    xdotool key Return
    sleep 0.2
}

# answer_all COUNT [SHOT COLOUR]: COUNT exercises of the open series answered right from the trace, each
# moved on from with "&Nächste". With SHOT, the series after the first right answer is saved there, and its
# exercise line must be in COLOUR.
answer_all() {
    local number posed share
    for number in $(seq 1 "$1"); do
        posed=$(exercise "$number")
        type_answer "$(answer "$posed")"
        press_ok
        if [ "$number" = 1 ] && [ $# -ge 3 ]; then
            import -window "$SERIES" "$2"
            share=$(colour_share "$2" "$3" 130 40)
            at_least "$share" 0.005 || fail "no $3 exercise line on the board ($share)"
        fi
        press_next
    done
}

# reject_wrong TEXT: TEXT typed and judged, which the wrong-answer dialog must reject; "&Nochmal" there,
# back in the series, and TEXT taken back with Backspace.
reject_wrong() {
    local wrong
    type_answer "$1"
    xdotool key Return
    wrong=$(wait_window "OH !")
    focus "$wrong"
    xdotool key Return # "&Nochmal"
    wait_gone "OH !"
    focus "$SERIES"
    for _ in $(seq 1 "${#1}"); do
        xdotool key BackSpace
    done
}

# take_joke TITLE COUNT [SHOT]: the joke as the reward after COUNT exercises, over the still visible series
# TITLE (a screenshot of the screen to SHOT when given), closed by Return, which ends the series too.
take_joke() {
    local joke
    joke=$(wait_window "Ich erzähl dir einen Witz")
    xdotool search --onlyvisible --name "^$1\$" >/dev/null || fail "the series was not visible under the reward"
    if [ $# -ge 3 ]; then
        sleep 0.3
        import -window root "$3"
    fi
    expect_posed "$2"
    focus "$joke"
    xdotool key Return
    wait_gone "$1"
}

# colour_share FILE COLOUR TOP HEIGHT: the share of the pixels of the rows TOP to TOP + HEIGHT that have
# COLOUR (red is the exercise colour unless a test sets another).
colour_share() {
    /usr/bin/convert "$1" -crop "x$4+0+$3" +repage -fuzz 25% -fill white -opaque "$2" -fill black +opaque white \
        -colorspace Gray -format '%[fx:mean]' info:
}

# at_least VALUE MINIMUM: whether VALUE is above MINIMUM.
at_least() {
    awk -v v="$1" -v m="$2" 'BEGIN { exit !(v > m) }'
}
