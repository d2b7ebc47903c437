// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/PluginModule.h"
#include "platform/core/SoundSystem.h"

namespace win {

// The sound system as the program sees it: loads the audio module (the sound-server client and the
// decoder of sound files, a good part of the program's libraries) on the first sound instead of at start. A
// module that cannot be loaded leaves the program silent, as a machine without sound would be.
class SoundModule : public SoundSystem
{
public:
    explicit SoundModule(const QString &file);

    void play(const QString &path) override;
    // Whether the module has been loaded and plays the sounds.
    bool loaded() const { return player_ != nullptr; }

private:
    PluginModule module_;
    SoundSystem *player_ = nullptr;
};

} // namespace win
