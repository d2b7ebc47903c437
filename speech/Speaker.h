// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "speech/Voice.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

namespace speech {

class SpeechWorker;
struct Pcm;

// The voice of the program: texts are synthesised on a thread of their own and played through the
// audio output, so that typing and drawing never wait for speech. Only the newest text is said: one that
// arrives while an older one is still being made or played cuts it.
class Speaker : public QObject, public Voice
{
    Q_OBJECT

public:
    explicit Speaker(QObject *parent = nullptr);
    ~Speaker() override;

    void Say(const QString &text) override;
    void Stop() override;
    bool HasSpeaker() override;

private:
    void Play(const Pcm &pcm, quint64 utterance);

    // Counts the texts asked for; the worker drops and cuts every one that is no longer the newest.
    std::shared_ptr<std::atomic<quint64>> Newest;
    QThread Thread;
    SpeechWorker *Worker = nullptr;
};

} // namespace speech
