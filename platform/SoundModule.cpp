// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SoundModule.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace win {

SoundModule::SoundModule(const QString &file) : file_(file) {}

void SoundModule::play(const QString &path)
{
    if (!tried_) {
        tried_ = true;
        QPluginLoader loader(file_);
        QObject *instance = loader.instance();
        if (instance && qobject_cast<SoundSystem *>(instance)) {
            // The player and its decoded sounds go with the application, as every other window does.
            instance->setParent(QCoreApplication::instance());
            player_ = instance;
        } else {
            qWarning("Pimo: Die Tonausgabe ist nicht verfügbar (%s).", qPrintable(loader.errorString()));
        }
    }
    if (player_)
        qobject_cast<SoundSystem *>(player_.data())->play(path);
}

} // namespace win
