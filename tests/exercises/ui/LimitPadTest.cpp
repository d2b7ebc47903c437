// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/LimitPad.h"
#include "dialogs/DialogActions.h"
#include "dialogs/EqualDialog.h"
#include "exercises/ui/NumberPad.h"
#include "exercises/ui/PadButton.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

// Exercises a number pad attached to a dialog that asks for a limit. The tests build the dialog,
// attach the pad and do their work inside actions::run, while the dialog is up. One test clicks
// keys and compares the numbers written back, the other measures the keys and the caption. A key
// is found by the character it sends; a character that no key sends clicks nothing.
void press(const LimitPad &pad, QChar key)
{
    for (PadButton *button : pad.Pad()->Buttons())
        if (button->Key() == key)
            QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

// The pad's keys type into the limit as the keyboard does: the first replaces the preset shown selected,
// the field's two digits hold, and OK confirms.
TEST(LimitPad, KeysTypeIntoTheLimitAsTheKeyboardDoes)
{
    // As a QChar it can be joined with the string literals of the table into one sequence of keys.
    const QChar erase(NumberPad::Backspace);
    struct Row
    {
        const char *Name;
        QString Keys;
        qint16 Limit;
    };
    const Row rows[] = {
        {"OK alone confirms the preset", QString(), 21},
        {"the first key replaces the preset", QStringLiteral("7"), 7},
        {"two digits", QStringLiteral("75"), 75},
        {"a third digit is refused", QStringLiteral("756"), 75},
        {"erase after a digit", QStringLiteral("7") + erase + QStringLiteral("4"), 4},
        {"erase takes the preset away", QString(erase), 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Set anew for each row, so no row sees the limit an earlier one left. With the keys 756,
        // the 7 replaces the preset 21, the 5 makes 75 and the 6 is refused, which leaves 75.
        qint16 limit = 21;
        qint16 flag = 1;
        EqualDialog query(nullptr, limit, flag);
        const LimitPad *pad = new LimitPad(query, EqualDialog::LimitField);
        actions::run(query, [&](win::TDialog &) {
            for (const QChar key : row.Keys)
                press(*pad, key);
            // OK comes last in each row, and limit is read only after the run has returned.
            press(*pad, QChar(NumberPad::Enter));
        });
        EXPECT_EQ(limit, row.Limit);
        EXPECT_EQ(flag, 1);
    }
}

// The keys are those of a series, the caption is shown whole, and the pad stands beside the field.
TEST(LimitPad, KeysAreLargeAndTheCaptionWhole)
{
    qint16 limit = 21;
    qint16 flag = 1;
    EqualDialog query(nullptr, limit, flag);
    const LimitPad *pad = new LimitPad(query, EqualDialog::LimitField);
    actions::run(query, [&](win::TDialog &dialog) {
        const QList<PadButton *> keys = pad->Pad()->Buttons();
        EXPECT_EQ(keys.size(), 12);
        for (const PadButton *key : keys) {
            EXPECT_GE(key->width(), PadButton::Side);
            EXPECT_GE(key->height(), PadButton::Side);
            // mapTo gives the key's corner in the dialog's coordinates, so both rectangles are
            // measured from the same origin.
            EXPECT_TRUE(
                QRect(QPoint(), dialog.size()).contains(QRect(key->mapTo(&dialog, QPoint()), key->size())));
        }
        QFont caption = dialog.font();
        caption.setBold(true);
        EXPECT_GE(dialog.width(),
                  QFontMetrics(caption).horizontalAdvance(QStringLiteral("Eingabe der Grenze")));
        dialog.close();
    });
}
