// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpeechWorker.h"

#include "speech/SpeechEngine.h"
#include "speech/SpeechModule.h"

namespace speech {

// Makes samples from one text at a time and passes them on with their utterance number, which is
// compared with a counter shared with the requester.
SpeechWorker::SpeechWorker(std::shared_ptr<const std::atomic<quint64>> newest, Delivery deliver)
    : Newest(std::move(newest)), Deliver(std::move(deliver))
{
}

void SpeechWorker::Synthesize(const QString &text, quint64 utterance)
{
    const auto outdated = [this, utterance] { return Newest->load() != utterance; };
    // With the counter at 5, a queued utterance 4 ends here, before the engine is loaded.
    if (outdated())
        return;
    SpeechEngine *engine = SpeechModule::Engine();
    if (!engine)
        return;
    if (const std::optional<Pcm> pcm = engine->Synthesize(text, outdated))
        Deliver(*pcm, utterance);
}

} // namespace speech
