// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/Keys.h"
#include "settings/Rgb.h"

#include <optional>

namespace settings {

// Reads and writes the keys of Keys.h in a profile file ("pimo.ini" unless told otherwise), at the
// moment they are needed; nothing is cached here.
class Profile
{
public:
    static int Read(const IntKey &key, const QString &file = ProfileName);
    static QString Read(const TextKey &key, const QString &file = ProfileName);
    // size overrides the key's own buffer where a reader takes more (or less) of the text.
    static QString Read(const TextKey &key, int size, const QString &file = ProfileName);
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

    // The child whose own values apply from now on (the number of its [Kind <n>] section), 0 for none.
    // Reads of a per-child key give the child's own value when it has one, and writes change that value
    // then; otherwise both use the shared key.
    static void SetActiveChild(int number);
    static int ActiveChild();
    static QString ChildSection(int number);
    static QString Read(const ChildKey &key, int child, const QString &file = ProfileName);
    static bool Write(const ChildKey &key, int child, const QString &value,
                      const QString &file = ProfileName);
    // A child's own value of a per-child key; nothing when the child uses the shared one.
    static std::optional<int> ReadOwn(const IntKey &key, int child, const QString &file = ProfileName);
    // Nothing makes the child use the shared value again.
    static bool WriteOwn(const IntKey &key, int child, std::optional<int> value,
                         const QString &file = ProfileName);

    // A colour from three keys, each component the low 8 bits of its number (Red=300 reads as 44).
    static Rgb Colour(int red, int green, int blue);
};

} // namespace settings
