// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/TypedLimit.h"

#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/GeneratorTable.h"

qint16 TypedLimit::PresetOf(const ExerciseKind &kind)
{
    return kind.LimitPreset ? kind.LimitPreset : Preset;
}

qint16 TypedLimit::LargestOf(const ExerciseKind &kind)
{
    return kind.LargestLimit ? kind.LargestLimit : Largest;
}

std::optional<QString> TypedLimit::Problem(const ExerciseKind &kind, qint16 limit)
{
    const qint16 smallest = GeneratorTable::SmallestLimit(kind.Generator);
    // A table row or divisor has a range of its own, and its own words for it.
    if (kind.LargestLimit && (limit < smallest || limit > kind.LargestLimit))
        return QString::fromUtf8(kind.RangeMessage);
    if (limit < smallest)
        return QStringLiteral("Die Grenze muss mindestens %1 sein.").arg(smallest);
    if (limit > Largest)
        return QStringLiteral("Die Grenze darf höchstens %1 sein.").arg(Largest);
    return std::nullopt;
}
