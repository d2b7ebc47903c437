// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/Pcm.h"

#include <QString>
#include <QtPlugin>
#include <functional>
#include <optional>

namespace speech {

class AudioOutput;

// What the speech module (speech/engine: libespeak-ng, and the sound
// module's player to play it) offers the program, which
// loads it when it first speaks (SpeechModule), so that a program that never speaks never loads them.
class SpeechEngine
{
public:
    virtual ~SpeechEngine() = default;
    // German speech from text; may be called from any thread. cancelled is asked between the pieces of
    // the synthesis. Nothing when cancelled or when the German voice is missing.
    virtual std::optional<Pcm> Synthesize(const QString &text, const std::function<bool()> &cancelled) = 0;
    // A new output for the GUI thread; the caller owns it.
    virtual AudioOutput *CreateOutput() = 0;
};

} // namespace speech

// The version part changes with the interface.
#define PIMO_SPEECH_ENGINE_IID "localhost.pimo.SpeechEngine/1"
Q_DECLARE_INTERFACE(speech::SpeechEngine, PIMO_SPEECH_ENGINE_IID)
