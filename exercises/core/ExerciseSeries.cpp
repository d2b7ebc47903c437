// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/core/ExerciseSeries.h"

#include "exercises/core/Draw.h"
#include "exercises/core/GeneratorTable.h"

#include <QLoggingCategory>

namespace {

// Runs one series as a state machine, without drawing anything itself. Begin poses the first
// exercise, Type and Erase edit the answer, and Check judges it. After a wrong answer the state
// stays Answering, so TryAgain or ShowSolution can follow; Next then poses another exercise or
// ends the series. Signals report these steps, and sounds are returned for the caller to play.
// Exercises, praise and rewards share one draw, so the order of calls decides what a seed
// produces.
Q_LOGGING_CATEGORY(lcSeries, "pimo.series", QtWarningMsg)

} // namespace

ExerciseSeries::ExerciseSeries(const Setup &setup, Draw &draw, QObject *parent)
    : QObject(parent), Rules(setup), Random(draw), ExerciseCount(setup.Count)
{
}

void ExerciseSeries::Begin()
{
    // Pose raises this to 1 for the first exercise.
    ExerciseNumber = 0;
    Right = 0;
    FinishedOutcomes.clear();
    Pose();
}

void ExerciseSeries::Pose()
{
    const GeneratorTable::Generator *generator = GeneratorTable::Find(Rules.Generator);
    // Asked with the number of the exercise about to be posed, counted from 1.
    std::optional<Exercise> repeated = Repeats ? Repeats(qint16(ExerciseNumber + 1)) : std::nullopt;
    // A repeat of another kind is dropped, and the generator fills its place.
    if (repeated && repeated->Kind != Rules.Kind)
        repeated.reset();
    if (repeated)
        CurrentExercise = *repeated;
    else
        CurrentExercise = generator && generator->Kind == Rules.Kind
                              ? GeneratorTable::Make(Rules.Generator, Rules.Limit, Random)
                              : Exercise();
    ++ExerciseNumber;
    // All state of the previous exercise is cleared before Posed is emitted, so its receivers see
    // the new one.
    CurrentState = State::Answering;
    TypedAnswer.clear();
    TypedLength = 0;
    Praise = -1;
    RetryCount = 0;
    JudgedAnswers.clear();
    if (CurrentExercise.IsPosed())
        qCInfo(lcSeries).noquote() << CurrentExercise.WithAnswer();
    // Emitted even when no exercise could be made; receivers must check IsPosed.
    Q_EMIT Posed(CurrentExercise);
}

bool ExerciseSeries::AwaitsNext() const
{
    return CurrentState == State::AnsweredRight || CurrentState == State::Solved;
}

bool ExerciseSeries::PlaysSounds() const
{
    return Rules.Kind != Exercise::Line::Two;
}

bool ExerciseSeries::TakesInput() const
{
    return CurrentState == State::Answering || CurrentState == State::AnsweredRight;
}

bool ExerciseSeries::Type(QChar character)
{
    const bool comparison = CurrentExercise.Kind == Exercise::Line::Comparison;
    const bool valid = comparison ? (character == u'<' || character == u'>' || character == u'=')
                                  : (character >= u'0' && character <= u'9');
    if (!valid || TypedLength >= CurrentExercise.AnswerLength || !TakesInput())
        return false;
    // Cutting to TypedLength drops the "?" that Erase leaves in a comparison, so "?" becomes "<"
    // and not "?<".
    TypedAnswer = TypedAnswer.left(TypedLength) + character;
    ++TypedLength;
    return true;
}

bool ExerciseSeries::Erase()
{
    if (TypedLength <= 0 || !TakesInput())
        return false;
    --TypedLength;
    if (CurrentExercise.Kind == Exercise::Line::Comparison)
        TypedAnswer = QStringLiteral("?");
    else
        TypedAnswer.truncate(TypedLength);
    return true;
}

ExerciseSeries::Verdict ExerciseSeries::Check()
{
    // An exercise already closed is not judged or counted again.
    if (CurrentState != State::Answering)
        return CurrentState == State::AnsweredRight ? Verdict::Right : Verdict::Wrong;
    // An empty answer reads as 0, so it is right when the solution is 0.
    const Verdict verdict = CurrentExercise.IsAnsweredBy(TypedAnswer) ? Verdict::Right : Verdict::Wrong;
    JudgedAnswers << TypedAnswer;
    if (verdict == Verdict::Right) {
        CurrentState = State::AnsweredRight;
        ++Right;
        // Chosen once per right answer, from the same draw as the exercises.
        Praise = qint16(Random(Rules.PraiseCount) + 1);
    }
    Q_EMIT Answered(TypedAnswer, verdict);
    if (verdict == Verdict::Right)
        Finish(RetryCount == 0 ? Outcome::FirstTry : Outcome::AfterRetry);
    return verdict;
}

ExerciseSeries::Sound ExerciseSeries::TryAgain()
{
    if (CurrentState != State::Answering)
        return Sound::None;
    // Retries are counted here and not in Check; a later right answer then finishes as AfterRetry
    // but still adds to Right.
    ++RetryCount;
    return Played(Sound::TryAgain);
}

ExerciseSeries::Sound ExerciseSeries::ShowSolution()
{
    if (CurrentState != State::Answering)
        return Sound::None;
    // Right is not raised, so one shown solution rules out the reward.
    CurrentState = State::Solved;
    Finish(Outcome::SolutionShown);
    return Played(Sound::Solution);
}

void ExerciseSeries::Finish(Outcome outcome)
{
    // Stored before the signal, so FirstTryCount is already up to date for its receivers.
    FinishedOutcomes.append(outcome);
    Q_EMIT Finished(outcome, RetryCount);
}

int ExerciseSeries::FirstTryCount() const
{
    return int(FinishedOutcomes.count(Outcome::FirstTry));
}

bool ExerciseSeries::Next()
{
    // While an answer is still open nothing advances, and true means only that the series goes on.
    if (!AwaitsNext())
        return CurrentState != State::Ended && CurrentState != State::Cancelled;
    if (ExerciseNumber < ExerciseCount) {
        Pose();
        return true;
    }
    // Must be set before EarnedReward is called, which is false in any other state.
    CurrentState = State::Ended;
    Q_EMIT Ended(EarnedReward());
    return false;
}

void ExerciseSeries::Cancel()
{
    if (CurrentState == State::Ended || CurrentState == State::Cancelled)
        return;
    if (CurrentState == State::Answering)
        Q_EMIT Finished(Outcome::Cancelled, RetryCount);
    CurrentState = State::Cancelled;
    Q_EMIT Cancelled();
}

bool ExerciseSeries::EarnedReward() const
{
    // Every exercise posed, which is the count but at least the one every series poses.
    return CurrentState == State::Ended && Right == ExerciseNumber;
}

// Draws anew on each call, so the caller should keep the result.
ExerciseSeries::RewardChoice ExerciseSeries::ChooseReward(int rewardKind, qint16 pictures, qint16 jokes)
{
    if (!EarnedReward())
        return {};
    Reward what = Reward::None;
    switch (rewardKind) {
    case 0:
        what = Reward::Picture;
        break;
    case 1:
        what = Reward::Joke;
        break;
    case 2:
        what = Random(2) == 0 ? Reward::Joke : Reward::Picture;
        break;
    default:
        return {};
    }
    // Numbers start at 1: with 5 pictures and the generator value 20000, 5 × 20000 ÷ 32768 gives
    // 3, hence picture 4.
    return {what, qint16(Random(what == Reward::Picture ? pictures : jokes) + 1)};
}

QString ExerciseSeries::ShownLine() const
{
    if (!CurrentExercise.IsPosed())
        return QString();
    // The full answer leaves no "?" in the line, whatever was typed before.
    if (CurrentState == State::Solved)
        return CurrentExercise.ShownLine(CurrentExercise.Answer());
    return CurrentExercise.ShownLine(TypedAnswer.left(TypedLength));
}

ExerciseSeries::Sound ExerciseSeries::SoundOf(Reward reward) const
{
    switch (reward) {
    case Reward::Picture:
        return Played(Sound::PictureReward);
    case Reward::Joke:
        return Played(Sound::JokeReward);
    case Reward::None:
        break;
    }
    return Sound::None;
}

ExerciseSeries::Sound ExerciseSeries::Played(Sound sound) const
{
    return PlaysSounds() ? sound : Sound::None;
}
