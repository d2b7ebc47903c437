// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of a series without any dialog: typing, judging, another try or the solution, the count of
// right answers, the reward, the sounds each step asks for, and what observers are told.
#include "exercises/core/ExerciseSeries.h"
#include "exercises/core/Draw.h"
#include "exercises/core/GeneratorTable.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Series = ExerciseSeries;

// Plays a series through its public calls: Start poses the first exercise, Type and Check answer
// it, a wrong answer leads to TryAgain or ShowSolution, and Next moves on until it returns false.
// Exercises, praise and rewards all take their numbers from one shared draw, so the order of calls
// decides what comes out. Tests that need a certain outcome replace that draw at the right moment.
// Work bundles the calls for one exercise but leaves the step to the next one to its caller.
struct SeriesFixture : ::testing::Test
{
    // The series goes on drawing from this very object, so assigning a new Draw here changes what
    // a running series draws next. Declared before Running so that it is destroyed after it.
    Draw Random{4711};
    std::unique_ptr<Series> Running;

    // Replaces any earlier series but does not reseed Random, which carries on where it stood. The
    // generator must be in the table, as the result of Find is used unchecked.
    void Start(qint16 generator, qint16 limit = 10, qint16 count = 3, qint16 praiseCount = 4)
    {
        const Exercise::Line kind = GeneratorTable::Find(generator)->Kind;
        Running = std::make_unique<Series>(Series::Setup{generator, limit, count, praiseCount, kind}, Random);
        // The first exercise is posed here, before a test can connect to the new series.
        Running->Begin();
    }
    // Ignores whether a character was taken, so refused ones vanish silently.
    void Type(const QString &text)
    {
        for (const QChar c : text)
            Running->Type(c);
    }
    // An answer of the solution's length that is wrong.
    QString Wrong() const
    {
        const Exercise &e = Running->Current();
        // A solution of 1 means the left side is larger and ">" is right, so "<" is the wrong
        // answer.
        if (e.Kind == Exercise::Line::Comparison)
            return e.Solution == 1 ? QStringLiteral("<") : QStringLiteral(">");
        // Zeros as long as the answer: "00" for 12. A solution of 0 needs "1" instead, since zeros
        // would be right.
        return QString(e.AnswerLength, e.Solution == 0 ? u'1' : u'0');
    }
    void EraseAll()
    {
        // Erase does the work and returns false once nothing can be removed, also while input is
        // locked, so the loop ends.
        while (Running->Erase()) {
        }
    }
    // How one exercise is worked through.
    enum class Plan { Right, WrongThenRight, Solved };
    // Leaves the exercise finished but still current. A failed ASSERT returns from this method
    // only, so a caller that must stop has to ask HasFatalFailure.
    void Work(Plan plan)
    {
        if (plan != Plan::Right) {
            Type(Wrong());
            ASSERT_EQ(Running->Check(), Series::Verdict::Wrong);
            if (plan == Plan::Solved) {
                Running->ShowSolution();
                // Input is locked from here on, so the right answer can no longer be typed.
                return;
            }
            Running->TryAgain();
            // A full answer takes no more characters, so the field is emptied before the right
            // answer is typed.
            EraseAll();
        }
        Type(Running->Current().Answer());
        ASSERT_EQ(Running->Check(), Series::Verdict::Right);
    }
};

} // namespace

TEST_F(SeriesFixture, ARewardNeedsEveryPosedExerciseRight)
{
    using P = SeriesFixture::Plan;
    struct Row
    {
        const char *Name;
        qint16 Count;
        std::vector<P> Plans;
        // Counts exercises answered right at any try, while FirstTry leaves out those that needed
        // another. OneAfterTries has 3 and 2 and still earns its reward; OneSolved has 2 and 2 and
        // does not.
        qint16 Right;
        bool Earned;
        int FirstTry;
    };
    const Row rows[] = {
        {"AllAtOnce", 3, {P::Right, P::Right, P::Right}, 3, true, 3},
        {"OneAfterTries", 3, {P::Right, P::WrongThenRight, P::Right}, 3, true, 2},
        {"OneSolved", 3, {P::Right, P::Solved, P::Right}, 2, false, 2},
        {"CountZeroPosesOne", 0, {P::Right}, 1, true, 1},
        {"CountZeroSolved", 0, {P::Solved}, 0, false, 0},
    };
    const auto outcomeOf = [](P plan) {
        return plan == P::Right            ? Series::Outcome::FirstTry
               : plan == P::WrongThenRight ? Series::Outcome::AfterRetry
                                           : Series::Outcome::SolutionShown;
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Start(2, 10, row.Count);
        for (size_t i = 0; i < row.Plans.size(); ++i) {
            // Numbers start at 1, and a finished exercise keeps its number until Next.
            EXPECT_EQ(Running->Number(), qint16(i + 1));
            Work(row.Plans[i]);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(Running->AwaitsNext());
            ASSERT_EQ(Running->Outcomes().size(), qsizetype(i + 1));
            EXPECT_EQ(Running->Outcomes().back(), outcomeOf(row.Plans[i]));
            // With three plans Next returns true, true, false; with a count of 0 the first call
            // already returns false.
            EXPECT_EQ(Running->Next(), i + 1 < row.Plans.size());
        }
        EXPECT_EQ(Running->FirstTryCount(), row.FirstTry);
        EXPECT_EQ(Running->GetState(), Series::State::Ended);
        EXPECT_EQ(Running->RightCount(), row.Right);
        EXPECT_EQ(Running->EarnedReward(), row.Earned);
        // Kind 0 asks for a picture outright, so None can only mean that the reward was not
        // earned.
        EXPECT_EQ(Running->ChooseReward(0, 5, 20).What,
                  row.Earned ? Series::Reward::Picture : Series::Reward::None);
    }
}

TEST_F(SeriesFixture, DigitsUpToTheAnswerLengthAndNoneWhileTheSolutionIsShown)
{
    Start(5, 0); // sums 11 to 19: two digits
    EXPECT_FALSE(Running->Type(u'x'));
    EXPECT_FALSE(Running->Erase()) << "nothing typed yet";
    EXPECT_TRUE(Running->Type(u'1'));
    EXPECT_TRUE(Running->Type(u'2'));
    EXPECT_FALSE(Running->Type(u'3')) << "the answer is full";
    EXPECT_EQ(Running->Typed(), QStringLiteral("12"));
    EXPECT_TRUE(Running->Erase());
    EXPECT_EQ(Running->Typed(), QStringLiteral("1"));
    EXPECT_EQ(Running->TypedCount(), 1);

    // Fewer digits than the answer has are judged as they stand.
    if (Running->Current().Solution != 1) {
        // The field holds "1" while every sum has two digits: Check judges it at once and does not
        // wait for the second.
        EXPECT_EQ(Running->Check(), Series::Verdict::Wrong);
    }
    Running->ShowSolution();
    EXPECT_TRUE(Running->InputLocked());
    EXPECT_FALSE(Running->Type(u'1'));
    EXPECT_FALSE(Running->Erase());
    EXPECT_EQ(Running->RightCount(), 0);

    // The next exercise starts empty and open.
    EXPECT_TRUE(Running->Next());
    EXPECT_TRUE(Running->Typed().isEmpty());
    EXPECT_FALSE(Running->InputLocked());
    EXPECT_TRUE(Running->Type(u'1'));
}

TEST_F(SeriesFixture, AnsweredRightStillTakesDigitsButIsNotJudgedAgain)
{
    Start(2);
    Type(Running->Current().Answer());
    ASSERT_EQ(Running->Check(), Series::Verdict::Right);
    EraseAll();
    Type(Wrong());
    // The verdict given first stands, although the field now holds a wrong answer.
    EXPECT_EQ(Running->Check(), Series::Verdict::Right);
    EXPECT_EQ(Running->RightCount(), 1) << "counted once";
}

TEST_F(SeriesFixture, NothingTypedIsJudgedAsZero)
{
    // The predecessor of 1 asks for 0: among the draws of "Vorgänger bis 10" it comes soon.
    for (quint32 seed = 1;; ++seed) {
        // Set before Start, because posing the first exercise already draws. The loop has no upper
        // bound and ends at the first seed whose first exercise has the solution 0.
        Random = Draw(seed);
        Start(9);
        if (Running->Current().Solution == 0)
            break;
    }
    EXPECT_EQ(Running->Check(), Series::Verdict::Right);
}

TEST_F(SeriesFixture, ComparisonTakesOneSymbolAndBackspaceLeavesTheSlotOpen)
{
    Start(21);
    EXPECT_FALSE(Running->Type(u'5')) << "digits are no answer to a comparison";
    EXPECT_TRUE(Running->Type(u'='));
    EXPECT_FALSE(Running->Type(u'<')) << "a second symbol is ignored";
    EXPECT_TRUE(Running->Erase());
    // An emptied comparison reads "?", where an emptied number reads as an empty string.
    EXPECT_EQ(Running->Typed(), QStringLiteral("?"));
    EXPECT_EQ(Running->Check(), Series::Verdict::Wrong) << "the open slot is wrong";
    Running->TryAgain();
    EXPECT_TRUE(Running->Type(u'='));
    EXPECT_EQ(Running->Check(), Series::Verdict::Wrong) << "the sides never are equal";
    Running->TryAgain();
    Running->Erase();
    Type(Running->Current().Answer());
    EXPECT_EQ(Running->Check(), Series::Verdict::Right);
}

TEST_F(SeriesFixture, EachStepAsksForItsSoundAndTheSeriesWithLettersForNone)
{
    struct Row
    {
        const char *Name;
        qint16 Generator;
        Series::Sound TryAgain;
        Series::Sound Solution;
        Series::Sound Joke;
        Series::Sound Picture;
    };
    using S = Series::Sound;
    const Row rows[] = {
        {"Numbers", 2, S::TryAgain, S::Solution, S::JokeReward, S::PictureReward},
        {"Comparisons", 21, S::TryAgain, S::Solution, S::JokeReward, S::PictureReward},
        {"Letters", 15, S::None, S::None, S::None, S::None},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Start(row.Generator, 100, 1);
        Type(Wrong());
        ASSERT_EQ(Running->Check(), Series::Verdict::Wrong);
        EXPECT_EQ(Running->TryAgain(), row.TryAgain);
        // Follows TryAgain without another Check: asking for another try does not bar showing the
        // solution.
        EXPECT_EQ(Running->ShowSolution(), row.Solution);
        // SoundOf depends on the kind of series and the reward passed in; no reward has to be
        // earned or chosen first.
        EXPECT_EQ(Running->SoundOf(Series::Reward::Joke), row.Joke);
        EXPECT_EQ(Running->SoundOf(Series::Reward::Picture), row.Picture);
        EXPECT_EQ(Running->SoundOf(Series::Reward::None), S::None);
    }
}

// The kind is drawn first, then the picture or joke out of its own count, both from the series' draw.
TEST_F(SeriesFixture, TheRewardKindChoosesTheRewardAndItsNumber)
{
    // Differs from the number of jokes, so that drawing from the wrong count can show.
    constexpr qint16 pictures = 7;
    constexpr qint16 jokes = 20;
    struct Row
    {
        const char *Name;
        int Kind;
        qint16 Drawn; // of 2, for kind 2; -1: none
        Series::Reward Reward;
    };
    const Row rows[] = {
        {"Picture", 0, -1, Series::Reward::Picture},     {"Joke", 1, -1, Series::Reward::Joke},
        {"DrawZeroIsAJoke", 2, 0, Series::Reward::Joke}, {"DrawOneIsAPicture", 2, 1, Series::Reward::Picture},
        {"None", 3, -1, Series::Reward::None},           {"UnknownIsNone", 7, -1, Series::Reward::None},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Start(2, 10, 1);
        Work(Plan::Right);
        // The series has to end before a reward can be chosen.
        ASSERT_FALSE(Running->Next());
        if (row.Drawn >= 0) {
            // Searched only now, because the exercise and its praise have already drawn from
            // Random. The seed found makes the very next draw of 2 give the wanted value.
            quint32 seed = 1;
            while (Draw(seed)(2) != row.Drawn)
                ++seed;
            Random = Draw(seed);
        }
        // A copy, so predicting the number does not advance the draw that the series will use.
        Draw replay = Random;
        // Only kind 2 spends a draw on choosing between joke and picture. Skipping it here keeps
        // the copy in step.
        if (row.Drawn >= 0)
            replay(2);
        // The draw gives 0 to 6 for seven pictures; adding 1 makes the number 1 to 7.
        const qint16 number = row.Reward == Series::Reward::Picture ? qint16(replay(pictures) + 1)
                              : row.Reward == Series::Reward::Joke  ? qint16(replay(jokes) + 1)
                                                                    : qint16(0);
        const Series::RewardChoice chosen = Running->ChooseReward(row.Kind, pictures, jokes);
        EXPECT_EQ(chosen.What, row.Reward);
        EXPECT_EQ(chosen.Number, number);
        if (row.Reward != Series::Reward::None) {
            EXPECT_GE(chosen.Number, 1);
            EXPECT_LE(chosen.Number, row.Reward == Series::Reward::Picture ? pictures : jokes);
        }
    }
}

TEST_F(SeriesFixture, PraiseIsChosenOncePerRightAnswerFromTheKeys)
{
    Start(2, 10, 40, 3);
    QList<qint16> keys;
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(Running->PraiseKey(), -1) << "no praise before the answer";
        Work(Plan::Right);
        keys << Running->PraiseKey();
        // Reading the key again must not draw again, or the praise would change with each repaint
        // and the later exercises with it.
        EXPECT_EQ(Running->PraiseKey(), keys.last()) << "the same until the next exercise";
        Running->Next();
    }
    for (const qint16 key : keys) {
        EXPECT_GE(key, 1);
        EXPECT_LE(key, 3);
    }
    // Forty draws from the fixture's fixed seed: whether all three keys occur is the same on every
    // run.
    EXPECT_TRUE(keys.contains(1) && keys.contains(2) && keys.contains(3));

    // A praise count of 0 leaves nothing to draw from, yet a right answer still gets a usable key.
    Start(2, 10, 1, 0);
    Work(Plan::Right);
    EXPECT_EQ(Running->PraiseKey(), 1) << "without praise texts the key numbered 1";
}

TEST_F(SeriesFixture, ObserversHearEveryStep)
{
    // Start has already posed exercise 1, so the list below has no "posed 1" and begins with the
    // first answer.
    Start(2, 10, 3);
    QStringList heard;
    QObject::connect(Running.get(), &Series::Posed, [&](const Exercise &e) {
        heard << QStringLiteral("posed %1 %2").arg(Running->Number()).arg(e.IsPosed());
    });
    QObject::connect(Running.get(), &Series::Answered, [&](const QString &, Series::Verdict v) {
        heard << (v == Series::Verdict::Right ? QStringLiteral("right") : QStringLiteral("wrong"));
    });
    QObject::connect(Running.get(), &Series::Finished, [&](Series::Outcome o, int retries) {
        // Indexed by the outcome's number, so the order must follow the enum.
        const char *names[] = {"first try", "after retry", "solution shown", "cancelled"};
        heard << QStringLiteral("%1 %2").arg(QLatin1String(names[int(o)])).arg(retries);
    });
    QObject::connect(Running.get(), &Series::Ended,
                     [&](bool earned) { heard << QStringLiteral("ended %1").arg(earned); });
    QObject::connect(Running.get(), &Series::Cancelled, [&] { heard << QStringLiteral("cancelled"); });

    Work(Plan::WrongThenRight);
    // The wrong and the right answer both belong to the current exercise; only the wrong one led
    // to a retry.
    EXPECT_EQ(Running->Answers().size(), 2);
    EXPECT_EQ(Running->Retries(), 1);
    Running->Next();
    Work(Plan::Solved);
    Running->Next();
    Running->Cancel();
    // The second call must tell observers nothing, or "cancelled" would be heard twice.
    Running->Cancel();
    // Retries start at 0 for each exercise. Cancelling first finishes the open exercise as
    // cancelled, then reports the series, and Ended is not heard.
    EXPECT_EQ(heard, (QStringList{"wrong", "right", "after retry 1", "posed 2 1", "wrong", "solution shown 0",
                                  "posed 3 1", "cancelled 0", "cancelled"}));
    EXPECT_EQ(Running->GetState(), Series::State::Cancelled);
    EXPECT_FALSE(Running->EarnedReward());
}

TEST_F(SeriesFixture, ASeedReplaysTheSameSeries)
{
    // The praise draws come between the exercises; the same answers give the same exercises again.
    QStringList first;
    for (int run = 0; run < 2; ++run) {
        // Reseeded before Start, so that both runs draw their first exercise from the same state.
        Random = Draw(99);
        Start(4, 20, 10);
        QStringList posed;
        do {
            posed << Running->Current().DisplayText;
            Work(Plan::Right);
        } while (Running->Next());
        if (run == 0)
            first = posed;
        else
            EXPECT_EQ(posed, first);
    }
    // Shows that the runs compared had full length, not two equally short lists.
    EXPECT_EQ(first.size(), 10);
}

TEST_F(SeriesFixture, GeneratorsOfAnotherKindPoseNothingAndTakeNoInput)
{
    // A series of one-line exercises cannot show a comparison or a first line.
    for (const qint16 generator : {qint16(15), qint16(21)}) {
        SCOPED_TRACE(generator);
        // Built by hand, because Start takes the kind from the generator and the two would match.
        Running = std::make_unique<Series>(Series::Setup{generator, 100, 3, 0, Exercise::Line::One}, Random);
        Running->Begin();
        EXPECT_FALSE(Running->Current().IsPosed());
        EXPECT_FALSE(Running->Type(u'1'));
        EXPECT_FALSE(Running->Type(u'<'));
    }
}

// What the screen reader reads follows the series: typed digits, the wrong answer while it stands, the
// solution once shown, nothing after the end.
TEST_F(SeriesFixture, TheShownLineFollowsTypingAndTheSolution)
{
    Start(2, 10, 1);
    // A copy taken while the exercise is open, to work out the expected lines apart from the
    // series.
    const Exercise posed = Running->Current();
    EXPECT_EQ(Running->ShownLine(), posed.ShownLine(QString()));
    Type(Wrong());
    // Wrong depends only on the current exercise, so this call gives the same text as the one
    // typed.
    EXPECT_EQ(Running->ShownLine(), posed.ShownLine(Wrong()));
    ASSERT_EQ(Running->Check(), Series::Verdict::Wrong);
    Running->ShowSolution();
    EXPECT_EQ(Running->ShownLine(), posed.ShownLine(posed.Answer()));
    EXPECT_FALSE(Running->ShownLine().contains(u'?'));
}
