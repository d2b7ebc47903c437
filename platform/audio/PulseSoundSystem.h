// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audio/SoundPlayer.h"
#include "platform/core/SoundSystem.h"

#include <QObject>
#include <QtPlugin>

namespace win {

// The audio module: the program loads it on its first sound, so that neither its libraries nor its
// sound-server connection delay the first frame or weigh on a silent run. It plays straight to the sound
// server through libpulse, whose libsndfile decodes the files, so nothing of a media framework is loaded.
class PulseSoundSystem : public QObject, public SoundSystem
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PIMO_SOUND_SYSTEM_IID)
    Q_INTERFACES(win::SoundSystem)

public:
    PulseSoundSystem();

    void play(const QString &path) override;

private:
    SoundPlayer Player;
};

} // namespace win
