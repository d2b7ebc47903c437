# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules (make deb).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pimo)
set(CPACK_PACKAGE_VENDOR "Pimo-Team")
set(CPACK_PACKAGE_CONTACT "Pimo-Team <pimo@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic practice for children in their first school years")
set(CPACK_PACKAGE_DESCRIPTION
    "Pimo is a German arithmetic practice program for children in their first
school years. A child picks one of 34 kinds of exercise - additions and
subtractions within 6, 10, 20 or a limit of its own, successors and
predecessors, chains of three numbers, multiples of ten, equations with one or
two unknowns, comparisons of numbers and sums - and answers a series of them
with the keyboard. A right answer is praised; after a wrong one the child may
try again or see the solution. A series without a mistake is rewarded with a
picture or a joke.

Parents and teachers choose fonts, colour, the number of exercises, the
background picture, sound and the kind of reward, and write their own praise
texts and jokes. The user interface is German.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Qt libraries, Qt Multimedia among them (its modules in lib/pimo), come from dpkg-shlibdeps; added
# to them is what the program loads by name: the fonts that "Arial" and "MS Sans Serif" map to, the
# German texts of Qt's own dialogs, and libpq, which reads a school's connection setting. Recommended is what a desktop has anyway: a sound server for PulseAudio's client library
# (a dependency of Qt Multimedia; without one the program stays silent) and xdg-open for the manual.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n, libpq5")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio, xdg-utils")

set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
