// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class Draw;

// The rules of one exercise series, apart from how it is shown: it poses a fixed number of exercises of
// one generator, takes the answer character by character, judges it, offers another try or the solution
// after a wrong one, counts the exercises answered right and decides the reward at the end. What a step
// plays and which praise it shows are values for the view to act on.
//
// Each exercise is Answering until it is answered right (AnsweredRight) or its solution is shown
// (Solved); then Next poses the next one, or ends the series after the last. Cancel ends it at any
// moment. The signals tell observers (a learning record, speech) what happened. Each exercise posed is
// written with its answer to the logging category "pimo.series" (off unless enabled), so that a test can
// answer a series by keyboard.
class ExerciseSeries : public QObject
{
    Q_OBJECT

public:
    enum class State { Answering, AnsweredRight, Solved, Ended, Cancelled };
    enum class Verdict { Right, Wrong };
    // How an exercise ended.
    enum class Outcome { FirstTry, AfterRetry, SolutionShown, Cancelled };
    // What a step plays, under the sound switch: "gemein.wav", "tusch.wav", "nananana.wav", "beifall.wav".
    enum class Sound { None, TryAgain, Solution, JokeReward, PictureReward };
    enum class Reward { None, Picture, Joke };
    // A reward with the number of its picture ([Bilder] key) or joke file, from 1; 0 with none.
    struct RewardChoice
    {
        Reward What = Reward::None;
        qint16 Number = 0;
        friend bool operator==(const RewardChoice &, const RewardChoice &) = default;
    };

    struct Setup
    {
        qint16 Generator;
        qint16 Limit;
        // Exercises in the series; at least one is posed whatever it says.
        qint16 Count;
        // Praise texts to choose from (keys 1 to PraiseCount).
        qint16 PraiseCount;
        // The kind of exercise the series shows; a generator of another kind poses nothing in it.
        Exercise::Line Kind = Exercise::Line::One;
    };

    // The series draws its exercises and choices from draw, which must outlive it.
    ExerciseSeries(const Setup &setup, Draw &draw, QObject *parent = nullptr);

    // Where an exercise may come from instead of the generator, asked before each one with its number
    // (adaptive practice brings back what the child missed); nothing means it is drawn as usual, and
    // without a source every exercise is.
    using RepeatSource = std::function<std::optional<Exercise>(qint16 number)>;
    void SetRepeats(RepeatSource source) { Repeats = std::move(source); }

    // Poses the first exercise.
    void Begin();

    const Exercise &Current() const { return CurrentExercise; }
    State GetState() const { return CurrentState; }
    // The number of the exercise posed, from 1.
    qint16 Number() const { return ExerciseNumber; }
    qint16 Count() const { return ExerciseCount; }
    qint16 RightCount() const { return Right; }
    // What has been typed for the current exercise, and how many characters count of it.
    const QString &Typed() const { return TypedAnswer; }
    qint16 TypedCount() const { return TypedLength; }
    // The current exercise as the board shows it now (Exercise::ShownLine), with its answer once the
    // solution is shown; empty while none is posed.
    QString ShownLine() const;
    // No typing while the solution is shown.
    bool InputLocked() const { return CurrentState == State::Solved; }
    // The exercise waits for OK to move on (answered right or solved).
    bool AwaitsNext() const;
    // Whether it plays sounds at all: the series with a first line plays none.
    bool PlaysSounds() const;
    // The praise key shown since the right answer (1 to PraiseCount; 1 with no praise texts); -1 while none.
    qint16 PraiseKey() const { return Praise; }
    // "&Nochmal" pressed after wrong answers of the current exercise.
    int Retries() const { return RetryCount; }
    // Every answer judged for the current exercise, in order.
    const QStringList &Answers() const { return JudgedAnswers; }
    // How each exercise finished so far ended (answered right at once, after "&Nochmal", or solved), in
    // order; the exercise still open has none yet.
    const QList<Outcome> &Outcomes() const { return FinishedOutcomes; }
    // The exercises of Outcomes answered right at the first try.
    int FirstTryCount() const;

    // A digit, or a comparison's "<", ">" or "="; false when it is ignored (not an answer character,
    // the answer is full, or the solution is shown).
    bool Type(QChar character);
    // Removes the last character typed; false when it is ignored. A comparison's slot shows "?" again.
    bool Erase();

    // Judges what is typed while Answering: right moves on to AnsweredRight and chooses a praise, wrong
    // leaves the choice of TryAgain or ShowSolution to the child. In any other state nothing is judged
    // again: Right once answered right, else Wrong.
    Verdict Check();
    // After a wrong answer: the child tries again, the typed characters stay.
    Sound TryAgain();
    // After a wrong answer: the solution is shown and the exercise is not counted right.
    Sound ShowSolution();
    // After AnsweredRight or Solved: poses the next exercise and returns true, or ends the series after
    // the last and returns false.
    bool Next();
    // Ends the series at once, without a reward.
    void Cancel();

    // Once Ended: whether every exercise posed was answered right.
    bool EarnedReward() const;
    // The reward that kind chooses (0 picture, 1 joke, 2 a draw of the two, any other none), none unless
    // earned, and which of the pictures or jokes it is, drawn after the kind.
    RewardChoice ChooseReward(int rewardKind, qint16 pictures, qint16 jokes);
    Sound SoundOf(Reward reward) const;

Q_SIGNALS:
    void Posed(const Exercise &exercise);
    void Answered(const QString &answer, ExerciseSeries::Verdict verdict);
    // The current exercise has its outcome; retries counts "&Nochmal".
    void Finished(ExerciseSeries::Outcome outcome, int retries);
    void Ended(bool rewardEarned);
    void Cancelled();

private:
    void Pose();
    void Finish(Outcome outcome);
    // Typing counts while the exercise is open or answered right.
    bool TakesInput() const;
    Sound Played(Sound sound) const;

    Setup Rules;
    Draw &Random;
    Exercise CurrentExercise;
    State CurrentState = State::Answering;
    qint16 ExerciseNumber = 0;
    qint16 ExerciseCount;
    qint16 Right = 0;
    QString TypedAnswer;
    qint16 TypedLength = 0;
    qint16 Praise = -1;
    int RetryCount = 0;
    QStringList JudgedAnswers;
    QList<Outcome> FinishedOutcomes;
    RepeatSource Repeats;
};
