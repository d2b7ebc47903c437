// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CoreFakes.h"

#include <QFileInfo>

QStringList FakeSoundSystem::names() const
{
    QStringList result;
    for (const QString &path : played)
        result.append(QFileInfo(path).fileName());
    return result;
}
