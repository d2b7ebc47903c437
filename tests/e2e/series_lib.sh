# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the end-to-end tests that work through a whole series by keyboard (source it after lib.sh).
#
# With PIMO_TRACE_SOLUTIONS=1 the program writes every exercise it poses to stderr, one line each:
# "pimo: " followed by the exercise as posed and its answer, the answer being the line's last
# blank-separated word. Numeric series: "pimo: 3 + 4 = 7"; comparisons: "pimo: 12+40 ? 30+25 >";
# unknowns, both lines parted by " / ": "pimo:  sei a + 7 = 19 / dann a = 12".

focus() {
    xdotool windowfocus --sync "$1" 2>/dev/null || xdotool windowfocus "$1"
}

# exercise LOG N: the N-th exercise traced in LOG, without "pimo: ", once the program has written it.
exercise() {
    local line
    for _ in $(seq 1 100); do
        line=$(grep '^pimo: ' "$1" | sed -n "${2}p")
        [ -n "$line" ] && { echo "${line#pimo: }"; return 0; }
        sleep 0.05
    done
    fail "exercise $2 was not posed"
}

# answer EXERCISE: the answer to type, the last word of a traced exercise.
answer() {
    echo "${1##* }"
}

# red_share FILE TOP HEIGHT: the share of the pixels of the rows TOP to TOP + HEIGHT that are red, the
# exercise colour.
red_share() {
    /usr/bin/convert "$1" -crop "x$3+0+$2" +repage -fuzz 25% -fill white -opaque red -fill black +opaque white \
        -colorspace Gray -format '%[fx:mean]' info:
}

# at_least VALUE MINIMUM: whether VALUE is above MINIMUM.
at_least() {
    awk -v v="$1" -v m="$2" 'BEGIN { exit !(v > m) }'
}

# wait_gone NAME: until no mapped window has that name; fails when one still has it after 5 seconds.
wait_gone() {
    for _ in $(seq 1 50); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' is still there"
}
