// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace win {

// What an installer would do on first start: put the school's default profile (the first one in
// Paths::systemConfigDirectories), else the shipped one, into the Windows directory when none is there. An
// existing profile is never touched. Returns whether the profile exists afterwards.
bool InstallDefaultProfile(const QString &file);

} // namespace win
