// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace win {

// Profile (INI) files. A file name without a directory part lives in the Windows directory. Section and key
// names match regardless of case; a missing file, section or key gives the default; every read sees every
// earlier write. Integers are the 16-bit leading decimal number of the value.
int GetPrivateProfileInt(const QString &section, const QString &key, int defaultValue, const QString &file);
// Copies at most size - 1 characters into out; returns the number copied.
int GetPrivateProfileString(const QString &section, const QString &key, const QString &defaultValue,
                            QString &out, int size, const QString &file);
// Returns false when the file could not be written; the file on disk is then unchanged.
[[nodiscard]] bool WritePrivateProfileString(const QString &section, const QString &key, const QString &value,
                                             const QString &file);

} // namespace win
