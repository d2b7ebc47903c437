// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/Pcm.h"

#include <QString>
#include <functional>
#include <optional>

namespace speech {

// German speech from text with libespeak-ng, into memory. The library keeps one global state, so every
// call is serialised; call it off the GUI thread, as a sentence takes some tens of milliseconds and the
// first call loads the voice.
class EspeakSynthesizer
{
public:
    // cancelled is asked between the pieces of the synthesis; when it says yes the call stops and
    // returns nothing. Nothing as well when the library or its German voice is missing.
    [[nodiscard]] static std::optional<Pcm> Synthesize(const QString &text,
                                                       const std::function<bool()> &cancelled = {});

    // Words per minute: a little slower than the library's normal pace, for children who are learning.
    static constexpr int Rate = 150;
};

} // namespace speech
