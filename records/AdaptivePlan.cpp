// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/AdaptivePlan.h"

#include "records/LeitnerScheme.h"

AdaptivePlan::AdaptivePlan(int count, QList<LeitnerCard> due)
    : Count(count), Budget(LeitnerScheme::MaxRepeats(count)), Due(std::move(due))
{
    if (Due.size() > Budget)
        Due.resize(Budget);
}

std::optional<LeitnerCard> AdaptivePlan::Next(int seq)
{
    if (Budget <= 0 || seq > Count)
        return std::nullopt;
    for (qsizetype i = 0; i < ComingBack.size(); ++i) {
        if (seq - ComingBack[i].Seq >= 2) {
            const LeitnerCard card = ComingBack.takeAt(i).Card;
            --Budget;
            Repeated.append(card.Text);
            return card;
        }
    }
    if (!Due.isEmpty() && seq % 3 == 2) {
        const LeitnerCard card = Due.takeFirst();
        --Budget;
        Repeated.append(card.Text);
        return card;
    }
    return std::nullopt;
}

void AdaptivePlan::Ended(int seq, const LeitnerCard &card, ExerciseOutcome outcome)
{
    if (outcome != ExerciseOutcome::AfterRetry && outcome != ExerciseOutcome::SolutionShown)
        return;
    // Once per series: a repeat that is missed again waits for the next series.
    if (Repeated.contains(card.Text))
        return;
    for (const Missed &missed : std::as_const(ComingBack)) {
        if (missed.Card.Text == card.Text)
            return;
    }
    ComingBack.append({card, seq});
}
