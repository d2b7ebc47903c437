// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise commands from the menu: the series they open, the limit query of the open kinds, the
// check marks and the closing sound.
#include "app/AppHarness.h"
#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/TypedLimit.h"
#include "exercises/ui/LearnDialog.h"
#include "exercises/ui/ModalAnswerer.h"
#include "platform/TApplication.h"
#include "platform/TDialog.h"
#include "platform/core/ResourceScript.h"
#include "platform/core/resource.h"
#include "records/Fact.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <set>

namespace {

// Runs menu commands in the started program and answers the modal windows they open. The answers
// are queued in a ModalAnswerer before App->Command, because that call returns only after the
// windows are closed; the queued actions run inside it and leave what they saw in local variables,
// which are checked afterwards. typeLimit and chooseRow build the answers for the two kinds of
// query. Some tests spell out their expectations in rows, others take them from the ExerciseKinds
// tables, so that a new kind is covered without a new row.
struct CommandFixture : AppHarness
{
    CommandFixture()
    {
        // Start waits up to five seconds for a first sound. Clearing before that would leave the
        // greeting among the sounds that the tests compare.
        Start();
        Sounds.Played.clear(); // the greeting
    }
};

// Types a limit into the limit query and confirms it.
ModalAnswerer::Action typeLimit(const ExerciseKind &kind, const QString &text)
{
    // kind is held by reference and text by value: the action runs later, inside App->Command, and
    // the kind must still exist then.
    return [&kind, text](QWidget *query) {
        auto *edit = query->findChild<QLineEdit *>();
        // A failed assertion in here leaves only this action; the test itself goes on.
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(), QString::number(TypedLimit::PresetOf(kind)))
            << "the query opens with the preset";
        // Replaces the preset as a whole, so an empty text stands for a field the child has
        // cleared.
        edit->setText(text);
        QTest::keyClick(query, Qt::Key_Return);
    };
}

// Chooses a row in the row chooser: by its key, or by the keyboard's key when keyboard is set.
ModalAnswerer::Action chooseRow(const QString &row, bool keyboard)
{
    return [row, keyboard](QWidget *chooser) {
        if (keyboard) {
            // Only the last character is typed: "key 4" presses 4, and "key 0" presses 0, which
            // chooses the row of ten.
            QTest::keyClicks(chooser, row.right(1));
            return;
        }
        // The whole text is compared, so "1" does not press the button "10". Without a match
        // nothing is clicked.
        for (QPushButton *button : chooser->findChildren<QPushButton *>())
            if (button->text() == row)
                QTest::mouseClick(button, Qt::LeftButton);
    };
}

} // namespace

TEST_F(CommandFixture, EveryExerciseItemHasOneRowAndIsEnabled)
{
    // Collects the commands of both tables, first the exercises and then the fact practice, to be
    // compared with the menu at the end. insert reports a duplicate by returning false in second.
    std::set<int> commands;
    for (const ExerciseKind &kind : ExerciseKinds::All()) {
        SCOPED_TRACE(kind.Command);
        EXPECT_TRUE(commands.insert(kind.Command).second) << "twice in the table";
        // Stops the test here, since the checks below dereference the action.
        ASSERT_NE(Frame().MenuAction(kind.Command), nullptr);
        QString title;
        EXPECT_GT(win::LoadString(kind.Title, title, 256), 0);
        EXPECT_TRUE(Frame().MenuAction(kind.Command)->isEnabled());
        EXPECT_TRUE(App->HandlesCommand(kind.Command));
        // Asked limits are exactly the items that end in "?.." or "?...".
        EXPECT_EQ(kind.AsksLimit(),
                  Frame().MenuAction(kind.Command)->text().endsWith(QLatin1String("?..")) ||
                      Frame().MenuAction(kind.Command)->text().endsWith(QLatin1String("?...")));
    }
    // Every item of the exercise menus is a kind, and every kind an item: no count to keep in step.
    for (const ExerciseKind &kind : ExerciseKinds::FactPractice())
        EXPECT_TRUE(commands.insert(kind.Command).second) << kind.Name << " twice in the tables";
    std::set<int> items;
    const QList<win::MenuItem> *menu = win::ResourceScript::application().menu(res::IDM_MAIN);
    ASSERT_NE(menu, nullptr);
    for (const win::MenuItem &popup : *menu) {
        // The popups are found by their exact text, mnemonic included. If one were renamed, its
        // items would be left out and the comparison at the end would fail.
        if (!QStringList{"&Plus", "&Minus", "M&al", "&Vergleiche"}.contains(popup.text))
            continue;
        // Only the direct entries of a popup are looked at; a nested menu would not be entered.
        for (const win::MenuItem &item : popup.items) {
            // "&Beenden" ends the "&Plus" menu, as the program's first menu.
            if (item.kind == win::MenuItem::Kind::Command && item.id != win::CM_EXIT)
                items.insert(item.id);
        }
    }
    // Equality works both ways: it fails for an item without a table row and for a table row
    // without an item.
    EXPECT_EQ(items, commands);
}

TEST_F(CommandFixture, CommandsRunTheirSeriesAndRingAfterwards)
{
    struct Row
    {
        const char *Name;
        int Command;
        // For the open kinds: what the child types into the limit query or chooses in the row chooser
        // ("key 0": the keyboard's 0); nullptr for Abbruch.
        const char *Typed;
        // The caption of the series opened; nullptr when none opens.
        const char *Series;
        // The refusal expected for a limit that is too small; nullptr when no message box may
        // appear.
        const char *Message;
        // The class of the series window. Only the rows for comparisons and for equations with
        // unknowns set another one.
        const char *DialogClass = "LearnDialog";
    };
    const Row rows[] = {
        {"FixedPlusTo10", 5033, "", "Plusaufgaben bis 10", nullptr},
        {"FixedMinusMultiplesOf10", 5008, "", "Minus Vielfache von 10", nullptr},
        {"FixedLongMinusTo20", 5014, "", "Große Minusaufgaben bis 20", nullptr},
        {"AskedPresetConfirmed", 5032, "21", "Plusaufgaben bis  21", nullptr},
        {"AskedLargestLimit", 5012, "99", "Vorgänger bis 99", nullptr},
        {"AskedSuccessorOfOne", 5029, "1", "Nachfolger bis 1", nullptr},
        {"AskedSmallestLongMinus", 5015, "6", "Große Minusaufgaben bis 6", nullptr},
        {"AskedFieldCleared", 5032, "", nullptr, nullptr},
        {"AskedCancelled", 5024, nullptr, nullptr, nullptr},
        {"PlusBelowItsSmallestLimit", 5032, "2", nullptr, "Die Grenze muss mindestens 3 sein."},
        {"MinusBelowItsSmallestLimit", 5018, "2", nullptr, "Die Grenze muss mindestens 3 sein."},
        {"LongPlusBelowItsSmallestLimit", 5024, "3", nullptr, "Die Grenze muss mindestens 4 sein."},
        {"LongMinusBelowItsSmallestLimit", 5015, "5", nullptr, "Die Grenze muss mindestens 6 sein."},
        {"ComparisonTwoSums", 5002, "", "Zwei Summen", nullptr, "LearEqualDialog"},
        {"ComparisonMultiplesOf10", 5004, "", "Vielfache von 10", nullptr, "LearEqualDialog"},
        {"UnknownsPlusEquations", 5021, "", "Gleichungen mit Unbekannten", nullptr, "Learn2LDialog"},
        {"UnknownsMinusEquations", 5007, "", "Gleichung mit  Unbekannten", nullptr, "Learn2LDialog"},
        {"TimesRowOfSeven", 5035, "7", "Einmaleins mit 7", nullptr},
        {"TimesRowOfOne", 5035, "1", "Einmaleins mit 1", nullptr},
        {"TimesRowOfTen", 5035, "10", "Einmaleins mit 10", nullptr},
        {"TimesRowByTheKeyZero", 5035, "key 0", "Einmaleins mit 10", nullptr},
        {"TimesRowByTheKeyFour", 5035, "key 4", "Einmaleins mit 4", nullptr},
        {"TimesRowCancelled", 5035, nullptr, nullptr, nullptr},
        {"DivisionByNine", 5037, "9", "Geteilt durch 9", nullptr},
        {"TimesMixed", 5036, "", "Einmaleins gemischt", nullptr},
        {"TimesOrDivision", 5039, "", "Mal oder geteilt?", nullptr},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        Sounds.Played.clear();
        Boxes.Displayed.clear();
        // The result is dereferenced at once, so a row may only name commands that the tables
        // hold.
        const ExerciseKind &kind = *ExerciseKinds::ByCommand(row.Command);
        const bool asked = kind.AsksLimit();
        // A nullptr becomes an empty string here, the same as a cleared field. Whether the child
        // cancels must therefore be read from row.Typed, not from typed.
        const QString typed = QString::fromLatin1(row.Typed);
        QString caption;
        QWidget *parent = nullptr;
        bool symbolKeys = false;
        QString askedAgain;
        ModalAnswerer modals;
        // Cancelling is tested first because it is the same key for both queries; a cancelled row
        // chooser would otherwise go to chooseRow with an empty text. Kinds with a fixed limit
        // match no branch and get no query answer.
        if (!row.Typed && asked)
            modals.ThenKey(Qt::Key_Escape);
        else if (kind.ChoosesRow())
            modals.Then(chooseRow(typed, typed.startsWith(QLatin1String("key "))));
        else if (asked)
            modals.Then(typeLimit(kind, typed));
        if (row.Message)
            // A refused limit is asked again, selected so that typing replaces it; here the child gives up.
            modals.Then([&](QWidget *query) {
                auto *edit = query->findChild<QLineEdit *>();
                ASSERT_NE(edit, nullptr);
                askedAgain = edit->selectedText();
                QTest::keyClick(query, Qt::Key_Escape);
            });
        // Queued for every row, even where no series may open. In "AskedCancelled" it stays
        // unused, and Seen must then hold the limit query alone.
        modals.Then([&](QWidget *series) {
            caption = series->windowTitle();
            parent = series->parentWidget();
            // Only the comparison template has the hidden "<" key.
            symbolKeys = static_cast<win::TDialog *>(series)->Control(120) != nullptr;
            QTest::keyClick(series, Qt::Key_Escape);
        });
        App->Command(row.Command);

        // The windows in the order they must open. EqualDialog is the limit query, not to be
        // confused with LearEqualDialog, the comparison series.
        QStringList expected;
        if (kind.ChoosesRow())
            expected << QStringLiteral("RowChooser");
        else if (asked)
            expected << QStringLiteral("EqualDialog");
        // A refused limit brings the query back, so EqualDialog is expected twice. In
        // "PlusBelowItsSmallestLimit" the 2 is typed, refused with a message, and must be found
        // selected in the second query.
        if (row.Message) {
            expected << QStringLiteral("EqualDialog");
            EXPECT_EQ(askedAgain, typed);
        }
        if (row.Series)
            expected << QString::fromLatin1(row.DialogClass);
        EXPECT_EQ(modals.Seen, expected);
        if (row.Series) {
            EXPECT_EQ(caption, QString::fromUtf8(row.Series));
            EXPECT_EQ(parent, &Frame());
            // QByteArray compares the characters; two plain char pointers would be compared by
            // address.
            EXPECT_EQ(symbolKeys, QByteArray(row.DialogClass) == "LearEqualDialog");
        }
        EXPECT_TRUE(Frame().IsMenuItemChecked(row.Command)) << "checked, whatever happened";
        // Exactly one sound is expected for each row, also after a cancelled or refused query.
        EXPECT_EQ(Sounds.Names(), QStringList{QStringLiteral("ringin.wav")});
        if (row.Message) {
            // Must stop here on a wrong count, as the next line reads the first box.
            ASSERT_EQ(Boxes.Displayed.size(), 1u);
            EXPECT_EQ(Boxes.Displayed[0].Text, QString::fromUtf8(row.Message));
        } else {
            EXPECT_TRUE(Boxes.Displayed.empty());
        }
    }
}

TEST_F(CommandFixture, EveryExerciseCommandStartsItsSeries)
{
    // Maps the layout of a series to its window class. A layout missing here would give an empty
    // name and fail the comparison of the windows seen.
    const QHash<Exercise::Line, QString> classes = {
        {Exercise::Line::One, QStringLiteral("LearnDialog")},
        {Exercise::Line::Comparison, QStringLiteral("LearEqualDialog")},
        {Exercise::Line::Two, QStringLiteral("Learn2LDialog")},
    };
    for (const ExerciseKind &kind : ExerciseKinds::All()) {
        SCOPED_TRACE(kind.Command);
        const bool asked = kind.AsksLimit();
        QString title;
        win::LoadString(kind.Title, title, 256);
        // The digit keys follow one another in Qt::Key, so a preset of 7 gives Qt::Key_7. This
        // holds for presets from 0 to 9 only.
        ModalAnswerer modals;
        // The preset: confirmed in the limit query, its key in the row chooser.
        if (kind.ChoosesRow())
            modals.ThenKey(Qt::Key(Qt::Key_0 + TypedLimit::PresetOf(kind)));
        else if (asked)
            modals.ThenKey(Qt::Key_Return);
        QString caption;
        modals.Then([&caption](QWidget *series) {
            caption = series->windowTitle();
            QTest::keyClick(series, Qt::Key_Escape);
        });
        App->Command(kind.Command);
        // The series is the last window, so the class of a query is put in front of it.
        QStringList expected{classes.value(kind.Series())};
        if (asked)
            expected.prepend(kind.ChoosesRow() ? QStringLiteral("RowChooser")
                                               : QStringLiteral("EqualDialog"));
        EXPECT_EQ(modals.Seen, expected);
        // Title and limit are joined by one space. A title that itself ends in a space therefore
        // shows two, as in "Plusaufgaben bis  21".
        EXPECT_EQ(caption,
                  asked ? QStringLiteral("%1 %2").arg(title).arg(TypedLimit::PresetOf(kind)) : title);
    }
}

TEST_F(CommandFixture, ChecksMarkOnlyTheItemsUsed)
{
    ModalAnswerer modals;
    // Escape closes whichever window the command opens first; the mark is expected all the same.
    modals.ThenKey(Qt::Key_Escape);
    App->Command(5034);
    // The comparison is true for 5034 alone, so every other kind in this table must be unmarked.
    for (const ExerciseKind &kind : ExerciseKinds::All())
        EXPECT_EQ(Frame().IsMenuItemChecked(kind.Command), kind.Command == 5034) << kind.Command;
}

// " Was noch nicht sicher ist" of "&Plus", "&Minus" and "M&al": a series like any other, of its menu's facts.
TEST_F(CommandFixture, FactCommandsStartASeriesOfTheirMenusFacts)
{
    const struct
    {
        int Command;
        const char *Title;
        // The operations a first task may have; the "M&al" menu accepts multiplication as well as
        // division.
        QList<Fact::Operation> Operations;
    } rows[] = {
        {5040, "Noch nicht sicher: Plus", {Fact::Operation::Plus}},
        {5041, "Noch nicht sicher: Minus", {Fact::Operation::Minus}},
        {5042, "Noch nicht sicher: Mal", {Fact::Operation::Times, Fact::Operation::Divide}},
    };
    // Ties the rows to the table, so a fact command added there fails here until it has a row.
    ASSERT_EQ(ExerciseKinds::FactPractice().size(), std::size(rows));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Command);
        Sounds.Played.clear();
        ASSERT_NE(Frame().MenuAction(row.Command), nullptr);
        EXPECT_TRUE(Frame().MenuAction(row.Command)->isEnabled());
        QString caption;
        // Stays empty when no series opens or its task cannot be read as a fact; the assertion
        // below then ends the test before first is dereferenced.
        std::optional<Fact> first;
        ModalAnswerer modals;
        modals.Then([&](QWidget *series) {
            caption = series->windowTitle();
            // The task is read while the series is still open, before Escape closes it.
            first = Fact::FromText(static_cast<LearnDialog *>(series)->Series().Current().DisplayText);
            QTest::keyClick(series, Qt::Key_Escape);
        });
        App->Command(row.Command);
        EXPECT_EQ(modals.Seen, QStringList{QStringLiteral("LearnDialog")});
        EXPECT_EQ(caption, QString::fromUtf8(row.Title));
        ASSERT_TRUE(first) << "the series poses a basic fact";
        EXPECT_TRUE(row.Operations.contains(first->Operator));
        EXPECT_TRUE(Frame().IsMenuItemChecked(row.Command));
        EXPECT_EQ(Sounds.Names(), QStringList{QStringLiteral("ringin.wav")});
    }
}
