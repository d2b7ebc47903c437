// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/PlanEditor.h"
#include "records/school/PlansFixture.h"
#include "records/school/ui/ClassView.h"
#include "support/Fakes.h"
#include "worksheets/WorksheetKinds.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Drives the plan window and the class view against a database server: the tests fill in widgets
// found by object name, send, and then read the tables back with the superuser's rights, so they
// check what was stored and not what a window shows. PIMO_DATABASE decides which login the windows
// use, so each test sets it before sending and unsets it at its end. Messages land in the list of
// FakeMessageBoxes, which grows over a test, so the count and index in each check depend on the
// messages before it.
class PlanEditorTest : public PlansFixture
{
protected:
    // Sends the editor's plan and waits for the server's answer; whether the window took it and closed.
    static bool Send(PlanEditor &editor)
    {
        // The spy has to exist before Send: an acceptance signalled before it listens would not be
        // counted.
        QSignalSpy accepted(&editor, &QDialog::accepted);
        editor.Send();
        EXPECT_TRUE(editor.Sending()) << "sent in a thread of its own";
        // qWaitFor keeps the event loop running, so the thread's answer can arrive. A refusal also
        // ends the sending but leaves the spy empty, so both a refusal and a wait of over 20
        // seconds give false.
        return QTest::qWaitFor([&] { return !editor.Sending(); }, 20000) && accepted.size() == 1;
    }

    // What the server keeps of the plans: "class title from..until kind:limit:series,...", by title.
    QString Stored()
    {
        // The inner query makes one line for each plan with its items in seq order, the outer one
        // joins the lines with " / ". An item of kind times-row, limit 7 and series 2 becomes
        // "times-row:7:2". Without plans string_agg gives NULL, which arrives as an empty text.
        // "limit" is quoted because it is a reserved word in SQL.
        return Server
            .SuperuserValue(QStringLiteral(
                "SELECT string_agg(line, ' / ' ORDER BY line) FROM (SELECT p.class || ' ' || p.title || ' ' "
                "|| "
                "to_char(p.valid_from, 'DD.MM.') || '-' || to_char(p.valid_until, 'DD.MM.') || ' ' || "
                "string_agg(i.kind || ':' || i.\"limit\" || ':' || i.series, ',' ORDER BY i.seq) AS line "
                "FROM pimo.plans p JOIN pimo.plan_items i ON i.plan_id = p.id GROUP BY p.id) plans"))
            .toString();
    }
};

// The teacher's window for a new plan: what is missing is said, and a whole plan goes to the server.
TEST_F(PlanEditorTest, TheTeachersWindowSendsAPlan)
{
    FakeMessageBoxes boxes;
    qputenv("PIMO_DATABASE", Server.ConnectionString(QStringLiteral("meier")).toUtf8());
    PlanEditor editor(nullptr, {QStringLiteral("2a")}, KindTexts(WorksheetKinds::MenuNames()));
    editor.findChild<QLineEdit *>(QStringLiteral("title"))->setText(QStringLiteral("Woche 4"));
    // The editor's own Send is called here, because the fixture's Send expects the sending to
    // start; without items it stops before that.
    editor.Send();
    EXPECT_FALSE(editor.Sending());
    ASSERT_EQ(boxes.Displayed.size(), 1u);
    EXPECT_TRUE(boxes.Displayed[0].Text.startsWith(QStringLiteral("Der Plan hat noch keinen Eintrag")));

    auto *kind = editor.findChild<QComboBox *>(QStringLiteral("kind"));
    // The kind is found by its key and not by the text in the menu; an unknown key would give -1
    // and leave nothing chosen.
    kind->setCurrentIndex(kind->findData(QStringLiteral("times-row")));
    // The box lets a number above 10 stand for this kind; the range is checked only when the item
    // is added.
    editor.findChild<QSpinBox *>(QStringLiteral("limit"))->setValue(12);
    // The button is found by its label, "&" included, so a changed label or shortcut makes the
    // click go missing.
    const auto add = [&editor] {
        for (QPushButton *button : editor.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("&Hinzufügen"))
                button->click();
    };
    add();
    EXPECT_EQ(editor.findChild<QListWidget *>(QStringLiteral("items"))->count(), 0) << "row 12 is refused";
    ASSERT_EQ(boxes.Displayed.size(), 2u);
    EXPECT_EQ(boxes.Displayed[1].Text, QStringLiteral("Die Reihe muss zwischen 1 und 10 liegen."));
    // The refused click left the kind as it was, so only the row and the series are set before the
    // second try.
    editor.findChild<QSpinBox *>(QStringLiteral("limit"))->setValue(7);
    editor.findChild<QSpinBox *>(QStringLiteral("series"))->setValue(2);
    add();
    ASSERT_TRUE(Send(editor));
    // The join gives one row per item. Only one item exists, as the refused one left nothing in
    // the list.
    EXPECT_EQ(
        Server.SuperuserValue(QStringLiteral(
            "SELECT p.class || ' ' || p.title || ' ' || i.kind || ':' || i.\"limit\" || ':' || i.series "
            "FROM pimo.plans p JOIN pimo.plan_items i ON i.plan_id = p.id")),
        QStringLiteral("2a Woche 4 times-row:7:2"));
    qunsetenv("PIMO_DATABASE");
}

// The window takes as much as the server does and no more: a longer class or title cannot be typed, and a
// plan of too many items is refused with a sentence instead of the server's check.
TEST_F(PlanEditorTest, TheWindowKeepsToWhatTheServerTakes)
{
    FakeMessageBoxes boxes;
    qputenv("PIMO_DATABASE", Server.ConnectionString(QStringLiteral("meier")).toUtf8());
    PlanEditor editor(nullptr, {QStringLiteral("2a")}, KindTexts(WorksheetKinds::MenuNames()));
    auto *schoolClass = editor.findChild<QComboBox *>(QStringLiteral("class"));
    // Emptied first, so that nothing already in the field counts towards the length checked at the
    // end.
    schoolClass->lineEdit()->clear();
    QTest::keyClicks(schoolClass->lineEdit(), QString(WorkPlan::MaxClass + 5, u'k'));
    auto *title = editor.findChild<QLineEdit *>(QStringLiteral("title"));
    // Five letters too many are typed here as in the class field; the surplus is dropped without a
    // message.
    QTest::keyClicks(title, QString(WorkPlan::MaxTitle + 5, u't'));
    auto *series = editor.findChild<QSpinBox *>(QStringLiteral("series"));
    // A spin box cuts a value to its maximum by itself, so this needs no message either.
    series->setValue(WorkPlan::MaxSeries + 5);
    EXPECT_EQ(series->value(), WorkPlan::MaxSeries);
    auto *kind = editor.findChild<QComboBox *>(QStringLiteral("kind"));
    kind->setCurrentIndex(kind->findData(QStringLiteral("plus-10")));
    QPushButton *add = nullptr;
    for (QPushButton *button : editor.findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("&Hinzufügen"))
            add = button;
    ASSERT_NE(add, nullptr);
    // Counting from 0 up to and including MaxItems makes one click too many: 21 for a limit of 20.
    // The same kind may be added repeatedly, and the list takes all 21; the number is checked only
    // on sending.
    for (int item = 0; item <= WorkPlan::MaxItems; ++item)
        add->click();

    editor.Send();
    EXPECT_FALSE(editor.Sending());
    ASSERT_EQ(boxes.Displayed.size(), 1u);
    EXPECT_EQ(boxes.Displayed[0].Text, QStringLiteral("Ein Plan hat höchstens 20 Einträge."));
    // Deleting a list item also takes it out of its list, so 20 items are left and the plan can be
    // sent.
    delete editor.findChild<QListWidget *>(QStringLiteral("items"))->item(0);
    // If sending fails, the newest message is printed, but only when one came after the refusal of
    // the 21 items.
    ASSERT_TRUE(Send(editor)) << (boxes.Displayed.size() > 1 ? boxes.Displayed.back().Text.toStdString()
                                                             : "");
    // The four numbers are the length of the class, the length of the title, the count of items
    // and the highest series.
    EXPECT_EQ(
        Server
            .SuperuserValue(QStringLiteral(
                "SELECT length(p.class) || ' ' || length(p.title) || ' ' || count(*) || ' ' || max(i.series) "
                "FROM pimo.plans p JOIN pimo.plan_items i ON i.plan_id = p.id GROUP BY p.id"))
            .toString(),
        QStringLiteral("40 80 20 50"));
    qunsetenv("PIMO_DATABASE");
}

// A teacher changes a plan in its window and deletes it from the plans' tab after a question that names
// it; a pupils' login can do neither, and hears the class view's sentence for missing rights.
TEST_F(PlanEditorTest, TeacherChangesAndDeletesAPlanAPupilCannot)
{
    FakeMessageBoxes boxes;
    const WorkPlan week = Add(QStringLiteral("2a"), QStringLiteral("Woche 3"));
    // The fixture's plan runs from yesterday to five days from now, so the expected text is worked
    // out from today. On 10 March it reads "09.03.-15.03.", in the same form as to_char gives in
    // Stored.
    const auto day = [](int days) {
        return QDate::currentDate().addDays(days).toString(QStringLiteral("dd.MM."));
    };
    ASSERT_EQ(Stored(),
              QStringLiteral("2a Woche 3 %1-%2 times-row:7:2,long-plus-20:0:1").arg(day(-1), day(5)));

    // A pupil's computer changes nothing, whatever it tries, and the plan stays as it was.
    const QString noRights = SchoolConnection::NoRights(QStringLiteral("pimo_lehrer")).Message();
    // The copy keeps the Id of the stored plan, so a change that got through would hit that plan
    // and show up in Stored as "Ferien".
    WorkPlan forged = week;
    forged.Title = QStringLiteral("Ferien");
    forged.Items = {{QStringLiteral("plus-10"), 0, 1}};
    const std::function<SchoolResult(QSqlDatabase &)> attempts[] = {
        [&](QSqlDatabase &db) { return SchoolPlans::Change(db, forged); },
        [&](QSqlDatabase &db) { return SchoolPlans::Delete(db, week.Id); },
    };
    for (const auto &attempt : attempts) {
        // Each attempt has a connection of its own, so the second starts without anything the
        // first refusal left in its session. The handle db is declared after the connection and is
        // therefore released before it.
        SchoolConnection pupil;
        ASSERT_TRUE(pupil.Open(Server.ConnectionString(QStringLiteral("raum1"))).Ok());
        QSqlDatabase db = pupil.Database();
        const SchoolResult refused = attempt(db);
        EXPECT_EQ(refused.Message(), noRights) << refused.ForLog().toStdString();
    }
    qputenv("PIMO_DATABASE", Server.ConnectionString(QStringLiteral("raum1")).toUtf8());
    {
        // Given a plan as its last argument, the window changes that plan instead of making a new
        // one.
        PlanEditor editor(nullptr, {QStringLiteral("2a")}, KindTexts(WorksheetKinds::MenuNames()), forged);
        // False could also mean that no answer came in time; the message checked below shows that
        // it was the refusal.
        EXPECT_FALSE(Send(editor));
        ASSERT_EQ(boxes.Displayed.size(), 1u);
        EXPECT_EQ(boxes.Displayed[0].Text, noRights);
    }
    EXPECT_EQ(Stored(),
              QStringLiteral("2a Woche 3 %1-%2 times-row:7:2,long-plus-20:0:1").arg(day(-1), day(5)));

    // The teacher's window opens with the plan as it is; its name, last day and items change.
    qputenv("PIMO_DATABASE", Server.ConnectionString(QStringLiteral("meier")).toUtf8());
    ClassView view(nullptr, {});
    // A new spy for each call keeps the signal of an earlier load from counting. The signal's
    // first argument says whether the load succeeded.
    const auto reload = [&view] {
        QSignalSpy finished(&view, &ClassView::LoadFinished);
        view.Load();
        return finished.wait(20000) && finished.first().first().toBool();
    };
    ASSERT_TRUE(reload());
    // Each load refills the same table, so this pointer stays good for the whole test.
    auto *plans = view.findChild<QTableWidget *>(QStringLiteral("plans"));
    ASSERT_EQ(plans->rowCount(), 1) << "a class without children still shows its plan";
    EXPECT_EQ(plans->item(0, 3)->text(), QStringLiteral("(noch kein Kind)"));
    auto *change = view.findChild<QPushButton *>(QStringLiteral("changePlan"));
    auto *remove = view.findChild<QPushButton *>(QStringLiteral("deletePlan"));
    EXPECT_FALSE(change->isEnabled()) << "no plan chosen yet";
    // A current cell is enough to choose the plan of its row; no whole row has to be marked.
    plans->setCurrentCell(0, 3);
    EXPECT_TRUE(change->isEnabled());
    EXPECT_TRUE(remove->isEnabled());
    {
        PlanEditor editor(nullptr, {QStringLiteral("2a")}, KindTexts(WorksheetKinds::MenuNames()), week);
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Arbeitsplan „Woche 3“ ändern"));
        auto *items = editor.findChild<QListWidget *>(QStringLiteral("items"));
        ASSERT_EQ(items->count(), 2);
        // The entry is made of series, kind and limit: 2 series give "2 Reihen" and the limit 7
        // stands in brackets. The next one has 1 series, so "1 Reihe", and its limit 0 is not
        // shown.
        EXPECT_EQ(items->item(0)->text(), QStringLiteral("2 Reihen: Mal › Einmaleins mit ?... (7)"));
        EXPECT_EQ(items->item(1)->text(), QStringLiteral("1 Reihe: Plus › Lange Aufgaben < 20"));
        editor.findChild<QLineEdit *>(QStringLiteral("title"))->setText(QStringLiteral("Woche 3 und 4"));
        editor.findChild<QDateEdit *>(QStringLiteral("until"))->setDate(QDate::currentDate().addDays(12));
        // With times-row gone, long-plus-20 moves to the front and the new plus-10 goes behind it;
        // the stored order below follows the list.
        delete items->item(0);
        auto *kind = editor.findChild<QComboBox *>(QStringLiteral("kind"));
        kind->setCurrentIndex(kind->findData(QStringLiteral("plus-10")));
        editor.findChild<QSpinBox *>(QStringLiteral("series"))->setValue(3);
        for (QPushButton *button : editor.findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("&Hinzufügen"))
                button->click();
        ASSERT_TRUE(Send(editor));
    }
    // The stored items are exactly those of the list, so the old times-row has not been left
    // behind. The first day was not touched and stays yesterday's.
    EXPECT_EQ(Stored(),
              QStringLiteral("2a Woche 3 und 4 %1-%2 long-plus-20:0:1,plus-10:0:3").arg(day(-1), day(12)));
    ASSERT_TRUE(reload());
    ASSERT_EQ(plans->rowCount(), 1);
    EXPECT_EQ(plans->item(0, 0)->text(), QStringLiteral("Woche 3 und 4"));

    // Deleting asks first, naming the plan; "Nein" keeps it.
    boxes.Displayed.clear();
    // The answer holds for each box from here until it is changed. The list was emptied just
    // before, so the question is message 0 and not the one after the pupil's refusal.
    boxes.Answer = win::IDNO;
    view.DeletePlan(0);
    ASSERT_EQ(boxes.Displayed.size(), 1u);
    EXPECT_TRUE(boxes.Displayed[0].Text.startsWith(QStringLiteral("Den Plan „Woche 3 und 4“ (2a) löschen?")))
        << boxes.Displayed[0].Text.toStdString();
    EXPECT_FALSE(Stored().isEmpty());
    boxes.Answer = win::IDYES;
    // Set up before DeletePlan, since a confirmed deletion starts the load that this spy waits
    // for.
    QSignalSpy finished(&view, &ClassView::LoadFinished);
    view.DeletePlan(0);
    ASSERT_TRUE(finished.wait(20000)) << "the view reads the plans again";
    EXPECT_EQ(Server.SuperuserValue(QStringLiteral("SELECT count(*) FROM pimo.plans")).toInt(), 0);
    EXPECT_EQ(plans->rowCount(), 0);
    // Two questions, one for each answer; a failed deletion would have added a third message.
    EXPECT_EQ(boxes.Displayed.size(), 2u) << "no failure to tell";

    // Another teacher deleted it meanwhile: a change says so.
    SchoolConnection teacher;
    ASSERT_TRUE(teacher.Open(Server.ConnectionString(QStringLiteral("meier"))).Ok());
    QSqlDatabase db = teacher.Database();
    // week still carries the Id of the deleted plan, so the change finds no plan to work on.
    EXPECT_EQ(SchoolPlans::Change(db, week).Message(),
              QStringLiteral("Den Plan gibt es nicht mehr: jemand anderes hat ihn inzwischen gelöscht."));
    qunsetenv("PIMO_DATABASE");
}

} // namespace
