// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/Speaker.h"

#include "speech/AudioOutput.h"
#include "speech/SpeechWorker.h"

namespace speech {

Speaker::Speaker(QObject *parent) : QObject(parent), newest_(std::make_shared<std::atomic<quint64>>(0))
{
    thread_.setObjectName(QStringLiteral("pimo-speech"));
    // From the speech thread to the GUI thread, where the audio output lives. The speaker outlives every
    // delivery, as it ends the thread before it goes, and Qt drops a call still queued for it then.
    worker_ = new SpeechWorker(newest_, [this](const Pcm &pcm, quint64 utterance) {
        QMetaObject::invokeMethod(
            this, [this, pcm, utterance] { play(pcm, utterance); }, Qt::QueuedConnection);
    });
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
}

Speaker::~Speaker()
{
    // A synthesis under way stops at its next piece, as its text is no longer the newest.
    newest_->fetch_add(1);
    if (thread_.isRunning()) {
        thread_.quit();
        thread_.wait();
    } else {
        delete worker_;
    }
}

void Speaker::say(const QString &text)
{
    qCInfo(lcSpeech).noquote() << text;
    const quint64 utterance = newest_->fetch_add(1) + 1;
    AudioOutput::current().stop();
    if (!thread_.isRunning())
        thread_.start(QThread::LowPriority);
    QMetaObject::invokeMethod(
        worker_, [worker = worker_, text, utterance] { worker->synthesize(text, utterance); },
        Qt::QueuedConnection);
}

void Speaker::stop()
{
    newest_->fetch_add(1);
    AudioOutput::current().stop();
}

bool Speaker::hasSpeaker()
{
    return AudioOutput::current().hasDevice();
}

void Speaker::play(const Pcm &pcm, quint64 utterance)
{
    if (utterance == newest_->load())
        AudioOutput::current().play(pcm);
}

} // namespace speech
