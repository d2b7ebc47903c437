// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/ExerciseSeries.h"
#include "records/AdaptivePlan.h"
#include "records/FactPractice.h"
#include "records/LeitnerScheme.h"
#include "records/SeriesRecord.h"

#include <QElapsedTimer>
#include <QObject>

#include <memory>
#include <optional>

class RecordWriter;

// Writes down one series while it runs, from the series' own signals: every exercise with each answer,
// its outcome and its seconds, handed to the writer as soon as it is answered (the series open), and at
// the end the series itself. With adaptive practice it also brings exercises the child missed back into
// the series, those of facts still practised first; a series of the facts not yet sure takes every
// exercise from the child's facts.
class SeriesRecorder : public QObject
{
    Q_OBJECT

public:
    struct Context
    {
        QString ChildId; // empty: practised without a name
        QString ChildName;
        int Command = 0;
        QString Kind;
        QString Title;
        int Limit = 0;
        bool Adapt = false; // [Extras] Anpassen
        // A series of the facts not yet sure of that menu: the record poses every exercise.
        std::optional<FactPractice::Menu> Facts;
        double SureSeconds = 3; // [Extras] Sicher
    };

    // Call before the series begins. The cards of adaptive practice are those the writer has at hand.
    SeriesRecorder(ExerciseSeries &series, const Context &context, RecordWriter &writer);

    const QString &SeriesId() const { return Record.Id; }
    // The picture or joke file the child was rewarded with.
    void SetReward(const QString &reward) { Record.Reward = reward; }
    // Once the series is over (ended or cancelled): hands the series' end to the writer.
    void Finish();

private:
    void Posed(const Exercise &exercise);
    void Answered(const QString &answer);
    void Finished(ExerciseSeries::Outcome outcome, int retries);
    void Ended(bool rewardEarned);
    // Hands the exercises not handed over yet to the writer, with the series as it stands.
    void Submit(SeriesRecord::State state);

    ExerciseSeries &Series;
    RecordWriter &Writer;
    SeriesRecord Record;
    LeitnerScheme Scheme;
    std::unique_ptr<AdaptivePlan> Plan;
    QList<Fact> FactsToPose; // of a series of facts not yet sure, in the order posed
    std::optional<ExerciseRecord> Current;
    QString CurrentExercise; // as JSON, for the boxes
    QElapsedTimer Timer;
    qsizetype Submitted = 0; // exercises handed to the writer
    bool Over = false;
};
