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
    ERR=$(grep -v '^QStandardPaths' "$E2E_TMP/err" || true)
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

# Nothing of this touched the settings.
[ ! -e "$PIMO_WINDIR/pimo.ini" ] || fail "the command line wrote pimo.ini"
echo "PASS"
