// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QLoggingCategory>
#include <QString>

namespace speech {

// "pimo.speech": every text handed to the voice, in the words said (info, off unless enabled), so that a
// test hears what a child would hear without a sound device.
Q_DECLARE_LOGGING_CATEGORY(lcSpeech)

// Says a German text aloud without blocking; a new text cuts the one being said. Silent where there is
// no sound device or no voice.
class Voice : public win::Seam<Voice>
{
public:
    virtual ~Voice() = default;
    virtual void Say(const QString &text) = 0;
    virtual void Stop() = 0;
    // Whether anything said can be heard: false without a sound device.
    virtual bool HasSpeaker() = 0;

    // The synthesizer and its thread start with the first use, not with the program.
    static Voice &real();
};

} // namespace speech
