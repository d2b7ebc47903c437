// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/PulseSoundSystem.h"

#include "platform/audio/PulseStream.h"

#include <QFile>

namespace win {

// Hands each path, encoded as file system bytes, to a player that owns a PulseStream and works in
// its own thread.
PulseSoundSystem::PulseSoundSystem() : Player(std::make_unique<PulseStream>()) {}

void PulseSoundSystem::play(const QString &path)
{
    Player.Play(QFile::encodeName(path).toStdString());
}

} // namespace win
