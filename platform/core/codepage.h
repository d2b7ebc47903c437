// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace win {

// Windows-1252, the ANSI code page in which profile files keep their text. A character the code page
// cannot hold becomes '?', as the system's own conversion did, so the loss stays visible.
QByteArray ToAnsi(const QString &text);
// Every byte has a character, so any file decodes.
QString FromAnsi(QByteArrayView ansi);

// Code page 850, the OEM code page of the joke files. A character it cannot hold becomes '?'; callers that
// must not lose text ask IsOemRepresentable first.
QByteArray AnsiToOem(const QString &text);
// Code page 850 gives every byte 0 to 255 a character, and AnsiToOem takes each back to its byte.
QString OemToAnsiBuff(const QByteArray &oem);
bool IsOemRepresentable(const QString &text);

// Qt hands window titles to the X server's older name property through the C library's character set;
// in the POSIX locale of a bare shell that turns "für" into "fÃ¼r" for window managers and tools that
// read it. Call once the application object exists (it sets the locale from the environment).
void UseUtf8CharacterSet();

} // namespace win
