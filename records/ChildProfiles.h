// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/ChildProfile.h"
#include "settings/Keys.h"

#include <QList>

// The children in pimo.ini: read, created, changed and deleted. A deleted child's section stays with
// an empty name, as profile keys are never removed; its number is used again for the next child.
class ChildProfiles
{
public:
    static constexpr int MaxNameLength = 30;

    static QList<ChildProfile> All(const QString &file = settings::ProfileName);
    static std::optional<ChildProfile> ById(const QString &id, const QString &file = settings::ProfileName);
    static std::optional<ChildProfile> ByName(const QString &name,
                                              const QString &file = settings::ProfileName);

    // The name as it will be stored (blanks trimmed), or nothing when it is not a name: 1 to 30 characters,
    // letters with single blanks or hyphens between them.
    static std::optional<QString> CleanName(const QString &typed);

    // A new child with a new id in the first free section; nothing when all sections are taken or the file
    // cannot be written.
    [[nodiscard]] static std::optional<ChildProfile> Create(const QString &name, const QString &picture,
                                                            const QString &file = settings::ProfileName);
    // Writes name, picture and own values of the child.
    [[nodiscard]] static bool Update(const ChildProfile &child, const QString &file = settings::ProfileName);
    [[nodiscard]] static bool Remove(int number, const QString &file = settings::ProfileName);
};
