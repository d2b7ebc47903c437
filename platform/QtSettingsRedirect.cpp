// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtSettingsRedirect.h"

#include <QSettings>
#include <QStandardPaths>

namespace win {

QtSettingsRedirect::QtSettingsRedirect()
{
    // Without a directory of its own (a full disk) the writes go nowhere rather than to the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir_.isValid() ? dir_.path() : QStringLiteral("/nonexistent"));
}

QtSettingsRedirect::~QtSettingsRedirect()
{
    // Back to where Qt keeps them on Linux.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

} // namespace win
