// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QString>
#include <QtPlugin>

namespace win {

// Plays a resolved sound file without blocking.
class SoundSystem : public Seam<SoundSystem>
{
public:
    virtual ~SoundSystem() = default;
    virtual void play(const QString &path) = 0;

    static SoundSystem &real();
};

} // namespace win

// The interface that the audio module implements (platform/audio); the version part changes with it.
#define PIMO_SOUND_SYSTEM_IID "localhost.pimo.SoundSystem/1"
Q_DECLARE_INTERFACE(win::SoundSystem, PIMO_SOUND_SYSTEM_IID)
