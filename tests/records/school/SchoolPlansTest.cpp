// SPDX-License-Identifier: GPL-3.0-or-later
// Work plans from the teacher to the pupils' computers: who may do what with them on the server, how a
// plan reaches a computer and stays there without the network, and how its progress comes back.
#include "records/school/SchoolPlans.h"

#include "pgserver/SchoolTestServer.h"
#include "records/RecordFixture.h"
#include "records/RecordStore.h"
#include "records/WorkPlans.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolUploadWorker.h"
#include "records/school/ui/ClassView.h"
#include "records/school/ui/PlanEditor.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"
#include "worksheets/WorksheetKinds.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QUuid>
#include <gtest/gtest.h>

#include <memory>

namespace {

class SchoolPlansTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.startWithSchema());
        ASSERT_TRUE(server.addLogin(QStringLiteral("meier"), QStringLiteral("IN ROLE pimo_lehrer")));
        ASSERT_TRUE(server.addLogin(QStringLiteral("raum1"), QStringLiteral("IN ROLE pimo_schueler")));
        ASSERT_TRUE(server.addLogin(QStringLiteral("raum2"), QStringLiteral("IN ROLE pimo_schueler")));
    }

    // A plan of this week for the class, added through the teacher's login.
    WorkPlan add(const QString &schoolClass, const QString &title)
    {
        WorkPlan plan{{},
                      schoolClass,
                      title,
                      QDate::currentDate().addDays(-1),
                      QDate::currentDate().addDays(5),
                      {{QStringLiteral("times-row"), 7, 2}, {QStringLiteral("long-plus-20"), 0, 1}}};
        SchoolConnection connection;
        EXPECT_TRUE(connection.open(server.connectionString(QStringLiteral("meier"))).ok());
        QSqlDatabase db = connection.database();
        const SchoolResult added = SchoolPlans::Add(db, plan);
        EXPECT_TRUE(added.ok()) << added.forLog().toStdString();
        return plan;
    }

    SchoolUploadConfig config(const QString &login, const QString &schoolClass) const
    {
        return {server.connectionString(login), dirs.dataFile(QStringLiteral("pimo.sqlite")),
                QStringLiteral("pc-") + login, schoolClass, dirs.dataFile(QStringLiteral("plaene.json"))};
    }

    // One pass of the upload thread; the problem it stopped at.
    QString pass(const QString &login, const QString &schoolClass)
    {
        SchoolUploadWorker worker(config(login, schoolClass));
        QString problem = QStringLiteral("no pass");
        QObject::connect(&worker, &SchoolUploadWorker::passDone,
                         [&](int, const QString &said) { problem = said; });
        worker.upload();
        return problem;
    }

    // A statement as a login runs it; the server's SQLSTATE when it is refused, empty when it ran.
    QString as(const QString &login, const QString &sql)
    {
        SchoolConnection connection;
        if (!connection.open(server.connectionString(login)).ok())
            return QStringLiteral("no connection");
        QSqlQuery query(connection.database());
        return query.exec(sql) ? QString() : query.lastError().nativeErrorCode();
    }

    TestDirectories dirs;
    SchoolTestServer server;
};

TEST_F(SchoolPlansTest, TeacherAddsPupilsReadOnlyTheirClassesAndChangeNothing)
{
    const WorkPlan week = add(QStringLiteral("2a"), QStringLiteral("Woche 3"));
    add(QStringLiteral("2b"), QStringLiteral("Woche 3 (2b)"));
    ASSERT_FALSE(week.id.isEmpty());
    EXPECT_EQ(
        server.superuserValue(QStringLiteral("SELECT created_by FROM pimo.plans WHERE title = 'Woche 3'")),
        QStringLiteral("meier"));

    // raum1 is a computer of 2a, raum2 one of 2b: each gets its class's plan, and only that.
    ASSERT_EQ(pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString());
    ASSERT_EQ(pass(QStringLiteral("raum2"), QStringLiteral("2b")), QString());
    EXPECT_EQ(as(QStringLiteral("raum1"), QStringLiteral("SELECT 1")), QString());
    SchoolConnection pupil;
    ASSERT_TRUE(pupil.open(server.connectionString(QStringLiteral("raum1"))).ok());
    QSqlQuery seen(pupil.database());
    ASSERT_TRUE(seen.exec(QStringLiteral("SELECT title FROM pimo.plans ORDER BY title")));
    QStringList titles;
    while (seen.next())
        titles << seen.value(0).toString();
    EXPECT_EQ(titles, QStringList{QStringLiteral("Woche 3")}) << "another class's plan stays hidden";
    QList<WorkPlan> asked;
    QSqlDatabase db = pupil.database();
    ASSERT_TRUE(SchoolPlans::Fetch(db, QStringLiteral("2b"), QDate::currentDate(), asked).ok());
    EXPECT_TRUE(asked.isEmpty()) << "asking for another class shows nothing either";

    // A pupils' login changes nothing of them.
    for (const QString &sql :
         {QStringLiteral(
              "INSERT INTO pimo.plans (class, title, valid_until) VALUES ('2a', 'Ferien', current_date)"),
          QStringLiteral("UPDATE pimo.plans SET title = 'Ferien'"),
          QStringLiteral("DELETE FROM pimo.plan_items"), QStringLiteral("DELETE FROM pimo.plans")})
        EXPECT_EQ(as(QStringLiteral("raum1"), sql), QStringLiteral("42501")) << sql.toStdString();
    EXPECT_EQ(server.superuserValue(QStringLiteral("SELECT count(*) FROM pimo.plan_items")).toInt(), 4);
    // Nor does a teacher write a plan under another's name.
    EXPECT_EQ(
        as(QStringLiteral("meier"), QStringLiteral("INSERT INTO pimo.plans (class, title, valid_until, "
                                                   "created_by) VALUES ('2a', 'x', current_date, 'raum1')")),
        QStringLiteral("42501"));
    EXPECT_EQ(
        as(QStringLiteral("meier"), QStringLiteral("DELETE FROM pimo.plans WHERE title = 'Woche 3 (2b)'")),
        QString());
}

TEST_F(SchoolPlansTest, APlanReachesTheComputerStaysOfflineAndItsProgressComesBack)
{
    add(QStringLiteral("2a"), QStringLiteral("Woche 3"));
    ASSERT_EQ(pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString())
        << "no record yet: plans all the same";
    const QString file = dirs.dataFile(QStringLiteral("plaene.json"));
    QList<WorkPlan> kept = WorkPlans::Load(file);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].title, QStringLiteral("Woche 3"));
    ASSERT_EQ(kept[0].items.size(), 2);
    EXPECT_EQ(kept[0].items[0].kind, QStringLiteral("times-row"));
    EXPECT_EQ(kept[0].items[0].limit, 7);
    EXPECT_EQ(kept[0].items[0].series, 2);

    // Anna plays one series of the times table of 7 from the menu, and one of 6 that is not the plan's.
    const QString anna = QStringLiteral("00000000-0000-4000-8000-00000000000a");
    {
        RecordStore store(dirs.dataFile(QStringLiteral("pimo.sqlite")));
        using recordfixture::Posed;
        SeriesRecord seven =
            recordfixture::series(anna, QStringLiteral("Anna"), QStringLiteral("times-row"),
                                  QDateTime::currentDateTimeUtc().addSecs(-120),
                                  {Posed{"3 X 7 = ", 21, ExerciseOutcome::FirstTry, {"21"}}});
        seven.limit = 7;
        SeriesRecord six = seven;
        six.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        six.limit = 6;
        for (ExerciseRecord &exercise : six.exercises)
            exercise.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        ASSERT_TRUE(store.Save(seven));
        ASSERT_TRUE(store.Save(six));
        const QList<int> played = WorkPlans::Played(store, RecordFilter::childId(anna), kept[0]);
        EXPECT_EQ(played, (QList<int>{1, 0}));
        EXPECT_EQ(WorkPlans::Progress(kept[0].items[0], played[0], QStringLiteral("Einmaleins mit 7")),
                  QStringLiteral("1 von 2 Reihen Einmaleins mit 7"));
    }
    ASSERT_EQ(pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString());

    // The server stops: the plan stays on the computer.
    ASSERT_TRUE(server.stop());
    EXPECT_NE(pass(QStringLiteral("raum1"), QStringLiteral("2a")), QString());
    kept = WorkPlans::Load(file);
    ASSERT_EQ(kept.size(), 1) << "a failed fetch keeps what was fetched before";
    ASSERT_TRUE(server.start());

    // The class view's figures: Anna has begun the plan.
    SchoolConnection teacher;
    ASSERT_TRUE(teacher.open(server.connectionString(QStringLiteral("meier"))).ok());
    QSqlDatabase db = teacher.database();
    QList<SchoolPlans::PlanProgress> progress;
    const SchoolResult read = SchoolPlans::Progress(db, progress);
    ASSERT_TRUE(read.ok()) << read.forLog().toStdString();
    ASSERT_EQ(progress.size(), 1);
    ASSERT_EQ(progress[0].children.size(), 1);
    EXPECT_EQ(progress[0].children[0].child, QStringLiteral("Anna"));
    EXPECT_EQ(progress[0].children[0].played, (QList<int>{1, 0}));

    // The teacher's view and its export say the same.
    qputenv("PIMO_DATABASE", server.connectionString(QStringLiteral("meier")).toUtf8());
    ClassView view(nullptr, {});
    QSignalSpy finished(&view, &ClassView::loadFinished);
    view.load();
    ASSERT_TRUE(finished.wait(20000));
    ASSERT_TRUE(finished.first().first().toBool());
    auto *plans = view.findChild<QTableWidget *>(QStringLiteral("plans"));
    ASSERT_EQ(plans->rowCount(), 1);
    EXPECT_EQ(plans->item(0, 0)->text(), QStringLiteral("Woche 3"));
    EXPECT_EQ(plans->item(0, 3)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(plans->item(0, 4)->text(), QStringLiteral("begonnen"));
    EXPECT_EQ(plans->item(0, 5)->text(), QStringLiteral("Mal › Einmaleins mit ?... (7): 1 von 2; "
                                                        "Plus › Lange Aufgaben < 20: 0 von 1"));
    const QString csv = QString::fromUtf8(view.csv().Bytes());
    EXPECT_TRUE(csv.contains(QStringLiteral(";Plan „Woche 3“ (2a)\r\n"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral("2a;Anna;"))) << csv.toStdString();
    EXPECT_TRUE(csv.contains(QStringLiteral(";begonnen\r\n"))) << csv.toStdString();
    qunsetenv("PIMO_DATABASE");
}

// The teacher's window for a new plan: what is missing is said, and a whole plan goes to the server.
TEST_F(SchoolPlansTest, TheTeachersWindowSendsAPlan)
{
    FakeMessageBoxes boxes;
    qputenv("PIMO_DATABASE", server.connectionString(QStringLiteral("meier")).toUtf8());
    PlanEditor editor(nullptr, {QStringLiteral("2a")}, KindTexts(WorksheetKinds::MenuNames()));
    editor.findChild<QLineEdit *>(QStringLiteral("title"))->setText(QStringLiteral("Woche 4"));
    EXPECT_FALSE(editor.Send());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Der Plan hat noch keinen Eintrag")));

    auto *kind = editor.findChild<QComboBox *>(QStringLiteral("kind"));
    kind->setCurrentIndex(kind->findData(QStringLiteral("times-row")));
    editor.findChild<QSpinBox *>(QStringLiteral("limit"))->setValue(12);
    const auto add = [&editor] {
        for (QPushButton *button : editor.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("&Hinzufügen"))
                button->click();
    };
    add();
    EXPECT_EQ(editor.findChild<QListWidget *>(QStringLiteral("items"))->count(), 0) << "row 12 is refused";
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Die Reihe muss zwischen 1 und 10 liegen."));
    editor.findChild<QSpinBox *>(QStringLiteral("limit"))->setValue(7);
    editor.findChild<QSpinBox *>(QStringLiteral("series"))->setValue(2);
    add();
    ASSERT_TRUE(editor.Send());
    EXPECT_EQ(
        server.superuserValue(QStringLiteral(
            "SELECT p.class || ' ' || p.title || ' ' || i.kind || ':' || i.\"limit\" || ':' || i.series "
            "FROM pimo.plans p JOIN pimo.plan_items i ON i.plan_id = p.id")),
        QStringLiteral("2a Woche 4 times-row:7:2"));
    qunsetenv("PIMO_DATABASE");
}

TEST(WorkPlansTest, StatusAndAFileNotOursIsNoPlan)
{
    EXPECT_EQ(WorkPlan::StatusOf(0, 2), WorkPlan::Status::NotYet);
    EXPECT_EQ(WorkPlan::StatusOf(1, 2), WorkPlan::Status::Begun);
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
    EXPECT_EQ(back[0].until, QDate(2027, 1, 8));
    EXPECT_EQ(WorkPlans::Current(back, QDate(2027, 1, 9)).size(), 0);
    EXPECT_EQ(WorkPlans::Current(back, QDate(2027, 1, 8)).size(), 1);
}

} // namespace
