#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts as fast as a bare Qt window only while what a start does not need stays out of its
# libraries: the audio stack, speech synthesis and the PostgreSQL client are loaded on first use
# (lib/pimo modules, libpq by name), and so are the adults' charts and printing with the OpenGL widgets
# behind them (pimo_windows.so). A new link to one of them would slow every start again. The running
# program is looked at too: none of them (nor an image plugin) is mapped after its start, neither the
# greeting's sound nor a spoken exercise brings a media framework or a network module, and "Lernstand..."
# brings the charts and printing, with every symbol of their module found in the program (bound at once).
source "$(dirname "$0")/lib.sh"
pimo=$1

libraries=$(ldd "$pimo")
lazy=(libQt6Multimedia libpulse libpulse-simple libsndfile libespeak-ng libpcaudio libasound libpq
    libgssapi_krb5 libldap libQt6Charts libQt6PrintSupport libQt6OpenGLWidgets libQt6OpenGL)
for library in "${lazy[@]}"; do
    grep -q "^[[:space:]]*$library\." <<<"$libraries" &&
        fail "$pimo links $library, which the start does not need; load it on first use"
done

# mapped LIBRARY: whether the running program has the library in its address space.
mapped() {
    grep -q "/$1\.so" "/proc/$PIMO_PID/maps"
}

start_xvfb 1024x768
prepare_dirs
write_ini '[Parameter]' 'Sound=0' 'Aufgaben=1' '[Extras]' 'Vorlesen=1'
QT_LOGGING_RULES="pimo.speech.info=true" QT_FORCE_STDERR_LOGGING=1 LD_BIND_NOW=1 start_pimo "$pimo"
# The window's icon is set once its first frame is drawn; every picture of the start is read by then.
# (Read whole: grep -q would end the pipe while xprop still writes the icon's pixels.)
icon=
for _ in $(seq 1 100); do
    icon=$(xprop -id "$MAIN" _NET_WM_ICON 2>/dev/null || true)
    [[ $icon == *"= "* ]] && break
    sleep 0.1
done
[[ $icon == *"= "* ]] || fail "the started program's window has no icon"
# The greeting's sound brings the audio module; nothing else of the list is there before it is used. The
# start's pictures are read without asking the toolkit's image plugins (and the SVG library behind one).
for library in libespeak-ng libpq libQt6Charts libQt6PrintSupport libQt6OpenGLWidgets libQt6OpenGL \
    libQt6Svg libqsvg libqjpeg libqgif libqico; do
    mapped "$library" && fail "the started program has $library mapped, which its first window does not show"
done
# The module plays through the sound server's own client: no media framework, no network module and no
# Kerberos behind it, also once the greeting has been played.
for _ in $(seq 1 100); do
    mapped pimo_audio && break
    sleep 0.1
done
mapped pimo_audio || fail "the greeting did not load the audio module"
for library in libQt6Multimedia libQt6Network libgssapi_krb5 libasound; do
    mapped "$library" && fail "the greeting's sound has brought $library, which playing a sound file does not need"
done

menu_item e 10
view=$(wait_window "Lernstand")
for library in libQt6Charts libQt6PrintSupport; do
    mapped "$library" || fail "\"Lernstand\" is open without $library mapped: the view is not the module's"
done
focus "$view"
xdotool key Escape
wait_gone "Lernstand"

# Reading aloud: the exercise of a times table is said through the same sound-server client as the sounds.
menu_item a 0
chooser=$(wait_window "Welche Reihe\\?")
focus "$chooser"
xdotool key 7
series=$(wait_window "Einmaleins mit 7")
for _ in $(seq 1 100); do
    grep -q "^pimo.speech: .* mal sieben ist gleich?$" "$E2E_LOG" && mapped pimo_speech && break
    sleep 0.1
done
mapped pimo_speech || fail "the exercise was not said: $(grep pimo.speech "$E2E_LOG")"
# The speech is handed to the player's thread within a synthesis' time. (libasound comes with libespeak-ng
# itself, through its own audio library, which the synthesis into memory leaves unused.)
sleep 1
for library in libQt6Multimedia libQt6Network libgssapi_krb5; do
    mapped "$library" && fail "speaking has brought $library, which playing speech does not need"
done
focus "$series"
xdotool key Escape
wait_gone "Einmaleins mit 7"
quit_pimo
grep -q "nicht verfügbar\|symbol" "$E2E_LOG" && { cat "$E2E_LOG"; fail "the module of the adults' windows did not load"; }
echo "4 passed, 0 failed"
