// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LeitnerScheme.h"

#include <algorithm>

LeitnerScheme::LeitnerScheme(QList<LeitnerCard> cards) : m_cards(std::move(cards)) {}

QList<LeitnerCard> LeitnerScheme::Due(int count, const std::function<bool(const LeitnerCard &)> &prefer) const
{
    QList<std::pair<bool, LeitnerCard>> due;
    for (const LeitnerCard &card : m_cards) {
        if (card.box < Learned)
            due.append({prefer && prefer(card), card});
    }
    std::stable_sort(due.begin(), due.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first;
        return a.second.box != b.second.box ? a.second.box < b.second.box
                                            : a.second.updatedAt < b.second.updatedAt;
    });
    QList<LeitnerCard> cards;
    for (qsizetype i = 0; i < due.size() && i < MaxRepeats(count); ++i)
        cards.append(due[i].second);
    return cards;
}

void LeitnerScheme::Record(const QString &text, const QString &solution, ExerciseOutcome outcome,
                           const QString &seriesId, const QDateTime &now, const QString &exercise)
{
    auto card = std::find_if(m_cards.begin(), m_cards.end(),
                             [&](const LeitnerCard &c) { return c.text == text && c.solution == solution; });
    switch (outcome) {
    case ExerciseOutcome::AfterRetry:
    case ExerciseOutcome::SolutionShown:
        if (card == m_cards.end()) {
            m_cards.append({text, solution, Missed, seriesId, now, exercise});
        } else {
            card->box = Missed;
            card->changedIn = seriesId;
            card->updatedAt = now;
        }
        break;
    case ExerciseOutcome::FirstTry:
        // Only a later series counts, and each series only once: the repeat within the series in which it
        // was missed shows the child still remembers the solution just seen.
        if (card != m_cards.end() && card->box < Learned && card->changedIn != seriesId) {
            ++card->box;
            card->changedIn = seriesId;
            card->updatedAt = now;
        }
        break;
    case ExerciseOutcome::Cancelled:
        break;
    }
}
