// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/AudioOutput.h"

#include <QBuffer>
#include <QPointer>

class QAudioSink;

namespace speech {

// Speech through Qt Multimedia's audio sink on the default output device. The sink is made on the
// first utterance, so a program that never speaks never opens the audio system for it.
class QtAudioOutput : public AudioOutput
{
public:
    void play(const Pcm &pcm) override;
    void stop() override;
    bool hasDevice() override;

private:
    QPointer<QAudioSink> sink_;
    int sinkRate_ = 0;
    QBuffer buffer_;
};

} // namespace speech
