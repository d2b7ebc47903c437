// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordState.h"
#include "records/RecordWorker.h"

#include <gtest/gtest.h>

namespace {

using P = RecordState::Problem;

// The parents' line in "Lernstand..." and the status bar, for each kind of problem.
TEST(RecordStateTest, ParentsLineNamesWhatWaitsAndWhy)
{
    // The first row has a cause but nothing waiting, and the line stays empty: the number decides
    // before the cause does. One series takes the singular, "Reihe wartet", more take "Reihen
    // warten".
    const struct
    {
        int Waiting;
        P Problem;
        const char *Line;
    } rows[] = {
        {0, P::Locked, ""},
        {3, P::Locked, "Nicht gespeichert: 3 Reihen warten – die Datei ist gesperrt"},
        {1, P::ReadOnly, "Nicht gespeichert: 1 Reihe wartet – die Datei ist schreibgeschützt"},
        {2, P::Full, "Nicht gespeichert: 2 Reihen warten – der Speicher ist voll"},
        {2, P::Damaged, "Nicht gespeichert: 2 Reihen warten – die Datei ist beschädigt"},
        {2, P::NoDriver, "Nicht gespeichert: 2 Reihen warten – Pimo läuft ohne SQLite-Treiber"},
        {2, P::Newer, "Nicht gespeichert: 2 Reihen warten – die Datei stammt von einer neueren Pimo-Version"},
    };
    for (const auto &row : rows) {
        RecordState state;
        state.WaitingSeries = row.Waiting;
        state.Cause = row.Problem;
        // toStdString() gives UTF-8, so the umlauts and the dash are compared byte by byte with
        // the literals.
        EXPECT_EQ(state.ParentLine().toStdString(), row.Line);
    }
}

// The count starts at 1 for the first failure, and the wait is 1000 ms doubled each time: the
// sixth gives 32000, the seventh would give 64000 and is cut to 60000. The last two values show
// that the limit holds.
TEST(RecordStateTest, RetriesWaitTwiceAsLongEachTimeUpToAMinute)
{
    const int expected[] = {1000, 2000, 4000, 8000, 16000, 32000, 60000, 60000, 60000};
    for (int failures = 1; failures <= 9; ++failures)
        EXPECT_EQ(RecordWorker::RetryDelayMs(failures), expected[failures - 1]) << failures;
}

} // namespace
