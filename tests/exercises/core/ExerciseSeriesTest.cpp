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

struct SeriesFixture : ::testing::Test
{
    Draw draw{4711};
    std::unique_ptr<Series> series;

    void start(qint16 generator, qint16 limit = 10, qint16 count = 3, qint16 praiseCount = 4)
    {
        const Exercise::Line kind = GeneratorTable::Find(generator)->Kind;
        series = std::make_unique<Series>(Series::Setup{generator, limit, count, praiseCount, kind}, draw);
        series->Begin();
    }
    void type(const QString &text)
    {
        for (const QChar c : text)
            series->Type(c);
    }
    // An answer of the solution's length that is wrong.
    QString wrong() const
    {
        const Exercise &e = series->Current();
        if (e.Kind == Exercise::Line::Comparison)
            return e.Solution == 1 ? QStringLiteral("<") : QStringLiteral(">");
        return QString(e.AnswerLength, e.Solution == 0 ? u'1' : u'0');
    }
    void eraseAll()
    {
        while (series->Erase()) {
        }
    }
    // How one exercise is worked through.
    enum class Plan { Right, WrongThenRight, Solved };
    void work(Plan plan)
    {
        if (plan != Plan::Right) {
            type(wrong());
            ASSERT_EQ(series->Check(), Series::Verdict::Wrong);
            if (plan == Plan::Solved) {
                series->ShowSolution();
                return;
            }
            series->TryAgain();
            eraseAll();
        }
        type(series->Current().Answer());
        ASSERT_EQ(series->Check(), Series::Verdict::Right);
    }
};

} // namespace

TEST_F(SeriesFixture, ARewardNeedsEveryPosedExerciseRight)
{
    using P = SeriesFixture::Plan;
    struct Row
    {
        const char *name;
        qint16 count;
        std::vector<P> plans;
        qint16 right;
        bool earned;
        int firstTry;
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
        SCOPED_TRACE(row.name);
        start(2, 10, row.count);
        for (size_t i = 0; i < row.plans.size(); ++i) {
            EXPECT_EQ(series->Number(), qint16(i + 1));
            work(row.plans[i]);
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(series->AwaitsNext());
            ASSERT_EQ(series->Outcomes().size(), qsizetype(i + 1));
            EXPECT_EQ(series->Outcomes().back(), outcomeOf(row.plans[i]));
            EXPECT_EQ(series->Next(), i + 1 < row.plans.size());
        }
        EXPECT_EQ(series->FirstTryCount(), row.firstTry);
        EXPECT_EQ(series->GetState(), Series::State::Ended);
        EXPECT_EQ(series->RightCount(), row.right);
        EXPECT_EQ(series->EarnedReward(), row.earned);
        EXPECT_EQ(series->ChooseReward(0, 5, 20).What,
                  row.earned ? Series::Reward::Picture : Series::Reward::None);
    }
}

TEST_F(SeriesFixture, DigitsUpToTheAnswerLengthAndNoneWhileTheSolutionIsShown)
{
    start(5, 0); // sums 11 to 19: two digits
    EXPECT_FALSE(series->Type(u'x'));
    EXPECT_FALSE(series->Erase()) << "nothing typed yet";
    EXPECT_TRUE(series->Type(u'1'));
    EXPECT_TRUE(series->Type(u'2'));
    EXPECT_FALSE(series->Type(u'3')) << "the answer is full";
    EXPECT_EQ(series->Typed(), QStringLiteral("12"));
    EXPECT_TRUE(series->Erase());
    EXPECT_EQ(series->Typed(), QStringLiteral("1"));
    EXPECT_EQ(series->TypedCount(), 1);

    // Fewer digits than the answer has are judged as they stand.
    if (series->Current().Solution != 1) {
        EXPECT_EQ(series->Check(), Series::Verdict::Wrong);
    }
    series->ShowSolution();
    EXPECT_TRUE(series->InputLocked());
    EXPECT_FALSE(series->Type(u'1'));
    EXPECT_FALSE(series->Erase());
    EXPECT_EQ(series->RightCount(), 0);

    // The next exercise starts empty and open.
    EXPECT_TRUE(series->Next());
    EXPECT_TRUE(series->Typed().isEmpty());
    EXPECT_FALSE(series->InputLocked());
    EXPECT_TRUE(series->Type(u'1'));
}

TEST_F(SeriesFixture, AnsweredRightStillTakesDigitsButIsNotJudgedAgain)
{
    start(2);
    type(series->Current().Answer());
    ASSERT_EQ(series->Check(), Series::Verdict::Right);
    eraseAll();
    type(wrong());
    EXPECT_EQ(series->Check(), Series::Verdict::Right);
    EXPECT_EQ(series->RightCount(), 1) << "counted once";
}

TEST_F(SeriesFixture, NothingTypedIsJudgedAsZero)
{
    // The predecessor of 1 asks for 0: among the draws of "Vorgänger bis 10" it comes soon.
    for (quint32 seed = 1;; ++seed) {
        draw = Draw(seed);
        start(9);
        if (series->Current().Solution == 0)
            break;
    }
    EXPECT_EQ(series->Check(), Series::Verdict::Right);
}

TEST_F(SeriesFixture, ComparisonTakesOneSymbolAndBackspaceLeavesTheSlotOpen)
{
    start(21);
    EXPECT_FALSE(series->Type(u'5')) << "digits are no answer to a comparison";
    EXPECT_TRUE(series->Type(u'='));
    EXPECT_FALSE(series->Type(u'<')) << "a second symbol is ignored";
    EXPECT_TRUE(series->Erase());
    EXPECT_EQ(series->Typed(), QStringLiteral("?"));
    EXPECT_EQ(series->Check(), Series::Verdict::Wrong) << "the open slot is wrong";
    series->TryAgain();
    EXPECT_TRUE(series->Type(u'='));
    EXPECT_EQ(series->Check(), Series::Verdict::Wrong) << "the sides never are equal";
    series->TryAgain();
    series->Erase();
    type(series->Current().Answer());
    EXPECT_EQ(series->Check(), Series::Verdict::Right);
}

TEST_F(SeriesFixture, EachStepAsksForItsSoundAndTheSeriesWithLettersForNone)
{
    struct Row
    {
        const char *name;
        qint16 generator;
        Series::Sound tryAgain;
        Series::Sound solution;
        Series::Sound joke;
        Series::Sound picture;
    };
    using S = Series::Sound;
    const Row rows[] = {
        {"Numbers", 2, S::TryAgain, S::Solution, S::JokeReward, S::PictureReward},
        {"Comparisons", 21, S::TryAgain, S::Solution, S::JokeReward, S::PictureReward},
        {"Letters", 15, S::None, S::None, S::None, S::None},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        start(row.generator, 100, 1);
        type(wrong());
        ASSERT_EQ(series->Check(), Series::Verdict::Wrong);
        EXPECT_EQ(series->TryAgain(), row.tryAgain);
        EXPECT_EQ(series->ShowSolution(), row.solution);
        EXPECT_EQ(series->SoundOf(Series::Reward::Joke), row.joke);
        EXPECT_EQ(series->SoundOf(Series::Reward::Picture), row.picture);
        EXPECT_EQ(series->SoundOf(Series::Reward::None), S::None);
    }
}

// The kind is drawn first, then the picture or joke out of its own count, both from the series' draw.
TEST_F(SeriesFixture, TheRewardKindChoosesTheRewardAndItsNumber)
{
    constexpr qint16 pictures = 7;
    constexpr qint16 jokes = 20;
    struct Row
    {
        const char *name;
        int kind;
        qint16 draw; // of 2, for kind 2; -1: none
        Series::Reward reward;
    };
    const Row rows[] = {
        {"Picture", 0, -1, Series::Reward::Picture},     {"Joke", 1, -1, Series::Reward::Joke},
        {"DrawZeroIsAJoke", 2, 0, Series::Reward::Joke}, {"DrawOneIsAPicture", 2, 1, Series::Reward::Picture},
        {"None", 3, -1, Series::Reward::None},           {"UnknownIsNone", 7, -1, Series::Reward::None},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        start(2, 10, 1);
        work(Plan::Right);
        ASSERT_FALSE(series->Next());
        if (row.draw >= 0) {
            quint32 seed = 1;
            while (Draw(seed)(2) != row.draw)
                ++seed;
            draw = Draw(seed);
        }
        Draw replay = draw;
        if (row.draw >= 0)
            replay(2);
        const qint16 number = row.reward == Series::Reward::Picture ? qint16(replay(pictures) + 1)
                              : row.reward == Series::Reward::Joke  ? qint16(replay(jokes) + 1)
                                                                    : qint16(0);
        const Series::RewardChoice chosen = series->ChooseReward(row.kind, pictures, jokes);
        EXPECT_EQ(chosen.What, row.reward);
        EXPECT_EQ(chosen.Number, number);
        if (row.reward != Series::Reward::None) {
            EXPECT_GE(chosen.Number, 1);
            EXPECT_LE(chosen.Number, row.reward == Series::Reward::Picture ? pictures : jokes);
        }
    }
}

TEST_F(SeriesFixture, PraiseIsChosenOncePerRightAnswerFromTheKeys)
{
    start(2, 10, 40, 3);
    QList<qint16> keys;
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(series->PraiseKey(), -1) << "no praise before the answer";
        work(Plan::Right);
        keys << series->PraiseKey();
        EXPECT_EQ(series->PraiseKey(), keys.last()) << "the same until the next exercise";
        series->Next();
    }
    for (const qint16 key : keys) {
        EXPECT_GE(key, 1);
        EXPECT_LE(key, 3);
    }
    EXPECT_TRUE(keys.contains(1) && keys.contains(2) && keys.contains(3));

    start(2, 10, 1, 0);
    work(Plan::Right);
    EXPECT_EQ(series->PraiseKey(), 1) << "without praise texts the key numbered 1";
}

TEST_F(SeriesFixture, ObserversHearEveryStep)
{
    start(2, 10, 3);
    QStringList heard;
    QObject::connect(series.get(), &Series::Posed, [&](const Exercise &e) {
        heard << QStringLiteral("posed %1 %2").arg(series->Number()).arg(e.IsPosed());
    });
    QObject::connect(series.get(), &Series::Answered, [&](const QString &, Series::Verdict v) {
        heard << (v == Series::Verdict::Right ? QStringLiteral("right") : QStringLiteral("wrong"));
    });
    QObject::connect(series.get(), &Series::Finished, [&](Series::Outcome o, int retries) {
        const char *names[] = {"first try", "after retry", "solution shown", "cancelled"};
        heard << QStringLiteral("%1 %2").arg(QLatin1String(names[int(o)])).arg(retries);
    });
    QObject::connect(series.get(), &Series::Ended,
                     [&](bool earned) { heard << QStringLiteral("ended %1").arg(earned); });
    QObject::connect(series.get(), &Series::Cancelled, [&] { heard << QStringLiteral("cancelled"); });

    work(Plan::WrongThenRight);
    EXPECT_EQ(series->Answers().size(), 2);
    EXPECT_EQ(series->Retries(), 1);
    series->Next();
    work(Plan::Solved);
    series->Next();
    series->Cancel();
    series->Cancel();
    EXPECT_EQ(heard, (QStringList{"wrong", "right", "after retry 1", "posed 2 1", "wrong", "solution shown 0",
                                  "posed 3 1", "cancelled 0", "cancelled"}));
    EXPECT_EQ(series->GetState(), Series::State::Cancelled);
    EXPECT_FALSE(series->EarnedReward());
}

TEST_F(SeriesFixture, ASeedReplaysTheSameSeries)
{
    // The praise draws come between the exercises; the same answers give the same exercises again.
    QStringList first;
    for (int run = 0; run < 2; ++run) {
        draw = Draw(99);
        start(4, 20, 10);
        QStringList posed;
        do {
            posed << series->Current().DisplayText;
            work(Plan::Right);
        } while (series->Next());
        if (run == 0)
            first = posed;
        else
            EXPECT_EQ(posed, first);
    }
    EXPECT_EQ(first.size(), 10);
}

TEST_F(SeriesFixture, GeneratorsOfAnotherKindPoseNothingAndTakeNoInput)
{
    // A series of one-line exercises cannot show a comparison or a first line.
    for (const qint16 generator : {qint16(15), qint16(21)}) {
        SCOPED_TRACE(generator);
        series = std::make_unique<Series>(Series::Setup{generator, 100, 3, 0, Exercise::Line::One}, draw);
        series->Begin();
        EXPECT_FALSE(series->Current().IsPosed());
        EXPECT_FALSE(series->Type(u'1'));
        EXPECT_FALSE(series->Type(u'<'));
    }
}

// What the screen reader reads follows the series: typed digits, the wrong answer while it stands, the
// solution once shown, nothing after the end.
TEST_F(SeriesFixture, TheShownLineFollowsTypingAndTheSolution)
{
    start(2, 10, 1);
    const Exercise posed = series->Current();
    EXPECT_EQ(series->ShownLine(), posed.ShownLine(QString()));
    type(wrong());
    EXPECT_EQ(series->ShownLine(), posed.ShownLine(wrong()));
    ASSERT_EQ(series->Check(), Series::Verdict::Wrong);
    series->ShowSolution();
    EXPECT_EQ(series->ShownLine(), posed.ShownLine(posed.Answer()));
    EXPECT_FALSE(series->ShownLine().contains(u'?'));
}
