// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace speech {

class SpeechEngine;

// The speech module of the module directory, loaded on the first call from whichever thread makes it.
class SpeechModule
{
public:
    // nullptr when the module cannot be loaded: the program then stays silent.
    static SpeechEngine *Engine();
};

} // namespace speech
