// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Fakes.h"
#include "support/TestDirectories.h"

#include <QImage>

// Pictures in a user data directory of the test's own, and the message boxes that report the unreadable.
struct PictureFixture
{
    TestDirectories Dirs;
    FakeMessageBoxes Boxes;

    // A picture whose every pixel tells where it came from: red is x and green is y, both modulo 256, on
    // blue 128.
    static QImage Pattern(int width, int height);
    // Saves the image as a bitmap file of that name in the data directory and returns the name.
    QString Save(const QString &name, const QImage &image) const;
};
