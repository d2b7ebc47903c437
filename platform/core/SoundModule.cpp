// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/SoundModule.h"

#include <QCoreApplication>

namespace win {

SoundModule::SoundModule(const QString &file) : module_(file) {}

void SoundModule::play(const QString &path)
{
    if (!player_) {
        QObject *instance = module_.instance();
        player_ = qobject_cast<SoundSystem *>(instance);
        // The player and its decoded sounds go with the application, as every window does.
        if (player_)
            instance->setParent(QCoreApplication::instance());
    }
    if (player_)
        player_->play(path);
}

} // namespace win
