// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ResourceScriptError.h"

namespace win {

// Puts the formatted message into the base class as UTF-8 and keeps the line apart for line().
ResourceScriptError::ResourceScriptError(const QString &scriptName, int line, const QString &message)
    : std::runtime_error(
          QStringLiteral("%1:%2: %3").arg(scriptName, QString::number(line), message).toStdString()),
      line_(line)
{
}

} // namespace win
