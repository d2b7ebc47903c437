// SPDX-License-Identifier: GPL-3.0-or-later
// "Dein Plan" on a school's computer: at start from what the last run fetched, and on the very first start
// as soon as the upload's thread has fetched it, never over a series.
#include "app/AppHarness.h"
#include "exercises/core/ExerciseKinds.h"
#include "exercises/ui/ModalAnswerer.h"
#include "pgserver/TableLock.h"
#include "records/WorkPlans.h"
#include "records/school/PlansFixture.h"
#include "records/school/SchoolUploader.h"

#include <QFileInfo>
#include <QPushButton>

namespace {

struct PlanAtStart : AppHarness
{
    void SetUp() override
    {
        ASSERT_TRUE(Server.StartWithLogins());
        Week = PlansFixture::AddThisWeek(Server, QStringLiteral("2a"), QStringLiteral("Woche 3"));
        Dirs.WriteProfile(
            "[Schule]\r\nDatenbank=" + Server.ConnectionString(QStringLiteral("raum1")).toUtf8() +
            "\r\nKlasse=2a\r\nRechner=raum1-pc1\r\n");
    }

    // Notes the texts of "Dein Plan" ("&1  0 von 2 Reihen ...") and closes it.
    ModalAnswerer::Action ReadPlan()
    {
        return [this](QWidget *window) {
            for (const QPushButton *button : window->findChildren<QPushButton *>())
                Buttons << button->text();
            window->close();
        };
    }

    // Waits for the end of the upload's next pass, and for everything the program does after it.
    [[nodiscard]] bool PassDone()
    {
        bool done = false;
        QObject context;
        QObject::connect(App->GetSchoolUploader(), &SchoolUploader::PassDone, &context,
                         [&done](int, const QString &problem) { done = problem.isEmpty(); });
        return QTest::qWaitFor([&done] { return done; }, 20000);
    }

    SchoolTestServer Server;
    WorkPlan Week;
    QStringList Buttons;
};

const QString TimesOfSeven = QStringLiteral("0 von 2 Reihen Einmaleins mit 7");

TEST_F(PlanAtStart, AFirstStartShowsThePlanOnceItIsFetched)
{
    ModalAnswerer modals;
    modals.Then(ReadPlan());
    Start();
    EXPECT_TRUE(modals.Seen.isEmpty()) << "nothing to show yet, and the child does not wait for the server";
    ASSERT_TRUE(QTest::qWaitFor([&modals] { return !modals.Seen.isEmpty(); }, 20000)) << "no plan came";
    EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("PlanWindow")});
    EXPECT_EQ(Buttons.filter(TimesOfSeven).size(), 1) << Buttons.join(u'|').toStdString();
}

// The plans arrive while the child practises: "Dein Plan" comes after the series, not over it.
TEST_F(PlanAtStart, PlansFetchedDuringASeriesShowAfterIt)
{
    // The server answers the fetch only once the series is open.
    TableLock lock(Server, QStringLiteral("plans"), 4);
    ASSERT_TRUE(lock.WaitGranted());
    ModalAnswerer modals;
    Start();
    bool fetchedDuringSeries = false;
    modals.Then([&](QWidget *series) {
        ASSERT_TRUE(PassDone());
        fetchedDuringSeries = QFileInfo::exists(WorkPlans::DefaultPath());
        EXPECT_EQ(QApplication::activeModalWidget(), series) << "nothing over the series";
        QTest::keyClick(series, Qt::Key_Escape);
    });
    modals.Then(ReadPlan());
    App->Command(ExerciseKinds::ByName(QStringLiteral("plus-10"))->Command);
    EXPECT_TRUE(fetchedDuringSeries);
    EXPECT_TRUE(QTest::qWaitFor([&modals] { return modals.Seen.size() == 2; }, 5000));
    EXPECT_EQ(modals.Seen, (QStringList{QStringLiteral("LearnDialog"), QStringLiteral("PlanWindow")}));
    EXPECT_EQ(Buttons.filter(TimesOfSeven).size(), 1) << Buttons.join(u'|').toStdString();
    EXPECT_TRUE(lock.Release());
}

// What the last run fetched shows at start; the fetch of this run does not show it a second time.
TEST_F(PlanAtStart, APlanShownAtStartIsNotShownAgainByTheFetch)
{
    ASSERT_TRUE(WorkPlans::Save({Week}));
    // The fetch ends after the window at start.
    TableLock lock(Server, QStringLiteral("plans"), 4);
    ASSERT_TRUE(lock.WaitGranted());
    ModalAnswerer modals;
    modals.Then(ReadPlan());
    Start();
    ASSERT_TRUE(QTest::qWaitFor([&modals] { return !modals.Seen.isEmpty(); }, 5000));
    ASSERT_NE(App->GetSchoolUploader(), nullptr);
    ASSERT_TRUE(PassDone());
    QTest::qWait(100);
    EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("PlanWindow")});
    EXPECT_EQ(Buttons.filter(TimesOfSeven).size(), 1) << Buttons.join(u'|').toStdString();
    EXPECT_TRUE(lock.Release());
}

} // namespace
