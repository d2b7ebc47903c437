// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TPraiseDialog.h"
#include "dialogs/DialogActions.h"
#include "dialogs/DialogChecks.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"

#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

#include <optional>

using namespace actions;

namespace {

// Drives TPraiseDialog, which edits the [Lobe] texts, through its controls and compares both the
// list on screen and the profile left on disk. Each test sets up its TestDirectories before it
// constructs the dialog, so that the dialog reads the profile prepared for it. Where a dialog is
// run, a script passed to run() clicks, types and reads while it is open, and copies what it sees
// into locals that are checked after run() returns. The tests cover OK, the ways out that save
// nothing, an oversized count, a failed write, help and the layout.
constexpr int List = 101;
// The control ids are those of the dialog template. Buttons appear below as bare numbers: 1 is OK,
// 104 Hinzufügen and 105 Löschen.
constexpr int Field = 103;

// The four texts most rows start from.
const QByteArray fourPraises =
    "[Lobe]\r\nAnzahl=4\r\nLob1=Super!\r\nLob2=Prima!\r\nLob3=Toll!\r\nLob4=Klasse!\r\n";

QStringList shownTexts(const win::TDialog &dialog)
{
    return rowsOf(dialog, List);
}

// Asks for the selected items and not for currentRow(), because in Qt a row can be current without
// being selected.
int selectedRow(win::TDialog &dialog)
{
    const auto *list = dialog.ControlAs<QListWidget>(List);
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.first());
}

} // namespace

TEST(TPraiseDialog, EditsTheListAndOkWritesItBackNumbered)
{
    using Keys = std::vector<std::pair<QString, std::optional<QString>>>;
    struct Row
    {
        const char *Name;
        // A null array, as {} gives, means that no profile is written at all.
        QByteArray Profile;
        // Runs between the two readings of the list, before OK is pressed.
        Action Edit;
        QStringList Opened; // the list as it opens
        QStringList Edited; // the list after the edit
        int Selected;       // the selected row after the edit, -1 for none
        QString NewPraise;  // the new-praise field after the edit
        // Only the keys named here are compared. std::nullopt demands that a key is missing, while
        // "" demands a key that is there with an empty text.
        Keys Written;       // [Lobe] after OK
    };
    // Two limits differ: the field takes 34 characters, so the 37 of "Das hast du ganz wunderbar
    // gerechnet!" lose their last three, while loading keeps up to 48. After a deletion OK writes
    // Lob1 to Lob3 and Anzahl=3; the old Lob4 stays in the file, beyond the count. 100000 becomes
    // 34464 after taking off 65536, which as a signed 16-bit number is -31072, and so it reads no
    // texts, like -3.
    const std::vector<Row> rows = {
        {"no section: the list opens empty and OK writes a count of 0",
         {},
         nothing(),
         {},
         {},
         -1,
         {},
         {{"Anzahl", "0"}, {"Lob1", std::nullopt}}},
        {"a count above the keys gives empty texts, written back as keys",
         "[Lobe]\r\nAnzahl=3\r\nLob1=Super!\r\n",
         nothing(),
         {"Super!", "", ""},
         {"Super!", "", ""},
         -1,
         {},
         {{"Anzahl", "3"}, {"Lob1", "Super!"}, {"Lob2", ""}, {"Lob3", ""}}},
        {"deleting the second of four renumbers and leaves the old last key",
         fourPraises,
         then(selectRow(List, 1), click(105)),
         {"Super!", "Prima!", "Toll!", "Klasse!"},
         {"Super!", "Toll!", "Klasse!"},
         -1,
         {},
         {{"Anzahl", "3"}, {"Lob1", "Super!"}, {"Lob2", "Toll!"}, {"Lob3", "Klasse!"}, {"Lob4", "Klasse!"}}},
        {"Löschen without a selection changes nothing",
         fourPraises,
         click(105),
         {"Super!", "Prima!", "Toll!", "Klasse!"},
         {"Super!", "Prima!", "Toll!", "Klasse!"},
         -1,
         {},
         {{"Anzahl", "4"}, {"Lob4", "Klasse!"}}},
        {"Hinzufügen appends the typed text, selects it and clears the field",
         fourPraises,
         then(type(Field, "Spitze!"), click(104)),
         {"Super!", "Prima!", "Toll!", "Klasse!"},
         {"Super!", "Prima!", "Toll!", "Klasse!", "Spitze!"},
         4,
         {},
         {{"Anzahl", "5"}, {"Lob5", "Spitze!"}}},
        {"Hinzufügen with an empty field appends an empty text",
         "[Lobe]\r\nAnzahl=1\r\nLob1=Super!\r\n",
         click(104),
         {"Super!"},
         {"Super!", ""},
         1,
         {},
         {{"Anzahl", "2"}, {"Lob2", ""}}},
        {"typing stops at 34 characters",
         {},
         then(type(Field, "Das hast du ganz wunderbar gerechnet!"), click(104)),
         {},
         {"Das hast du ganz wunderbar gerechn"},
         0,
         {},
         {{"Anzahl", "1"}, {"Lob1", "Das hast du ganz wunderbar gerechn"}}},
        {"text typed but not added is added by OK",
         fourPraises,
         type(Field, "Spitze!"),
         {"Super!", "Prima!", "Toll!", "Klasse!"},
         {"Super!", "Prima!", "Toll!", "Klasse!"},
         -1,
         "Spitze!",
         {{"Anzahl", "5"}, {"Lob5", "Spitze!"}}},
        {"Enter in the field adds the text as Hinzufügen does, the dialog stays",
         fourPraises,
         then(type(Field, "Spitze!"), key(Field, Qt::Key_Return)),
         {"Super!", "Prima!", "Toll!", "Klasse!"},
         {"Super!", "Prima!", "Toll!", "Klasse!", "Spitze!"},
         4,
         {},
         {{"Anzahl", "5"}, {"Lob5", "Spitze!"}, {"Lob6", std::nullopt}}},
        {"a text longer than 48 characters is cut on loading and written back cut",
         "[Lobe]\r\nAnzahl=1\r\nLob1=" + QByteArray(60, 'x') + "\r\n",
         nothing(),
         {QString(48, QLatin1Char('x'))},
         {QString(48, QLatin1Char('x'))},
         -1,
         {},
         {{"Lob1", QString(48, QLatin1Char('x'))}}},
        {"a garbage count reads as 0",
         "[Lobe]\r\nAnzahl=viele\r\nLob1=Super!\r\n",
         nothing(),
         {},
         {},
         -1,
         {},
         {{"Anzahl", "0"}, {"Lob1", "Super!"}}},
        {"a negative count reads no texts",
         "[Lobe]\r\nAnzahl=-3\r\nLob1=Super!\r\n",
         nothing(),
         {},
         {},
         -1,
         {},
         {{"Anzahl", "0"}, {"Lob1", "Super!"}}},
        {"100000 wraps to a negative 16-bit count",
         "[Lobe]\r\nAnzahl=100000\r\nLob1=Super!\r\n",
         nothing(),
         {},
         {},
         -1,
         {},
         {{"Anzahl", "0"}, {"Lob1", "Super!"}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Made anew for each row, so that no keys written by an earlier row are found by the next.
        TestDirectories dirs;
        if (!row.Profile.isNull())
            dirs.WriteProfile(row.Profile);
        FakeMessageBoxes boxes;
        TPraiseDialog dialog(nullptr, 99, [](bool) {});
        QStringList opened, edited;
        // selectedRow() gives -1 or a row number, so -2 left over here means that the script never
        // got that far.
        int selected = -2;
        QString field;
        // The order matters: the list is read before and after the edit, and the field before OK,
        // since OK itself adds text still waiting in the field.
        const int result = run(dialog, [&](win::TDialog &d) {
            opened = shownTexts(d);
            row.Edit(d);
            edited = shownTexts(d);
            selected = selectedRow(d);
            field = d.GetDlgItemText(Field);
            click(1)(d);
        });
        // Leaving without saving also ends with 2, so the result does not tell whether anything
        // was written; only the keys checked below do.
        EXPECT_EQ(result, 2) << "OK ends through the close path";
        EXPECT_EQ(opened, row.Opened);
        EXPECT_EQ(edited, row.Edited);
        EXPECT_EQ(selected, row.Selected);
        EXPECT_EQ(field, row.NewPraise);
        for (const auto &[key, value] : row.Written)
            EXPECT_EQ(dirs.ProfileKey(QStringLiteral("Lobe"), key), value) << key.toStdString();
        // Garbage, negative and wrapped counts are taken without a message too.
        EXPECT_TRUE(boxes.Displayed.empty());
    }
}

TEST(TPraiseDialog, EveryOtherWayOutWritesNothing)
{
    // Turns the four texts into Prima!, Toll!, Klasse!, Spitze!. The count stays 4 but every LobN
    // differs, so a save by mistake would show.
    const Action changes =
        then(then(selectRow(List, 0), click(105)), then(type(Field, "Spitze!"), click(104)));
    for (const WayOut &way : waysOut(Field)) {
        SCOPED_TRACE(way.Name);
        TestDirectories dirs;
        dirs.WriteProfile(fourPraises);
        TPraiseDialog dialog(nullptr, 99, [](bool) {});
        EXPECT_EQ(run(dialog, then(changes, way.End)), 2);
        // Compares the whole file byte for byte, so an added key or a changed line ending fails as
        // well.
        EXPECT_EQ(dirs.ReadProfile(), fourPraises);
    }
}

TEST(TPraiseDialog, AHugeCountReadsAtMostTheBoundAndSaysSo)
{
    TestDirectories dirs;
    // Only three texts exist; the numbers between are read as empty. Lob1000 has to be the last
    // one shown, and Lob1001 proves that reading stops there.
    dirs.WriteProfile("[Lobe]\r\nAnzahl=5000\r\nLob1=Super!\r\nLob1000=Letztes\r\nLob1001=Zu viel\r\n");
    FakeMessageBoxes boxes;
    TPraiseDialog dialog(nullptr, 99, [](bool) {});
    QStringList shown;
    EXPECT_EQ(run(dialog,
                  [&](win::TDialog &d) {
                      shown = shownTexts(d);
                      // Closes without OK, so the shortened list is not written back.
                      d.close();
                  }),
              2);
    // Fatal on a mismatch, because first() and last() below need a list that is not empty.
    ASSERT_EQ(shown.size(), TPraiseDialog::MaxPraises);
    EXPECT_EQ(shown.first(), QStringLiteral("Super!"));
    EXPECT_EQ(shown.last(), QStringLiteral("Letztes"));
    ASSERT_EQ(boxes.Displayed.size(), 1u);
    // The message has to name both the count found, 5000, and the bound, 1000.
    EXPECT_TRUE(boxes.Displayed[0].Text.contains(QStringLiteral("5000")))
        << boxes.Displayed[0].Text.toStdString();
    EXPECT_TRUE(boxes.Displayed[0].Text.contains(QStringLiteral("1000")))
        << boxes.Displayed[0].Text.toStdString();
}

TEST(TPraiseDialog, AFailedWriteKeepsTheListOpen)
{
    TestDirectories dirs;
    // A directory where the settings file should be: no write can replace it.
    ASSERT_TRUE(QDir(dirs.Windows()).mkdir(QStringLiteral("pimo.ini")));
    FakeMessageBoxes boxes;
    TPraiseDialog dialog(nullptr, 99, [](bool) {});
    bool openAfterOk = false;
    QStringList shownAfterOk;
    EXPECT_EQ(run(dialog, then(then(type(Field, "Spitze!"), click(104)),
                               [&](win::TDialog &d) {
                                   click(1)(d);
                                   // Must be read here, before close(), as the dialog is no longer
                                   // open once run() has returned.
                                   openAfterOk = d.isVisible();
                                   shownAfterOk = shownTexts(d);
                                   d.close();
                               })),
              2);
    EXPECT_TRUE(openAfterOk);
    EXPECT_EQ(shownAfterOk, QStringList{QStringLiteral("Spitze!")});
    ASSERT_EQ(boxes.Displayed.size(), 1u);
    // Compares the whole type, so a box with a further button or icon flag fails.
    EXPECT_EQ(boxes.Displayed[0].Type, win::MB_OK);
}

TEST(TPraiseDialog, HelpOpensContext4AndReportsWhetherItOpened)
{
    // The dialog is built inside the callback because its help handler, the third argument, is
    // handed in by the check.
    checks::expectHelpButton(4, [](const checks::HelpUsed &used, const checks::PressHelp &press) {
        TestDirectories dirs;
        TPraiseDialog dialog(nullptr, 99, used);
        press(dialog);
    });
}

TEST(TPraiseDialog, Template)
{
    TestDirectories dirs;
    TPraiseDialog dialog(nullptr, 99, [](bool) {});
    checks::expectTemplate(dialog, "Eigene Lobe eingeben", {263, 121},
                           {{105, "Löschen"}, {104, "Hinzufügen"}, {998, "Hilfe"}});
    // The row order decides the LobN numbers, so sorting would renumber the texts on OK.
    EXPECT_FALSE(dialog.ControlAs<QListWidget>(List)->isSortingEnabled());
    EXPECT_EQ(dialog.ControlAs<QGroupBox>(102)->title(), QStringLiteral("Neues Lob"));
}

TEST(TPraiseDialog, AClickOnTheFieldReachesItThroughItsFrame)
{
    TestDirectories dirs;
    TPraiseDialog dialog(nullptr, 99, [](bool) {});
    QWidget *field = dialog.Control(Field);
    // childAt() finds the topmost child at a point, so this fails if the group box lies over the
    // field. The geometry is relative to the field's parent, which therefore has to be the dialog
    // itself.
    EXPECT_EQ(dialog.childAt(field->geometry().center()), field);
}
