// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/MissedExercises.h"

#include "records/RecordFixture.h"
#include "records/RecordStore.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using recordfixture::at;
using recordfixture::Posed;
using recordfixture::series;

// Saves series of two children in a fresh record and checks the list that
// MissedExercises::ForChild makes of them: its order, its limit and whose rows count. The same
// record is asked by child id, again with a smaller limit, and by the name stored in the rows.
// Each list is compared as short "text|solution" strings built by texts().
constexpr ExerciseOutcome First = ExerciseOutcome::FirstTry;
constexpr ExerciseOutcome Retry = ExerciseOutcome::AfterRetry;
constexpr ExerciseOutcome Shown = ExerciseOutcome::SolutionShown;
constexpr ExerciseOutcome Cancelled = ExerciseOutcome::Cancelled;

QStringList texts(const QList<MissedExercises::Entry> &entries)
{
    QStringList list;
    for (const MissedExercises::Entry &entry : entries)
        list << entry.Text + QLatin1Char('|') + entry.Solution;
    return list;
}

TEST(MissedExercisesTest, MostMissedFirstThenTheLatestThenFactsNotYetSure)
{
    // Declared before the store, so that the store is destroyed first and has let go of the file
    // when the directory is removed.
    QTemporaryDir dir;
    RecordStore store(dir.filePath(QStringLiteral("pimo.sqlite")));
    const QString anna = QStringLiteral("a");
    // series() poses the exercises ten seconds apart, so "12+30 ? 40" (40 s) is a later miss than
    // "7 + 8" (10 s) and stands before it in the list.
    ASSERT_TRUE(
        store.Save(series(anna, QStringLiteral("Anna"), QStringLiteral("plus-20"), at(1),
                          {Posed{"7 + 8 = ", 15, Retry, {"13", "15"}}, Posed{"9 + 9 = ", 18, Shown, {"17"}},
                           Posed{"4 + 4 = ", 8, First, {"8"}}, Posed{"12+30 ? 40", 1, Retry, {"<", ">"}}})));
    ASSERT_TRUE(store.Save(
        series(anna, QStringLiteral("Anna"), QStringLiteral("plus-20"), at(2),
               {Posed{"9 + 9 = ", 18, Retry, {"19", "18"}}, Posed{"6 + 6 = ", 12, Cancelled, {}}})));
    // Another child's mistakes are not Anna's.
    ASSERT_TRUE(store.Save(series(QStringLiteral("b"), QStringLiteral("Ben"), QStringLiteral("plus-20"),
                                  at(3), {Posed{"5 + 5 = ", 10, Shown, {"9"}}})));

    const QList<MissedExercises::Entry> all =
        MissedExercises::ForChild(store, RecordFilter::ChildId(anna), anna, 10, 3);
    // "9 + 9" twice missed, then the latest of the once missed; never answered ("6 + 6") is nothing
    // missed; "4 + 4" right once is a fact not yet sure and comes last; comparisons keep their sign.
    EXPECT_EQ(texts(all), (QStringList{"9 + 9 = |18", "12+30 ? 40|1", "7 + 8 = |15", "4 + 4 = |8"}));

    // The limit cuts the sorted list: the two places go to the top entries, not to the first rows
    // found.
    EXPECT_EQ(texts(MissedExercises::ForChild(store, RecordFilter::ChildId(anna), anna, 2, 3)),
              (QStringList{"9 + 9 = |18", "12+30 ? 40|1"}))
        << "no more than asked for";
    // The child id is empty here, so "4 + 4", which was in the list only as a fact, drops out.
    EXPECT_EQ(texts(MissedExercises::ForChild(store, RecordFilter::ChildName(QStringLiteral("Anna")),
                                              QString(), 10, 3)),
              (QStringList{"9 + 9 = |18", "12+30 ? 40|1", "7 + 8 = |15"}))
        << "by the name in the rows: no facts";
}

} // namespace
