// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/KindTexts.h"

#include <algorithm>
#include <limits>

KindTexts::KindTexts(const QList<std::pair<QString, QString>> &kinds)
{
    // The position in the list is the sort key. A short name given twice keeps its last place and
    // text.
    for (int place = 0; place < kinds.size(); ++place)
        Kinds.insert(kinds[place].first, {place, kinds[place].second});
}

QString KindTexts::Text(const QString &shortName) const
{
    const auto found = Kinds.constFind(shortName);
    return found == Kinds.cend() ? shortName : found->second;
}

QStringList KindTexts::Sorted(QStringList shortNames) const
{
    // Unknown names share the highest place, so they come after the known ones, and the name as
    // second part of the pair orders them among themselves.
    const auto place = [this](const QString &name) {
        const auto found = Kinds.constFind(name);
        return std::pair(found == Kinds.cend() ? std::numeric_limits<int>::max() : found->first, name);
    };
    std::sort(shortNames.begin(), shortNames.end(),
              [&place](const QString &a, const QString &b) { return place(a) < place(b); });
    return shortNames;
}
