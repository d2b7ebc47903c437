// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QStringList>

// The pictures a child may choose for its name: the reward pictures that come with Pimo.
class ChildPictures
{
public:
    // The pictures of [Bilder] that are there to be shown.
    static QStringList Names();
    // The picture scaled into a square of size pixels; a null pixmap when it cannot be read.
    static QPixmap Load(const QString &name, int size);
};
