// SPDX-License-Identifier: GPL-3.0-or-later
// Work plans from the teacher to the pupils' computers: who may do what with them on the server, how a
// plan reaches a computer and stays there without the network, and how its progress comes back.
#include "records/school/SchoolPlans.h"

#include "records/school/PlansFixture.h"

#include <gtest/gtest.h>

namespace {

// Runs plans against a real test server, with the fixture's helpers standing for the people
// involved: Add writes as the teacher, Pass does one upload pass as a pupils' computer and leaves
// the class's plans in a local JSON file, and As sends plain SQL to see the server's own answer.
// The first test is about rights, the second follows one plan out, through an outage and back as
// progress. The last needs no server and covers the status, the JSON form and the dates.
class SchoolPlansTest : public PlansFixture
{
};

TEST_F(SchoolPlansTest, TeacherAddsPupilsReadOnlyTheirClassesAndChangeNothing)
{
    const WorkPlan week = Add(QStringLiteral("2a"), QStringLiteral("Woche 3"));
    Add(QStringLiteral("2b"), QStringLiteral("Woche 3 (2b)"));
    // The fixture builds the plan with an empty Id, so a value here was filled in by
    // SchoolPlans::Add.
    ASSERT_FALSE(week.Id.isEmpty());
    EXPECT_EQ(
        Server.SuperuserValue(QStringLiteral("SELECT created_by FROM pimo.plans WHERE title = 'Woche 3'")),
        QStringLiteral("meier"));

    // raum1 is a computer of 2a, raum2 one of 2b: each gets its class's plan, and only that.
    ASSERT_EQ(Pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString());
    // Pass starts from the text "no pass", so an empty result also proves that the worker emitted
    // PassDone.
    ASSERT_EQ(Pass(QStringLiteral("raum2"), QStringLiteral("2b")), QString());
    // Shows that As can connect and run as raum1; the 42501 expected below is then a refusal of
    // the statement itself.
    EXPECT_EQ(As(QStringLiteral("raum1"), QStringLiteral("SELECT 1")), QString());
    SchoolConnection pupil;
    ASSERT_TRUE(pupil.Open(Server.ConnectionString(QStringLiteral("raum1"))).Ok());
    QSqlQuery seen(pupil.Database());
    // The query names no class on purpose: leaving out the plan of 2b has to be the server's
    // doing.
    ASSERT_TRUE(seen.exec(QStringLiteral("SELECT title FROM pimo.plans ORDER BY title")));
    QStringList titles;
    while (seen.next())
        titles << seen.value(0).toString();
    EXPECT_EQ(titles, QStringList{QStringLiteral("Woche 3")}) << "another class's plan stays hidden";
    QList<WorkPlan> asked;
    QSqlDatabase db = pupil.Database();
    ASSERT_TRUE(SchoolPlans::Fetch(db, QStringLiteral("2b"), QDate::currentDate(), asked).Ok());
    EXPECT_TRUE(asked.isEmpty()) << "asking for another class shows nothing either";

    // A pupils' login changes nothing of them.
    for (const QString &sql :
         {QStringLiteral(
              "INSERT INTO pimo.plans (class, title, valid_until) VALUES ('2a', 'Ferien', current_date)"),
          QStringLiteral("UPDATE pimo.plans SET title = 'Ferien'"),
          QStringLiteral("DELETE FROM pimo.plan_items"), QStringLiteral("DELETE FROM pimo.plans")})
        EXPECT_EQ(As(QStringLiteral("raum1"), sql), QStringLiteral("42501")) << sql.toStdString();
    // Two plans with two items each make 4. The superuser counts, because a pupils' login would
    // see its own class's items at most.
    EXPECT_EQ(Server.SuperuserValue(QStringLiteral("SELECT count(*) FROM pimo.plan_items")).toInt(), 4);
    // Nor does a teacher write a plan under another's name.
    EXPECT_EQ(
        As(QStringLiteral("meier"), QStringLiteral("INSERT INTO pimo.plans (class, title, valid_until, "
                                                   "created_by) VALUES ('2a', 'x', current_date, 'raum1')")),
        QStringLiteral("42501"));
    EXPECT_EQ(
        As(QStringLiteral("meier"), QStringLiteral("DELETE FROM pimo.plans WHERE title = 'Woche 3 (2b)'")),
        QString());
}

TEST_F(SchoolPlansTest, APlanReachesTheComputerStaysOfflineAndItsProgressComesBack)
{
    Add(QStringLiteral("2a"), QStringLiteral("Woche 3"));
    ASSERT_EQ(Pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString())
        << "no record yet: plans all the same";
    // Config gives the worker this same path, so the file read here is the one the pass wrote.
    const QString file = Dirs.DataFile(QStringLiteral("plaene.json"));
    QList<WorkPlan> kept = WorkPlans::Load(file);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].Title, QStringLiteral("Woche 3"));
    ASSERT_EQ(kept[0].Items.size(), 2);
    EXPECT_EQ(kept[0].Items[0].Kind, QStringLiteral("times-row"));
    EXPECT_EQ(kept[0].Items[0].Limit, 7);
    EXPECT_EQ(kept[0].Items[0].Series, 2);

    {
        // The scope closes the store before the next pass, whose worker is given the same database
        // file.
        RecordStore store(Dirs.DataFile(QStringLiteral("pimo.sqlite")));
        ASSERT_TRUE(PlaySevenAndSix(store));
        // The counts follow the order of the plan's items: the series with limit 7 counts for the
        // first item, the one with limit 6 for none, and long plus was not played, hence 1 and 0.
        const QList<int> played = WorkPlans::Played(store, RecordFilter::ChildId(Anna()), kept[0]);
        EXPECT_EQ(played, (QList<int>{1, 0}));
        EXPECT_EQ(WorkPlans::Progress(kept[0].Items[0], played[0], QStringLiteral("Einmaleins mit 7")),
                  QStringLiteral("1 von 2 Reihen Einmaleins mit 7"));
    }
    // This pass uploads the two series just played; the teacher's figures at the end are read from
    // them.
    ASSERT_EQ(Pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString());

    // The server stops: the plan stays on the computer.
    ASSERT_TRUE(Server.Stop());
    EXPECT_NE(Pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString());
    kept = WorkPlans::Load(file);
    ASSERT_EQ(kept.size(), 1) << "a failed fetch keeps what was fetched before";
    ASSERT_TRUE(Server.Start());

    // The class view's figures: Anna has begun the plan.
    SchoolConnection teacher;
    ASSERT_TRUE(teacher.Open(Server.ConnectionString(QStringLiteral("meier"))).Ok());
    QSqlDatabase db = teacher.Database();
    QList<SchoolPlans::PlanProgress> progress;
    const SchoolResult read = SchoolPlans::Progress(db, progress);
    ASSERT_TRUE(read.Ok()) << read.ForLog().toStdString();
    ASSERT_EQ(progress.size(), 1);
    ASSERT_EQ(progress[0].Children.size(), 1);
    EXPECT_EQ(progress[0].Children[0].Child, QStringLiteral("Anna"));
    // The server's count from the uploaded rows has to agree with the one WorkPlans::Played made
    // on the computer.
    EXPECT_EQ(progress[0].Children[0].Played, (QList<int>{1, 0}));
}

TEST(WorkPlansTest, StatusAndAFileNotOursIsNoPlan)
{
    EXPECT_EQ(WorkPlan::StatusOf(0, 2), WorkPlan::Status::NotYet);
    EXPECT_EQ(WorkPlan::StatusOf(1, 2), WorkPlan::Status::Begun);
    // Playing more series than asked, 3 of 2, still counts as done.
    EXPECT_EQ(WorkPlan::StatusOf(3, 2), WorkPlan::Status::Done);
    EXPECT_TRUE(WorkPlans::FromJson("nicht json").isEmpty());
    EXPECT_TRUE(WorkPlans::FromJson(R"([{"title":"x","from":"2027-01-04","until":"2027-01-08","items":[]}])")
                    .isEmpty())
        << "a plan without items";
    const QList<WorkPlan> plans{{QStringLiteral("1"),
                                 QStringLiteral("2a"),
                                 QStringLiteral("Woche 3"),
                                 QDate(2027, 1, 4),
                                 QDate(2027, 1, 8),
                                 {{QStringLiteral("plus-10"), 0, 2}}}};
    const QList<WorkPlan> back = WorkPlans::FromJson(WorkPlans::ToJson(plans));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].Until, QDate(2027, 1, 8));
    // The last day belongs to the plan: valid until 8 January, it is current on the 8th and gone
    // on the 9th.
    EXPECT_EQ(WorkPlans::Current(back, QDate(2027, 1, 9)).size(), 0);
    EXPECT_EQ(WorkPlans::Current(back, QDate(2027, 1, 8)).size(), 1);
}

} // namespace
