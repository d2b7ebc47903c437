// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SeriesRecorder.h"

#include "exercises/core/Draw.h"
#include "records/ExerciseCodec.h"
#include "records/RecordWriter.h"

#include <QUuid>

namespace {

QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

ExerciseOutcome outcomeOf(ExerciseSeries::Outcome outcome)
{
    switch (outcome) {
    case ExerciseSeries::Outcome::FirstTry:
        return ExerciseOutcome::FirstTry;
    case ExerciseSeries::Outcome::AfterRetry:
        return ExerciseOutcome::AfterRetry;
    case ExerciseSeries::Outcome::SolutionShown:
        return ExerciseOutcome::SolutionShown;
    case ExerciseSeries::Outcome::Cancelled:
        break;
    }
    return ExerciseOutcome::Cancelled;
}

} // namespace

SeriesRecorder::SeriesRecorder(ExerciseSeries &series, const Context &context, RecordWriter &writer)
    : m_series(series), m_writer(writer)
{
    m_record.id = newId();
    m_record.childId = context.childId;
    m_record.childName = context.childName;
    m_record.command = context.command;
    m_record.kind = context.kind;
    m_record.title = context.title;
    m_record.limit = context.limit;
    m_record.startedAt = QDateTime::currentDateTimeUtc();
    m_record.count = series.Count();
    m_scheme = LeitnerScheme(m_writer.Cards(context.childId, context.kind));
    if (context.facts) {
        Draw draw(Draw::SeriesSeed(QDateTime::currentSecsSinceEpoch()));
        m_facts = FactPractice::Choose(m_writer.Facts(context.childId), *context.facts, series.Count(),
                                       context.sureSeconds, draw);
        series.SetRepeats([this](qint16 number) -> std::optional<Exercise> {
            if (number < 1 || number > m_facts.size())
                return std::nullopt;
            return m_facts[number - 1].ToExercise();
        });
    } else if (context.adapt) {
        const FactTable::Facts facts = m_writer.Facts(context.childId);
        const double sureSeconds = context.sureSeconds;
        const auto practised = [&facts, sureSeconds](const LeitnerCard &card) {
            const std::optional<Fact> fact = Fact::FromText(card.text);
            return fact &&
                   FactFluency::StateOf(facts.value(*fact), sureSeconds) == FactFluency::State::Practising;
        };
        m_plan = std::make_unique<AdaptivePlan>(series.Count(), m_scheme.Due(series.Count(), practised));
        series.SetRepeats([this](qint16 number) -> std::optional<Exercise> {
            while (const std::optional<LeitnerCard> card = m_plan->Next(number)) {
                if (std::optional<Exercise> exercise = ExerciseCodec::FromJson(card->exercise))
                    return exercise;
            }
            return std::nullopt;
        });
    }
    connect(&series, &ExerciseSeries::Posed, this, &SeriesRecorder::posed);
    connect(&series, &ExerciseSeries::Answered, this, &SeriesRecorder::answered);
    connect(&series, &ExerciseSeries::Finished, this, &SeriesRecorder::finished);
    connect(&series, &ExerciseSeries::Ended, this, &SeriesRecorder::ended);
}

void SeriesRecorder::posed(const Exercise &exercise)
{
    if (!exercise.IsPosed())
        return;
    ExerciseRecord record;
    record.id = newId();
    record.seq = m_series.Number();
    record.posedAt = QDateTime::currentDateTimeUtc();
    record.text = exercise.PosedLine();
    record.solution = exercise.Answer();
    m_current = record;
    m_currentExercise = ExerciseCodec::ToJson(exercise);
    m_timer.start();
}

void SeriesRecorder::answered(const QString &answer)
{
    if (m_current)
        m_current->answers.append(answer);
}

void SeriesRecorder::finished(ExerciseSeries::Outcome outcome, int retries)
{
    if (!m_current)
        return;
    m_current->outcome = outcomeOf(outcome);
    m_current->retries = retries;
    m_current->seconds = double(m_timer.elapsed()) / 1000;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    m_scheme.Record(m_current->text, m_current->solution, m_current->outcome, m_record.id, now,
                    m_currentExercise);
    if (m_plan) {
        m_plan->Ended(m_current->seq,
                      {m_current->text, m_current->solution, LeitnerScheme::Missed, m_record.id, now,
                       m_currentExercise},
                      m_current->outcome);
    }
    m_record.exercises.append(*m_current);
    m_current.reset();
    // Written as answered, so that a program ended in the middle of the series loses none of it.
    if (!m_finished)
        submit(SeriesRecord::State::Open);
}

void SeriesRecorder::submit(SeriesRecord::State state)
{
    SeriesRecord part = m_record;
    part.state = state;
    part.endedAt = QDateTime::currentDateTimeUtc();
    part.rightCount = m_series.RightCount();
    part.rewarded = m_record.rewarded && !m_record.reward.isEmpty();
    part.exercises = m_record.exercises.mid(m_submitted);
    m_submitted = m_record.exercises.size();
    m_writer.Submit(part, m_scheme.Cards());
}

void SeriesRecorder::ended(bool rewardEarned)
{
    m_record.rewarded = rewardEarned;
}

void SeriesRecorder::Finish()
{
    if (m_finished)
        return;
    m_finished = true;
    // An exercise still open when the dialog went away was never answered.
    if (m_current)
        finished(ExerciseSeries::Outcome::Cancelled, m_series.Retries());
    if (m_record.exercises.isEmpty())
        return;
    submit(SeriesRecord::State::Ended);
}
