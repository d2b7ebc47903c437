// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Installer.h"

#include "platform/AtomicFile.h"
#include "platform/Paths.h"

#include <QFile>
#include <QFileInfo>

namespace win {

bool InstallDefaultProfile(const QString &file)
{
    const QString target = Paths::profilePath(file);
    if (QFileInfo::exists(target))
        return true;
    QFile shipped(Paths::findInDirectory(Paths::shippedDataDirectory(), file));
    if (!shipped.open(QIODevice::ReadOnly))
        return false;
    return WriteFileAtomically(target, shipped.readAll());
}

} // namespace win
