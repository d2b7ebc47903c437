// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace speech {

// "pimo --speak-to FILE.wav TEXT": what Pimo would say, into a WAVE file instead of the loudspeaker, so
// that parents can try the voice and tests can check it. Needs no display and no sound device.
class SpeakToFile
{
public:
    // The exit code: 0 written, 1 no voice or the file could not be written, 2 no text. Messages go to
    // standard error.
    static int Run(const QString &path, const QString &text);
};

} // namespace speech
