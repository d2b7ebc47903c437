# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack from the install rules (make deb).
set(CPACK_GENERATOR DEB)
# Maintainer in the package, its changelog and copyright: set(PIMO_MAINTAINER) in packaging/CMakeLists.txt.
set(CPACK_PACKAGE_NAME pimo)
set(CPACK_PACKAGE_VENDOR "Pimo-Team")
set(CPACK_PACKAGE_CONTACT "${PIMO_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arithmetic practice for children in their first school years")
set(CPACK_PACKAGE_DESCRIPTION
    "Pimo is a German arithmetic practice program for children in their first
school years. A child picks one of 39 kinds of exercise from four menus and
answers a series of them on the keyboard or on a number pad:
 - Plus (14 kinds): additions within 6, 10 or a limit of its own, successors,
   one or two unknowns, chains of three numbers, sums between 10 and 20,
   multiples of ten, equations;
 - Minus (14 kinds): the same for subtractions, with predecessors;
 - Mal (5 kinds): the times tables, one row or rows 2 to 9 mixed, division by
   one number or mixed, and times and division mixed;
 - Vergleiche (6 kinds): comparisons of two numbers within 10, 20 or 100, of
   multiples of ten, of two sums and of a sum with a difference.
A right answer is praised; after a wrong one the child may try again or see
the solution. A series without a mistake is rewarded with a picture or a joke.
.
Parents and teachers choose fonts, colour, the number of exercises, sound and
the kind of reward, and write their own praise texts and jokes. Children get
profiles with a private record of every answer, adaptive practice and
worksheets; a school may collect the results on its PostgreSQL server
(libqt6sql6-psql). The user interface is German.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The Qt libraries, and the libraries of the modules in lib/<multiarch>/pimo (libpulse0 and libsndfile1 for
# the sounds and the speech, libespeak-ng1 for speech), come from dpkg-shlibdeps; added to them is what the
# program loads by name: the learning record's SQLite driver, the fonts that "Arial" and "MS Sans Serif" map
# to, a proportional face that fontconfig gives for "sans-serif" (Liberation alone would make it Liberation
# Mono, and every menu monospace), the German texts of Qt's own dialogs, and libpq, which reads a school's
# connection setting. Recommended: the school's PostgreSQL driver (without it a school setting says which
# package to install) and what a desktop has anyway, a sound server for PulseAudio's client library (without
# one the program stays silent) and xdg-open for the manual.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, fonts-liberation2, fonts-dejavu-core, qt6-translations-l10n, libpq5")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6sql6-psql, pipewire-pulse | pulseaudio, xdg-utils")

set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)
