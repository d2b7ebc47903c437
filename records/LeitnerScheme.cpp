// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/LeitnerScheme.h"

#include <algorithm>

// Keeps the cards of adaptive practice in memory: Record moves them between boxes as exercises
// end, and Due picks from them what a new series repeats. Both work on the same Deck, which Cards
// hands out for storing.
LeitnerScheme::LeitnerScheme(QList<LeitnerCard> cards) : Deck(std::move(cards)) {}

QList<LeitnerCard> LeitnerScheme::Due(int count, const std::function<bool(const LeitnerCard &)> &prefer) const
{
    QList<std::pair<bool, LeitnerCard>> due;
    for (const LeitnerCard &card : Deck) {
        if (card.Box < Learned)
            due.append({prefer && prefer(card), card});
    }
    // The sort is stable, so cards equal in all three respects keep their order in Deck.
    std::stable_sort(due.begin(), due.end(), [](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first;
        return a.second.Box != b.second.Box ? a.second.Box < b.second.Box
                                            : a.second.UpdatedAt < b.second.UpdatedAt;
    });
    QList<LeitnerCard> cards;
    // A series of 10 takes at most 3 cards, and one of fewer than 3 takes none.
    for (qsizetype i = 0; i < due.size() && i < MaxRepeats(count); ++i)
        cards.append(due[i].second);
    return cards;
}

void LeitnerScheme::Record(const QString &text, const QString &solution, ExerciseOutcome outcome,
                           const QString &seriesId, const QDateTime &now, const QString &exercise)
{
    // Text and solution must both match, so the same text with another solution gets a card of its
    // own.
    auto card = std::find_if(Deck.begin(), Deck.end(),
                             [&](const LeitnerCard &c) { return c.Text == text && c.Solution == solution; });
    switch (outcome) {
    case ExerciseOutcome::AfterRetry:
    case ExerciseOutcome::SolutionShown:
        // Only a miss creates a card; an unknown exercise right at the first try leaves Deck
        // unchanged.
        if (card == Deck.end()) {
            Deck.append({text, solution, Missed, seriesId, now, exercise});
        } else {
            card->Box = Missed;
            card->ChangedIn = seriesId;
            card->UpdatedAt = now;
        }
        break;
    case ExerciseOutcome::FirstTry:
        // Only a later series counts, and each series only once: the repeat within the series in which it
        // was missed shows the child still remembers the solution just seen.
        if (card != Deck.end() && card->Box < Learned && card->ChangedIn != seriesId) {
            // Missed in series A, a card reaches box 2 in B at the earliest and box 3 in C.
            ++card->Box;
            card->ChangedIn = seriesId;
            card->UpdatedAt = now;
        }
        break;
    case ExerciseOutcome::Cancelled:
        break;
    }
}
