#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line answers on a console without any display: --help and --version print and end with 0,
# an unknown option is named and ends with 2, and none of them starts the program.
source "$(dirname "$0")/lib.sh"
pimo=$1
prepare_dirs
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

# run ARGS...: leaves the exit code in RC, the output in OUT and ERR.
run() {
    RC=0
    timeout 20 "$pimo" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || RC=$?
    OUT=$(cat "$E2E_TMP/out")
    ERR=$(cat "$E2E_TMP/err")
}

run --help
[ "$RC" = 0 ] || fail "--help ended with $RC: $ERR"
[[ "$OUT" == "Aufruf: pimo "* ]] || fail "--help printed: $OUT"
for option in --help --version --show-joke --show-picture --init-school-database; do
    [[ "$OUT" == *"  $option"* ]] || fail "--help does not name $option: $OUT"
done
[ -z "$ERR" ] || fail "--help complained: $ERR"

run --version
[ "$RC" = 0 ] || fail "--version ended with $RC: $ERR"
[ "$OUT" = "Pimo 1.75" ] || fail "--version printed: $OUT"

for wrong in --bogus -x --show-joke; do
    run "$wrong"
    [ "$RC" = 2 ] || fail "$wrong ended with $RC"
    [ -z "$OUT" ] || fail "$wrong printed on standard output: $OUT"
    [[ "$ERR" == "pimo: "*"$wrong"* ]] || fail "$wrong gave: $ERR"
done

# A forgotten value is never filled by the next option: no file named "--no-key" appears.
cd "$E2E_TMP"
for words in "--output --no-key --worksheet plus-10" "--export-results --child Anna" "--child  --export-results -"; do
    # shellcheck disable=SC2086
    run $words
    [ "$RC" = 2 ] || fail "$words ended with $RC"
    [[ "$ERR" == "pimo: Die Option "* ]] || fail "$words gave: $ERR"
done
run --export-results - --child ""
[ "$RC" = 2 ] && [[ "$ERR" == *"keinen leeren"* ]] || fail "an empty --child gave $RC: $ERR"
run --worksheet plus-10 --worksheet plus-6 --output blatt.pdf
[ "$RC" = 2 ] && [[ "$ERR" == *"mehrmals"* ]] || fail "--worksheet twice gave $RC: $ERR"
[ -z "$(ls -A "$E2E_TMP" | grep -e '^-' -e blatt || true)" ] || fail "a refused command wrote: $(ls -A "$E2E_TMP")"

# A full disk is named as such, and leaves no file behind: a tiny file system of a mount namespace of
# its own stands in for it (root only; a user without the right skips this).
full=$E2E_TMP/voll
mkdir "$full"
if unshare -m true 2>/dev/null; then
    for words in "--worksheet plus-10 --count 100 --output $full/blatt.pdf" "--export-results $full/ergebnis.csv"; do
        RC=0
        # shellcheck disable=SC2016,SC2086
        unshare -m sh -c 'mount -t tmpfs -o size=4k tmpfs "$1" && head -c 4096 /dev/zero >"$1/fill" 2>/dev/null
            shift; exec timeout 20 "$@"' sh "$full" "$pimo" $words >"$E2E_TMP/out" 2>"$E2E_TMP/err" || RC=$?
        ERR=$(cat "$E2E_TMP/err")
        [ "$RC" = 1 ] || fail "$words on a full disk ended with $RC: $ERR"
        [[ "$ERR" == *"Kein Platz mehr auf dem Datenträger"* ]] || fail "$words on a full disk said: $ERR"
    done
    [ -z "$(ls -A "$full")" ] || fail "a write onto the full disk left: $(ls -A "$full")"
fi

# Nothing of this touched the settings.
[ ! -e "$PIMO_WINDIR/pimo.ini" ] || fail "the command line wrote pimo.ini"
echo "PASS"
