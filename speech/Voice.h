// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QString>

namespace speech {

// Says a German text aloud without blocking; a new text cuts the one being said. Silent where there is
// no sound device or no voice.
class Voice : public win::Seam<Voice>
{
public:
    virtual ~Voice() = default;
    virtual void say(const QString &text) = 0;
    virtual void stop() = 0;

    // The synthesizer and its thread start with the first use, not with the program.
    static Voice &real();
};

} // namespace speech
