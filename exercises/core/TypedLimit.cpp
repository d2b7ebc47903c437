// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/TypedLimit.h"

#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/GeneratorTable.h"

std::optional<QString> TypedLimit::Problem(const ExerciseKind &kind, qint16 limit)
{
    const qint16 smallest = GeneratorTable::SmallestLimit(kind.Generator);
    if (limit < smallest)
        return QStringLiteral("Die Grenze muss mindestens %1 sein.").arg(smallest);
    if (limit > Largest)
        return QStringLiteral("Die Grenze darf höchstens %1 sein.").arg(Largest);
    return std::nullopt;
}
