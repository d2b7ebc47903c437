// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SeriesRecorder.h"

#include "exercises/core/Draw.h"
#include "records/ExerciseCodec.h"
#include "records/RecordWriter.h"

#include <QUuid>

namespace {

// Follows one series through its signals and passes it to the writer piece by piece. Posed opens
// the current exercise and starts the clock, Answered adds to it, and Finished closes it, updates
// the cards and submits it. The constructor also decides which exercises the record supplies to
// the series: chosen facts, due cards or none. The end of the series is handed over only by
// Finish, which the owner has to call; Ended just notes the reward.
QString newId()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// Cancelled shares the last return with any value outside the enum, so an unknown outcome is not
// counted as an answer.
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
    : Series(series), Writer(writer)
{
    Record.Id = newId();
    Record.ChildId = context.ChildId;
    Record.ChildName = context.ChildName;
    Record.Command = context.Command;
    Record.Kind = context.Kind;
    Record.Title = context.Title;
    Record.Limit = context.Limit;
    Record.StartedAt = QDateTime::currentDateTimeUtc();
    Record.Count = series.Count();
    // Works with what the writer has at this moment; if the cards have not come yet, the scheme
    // starts empty.
    Scheme = LeitnerScheme(Writer.Cards(context.ChildId, context.Kind));
    if (context.Facts) {
        Draw draw(Draw::SeriesSeed(QDateTime::currentSecsSinceEpoch()));
        FactsToPose = FactPractice::Choose(Writer.Facts(context.ChildId), *context.Facts, series.Count(),
                                           context.SureSeconds, draw);
        // Numbers count from 1, so exercise 1 takes FactsToPose[0]; past the end the record
        // supplies nothing. The function keeps this, so the recorder must live as long as the
        // series may call it.
        series.SetRepeats([this](qint16 number) -> std::optional<Exercise> {
            if (number < 1 || number > FactsToPose.size())
                return std::nullopt;
            return FactsToPose[number - 1].ToExercise();
        });
    } else if (context.Adapt) {
        const FactTable::Facts facts = Writer.Facts(context.ChildId);
        const double sureSeconds = context.SureSeconds;
        // A card whose text is not a fact does not count as practised.
        const auto practised = [&facts, sureSeconds](const LeitnerCard &card) {
            const std::optional<Fact> fact = Fact::FromText(card.Text);
            return fact &&
                   FactFluency::StateOf(facts.value(*fact), sureSeconds) == FactFluency::State::Practising;
        };
        Plan = std::make_unique<AdaptivePlan>(series.Count(), Scheme.Due(series.Count(), practised));
        series.SetRepeats([this](qint16 number) -> std::optional<Exercise> {
            // A card whose stored exercise cannot be read back is passed over for the plan's next
            // one, so it does not cost the series a repeat.
            while (const std::optional<LeitnerCard> card = Plan->Next(number)) {
                if (std::optional<Exercise> exercise = ExerciseCodec::FromJson(card->Exercise))
                    return exercise;
            }
            return std::nullopt;
        });
    }
    connect(&series, &ExerciseSeries::Posed, this, &SeriesRecorder::Posed);
    connect(&series, &ExerciseSeries::Answered, this, &SeriesRecorder::Answered);
    connect(&series, &ExerciseSeries::Finished, this, &SeriesRecorder::Finished);
    connect(&series, &ExerciseSeries::Ended, this, &SeriesRecorder::Ended);
}

void SeriesRecorder::Posed(const Exercise &exercise)
{
    if (!exercise.IsPosed())
        return;
    ExerciseRecord record;
    record.Id = newId();
    record.Seq = Series.Number();
    record.PosedAt = QDateTime::currentDateTimeUtc();
    record.Text = exercise.PosedLine();
    record.Solution = exercise.Answer();
    Current = record;
    CurrentExercise = ExerciseCodec::ToJson(exercise);
    Timer.start();
}

void SeriesRecorder::Answered(const QString &answer)
{
    if (Current)
        Current->Answers.append(answer);
}

void SeriesRecorder::Finished(ExerciseSeries::Outcome outcome, int retries)
{
    if (!Current)
        return;
    Current->Outcome = outcomeOf(outcome);
    Current->Retries = retries;
    Current->Seconds = double(Timer.elapsed()) / 1000;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // Recorded before the Submit below, so that the cards handed over already reflect this answer.
    Scheme.Record(Current->Text, Current->Solution, Current->Outcome, Record.Id, now, CurrentExercise);
    if (Plan) {
        Plan->Ended(
            Current->Seq,
            {Current->Text, Current->Solution, LeitnerScheme::Missed, Record.Id, now, CurrentExercise},
            Current->Outcome);
    }
    Record.Exercises.append(*Current);
    Current.reset();
    // Written as answered, so that a program ended in the middle of the series loses none of it.
    if (!Over)
        Submit(SeriesRecord::State::Open);
}

void SeriesRecorder::Submit(SeriesRecord::State state)
{
    SeriesRecord part = Record;
    part.Status = state;
    part.EndedAt = QDateTime::currentDateTimeUtc();
    part.RightCount = Series.RightCount();
    part.Rewarded = Record.Rewarded && !Record.Reward.isEmpty();
    // Only what is new: with three exercises recorded and two submitted, mid(2) yields the third.
    // At the end the list may be empty, and the part then carries just the closing state and
    // totals.
    part.Exercises = Record.Exercises.mid(Submitted);
    Submitted = Record.Exercises.size();
    Writer.Submit(part, Scheme.Cards());
}

void SeriesRecorder::Ended(bool rewardEarned)
{
    Record.Rewarded = rewardEarned;
}

void SeriesRecorder::Finish()
{
    if (Over)
        return;
    // Set before Finished is called, which would otherwise submit the cancelled exercise with the
    // series still open; it goes out with the closing Submit instead.
    Over = true;
    // An exercise still open when the dialog went away was never answered.
    if (Current)
        Finished(ExerciseSeries::Outcome::Cancelled, Series.Retries());
    // A series in which no exercise was posed is not handed over at all.
    if (Record.Exercises.isEmpty())
        return;
    Submit(SeriesRecord::State::Ended);
}
