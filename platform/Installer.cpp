// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Installer.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace win {

bool InstallDefaultProfile(const QString &file)
{
    const QString target = Paths::profilePath(file);
    if (QFileInfo::exists(target))
        return true;
    QFile shipped(Paths::findInDirectory(Paths::shippedDataDirectory(), file));
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Written whole or not at all, so a full disk never leaves half a profile behind.
    QSaveFile copy(target);
    if (!copy.open(QIODevice::WriteOnly))
        return false;
    copy.write(shipped.readAll());
    return copy.commit();
}

} // namespace win
