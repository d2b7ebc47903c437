// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/NotCorrect.h"
#include "exercises/ui/IconButton.h"
#include "platform/TDib.h"
#include "platform/colors.h"
#include "platform/core/ResourceScript.h"
#include "support/Fakes.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks a modal dialog that offers another try or the solution: its texts and size, the result of
// keys and clicks, the figure it paints and the redrawing of its two buttons. The tests for
// results go through runWith, which queues an action and then blocks in Execute until the dialog
// ends. The painting tests only create the dialog and compare images taken from it. Control 1 is
// Nochmal and control 2 is Lösen, and the dialog's results use the same two numbers.
IconButton *button(NotCorrect &dialog, int id)
{
    return dialog.ControlAs<IconButton>(id);
}

// Runs the dialog and acts on it once it is up; returns the dialog's result.
int runWith(NotCorrect &dialog, const std::function<void(NotCorrect &)> &action)
{
    // Execute blocks, so the action is queued first. The zero timer fires only once an event loop
    // runs, which is the one inside Execute. The captured references stay valid because runWith
    // does not return before Execute does.
    QTimer::singleShot(0, &dialog, [&] { action(dialog); });
    return dialog.Execute();
}

} // namespace

TEST(NotCorrect, TemplateAndButtons)
{
    NotCorrect dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("OH !"));
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint)) << "no close box";
    QStringList texts;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    // The list is compared as a whole, so a missing, additional or reordered label fails as well
    // as a changed text.
    EXPECT_EQ(
        texts,
        QStringList({QStringLiteral("Das ist leider nicht ganz richtig."),
                     QStringLiteral("Willst du es nochmals versuchen "),
                     QStringLiteral("oder soll ich auflösen ?"),
                     QStringLiteral("Drücke bitte die BACKSPACE-Taste um das Ergebnis zu verbessern.")}));
    // Fatal checks, because the lines below dereference both buttons.
    ASSERT_NE(button(dialog, 1), nullptr);
    ASSERT_NE(button(dialog, 2), nullptr);
    EXPECT_EQ(button(dialog, 1)->text(), QStringLiteral("&Nochmal"));
    EXPECT_EQ(button(dialog, 2)->text(), QStringLiteral("&Lösen"));
    // MapDialogRect converts the 234 x 106 into pixels, so the expectation holds no fixed pixel
    // size.
    EXPECT_EQ(dialog.size(), dialog.MapDialogRect(QRect(0, 0, 234, 106)).size());
}

TEST(NotCorrect, ResultsByKeyAndButton)
{
    struct Row
    {
        const char *Name;
        std::function<void(NotCorrect &)> Act;
        int Result;
    };
    // The mnemonic rows for L and for Alt+N send the key to the other button, so the letter has to
    // reach the button it belongs to and not just the one receiving it.
    const std::vector<Row> rows = {
        {"Enter is Nochmal", [](NotCorrect &d) { QTest::keyClick(&d, Qt::Key_Return); }, 1},
        {"Enter with the focus on Lösen is still Nochmal",
         [](NotCorrect &d) {
             button(d, 2)->setFocus();
             QTest::keyClick(button(d, 2), Qt::Key_Return);
         },
         1},
        {"Escape is Lösen", [](NotCorrect &d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2},
        {"mnemonic N", [](NotCorrect &d) { QTest::keyClick(button(d, 1), Qt::Key_N); }, 1},
        {"mnemonic L", [](NotCorrect &d) { QTest::keyClick(button(d, 1), Qt::Key_L); }, 2},
        {"mnemonic with Alt",
         [](NotCorrect &d) { QTest::keyClick(button(d, 2), Qt::Key_N, Qt::AltModifier); }, 1},
        {"click Nochmal", [](NotCorrect &d) { QTest::mouseClick(button(d, 1), Qt::LeftButton); }, 1},
        {"click Lösen", [](NotCorrect &d) { QTest::mouseClick(button(d, 2), Qt::LeftButton); }, 2},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // Built before the dialog and anew for each row, so Played holds only what this one dialog
        // caused.
        FakeSoundSystem sounds;
        NotCorrect dialog(nullptr);
        EXPECT_EQ(runWith(dialog, row.Act), row.Result);
        EXPECT_TRUE(sounds.Played.isEmpty()) << "the series plays the sound, not the dialog";
    }
}

TEST(NotCorrect, SadFigureAtTheLeftEdgeCentredInHeightOnTheDialogFace)
{
    const auto figure =
        win::TDib::FromFile(win::ResourceScript::application().resourceFile(QStringLiteral("BITMAP"), 997));
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->Width(), 64);
    EXPECT_EQ(figure->Height(), 64);
    EXPECT_EQ(figure->NumColors(), 16);
    // The corner pixel has to be this grey, because the last check of the test relies on that
    // pixel being background.
    EXPECT_EQ(figure->Image().pixelColor(0, 0), QColor(192, 192, 192));

    NotCorrect dialog(nullptr);
    dialog.Create();
    dialog.UpdateWindow();
    const QPoint clientOrigin = dialog.geometry().topLeft() - dialog.frameGeometry().topLeft();
    // The figure is placed relative to the frame, but the image starts at the client area, so the
    // client's offset is subtracted. With a frame 300 high and a client area starting at (1, 21),
    // the figure is at (10, 118) in the frame and at (9, 97) in the image.
    const QPoint place = QPoint(10, (dialog.frameGeometry().height() - 64) / 2) - clientOrigin;
    const QImage shown = dialog.BackingImage().copy(QRect(place, QSize(64, 64)));
    // The picture's grey background takes the face colour of the dialog, so no grey square shows.
    EXPECT_EQ(shown, win::MapDialogGrey(figure->Image(), dialog.palette()).convertToFormat(shown.format()));
    // Checks the colour itself, since the expected image above is made with MapDialogGrey and
    // would follow a change in it.
    EXPECT_EQ(shown.pixel(0, 0), dialog.palette().color(QPalette::Window).rgb());
}

// The paint of the dialog lets both buttons draw their faces in full again after a focus change, so a shorter
// text leaves nothing of a longer one behind.
TEST(NotCorrect, PaintRestoresTheButtonFaces)
{
    NotCorrect dialog(nullptr);
    dialog.Create();
    // Both faces are kept from the untouched state and compared pixel by pixel at the end.
    const QImage retry = button(dialog, 1)->Render();
    const QImage solve = button(dialog, 2)->Render();
    for (int id : {1, 2}) {
        dialog.SetDlgItemText(id, QStringLiteral("&Ganz langer Text"));
        button(dialog, id)->Render();
        button(dialog, id)->EvKillFocus();
    }
    // The dialog paints while the long texts are still set. The short texts come back only
    // afterwards, so any remains of the long ones would show in the images compared below.
    dialog.Invalidate();
    dialog.UpdateWindow();
    dialog.SetDlgItemText(1, QStringLiteral("&Nochmal"));
    dialog.SetDlgItemText(2, QStringLiteral("&Lösen"));
    EXPECT_EQ(button(dialog, 1)->Render(), retry);
    EXPECT_EQ(button(dialog, 2)->Render(), solve);
}
