// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace win {

// WinExec's results: a number below 32 is an error, one above 31 means the program started.
constexpr unsigned ERROR_FILE_NOT_FOUND = 2;
constexpr unsigned ERROR_BAD_FORMAT = 11;

// Starts the program named by the first word of cmdLine with the other words as its arguments (no shell,
// no quoting), detached; nobody waits for it. The program is found by FindProgram. "Write <document>"
// opens the document with the desktop's viewer instead, falling back to the help window. cmdShow is
// taken for the callers' sake; a started program chooses its own window state.
unsigned WinExec(const QString &cmdLine, int cmdShow);

// The program WinExec starts for name: ".exe" dropped, the name matched regardless of case, first in
// the tool directory, then in the absolute directories of PATH. Empty when there is none.
QString FindProgram(const QString &name);

} // namespace win
