// SPDX-License-Identifier: GPL-3.0-or-later
// One German spelling of each standard button, also where Qt's translation is not loaded (as here).
#include "platform/ButtonTexts.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace {

TEST(ButtonTexts, EveryStandardButtonOfABoxIsGerman)
{
    struct Row
    {
        QDialogButtonBox::StandardButton Button;
        const char *Text;
    };
    const Row rows[] = {
        {QDialogButtonBox::Ok, "OK"},           {QDialogButtonBox::Cancel, "Abbrechen"},
        {QDialogButtonBox::Close, "Schließen"}, {QDialogButtonBox::Help, "&Hilfe"},
        {QDialogButtonBox::Yes, "&Ja"},         {QDialogButtonBox::No, "&Nein"},
    };
    QDialogButtonBox::StandardButtons all;
    for (const Row &row : rows)
        all |= row.Button;
    QDialogButtonBox box(all);
    win::UseGermanTexts(box);
    for (const Row &row : rows) {
        EXPECT_EQ(win::ButtonText(row.Button), QString::fromUtf8(row.Text));
        EXPECT_EQ(box.button(row.Button)->text(), QString::fromUtf8(row.Text));
    }
    // One the program does not use keeps Qt's own text.
    QDialogButtonBox other(QDialogButtonBox::Apply);
    const QString before = other.button(QDialogButtonBox::Apply)->text();
    win::UseGermanTexts(other);
    EXPECT_EQ(other.button(QDialogButtonBox::Apply)->text(), before);
}

} // namespace
