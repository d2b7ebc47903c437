// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Keys.h"

#include <QColor>

namespace settings {

// Reads and writes the keys of Keys.h in a profile file ("pimo.ini" unless told otherwise), at the
// moment they are needed; nothing is cached here.
class Profile
{
public:
    static int Read(const IntKey &key, const QString &file = ProfileName);
    static QString Read(const TextKey &key, const QString &file = ProfileName);
    static int Read(const NumberedIntKey &key, int number, const QString &file = ProfileName);
    // size overrides the key's own buffer where a reader takes less (or more) of the text.
    static QString Read(const NumberedTextKey &key, int number, int size = 0,
                        const QString &file = ProfileName);

    // Returns false when the file could not be written.
    [[nodiscard]] static bool Write(const IntKey &key, int value, const QString &file = ProfileName);
    [[nodiscard]] static bool Write(const TextKey &key, const QString &value,
                                    const QString &file = ProfileName);
    [[nodiscard]] static bool Write(const NumberedIntKey &key, int number, int value,
                                    const QString &file = ProfileName);
    [[nodiscard]] static bool Write(const NumberedTextKey &key, int number, const QString &value,
                                    const QString &file = ProfileName);

    // A colour from three keys, each component the low 8 bits of its number (Red=300 reads as 44).
    static QColor Colour(int red, int green, int blue);
};

} // namespace settings
