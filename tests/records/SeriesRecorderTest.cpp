// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/SeriesRecorder.h"
#include "exercises/core/Draw.h"
#include "exercises/core/ExerciseSeries.h"
#include "records/ExerciseCodec.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "records/RecordWriter.h"
#include "support/QtPrinters.h"
#include "support/TestDirectories.h"

#include <gtest/gtest.h>

using O = ExerciseOutcome;

namespace {

// Plus within 10: generator 2.
constexpr ExerciseSeries::Setup kPlus{2, 10, 6, 0};

// What the child does with one exercise.
enum class Act { Right, WrongThenRight, WrongThenSolve };

// Plays real series against a real record on disk. Play answers a series as a child would and
// hands the result to Writer, and Stored reads it back through a store of its own. The record
// lasts for the whole test, so a second Play meets what the first one left behind, which the tests
// on adaptive practice and on facts rely on.
class SeriesRecorderTest : public ::testing::Test
{
protected:
    // Plays one series of kPlus with a recorder; returns the exercises posed, as shown.
    QStringList Play(const QList<Act> &acts, bool adapt, quint32 seed = 7, bool cancelAtEnd = false,
                     std::optional<FactPractice::Menu> facts = std::nullopt)
    {
        // The seed fixes the exercises drawn, so a test can repeat a series or, with another seed,
        // get a different one.
        Draw draw(seed);
        ExerciseSeries series(kPlus, draw);
        SeriesRecorder::Context context = recordfixture::annasPlus(adapt);
        context.Facts = facts;
        // The recorder is attached before Begin, so it is already there when the first exercise is
        // posed.
        SeriesRecorder recorder(series, context, Writer);
        QStringList posed;
        series.Begin();
        for (qsizetype i = 0; i < acts.size(); ++i) {
            // Kept as a copy, since the answer is still needed after the series has changed its
            // state.
            const Exercise exercise = series.Current();
            posed.append(exercise.PosedLine());
            if (acts[i] != Act::Right) {
                // One more than the solution is wrong for any sum. It can have more digits than
                // the solution: 9 gives "10", which takes two key presses here and two Erase calls
                // below.
                const QString wrong = QString::number(exercise.Solution + 1);
                for (const QChar c : wrong)
                    series.Type(c);
                EXPECT_EQ(series.Check(), ExerciseSeries::Verdict::Wrong);
                // Moves on with the solution shown, so no right answer is typed for this exercise
                // and the record keeps the wrong one alone.
                if (acts[i] == Act::WrongThenSolve) {
                    series.ShowSolution();
                    series.Next();
                    continue;
                }
                // The wrong digits are taken back one by one before the right answer is typed;
                // digits left over would become part of the second answer.
                series.TryAgain();
                for (qsizetype n = 0; n < wrong.size(); ++n)
                    series.Erase();
            }
            for (const QChar c : exercise.Answer())
                series.Type(c);
            EXPECT_EQ(series.Check(), ExerciseSeries::Verdict::Right);
            // Leaves the last exercise checked but without the Next that would complete the
            // series, so that Cancel below meets a series still open.
            if (cancelAtEnd && i + 1 == acts.size())
                break;
            series.Next();
        }
        if (cancelAtEnd)
            series.Cancel();
        // Finish comes before Flush: the recorder first hands over what it has, then Flush waits
        // until the writer has delivered it. Without the Flush, Stored or the next Play could read
        // the record too early.
        recorder.Finish();
        Writer.Flush();
        return posed;
    }

    // Returns the stored exercises of all series in the order visited. If a list is passed, it
    // also receives the series, one entry for each run of exercises with the same series id.
    QList<ExerciseRecord> Stored(QList<SeriesRecord> *series = nullptr)
    {
        // A read-only store beside the open Writer, so the tests see what reached the file and not
        // what the writer holds in memory.
        RecordStore store(RecordStore::DefaultPath(), RecordStore::Access::ReadOnly);
        QList<ExerciseRecord> exercises;
        EXPECT_TRUE(
            store.VisitExercises(RecordFilter::All(), [&](const SeriesRecord &s, const ExerciseRecord &e) {
                exercises.append(e);
                // The visitor gets the series again with every exercise, so it is added only when
                // its id differs from the last one added.
                if (series && (series->isEmpty() || series->last().Id != s.Id))
                    series->append(s);
            }));
        return exercises;
    }

    // Declared before Writer, so the directories are set up before the writer is constructed and
    // outlive it when the test ends.
    TestDirectories Dirs;
    RecordWriter Writer;
};

// Covers the three ways to end an exercise in one series of six. Five count as right, because the
// one solved after a retry counts too and only the third, whose solution was shown, does not. That
// one solution also costs the reward.
TEST_F(SeriesRecorderTest, EveryExerciseWithItsAnswersOutcomeAndSeconds)
{
    const QStringList posed = Play(
        {Act::Right, Act::WrongThenRight, Act::WrongThenSolve, Act::Right, Act::Right, Act::Right}, false);
    QList<SeriesRecord> series;
    const QList<ExerciseRecord> exercises = Stored(&series);
    ASSERT_EQ(series.size(), 1);
    EXPECT_EQ(series[0].ChildId, QStringLiteral("c1"));
    EXPECT_EQ(series[0].Kind, QStringLiteral("plus-10"));
    EXPECT_EQ(series[0].Count, 6);
    EXPECT_EQ(series[0].RightCount, 5);
    EXPECT_FALSE(series[0].Rewarded) << "a solution was shown";
    EXPECT_LE(series[0].StartedAt, series[0].EndedAt);
    ASSERT_EQ(exercises.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // Seq counts from 1, the lists here from 0.
        EXPECT_EQ(exercises[i].Seq, i + 1);
        EXPECT_EQ(exercises[i].Text, posed[i]);
        // The test answers at once, so zero seconds is a valid time.
        EXPECT_GE(exercises[i].Seconds, 0);
    }
    EXPECT_EQ(exercises[0].Outcome, O::FirstTry);
    EXPECT_EQ(exercises[0].Answers, QStringList{exercises[0].Solution});
    EXPECT_EQ(exercises[1].Outcome, O::AfterRetry);
    EXPECT_EQ(exercises[1].Retries, 1);
    // The wrong answer and then the right one, in the order given.
    EXPECT_EQ(exercises[1].Answers.size(), 2);
    EXPECT_EQ(exercises[1].Answers.last(), exercises[1].Solution);
    EXPECT_EQ(exercises[2].Outcome, O::SolutionShown);
    // The wrong answer alone: a solution that was shown is not recorded as an answer of the child.
    EXPECT_EQ(exercises[2].Answers.size(), 1);
}

// The context is filled by hand and names no child, so this also covers a series played without
// one.
TEST_F(SeriesRecorderTest, CancelledSeriesKeepsWhatWasAnsweredAndMarksTheOpenExercise)
{
    Draw draw(3);
    ExerciseSeries series(kPlus, draw);
    SeriesRecorder::Context context;
    context.Command = 5033;
    context.Kind = QStringLiteral("plus-10");
    context.Title = QStringLiteral("t");
    context.Limit = 10;
    SeriesRecorder recorder(series, context, Writer);
    series.Begin();
    for (const QChar c : series.Current().Answer())
        series.Type(c);
    series.Check();
    series.Next();
    // Cancelled straight after Next: the second exercise is posed but nothing has been typed. It
    // is stored as cancelled with no answers, while the four exercises not yet posed leave no
    // rows, hence two in all.
    series.Cancel();
    recorder.Finish();
    Writer.Flush();
    const QList<ExerciseRecord> exercises = Stored();
    ASSERT_EQ(exercises.size(), 2);
    EXPECT_EQ(exercises[0].Outcome, O::FirstTry);
    EXPECT_EQ(exercises[1].Outcome, O::Cancelled);
    EXPECT_TRUE(exercises[1].Answers.isEmpty());
}

// Without adaptive practice the series draws exactly what it draws without any recorder.
TEST_F(SeriesRecorderTest, WithoutAdaptingTheDrawsStayTheSame)
{
    // Missing all six gives the recorder the most reasons to bring an exercise back, which it must
    // not do when adapting is off.
    const QList<Act> acts(6, Act::WrongThenSolve);
    const QStringList recorded = Play(acts, false, 11);
    // Same seed and setup as the recorded series. One extra draw by the recorder would shift the
    // exercises after it and make the two lists differ.
    Draw draw(11);
    ExerciseSeries plain(kPlus, draw);
    plain.Begin();
    QStringList drawn;
    for (int i = 0; i < 6; ++i) {
        drawn.append(plain.Current().PosedLine());
        plain.Type(QLatin1Char('9'));
        plain.Check();
        plain.ShowSolution();
        plain.Next();
    }
    EXPECT_EQ(recorded, drawn);
    // Even with every exercise missed, nothing came back.
}

// Follows one missed exercise through four series. It is missed at index 0 and returns at index 2
// of the same series, then at index 1 of the second and the third. Answered right in both, it is
// gone from that place in the fourth. The seeds differ, so a match does not come from equal draws.
// What is known passes from one Play to the next through the record alone.
TEST_F(SeriesRecorderTest, AdaptingBringsMissedExercisesBackInTheSeriesAndTheNext)
{
    const QStringList first =
        Play({Act::WrongThenRight, Act::Right, Act::Right, Act::Right, Act::Right, Act::Right}, true, 21);
    EXPECT_EQ(first[2], first[0]) << "the missed exercise comes back two places later";
    const QStringList second = Play(QList<Act>(6, Act::Right), true, 22);
    EXPECT_EQ(second[1], first[0]) << "and at the second place of the next series";
    // Right at the first try in two later series: learned, it no longer comes back.
    const QStringList third = Play(QList<Act>(6, Act::Right), true, 23);
    EXPECT_EQ(third[1], first[0]);
    const QStringList fourth = Play(QList<Act>(6, Act::Right), true, 24);
    EXPECT_NE(fourth[1], first[0]);
    RecordStore store(RecordStore::DefaultPath(), RecordStore::Access::ReadOnly);
    const QList<LeitnerCard> cards = store.Cards(QStringLiteral("c1"), QStringLiteral("plus-10"));
    // The card stays on record after the exercise is learned; it has moved up to box 3 by then.
    ASSERT_FALSE(cards.isEmpty());
    EXPECT_EQ(cards[0].Text, first[0]);
    EXPECT_EQ(cards[0].Box, 3);
}

// The earlier series is of the kind plus-20 while Play records plus-10, so the facts are gathered
// across the kinds of a child and not within one.
TEST_F(SeriesRecorderTest, AFactSeriesPosesTheFactsStillPractisedFirst)
{
    // Two facts missed in an earlier series, one of them twice.
    Writer.Submit(recordfixture::series(QStringLiteral("c1"), QStringLiteral("Anna"),
                                        QStringLiteral("plus-20"), recordfixture::at(0),
                                        {{"3 + 4 = ", 7, O::AfterRetry, {"6", "7"}},
                                         {"8 + 7 = ", 15, O::SolutionShown, {"14"}},
                                         {"2 + 2 = ", 4, O::FirstTry, {"4"}, 1}}),
                  {});
    // The next series starts with the facts the writer has delivered.
    Writer.Flush();
    // Adapting is off, so the earlier facts come back through the menu of facts and not through
    // the cards.
    const QStringList posed = Play(QList<Act>(6, Act::Right), false, 5, false, FactPractice::Menu::Plus);
    ASSERT_EQ(posed.size(), 6);
    EXPECT_TRUE(posed.contains(QStringLiteral("3 + 4 = ")));
    EXPECT_TRUE(posed.contains(QStringLiteral("8 + 7 = ")));
    EXPECT_TRUE(posed.contains(QStringLiteral("2 + 2 = "))) << "right once, so before the new ones";
    for (qsizetype i = 0; i < posed.size(); ++i) {
        // A text that is not a basic fact gives no value, so this has to be asserted before the
        // fact is used.
        const std::optional<Fact> fact = Fact::FromText(posed[i]);
        ASSERT_TRUE(fact) << posed[i].toStdString();
        EXPECT_EQ(fact->Operator, Fact::Operation::Plus);
        // With six places and few facts to practise, a fact may come back, but not twice in a row.
        if (i > 0) {
            EXPECT_NE(posed[i], posed[i - 1]);
        }
    }
    // Recorded as any series, and the facts answered now count.
    EXPECT_EQ(
        FactFluency::StateOf(Writer.Facts(QStringLiteral("c1")).value({Fact::Operation::Plus, 3, 4}), 60),
        FactFluency::State::Practising)
        << "wrong in one of the last two times";
}

// The round trip takes one exercise of each of three forms: one line, two lines and a comparison.
// The damaged rows are an empty text, an array, an unknown kind, a length of zero, a length of 2
// for the one-digit solution 5, and a display text of 41 characters. Each must give no exercise at
// all instead of a half-filled one.
TEST(ExerciseCodecTest, RoundTripAndDamagedRowsRefused)
{
    const Exercise exercises[] = {
        Exercise::OneLine(QStringLiteral("7 + 5 = "), 12),
        Exercise::TwoLines(QStringLiteral(" sei a + 7 = 19"), QStringLiteral("dann a = "), 12),
        Exercise::Comparing(QStringLiteral("12+40"), QStringLiteral("30+25"), false),
    };
    for (const Exercise &exercise : exercises)
        EXPECT_EQ(ExerciseCodec::FromJson(ExerciseCodec::ToJson(exercise)), exercise)
            << exercise.DisplayText.toStdString();
    for (const char *damaged : {"", "[]", "{\"kind\":7}", "{\"kind\":0,\"length\":0}",
                                "{\"kind\":0,\"length\":2,\"solution\":5,\"display\":\"1 + 4 = \"}",
                                "{\"kind\":0,\"length\":1,\"solution\":5,\"display\":"
                                "\"0123456789012345678901234567890123456789x\"}"})
        EXPECT_FALSE(ExerciseCodec::FromJson(QString::fromLatin1(damaged))) << damaged;
}

} // namespace
