// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCursor>
#include <memory>

namespace win {

// A cursor of the program's resources; nullptr when it has none of that number.
std::unique_ptr<QCursor> LoadCursor(int id);
// Shows the cursor over all of the program's windows; nullptr brings back the standard arrow.
void SetCursor(const QCursor *cursor);

} // namespace win
