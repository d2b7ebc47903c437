// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/Speaker.h"

#include "speech/AudioOutput.h"
#include "speech/SpeechWorker.h"

namespace speech {

Speaker::Speaker(QObject *parent) : QObject(parent), Newest(std::make_shared<std::atomic<quint64>>(0))
{
    Thread.setObjectName(QStringLiteral("pimo-speech"));
    // From the speech thread to the GUI thread, where the audio output lives. The speaker outlives every
    // delivery, as it ends the thread before it goes, and Qt drops a call still queued for it then.
    Worker = new SpeechWorker(Newest, [this](const Pcm &pcm, quint64 utterance) {
        QMetaObject::invokeMethod(
            this, [this, pcm, utterance] { Play(pcm, utterance); }, Qt::QueuedConnection);
    });
    Worker->moveToThread(&Thread);
    connect(&Thread, &QThread::finished, Worker, &QObject::deleteLater);
}

Speaker::~Speaker()
{
    // A synthesis under way stops at its next piece, as its text is no longer the newest.
    Newest->fetch_add(1);
    if (Thread.isRunning()) {
        Thread.quit();
        Thread.wait();
    } else {
        delete Worker;
    }
}

void Speaker::Say(const QString &text)
{
    qCInfo(lcSpeech).noquote() << text;
    const quint64 utterance = Newest->fetch_add(1) + 1;
    AudioOutput::current().Stop();
    if (!Thread.isRunning())
        Thread.start(QThread::LowPriority);
    QMetaObject::invokeMethod(
        Worker, [worker = Worker, text, utterance] { worker->Synthesize(text, utterance); },
        Qt::QueuedConnection);
}

void Speaker::Stop()
{
    Newest->fetch_add(1);
    AudioOutput::current().Stop();
}

bool Speaker::HasSpeaker()
{
    return AudioOutput::current().HasDevice();
}

void Speaker::Play(const Pcm &pcm, quint64 utterance)
{
    if (utterance == Newest->load())
        AudioOutput::current().Play(pcm);
}

} // namespace speech
