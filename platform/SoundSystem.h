// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Seam.h"

#include <QString>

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
