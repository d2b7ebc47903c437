#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package on a fresh Debian 12 as a family or school gets it: a minimal root made by debootstrap,
# the package installed there by apt-get once with and once without its recommends, and the program
# started inside: its window shown (on this machine's X server, through the root's socket folder), a
# series played and recorded, --export-results listing it, a proportional face for "sans-serif", and the
# school check naming the missing driver's package where the recommends are left out. Slow (a download
# of some hundred megabytes the first time), so only "make deb" runs it, never "make test".
#   debootstrap_test.sh PACKAGE.deb ROOTS_DIR [SHOTS_DIR]
source "$(dirname "$0")/../e2e/lib.sh"
source "$(dirname "$0")/../e2e/series_lib.sh"
deb=$(realpath "$1")
roots=$2
shots=${3:-$roots/shots}
[ "$(id -u)" -eq 0 ] || fail "debootstrap and chroot need root"
command -v debootstrap >/dev/null || fail "debootstrap is missing (scripts/install-deps.sh installs it)"
mkdir -p "$roots" "$shots"
roots=$(realpath "$roots")

# The bare system, made once and kept: every run starts from a copy of it.
base=$roots/base
if [ ! -f "$base/.complete" ]; then
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian >"$roots/debootstrap.log" 2>&1 ||
        { tail -n 20 "$roots/debootstrap.log"; fail "debootstrap failed"; }
    touch "$base/.complete"
fi

MOUNTS=()
unmount_all() {
    local m
    for m in "${MOUNTS[@]}"; do umount -l "$m" 2>/dev/null || true; done
    MOUNTS=()
}
trap 'unmount_all; e2e_cleanup' EXIT

start_xvfb 1024x768
display_number=${DISPLAY#:}

# in_root ROOT COMMAND...: a command inside the root, with a clean environment of its own.
in_root() {
    local root=$1
    shift
    chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"
}

for mode in with-recommends without-recommends; do
    echo "== $mode"
    root=$roots/$mode
    rm -rf "$root"
    cp -a "$base" "$root"
    cp /etc/resolv.conf "$root/etc/resolv.conf"
    mount -t proc proc "$root/proc" && MOUNTS+=("$root/proc")
    cp "$deb" "$root/tmp/"
    options=(-y -q)
    [ "$mode" = with-recommends ] || options+=(--no-install-recommends)
    { in_root "$root" apt-get update -q && in_root "$root" env DEBIAN_FRONTEND=noninteractive \
        apt-get install "${options[@]}" "/tmp/$(basename "$deb")"; } >"$roots/$mode-apt.log" 2>&1 ||
        { tail -n 30 "$roots/$mode-apt.log"; fail "$mode: the package did not install"; }

    # Menus and dialogs in a proportional face: fontconfig's answer for "sans-serif" inside the root.
    face=$(FONTCONFIG_SYSROOT=$root fc-match -f '%{family[0]}|%{spacing}' sans-serif)
    echo "fc-match sans-serif: $face"
    [ -n "${face%%|*}" ] && [ -z "${face#*|}" ] || fail "$mode: sans-serif is '$face', not a proportional face"

    # The program inside the root, on this machine's display through its socket folder.
    mkdir -p "$root/tmp/.X11-unix"
    mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" && MOUNTS+=("$root/tmp/.X11-unix")
    inside=/var/tmp/pimo-test
    mkdir -p "$root$inside/windows" "$root$inside/data"
    printf '%s\r\n' '[Parameter]' 'Aufgaben=3' 'Sound=0' 'Belohnungsart=3' >"$root$inside/windows/pimo.ini"
    wrapper=$E2E_TMP/pimo-in-$mode
    cat >"$wrapper" <<WRAP
#!/bin/sh
exec chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root DISPLAY=":$display_number" \
    PIMO_WINDIR="$inside/windows" PIMO_DATADIR="$inside/data" PIMO_SEED=1 \
    QT_LOGGING_RULES="\${QT_LOGGING_RULES:-}" QT_FORCE_STDERR_LOGGING=1 /usr/bin/pimo "\$@"
WRAP
    chmod +x "$wrapper"
    QT_LOGGING_RULES=$TRACE_RULES start_pimo "$wrapper"
    import -window root "$shots/$mode-main.png"
    open_series p 0 "Plusaufgaben bis 6"
    import -window root "$shots/$mode-series.png"
    answer_all 3
    wait_gone "Plusaufgaben bis 6"
    expect_posed 3
    quit_pimo
    # Nothing of the program's start may name a missing piece.
    ! grep -i -e 'nicht verfügbar' -e 'not found' -e 'kann im Moment nicht gespeichert' -e PulseAudio \
        -e 'audio device' "$E2E_LOG" ||
        fail "$mode: the program said: $(cat "$E2E_LOG")"

    # The series is in the record, and the export lists its three exercises.
    csv=$("$wrapper" --export-results - | tr -d '\r')
    echo "$csv" | head -n 4
    [ "$(echo "$csv" | grep -c ';Plusaufgaben bis 6;')" = 3 ] ||
        fail "$mode: --export-results does not list the series: $csv"

    # A school setting: the check names the driver's package when the recommends were left out.
    rc=0
    check=$("$wrapper" --check-school-database 2>&1 </dev/null) || rc=$?
    [ "$rc" = 2 ] || fail "$mode: the check without a setting ended with $rc: $check"
    rc=0
    check=$(chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root PIMO_WINDIR="$inside/windows" \
        PIMO_DATABASE="host=/nirgends dbname=pimo" /usr/bin/pimo --check-school-database 2>&1) || rc=$?
    echo "$check"
    [ "$rc" = 1 ] || fail "$mode: the check ended with $rc"
    if [ "$mode" = with-recommends ]; then
        [[ $check == *"Server: nicht erreicht"* ]] || fail "$mode: the check said: $check"
    else
        [[ $check == *"Treiber: Der PostgreSQL-Treiber fehlt: bitte das Debian-Paket libqt6sql6-psql installieren"* ]] ||
            fail "$mode: the check said: $check"
    fi
    unmount_all
    rm -rf "$root"
done
echo "screenshots in $shots"
echo "PASS"
