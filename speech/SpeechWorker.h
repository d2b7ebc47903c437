// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/Pcm.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>

namespace speech {

// Lives on the speaker's thread and turns texts into speech there.
class SpeechWorker : public QObject
{
    Q_OBJECT

public:
    using Delivery = std::function<void(const Pcm &, quint64 utterance)>;

    SpeechWorker(std::shared_ptr<const std::atomic<quint64>> newest, Delivery deliver);

    // Synthesises the text unless a newer one has been asked for meanwhile, and hands the speech over.
    void Synthesize(const QString &text, quint64 utterance);

private:
    std::shared_ptr<const std::atomic<quint64>> Newest;
    Delivery Deliver;
};

} // namespace speech
