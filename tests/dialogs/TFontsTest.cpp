// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TFonts.h"
#include "dialogs/DialogActions.h"
#include "dialogs/DialogChecks.h"
#include "support/Fakes.h"
#include "support/TestDirectories.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace actions;

namespace {

constexpr int Kinds = 102;
constexpr int FontField = 125;
constexpr int Faces = 201;

// Three different faces, so that a face written under the wrong key cannot go unnoticed.
const QByteArray threeFaces =
    "[Fonts]\r\nExerciseFont=Liberation Serif\r\nPraiseFont=Liberation Mono\r\nJokeFont=DejaVu Sans\r\n";

Action chooseKind(int index)
{
    // Setting the index in code emits currentIndexChanged but not activated, which Qt keeps for
    // choices made by the user.
    return [index](win::TDialog &d) { d.ControlAs<QComboBox>(Kinds)->setCurrentIndex(index); };
}

// A double-click on the row, as the mouse gives it.
Action doubleClickFace(int row)
{
    return [row](win::TDialog &d) {
        auto *list = d.ControlAs<QListWidget>(Faces);
        // The item's rectangle is in viewport coordinates, so a row scrolled out of view would put
        // the click outside the list. Scrolling must therefore come before the position is taken.
        list->scrollToItem(list->item(row));
        const QPoint at = list->visualItemRect(list->item(row)).center();
        // A real double-click starts with a plain click, which selects the row before the
        // double-click event arrives.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    };
}

} // namespace

// The profile names a face that is not installed, so nothing in the list matches it and the
// selection has to fall on the first row.
TEST(TFonts, ListsTheInstalledFacesSortedWithTheFirstSelected)
{
    TestDirectories dirs;
    dirs.WriteProfile("[Fonts]\r\nExerciseFont=Gibtsnicht Sans\r\n");
    TFonts dialog(nullptr, 3098, [](bool) {});
    QStringList shown;
    int selected = -1;
    run(dialog, [&](win::TDialog &d) {
        shown = rowsOf(d, Faces);
        selected = d.ControlAs<QListWidget>(Faces)->currentRow();
        d.close();
    });
    QStringList installed = TFonts::InstalledFaces();
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_LE(installed.size(), TFonts::MaxFaces);
    // Sorted here without regard to case, the order the list has to show; InstalledFaces is not
    // relied on to return it sorted.
    std::sort(installed.begin(), installed.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(shown, installed);
    EXPECT_EQ(selected, 0);
    for (const QString &face : installed)
        EXPECT_LE(face.size(), 31) << face.toStdString() << ": the readers of [Fonts] take 31 characters";
}

// The fonts differ between machines, so the test picks its face from those installed instead of
// naming one.
TEST(TFonts, OpensOnTheFaceSetForTheExercises)
{
    QStringList installed = TFonts::InstalledFaces();
    ASSERT_GE(installed.size(), 3);
    std::sort(installed.begin(), installed.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    // The middle of at least three faces is never row 0, with three it is row 1. A dialog that
    // just selected the first row would fail, as would one that took the praise face, which is set
    // to the first.
    const QString face = installed[installed.size() / 2];
    TestDirectories dirs;
    dirs.WriteProfile("[Fonts]\r\nExerciseFont=" + face.toUtf8() + "\r\nPraiseFont=" + installed[0].toUtf8() +
                      "\r\n");
    TFonts dialog(nullptr, 3098, [](bool) {});
    QString selected;
    run(dialog, [&](win::TDialog &d) {
        selected = d.ControlAs<QListWidget>(Faces)->currentItem()->text();
        d.close();
    });
    EXPECT_EQ(selected, face);
}

// Setzen or a double-click gives the selected face to the kind chosen in the combo box, and OK
// writes the faces of the three kinds. Each row checks the face field after the edit and then the
// three keys, so a change to one kind must leave the other two as they were.
TEST(TFonts, AssignsFacesToKindsAndOkWritesThem)
{
    // "<row N>" stands for the face in row N of the list, which depends on the fonts installed.
    struct Row
    {
        const char *Name;
        QByteArray Profile;
        Action Edit;
        QString Shown; // edit 125 after the edit
        std::array<QString, 3> Written;
    };
    // A face that is not installed survives a plain OK, because OK writes the faces held and not
    // the list's selection. Setzen without touching does take the selection, which is then row 0,
    // and so replaces it. Long names are kept up to 59 characters: 59 come back whole, 70 come
    // back as the first 59.
    const std::vector<Row> rows = {
        {"no section: Arial everywhere", {}, nothing(), "Arial", {"Arial", "Arial", "Arial"}},
        {"OK without a change writes the faces read",
         threeFaces,
         nothing(),
         "Liberation Serif",
         {"Liberation Serif", "Liberation Mono", "DejaVu Sans"}},
        {"Setzen without touching keeps the face of Aufgabe, which the list shows selected",
         threeFaces,
         click(106),
         "Liberation Serif",
         {"Liberation Serif", "Liberation Mono", "DejaVu Sans"}},
        {"Setzen without touching gives a face not installed the first face of the list",
         "[Fonts]\r\nExerciseFont=Gibtsnicht Sans\r\n",
         click(106),
         "<row 0>",
         {"<row 0>", "Arial", "Arial"}},
        {"a hand-edited name of 59 characters is written back whole",
         "[Fonts]\r\nPraiseFont=" + QByteArray(59, 'n') + "\r\n",
         chooseKind(1),
         QString(59, QLatin1Char('n')),
         {"Arial", QString(59, QLatin1Char('n')), "Arial"}},
        {"a longer one is cut to 59 characters",
         "[Fonts]\r\nJokeFont=" + QByteArray(70, 'j') + "\r\n",
         chooseKind(2),
         QString(59, QLatin1Char('j')),
         {"Arial", "Arial", QString(59, QLatin1Char('j'))}},
        {"choosing a kind shows its face",
         threeFaces,
         chooseKind(2),
         "DejaVu Sans",
         {"Liberation Serif", "Liberation Mono", "DejaVu Sans"}},
        {"Lob and a double-click set only the praise face",
         threeFaces,
         then(chooseKind(1), doubleClickFace(2)),
         "<row 2>",
         {"Liberation Serif", "<row 2>", "DejaVu Sans"}},
        {"back at Aufgabe the exercise face is shown again",
         threeFaces,
         then(then(chooseKind(1), doubleClickFace(2)), chooseKind(0)),
         "Liberation Serif",
         {"Liberation Serif", "<row 2>", "DejaVu Sans"}},
        {"Witze and Setzen with another face",
         threeFaces,
         then(then(chooseKind(2), selectRow(Faces, 1)), click(106)),
         "<row 1>",
         {"Liberation Serif", "Liberation Mono", "<row 1>"}},
        {"a face that is not installed is shown and written back unchanged",
         "[Fonts]\r\nExerciseFont=Gibtsnicht Sans\r\n",
         nothing(),
         "Gibtsnicht Sans",
         {"Gibtsnicht Sans", "Arial", "Arial"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        TestDirectories dirs;
        // A null profile means that no file is written at all, which is how the first row tests
        // the default Arial.
        if (!row.Profile.isNull())
            dirs.WriteProfile(row.Profile);
        TFonts dialog(nullptr, 3098, [](bool) {});
        QString shown;
        QStringList faces;
        const int result = run(dialog, [&](win::TDialog &d) {
            row.Edit(d);
            shown = d.GetDlgItemText(FontField);
            // The rows are copied while the dialog is open, because resolve needs them after the
            // run.
            faces = rowsOf(d, Faces);
            click(1)(d);
        });
        // Turns "<row 2>" into the face listed at index 2 and returns any other text unchanged, so
        // expected values can be literal names or places in the list.
        const auto resolve = [&](const QString &text) {
            for (int i = 0; i < faces.size(); ++i) {
                if (text == QStringLiteral("<row %1>").arg(i))
                    return faces[i];
            }
            return text;
        };
        EXPECT_EQ(result, 1);
        EXPECT_EQ(shown, resolve(row.Shown));
        // Written holds the faces in the order of the combo box: exercise, praise, joke.
        EXPECT_EQ(dirs.ProfileKey(QStringLiteral("Fonts"), QStringLiteral("ExerciseFont")),
                  resolve(row.Written[0]));
        EXPECT_EQ(dirs.ProfileKey(QStringLiteral("Fonts"), QStringLiteral("PraiseFont")),
                  resolve(row.Written[1]));
        EXPECT_EQ(dirs.ProfileKey(QStringLiteral("Fonts"), QStringLiteral("JokeFont")),
                  resolve(row.Written[2]));
    }
}

// Setzen changes only what the dialog holds. The file is compared byte for byte after each way
// out, so nothing may be written before OK.
TEST(TFonts, EveryOtherWayOutWritesNothing)
{
    for (const WayOut &way : waysOut(Faces)) {
        SCOPED_TRACE(std::string(way.Name) + " after Setzen");
        TestDirectories dirs;
        dirs.WriteProfile(threeFaces);
        TFonts dialog(nullptr, 3098, [](bool) {});
        EXPECT_EQ(run(dialog, then(then(chooseKind(1), click(106)), way.End)), 2);
        EXPECT_EQ(dirs.ReadProfile(), threeFaces);
    }
}

TEST(TFonts, AFailedWriteKeepsTheChoiceOpen)
{
    TestDirectories dirs;
    // A directory with the profile's name makes the write fail, since no file can be opened there.
    ASSERT_TRUE(QDir(dirs.Windows()).mkdir(QStringLiteral("pimo.ini")));
    FakeMessageBoxes boxes;
    TFonts dialog(nullptr, 3098, [](bool) {});
    bool open = false;
    EXPECT_EQ(run(dialog,
                  [&](win::TDialog &d) {
                      // OK has to leave the dialog open after the failed write. The handler notes
                      // that before it closes the dialog itself, which gives the result 2.
                      click(1)(d);
                      open = d.isVisible();
                      d.close();
                  }),
              2);
    EXPECT_TRUE(open);
    ASSERT_EQ(boxes.Displayed.size(), 1u);
    EXPECT_EQ(boxes.Displayed[0].Type, win::MB_OK);
}

// The help button must ask for context 3 and pass the outcome to the function given to the
// constructor.
TEST(TFonts, HelpOpensContext3AndReportsWhetherItOpened)
{
    checks::expectHelpButton(3, [](const checks::HelpUsed &used, const checks::PressHelp &press) {
        TestDirectories dirs;
        TFonts dialog(nullptr, 3098, used);
        press(dialog);
    });
}

TEST(TFonts, Template)
{
    TestDirectories dirs;
    TFonts dialog(nullptr, 3098, [](bool) {});
    dialog.Create();
    checks::expectTemplate(dialog, "Zeichensätze einstellen", {265, 171}, {{106, "Setzen"}, {998, "Hilfe"}});
    const auto *kinds = dialog.ControlAs<QComboBox>(Kinds);
    ASSERT_EQ(kinds->count(), 3);
    EXPECT_EQ(kinds->itemText(0), QStringLiteral("Aufgabe"));
    EXPECT_EQ(kinds->itemText(1), QStringLiteral("Lob"));
    EXPECT_EQ(kinds->itemText(2), QStringLiteral("Witze"));
    EXPECT_FALSE(kinds->isEditable());
    // A rectangle of 57 dialog units is converted to pixels for comparison; the closed box has to
    // be lower than that.
    EXPECT_LT(kinds->height(), dialog.MapDialogRect(QRect(0, 0, 0, 57)).height()) << "closed, one line high";
    // The field only displays the current face. It is disabled so that a face can be chosen from
    // the list but not typed.
    EXPECT_FALSE(dialog.Control(FontField)->isEnabled());
    EXPECT_TRUE(dialog.ControlAs<QListWidget>(Faces)->isSortingEnabled());
}
