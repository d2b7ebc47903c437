// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/TChoosePraise.h"
#include "dialogs/DialogActions.h"
#include "dialogs/DialogChecks.h"
#include "settings/Inits.h"
#include "settings/Keys.h"
#include "support/TestDirectories.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <optional>

using namespace actions;

namespace {

constexpr int Pictures = 124;
constexpr int Jokes = 103;
constexpr int Random = 104;
constexpr int None = 105;
// Must differ from the ids of the four buttons and from -1, so that checkedButton can tell no
// choice from one and from several.
constexpr int NoButton = 0;

// Builds pimo.ini with the given kind, or without the key when kind is null. The other key is
// there so that the comparison of whole files also shows that OK leaves it alone.
QByteArray profileWithKind(const char *kind)
{
    QByteArray text = "[Parameter]\r\nAufgaben=5\r\n";
    if (kind)
        text += QByteArray("Belohnungsart=") + kind + "\r\n";
    return text;
}

// The one radio button that is set, NoButton without one, -1 with more than one.
int checkedButton(const win::TDialog &dialog)
{
    int checked = NoButton;
    // The first set button replaces NoButton with its id and a second one turns that into -1. A
    // third changes nothing, because -1 is not NoButton either.
    for (const int id : {Pictures, Jokes, Random, None}) {
        if (dialog.ControlAs<QRadioButton>(id)->isChecked())
            checked = checked == NoButton ? id : -1;
    }
    return checked;
}

} // namespace

// Each row writes a profile, opens the dialog on it and checks the button shown, the result, the
// settings object and the file. The stored kinds 0 to 3 stand for pictures, jokes, random and
// none; other numbers set no button and survive OK unchanged.
TEST(TChoosePraise, OpensOnTheStoredKindAndStoresTheChoiceOnOk)
{
    struct Row
    {
        const char *Name;
        const char *Stored; // Belohnungsart in pimo.ini; none without
        int Shown;          // the button set at opening
        Action Act;
        int Result;
        qint16 Kind;                    // the settings object's kind afterwards
        std::optional<QByteArray> File; // the file afterwards; unchanged without
    };
    // Without the key the dialog opens on random, and OK then adds the key with 2. "abc" reads as
    // 0, so pictures is set and OK replaces the text with 0. With 7 no button is set, so OK has no
    // choice to store and the 7 stays until a button is clicked.
    const std::vector<Row> rows = {
        {"no key: the default, random", nullptr, Random, click(1), 1, 2,
         profileWithKind(nullptr) + "Belohnungsart=2\r\n"},
        {"pictures", "0", Pictures, click(1), 1, 0, profileWithKind("0")},
        {"jokes", "1", Jokes, click(1), 1, 1, profileWithKind("1")},
        {"none", "3", None, click(1), 1, 3, profileWithKind("3")},
        {"choosing none writes 3", "2", Random, then(click(None), click(1)), 1, 3, profileWithKind("3")},
        {"Enter is OK", "2", Random, then(click(Jokes), key(Jokes, Qt::Key_Return)), 1, 1,
         profileWithKind("1")},
        {"7 shows no choice and OK leaves it", "7", NoButton, click(1), 1, 7, std::nullopt},
        {"a negative kind shows no choice either", "-1", NoButton, click(1), 1, -1, std::nullopt},
        {"garbage reads as 0", "abc", Pictures, click(1), 1, 0, profileWithKind("0")},
        {"after 7 a click chooses", "7", NoButton, then(click(Pictures), click(1)), 1, 0,
         profileWithKind("0")},
        {"Abbruch stores nothing", "2", Random, then(click(None), click(2)), 2, 2, std::nullopt},
        {"Escape stores nothing", "2", Random, then(click(None), key(None, Qt::Key_Escape)), 2, 2,
         std::nullopt},
        {"closing stores nothing", "2", Random, then(click(None), close()), 2, 2, std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        TestDirectories dirs;
        dirs.WriteProfile(profileWithKind(row.Stored));
        // Taken before the dialog opens, as the expected content for rows without a File of their
        // own.
        const QByteArray before = dirs.ReadProfile();
        Inits settings(settings::ProfileName);
        TChoosePraise dialog(nullptr, settings, 4567, [](bool) {});
        // A value checkedButton cannot return, so a handler that never ran would not pass as a
        // match.
        int shown = -2;
        const int result = run(dialog, [&](win::TDialog &d) {
            shown = checkedButton(d);
            row.Act(d);
        });
        EXPECT_EQ(shown, row.Shown);
        EXPECT_EQ(result, row.Result);
        // The object and the file are checked separately, since a choice could reach one and not
        // the other.
        EXPECT_EQ(settings.GetRewardKind(), row.Kind);
        EXPECT_EQ(dirs.ReadProfile(), row.File.value_or(before));
    }
}

TEST(TChoosePraise, TheFourKindsExcludeEachOther)
{
    TestDirectories dirs;
    Inits settings(settings::ProfileName);
    TChoosePraise dialog(nullptr, settings, 4567, [](bool) {});
    dialog.Create();
    // Pictures comes first and last, so it is also set again after the others had their turn. If a
    // click left the previous button set, checkedButton would give -1.
    for (const int id : {Pictures, None, Jokes, Random, Pictures}) {
        SCOPED_TRACE(id);
        dialog.ControlAs<QRadioButton>(id)->click();
        EXPECT_EQ(checkedButton(dialog), id);
    }
}

TEST(TChoosePraise, HelpOpensContext118AndReportsWhetherItOpened)
{
    // The callback builds the dialog with the given report function and presses the button while
    // its directories and settings are still alive. This test writes no profile, so the file must
    // still be empty afterwards.
    checks::expectHelpButton(118, [](const checks::HelpUsed &used, const checks::PressHelp &press) {
        TestDirectories dirs;
        Inits settings(settings::ProfileName);
        TChoosePraise dialog(nullptr, settings, 4567, used);
        press(dialog);
        EXPECT_TRUE(dirs.ReadProfile().isEmpty()) << "help stores nothing";
    });
}

TEST(TChoosePraise, Template)
{
    TestDirectories dirs;
    Inits settings(settings::ProfileName);
    TChoosePraise dialog(nullptr, settings, 4567, [](bool) {});
    checks::expectTemplate(
        dialog, "Belohnungsart", {180, 137},
        {{Pictures, "Bilder"}, {Jokes, "Witze"}, {Random, "Zufällig"}, {None, "Keine"}, {998, "&Hilfe"}});
    // Enter goes to the default button, so this is what makes Enter act as OK.
    EXPECT_TRUE(dialog.ControlAs<QPushButton>(1)->isDefault()) << "the first default button is Enter's";
    const auto *icon = dialog.ControlAs<QLabel>(7777);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32)) << "icon 7777 is there";
}
