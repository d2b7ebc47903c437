// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/sound.h"

#include "platform/core/Paths.h"
#include "platform/core/SoundSystem.h"

namespace win {

namespace {

// The system sound events the program uses, mapped to shipped sounds.
QString systemSoundFile(const QString &name)
{
    if (name.compare(QStringLiteral("RingIn"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("system/ringin.wav");
    if (name.compare(QStringLiteral("SystemDefault"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("system/default.wav");
    // Empty tells resolve that the name is no system event, so it looks for a file of that name
    // itself.
    return {};
}

QString resolve(const QString &name)
{
    const QString system = systemSoundFile(name);
    return Paths::findDataFile(system.isEmpty() ? name : system);
}

} // namespace

bool sndPlaySound(const QString &name, unsigned flags)
{
    QString path = resolve(name);
    // Taken before the fallback replaces path, so the result speaks of the named sound even when
    // the default one plays.
    const bool found = !path.isEmpty();
    if (!found && !(flags & SND_NODEFAULT))
        path = resolve(QStringLiteral("SystemDefault"));
    // The default sound can be missing too; then nothing plays.
    if (!path.isEmpty())
        SoundSystem::current().play(path);
    return found;
}

} // namespace win
