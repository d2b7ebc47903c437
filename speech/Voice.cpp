// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/Voice.h"

#include "speech/Speaker.h"

#include <QCoreApplication>
#include <QPointer>

namespace speech {

Q_LOGGING_CATEGORY(lcSpeech, "pimo.speech", QtWarningMsg)

Voice &Voice::real()
{
    // Owned by the application, so that its thread ends before the application goes.
    static QPointer<Speaker> speaker;
    if (!speaker)
        speaker = new Speaker(QCoreApplication::instance());
    return *speaker;
}

} // namespace speech
