// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/AdaptivePlan.h"

#include "records/LeitnerScheme.h"

AdaptivePlan::AdaptivePlan(int count, QList<LeitnerCard> due)
    : m_count(count), m_budget(LeitnerScheme::MaxRepeats(count)), m_due(std::move(due))
{
    if (m_due.size() > m_budget)
        m_due.resize(m_budget);
}

std::optional<LeitnerCard> AdaptivePlan::Next(int seq)
{
    if (m_budget <= 0 || seq > m_count)
        return std::nullopt;
    for (qsizetype i = 0; i < m_missed.size(); ++i) {
        if (seq - m_missed[i].seq >= 2) {
            const LeitnerCard card = m_missed.takeAt(i).card;
            --m_budget;
            m_repeated.append(card.text);
            return card;
        }
    }
    if (!m_due.isEmpty() && seq % 3 == 2) {
        const LeitnerCard card = m_due.takeFirst();
        --m_budget;
        m_repeated.append(card.text);
        return card;
    }
    return std::nullopt;
}

void AdaptivePlan::Ended(int seq, const QString &text, const QString &solution, ExerciseOutcome outcome)
{
    if (outcome != ExerciseOutcome::AfterRetry && outcome != ExerciseOutcome::SolutionShown)
        return;
    // Once per series: a repeat that is missed again waits for the next series.
    if (m_repeated.contains(text))
        return;
    for (const Missed &missed : std::as_const(m_missed)) {
        if (missed.card.text == text)
            return;
    }
    m_missed.append({{text, solution, LeitnerScheme::Missed, {}, {}}, seq});
}
