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
        QString childId; // empty: practised without a name
        QString childName;
        int command = 0;
        QString kind;
        QString title;
        int limit = 0;
        bool adapt = false; // [Extras] Anpassen
        // A series of the facts not yet sure of that menu: the record poses every exercise.
        std::optional<FactPractice::Menu> facts;
        double sureSeconds = 3; // [Extras] Sicher
    };

    // Call before the series begins. The cards of adaptive practice are those the writer has at hand.
    SeriesRecorder(ExerciseSeries &series, const Context &context, RecordWriter &writer);

    const QString &SeriesId() const { return m_record.id; }
    // The picture or joke file the child was rewarded with.
    void SetReward(const QString &reward) { m_record.reward = reward; }
    // Once the series is over (ended or cancelled): hands the series' end to the writer.
    void Finish();

private:
    void posed(const Exercise &exercise);
    void answered(const QString &answer);
    void finished(ExerciseSeries::Outcome outcome, int retries);
    void ended(bool rewardEarned);
    // Hands the exercises not handed over yet to the writer, with the series as it stands.
    void submit(SeriesRecord::State state);

    ExerciseSeries &m_series;
    RecordWriter &m_writer;
    SeriesRecord m_record;
    LeitnerScheme m_scheme;
    std::unique_ptr<AdaptivePlan> m_plan;
    QList<Fact> m_facts; // of a series of facts not yet sure, in the order posed
    std::optional<ExerciseRecord> m_current;
    QString m_currentExercise; // as JSON, for the boxes
    QElapsedTimer m_timer;
    qsizetype m_submitted = 0; // exercises handed to the writer
    bool m_finished = false;
};
