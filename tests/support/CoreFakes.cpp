// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CoreFakes.h"

#include <QFileInfo>

// Keeps the order of playing and any repeats; only the directories are dropped.
QStringList FakeSoundSystem::Names() const
{
    QStringList result;
    for (const QString &path : Played)
        result.append(QFileInfo(path).fileName());
    return result;
}
