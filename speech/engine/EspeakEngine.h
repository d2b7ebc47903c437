// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/SpeechEngine.h"

#include <QObject>

namespace speech {

// The speech module's root object: synthesis with libespeak-ng, playback through the sound
// module's player (platform/audio).
class EspeakEngine : public QObject, public SpeechEngine
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PIMO_SPEECH_ENGINE_IID)
    Q_INTERFACES(speech::SpeechEngine)

public:
    std::optional<Pcm> Synthesize(const QString &text, const std::function<bool()> &cancelled) override;
    AudioOutput *CreateOutput() override;
};

} // namespace speech
