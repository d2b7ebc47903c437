// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechModule.h"

#include "platform/core/Paths.h"
#include "platform/core/PluginModule.h"
#include "speech/SpeechEngine.h"

namespace speech {

// Holds one PluginModule for the whole process; as a function-local static it is constructed once,
// even when threads race to call first.
SpeechEngine *SpeechModule::Engine()
{
    static win::PluginModule module(win::Paths::moduleDirectory() + QStringLiteral("/pimo_speech.so"));
    return module.get<SpeechEngine>();
}

} // namespace speech
