// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/MissedExercises.h"

#include "records/Fact.h"
#include "records/FactFluency.h"
#include "records/FactPractice.h"
#include "records/RecordStore.h"

#include <QHash>

#include <algorithm>
#include <iterator>

// Fills a sheet of at most count exercises in two stages. The rows that filter lets through are
// first tallied by text, and the texts with at least one miss are taken in order of their misses.
// If places are left and the child has an id, basic facts that are not yet sure fill them, without
// those already chosen as missed exercises. Fewer than count entries come back when both sources
// run out.
QList<MissedExercises::Entry> MissedExercises::ForChild(RecordStore &store, const RecordFilter &filter,
                                                        const QString &childId, int count, double sureSeconds,
                                                        bool *complete)
{
    struct Tally
    {
        QString Solution;
        int Missed = 0;
        qint64 Last = 0; // the place of its latest posing
    };
    QHash<QString, Tally> byText;
    qint64 place = 0;
    const bool read = store.VisitExercises(filter, [&](const SeriesRecord &, const ExerciseRecord &exercise) {
        // Counted before the check below, so it gives each visited row its own number. No two
        // texts share a Last, which leaves the sort by misses without ties and independent of the
        // hash order.
        ++place;
        // Never answered: nothing the child got wrong.
        if (exercise.Answers.isEmpty() || exercise.Solution.isEmpty())
            return;
        Tally &tally = byText[exercise.Text];
        // The solution of the last row visited wins.
        tally.Solution = exercise.Solution;
        tally.Last = place;
        if (exercise.Outcome != ExerciseOutcome::FirstTry)
            ++tally.Missed;
    });
    QList<std::pair<QString, Tally>> missed;
    for (auto it = byText.cbegin(); it != byText.cend(); ++it) {
        if (it->Missed > 0)
            missed.append({it.key(), *it});
    }
    std::sort(missed.begin(), missed.end(), [](const auto &a, const auto &b) {
        return a.second.Missed != b.second.Missed ? a.second.Missed > b.second.Missed
                                                  : a.second.Last > b.second.Last;
    });
    QList<Entry> entries;
    QSet<Fact> chosenFacts;
    for (const auto &[text, tally] : missed) {
        if (entries.size() >= count)
            break;
        entries.append({text, tally.Solution});
        // A missed text that reads as a basic fact is remembered, so that the second stage doesn't
        // put the same fact on the sheet again.
        if (const std::optional<Fact> fact = Fact::FromText(text))
            chosenFacts.insert(*fact);
    }

    // Stays true when no facts are needed, so that complete then depends on the rows alone.
    bool factsRead = true;
    if (!childId.isEmpty() && entries.size() < count) {
        const FactTable::Facts facts = store.Facts(childId, &factsRead);
        for (const FactFluency::State state : FactPractice::Order) {
            if (state == FactFluency::State::Sure)
                continue;
            QList<Fact> ofState;
            for (auto it = facts.cbegin(); it != facts.cend(); ++it) {
                if (!chosenFacts.contains(it.key()) && FactFluency::StateOf(*it, sureSeconds) == state)
                    ofState.append(it.key());
            }
            // Sorted by operator and then operands, so the same facts give the same sheet each
            // time.
            std::sort(ofState.begin(), ofState.end(), [](const Fact &a, const Fact &b) {
                return std::tuple(int(a.Operator), a.A, a.B) < std::tuple(int(b.Operator), b.A, b.B);
            });
            for (const Fact &fact : std::as_const(ofState)) {
                // Leaves only this inner loop; the states that follow stop here at once, since the
                // sheet is already full.
                if (entries.size() >= count)
                    break;
                entries.append({fact.ToExercise().PosedLine(), QString::number(fact.Solution())});
            }
        }
    }
    if (complete)
        *complete = read && factsRead;
    return entries;
}
