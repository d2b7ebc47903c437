// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TFilterValidator.h"

#include <algorithm>

namespace win {

// Parses the character set once into inclusive ranges, which IsValidInput searches for each
// character of a text and validate turns into a Qt state. A single character becomes a range with
// equal ends, so the search has one case.
TFilterValidator::TFilterValidator(const QString &charSet, QObject *parent) : QValidator(parent)
{
    for (qsizetype i = 0; i < charSet.size(); ++i) {
        // A "-" between two characters makes a range; at either end it stands for itself.
        if (i + 2 < charSet.size() && charSet[i + 1] == QLatin1Char('-')) {
            ranges_.append({charSet[i], charSet[i + 2]});
            // With the loop's own step this passes all three characters: "0-9_" stores 0 to 9 at i
            // = 0 and goes on with "_" at i = 3.
            i += 2;
        } else {
            ranges_.append({charSet[i], charSet[i]});
        }
    }
}

bool TFilterValidator::IsValidInput(QStringView text) const
{
    return std::all_of(text.begin(), text.end(), [this](QChar c) {
        return std::any_of(ranges_.begin(), ranges_.end(), [c](const std::pair<QChar, QChar> &range) {
            return range.first <= c && c <= range.second;
        });
    });
}

QValidator::State TFilterValidator::validate(QString &input, int &) const
{
    // An empty text is Acceptable, since all_of holds for no characters.
    return IsValidInput(input) ? Acceptable : Invalid;
}

} // namespace win
