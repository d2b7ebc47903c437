#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program: the build installed into a temporary DESTDIR (or the Debian package unpacked),
# the tree moved to another prefix, every file in its place and the desktop files valid; then the installed
# binary, started from another working directory, finds its data beside itself.
#   install_test.sh <build>/pimo        installs the build that made this binary (ctest)
#   install_test.sh --deb pimo_*.deb    checks the package instead (make deb)
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/series_lib.sh"
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
app_id=localhost.pimo.Pimo
stage="$E2E_TMP/stage"

if [ "$1" = --deb ]; then
    deb=$2
    [ -f "$deb" ] || fail "no package $deb"
    for field in Package Version Architecture Maintainer Section Depends Description; do
        echo "$field: $(dpkg-deb -f "$deb" "$field" | head -n 1)"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = pimo ] || fail "package name"
    [ "$(dpkg-deb -f "$deb" Section)" = education ] || fail "section"
    depends=$(dpkg-deb -f "$deb" Depends)
    for needed in libqt6widgets6 libpulse0 libsndfile1 libespeak-ng1 libqt6sql6-sqlite fonts-liberation2 \
        fonts-dejavu-core qt6-translations-l10n; do
        [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
    done
    # Sounds and speech both play through libpulse: no media framework is needed any more.
    [[ "$depends" != *libqt6multimedia* ]] || fail "Depends still has Qt Multimedia: $depends"
    [[ "$(dpkg-deb -f "$deb" Recommends)" == *libqt6sql6-psql* ]] || fail "Recommends lacks libqt6sql6-psql"
    dpkg-deb -x "$deb" "$stage"
else
    build=$(dirname "$(realpath "$1")")
    while [ ! -f "$build/CMakeCache.txt" ]; do
        [ "$build" != / ] || fail "$1 lies in no build tree"
        build=$(dirname "$build")
    done
    DESTDIR="$stage" cmake --install "$build" --prefix /usr >"$E2E_TMP/install.log" ||
        { cat "$E2E_TMP/install.log"; fail "cmake --install failed"; }
fi

# The installed tree, at the prefix it was installed for.
usr="$stage/usr"
for file in bin/pimo share/pimo/pimo.ini share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg share/man/man1/pimo.1.gz share/man/de/man1/pimo.1.gz \
    share/doc/pimo/copyright share/doc/pimo/changelog.gz share/doc/pimo/school.md; do
    [ -f "$usr/$file" ] || fail "$file was not installed"
done
[ -x "$usr/bin/pimo" ] || fail "bin/pimo is not executable"
for size in 16 22 24 32 48 64 128 256; do
    icon="$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ -f "$icon" ] || fail "no ${size}x${size} icon"
    [ "$(identify -format %wx%h "$icon")" = "${size}x${size}" ] || fail "the ${size}x${size} icon has another size"
done
# Every shipped data file, whoever added it.
while IFS= read -r -d '' file; do
    [ -f "$usr/share/pimo/${file#"$source_tree/resources/data/"}" ] || fail "$file was not installed"
done < <(find "$source_tree/resources/data" -type f -print0)
# lib/pimo, or lib/<multiarch>/pimo in the package.
tools=$(find "$usr/lib" -name pimo_audio.so -printf '%h\n' | head -n 1)
[ -n "$tools" ] || fail "the audio module was not installed"
# Every module the program loads on first use: sound, speech, the adults' windows.
for module in pimo_audio pimo_speech pimo_windows; do
    [ -f "$tools/$module.so" ] || fail "the module $module.so was not installed"
done
# Programs beside the modules that the program loads on first use, which are libraries, not programs.
while IFS= read -r -d '' tool; do
    [ -x "$tool" ] || fail "tool $tool is not executable"
done < <(find "$tools" -type f ! -name '*.so' -print0)
for page in man1 de/man1; do
    zcat "$usr/share/man/$page/pimo.1.gz" | grep -q '^\.TH PIMO 1 ' || fail "$page/pimo.1.gz is no manual page"
done
# One version everywhere: the newest changelog entry, the newest AppStream release and the package.
zcat "$usr/share/doc/pimo/changelog.gz" >"$E2E_TMP/changelog"
version=$(dpkg-parsechangelog -l "$E2E_TMP/changelog" -S Version)
release=$(grep -o -m 1 '<release version="[^"]*"' "$usr/share/metainfo/$app_id.metainfo.xml" | cut -d '"' -f 2)
[ "$version" = "$release" ] || fail "changelog version $version, AppStream release $release"
[ -z "${deb:-}" ] || [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is not $version"
desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop entry invalid"
appstreamcli validate-tree --no-net "$stage" || fail "AppStream metadata of the installed tree invalid"

if [ -n "${deb:-}" ]; then
    # What a package ships names no path of the machine that built it, and finds every library it needs.
    found=$(grep -rlF -- "$source_tree" "$stage" || true)
    [ -z "$found" ] || fail "the package names the source tree $source_tree in: $found"
    for binary in "$usr/bin/pimo" $(find "$tools" -type f); do
        ! ldd "$binary" | grep 'not found' || fail "$binary misses libraries"
    done
fi

# Another prefix than the one it was installed for: the program finds everything relative to itself.
prefix="$E2E_TMP/elsewhere/pimo-1.75"
mkdir -p "$(dirname "$prefix")"
mv "$usr" "$prefix"
# A mark in the installed default settings shows which copy the first start took.
printf '; installed copy\r\n' >>"$prefix/share/pimo/pimo.ini"

start_xvfb 800x600
prepare_dirs
mkdir -p "$E2E_TMP/cwd"
cd "$E2E_TMP/cwd"

# First start: the default settings come from the installed tree, the background picture too.
start_pimo "$prefix/bin/pimo"
cmp -s "$PIMO_WINDIR/pimo.ini" "$prefix/share/pimo/pimo.ini" ||
    fail "the first start did not take the default pimo.ini of the installed tree"
sleep 1
colours=$(import -window "$MAIN" png:- | /usr/bin/convert png:- -format %k info:)
[ "$colours" -gt 100 ] || fail "the main window shows no background picture ($colours colours)"
quit_pimo
# The greeting has loaded the audio module from the installed tree.
! grep -q "nicht verfügbar" "$E2E_LOG" || fail "the installed program could not load a module: $(cat "$E2E_LOG")"
# Without a sound server (none runs here) the start says nothing about it.
! grep -q -e PulseAudio -e "audio device" "$E2E_LOG" || fail "the start spoke of the sound server: $(cat "$E2E_LOG")"

# Second start: one series of " Aufgaben < 6" over the installed series picture, every exercise answered
# right from the solutions the program traces, without a reward so the series simply ends.
sed -i 's/^Belohnungsart=.*/Belohnungsart=3\r/' "$PIMO_WINDIR/pimo.ini"
QT_LOGGING_RULES=$TRACE_RULES QT_FORCE_STDERR_LOGGING=1 start_pimo "$prefix/bin/pimo"
open_series p 0 "Plusaufgaben bis 6"
count=$(sed -n 's/^Aufgaben=\([0-9]*\).*/\1/p' "$PIMO_WINDIR/pimo.ini")
answer_all "$count"
wait_gone "Plusaufgaben bis 6"
expect_posed "$count"

quit_pimo
echo "1 passed, 0 failed"
