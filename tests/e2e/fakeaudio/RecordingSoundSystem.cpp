// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSoundSystem.h"

#include <QFile>
#include <QFileInfo>
#include <ctime>

// Opens and closes the log within each call, so the line is flushed when play returns; if opening
// fails, the sound goes unlogged without a report.
void RecordingSoundSystem::play(const QString &path)
{
    QFile log(qEnvironmentVariable("PIMO_FAKE_SOUND_LOG"));
    if (!log.open(QIODevice::Append | QIODevice::Text))
        return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    log.write(QByteArray::number(now.tv_sec * 1000000LL + now.tv_nsec / 1000) + ' ' +
              QFileInfo(path).fileName().toUtf8() + '\n');
}
