// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/KindTexts.h"

#include <algorithm>
#include <limits>

KindTexts::KindTexts(const QList<std::pair<QString, QString>> &kinds)
{
    for (int place = 0; place < kinds.size(); ++place)
        kinds_.insert(kinds[place].first, {place, kinds[place].second});
}

QString KindTexts::text(const QString &shortName) const
{
    const auto found = kinds_.constFind(shortName);
    return found == kinds_.cend() ? shortName : found->second;
}

QStringList KindTexts::sorted(QStringList shortNames) const
{
    const auto place = [this](const QString &name) {
        const auto found = kinds_.constFind(name);
        return std::pair(found == kinds_.cend() ? std::numeric_limits<int>::max() : found->first, name);
    };
    std::sort(shortNames.begin(), shortNames.end(),
              [&place](const QString &a, const QString &b) { return place(a) < place(b); });
    return shortNames;
}
