// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/QtSoundSystem.h"

#include <QSoundEffect>
#include <QUrl>

namespace win {

namespace {

QtMessageHandler passOn = nullptr;

// Without a sound server (a root console, a school's thin client) the audio stack says so on every
// start. Sounds are an extra that stays silent then, and the words reach nobody who could act on them.
void dropSoundServerAbsence(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("PulseAudioService:")) ||
        text == QLatin1String("No audio device detected"))
        return;
    if (passOn)
        passOn(type, context, text);
    else
        qt_message_output(type, context, text);
}

} // namespace

QtSoundSystem::QtSoundSystem()
{
    passOn = qInstallMessageHandler(dropSoundServerAbsence);
}

QtSoundSystem::~QtSoundSystem()
{
    qInstallMessageHandler(passOn);
}

void QtSoundSystem::play(const QString &path)
{
    QPointer<QSoundEffect> &effect = effects_[path];
    if (!effect) {
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(path));
    }
    // QSoundEffect plays once the file is loaded and never blocks the caller.
    effect->play();
}

} // namespace win
