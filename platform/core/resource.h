// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace win {

// Copies at most size - 1 characters of string-table entry id of the program's resources into out
// and returns the number copied; 0 (and an empty out) when there is no such entry.
int LoadString(int id, QString &out, int size);

} // namespace win
