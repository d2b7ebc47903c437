// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/engine/QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

namespace speech {

void QtAudioOutput::play(const Pcm &pcm)
{
    stop();
    if (pcm.samples.isEmpty())
        return;
    if (!sink_ || sinkRate_ != pcm.sampleRate) {
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        // No sound device: the child still sees everything, so say nothing and tell nobody.
        if (device.isNull())
            return;
        QAudioFormat format;
        format.setSampleRate(pcm.sampleRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        delete sink_;
        sink_ = new QAudioSink(device, format, QCoreApplication::instance());
        sinkRate_ = pcm.sampleRate;
        QObject::connect(sink_, &QAudioSink::stateChanged, sink_, [sink = sink_.data()](QAudio::State state) {
            // The end of the utterance: let the device go until the next one.
            if (state == QAudio::IdleState)
                sink->stop();
        });
    }
    buffer_.setData(pcm.samples);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
}

bool QtAudioOutput::hasDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void QtAudioOutput::stop()
{
    if (sink_)
        sink_->stop();
    buffer_.close();
}

} // namespace speech
