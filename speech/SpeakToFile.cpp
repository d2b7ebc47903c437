// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeakToFile.h"

#include "speech/SpeechEngine.h"
#include "speech/SpeechModule.h"
#include "speech/SpokenText.h"
#include "speech/Voice.h"
#include "speech/WaveFile.h"

#include <cstdio>

namespace speech {

namespace {

// Synthesises one text on the calling thread and writes it to a WAVE file; the first step that
// fails prints its message and decides the exit code.
int fail(const QString &message, int code)
{
    std::fputs(QStringLiteral("pimo: %1\n").arg(message).toUtf8().constData(), stderr);
    return code;
}

} // namespace

int SpeakToFile::Run(const QString &path, const QString &text)
{
    if (text.trimmed().isEmpty())
        return fail(QStringLiteral("--speak-to braucht nach dem Dateinamen einen Text zum Vorlesen."), 2);
    // Exercise notation is read as a series reads it, so a parent hears what the child will hear.
    const QString said = SpokenText::Line(text);
    qCInfo(lcSpeech).noquote() << said;
    SpeechEngine *engine = SpeechModule::Engine();
    const std::optional<Pcm> pcm = engine ? engine->Synthesize(said, {}) : std::nullopt;
    if (!pcm)
        return fail(QStringLiteral("Die deutsche Stimme von espeak-ng fehlt (Paket espeak-ng-data)."), 1);
    if (!WaveFile::Write(path, *pcm))
        return fail(QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(path), 1);
    return 0;
}

} // namespace speech
