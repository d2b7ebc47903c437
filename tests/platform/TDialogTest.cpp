// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TDialog.h"
#include "support/Templates.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using templates::control;

// A dialog like the series dialog: hidden digit buttons, a default OK, a Cancel and an edit field.
win::DialogTemplate keypadTemplate()
{
    win::DialogTemplate t = templates::dialog(42, QRect(6, 15, 200, 100), QStringLiteral("Tasten"));
    // The digit is both the offset of the number and the mnemonic, so 4 belongs to button 9004
    // with the text "&4". The key tests below rely on this pairing.
    for (int digit = 0; digit < 10; ++digit) {
        win::DialogControl button =
            control("BUTTON", {QStringLiteral("BS_PUSHBUTTON")}, QStringLiteral("&%1").arg(digit),
                    9000 + digit, QRect(0, 0, 11, 13));
        // Clearing this style is what hides the button. Its mnemonic has to work all the same.
        button.style.cleared = {QStringLiteral("WS_VISIBLE")};
        t.controls.append(button);
    }
    // The mnemonic is the backspace character itself, so the Backspace key leads to command 9010.
    win::DialogControl backspace = control("BUTTON", {QStringLiteral("BS_PUSHBUTTON")}, QStringLiteral("&\b"),
                                           9010, QRect(0, 0, 11, 13));
    backspace.style.cleared = {QStringLiteral("WS_VISIBLE")};
    t.controls.append(backspace);
    // The numbers 1 and 2 are also the results that Execute returns for OK and Abbruch.
    t.controls.append(control("BUTTON", {QStringLiteral("BS_DEFPUSHBUTTON")}, QStringLiteral("OK"), 1,
                              QRect(20, 80, 40, 14)));
    t.controls.append(control("BUTTON", {QStringLiteral("BS_PUSHBUTTON")}, QStringLiteral("Abbruch"), 2,
                              QRect(80, 80, 40, 14)));
    t.controls.append(
        control("STATIC", {QStringLiteral("SS_CENTER")}, QStringLiteral("&Zahl:"), 77, QRect(8, 8, 40, 8)));
    t.controls.append(control("EDIT", {QStringLiteral("ES_LEFT")}, QString(), 100, QRect(50, 8, 40, 12)));
    return t;
}

// Records what the dialog does so that tests can check it afterwards: the commands of the hidden
// buttons in the order they arrive, and how often the OK handler ran.
class Keypad : public win::TDialog
{
public:
    Keypad() : TDialog(nullptr, keypadTemplate())
    {
        // The number is captured by value because the handlers run long after the loop variable is
        // gone. They also hold this, so the object must stay where it was built.
        for (int id = 9000; id <= 9010; ++id)
            BindCommand(id, [this, id] { Commands.append(id); });
    }
    QList<int> Commands;
    int OkCount = 0;

protected:
    // Counts first and then leaves the ordinary OK handling to the base class. The count tells an
    // end through OK from an end by another way.
    void CmOk() override
    {
        ++OkCount;
        TDialog::CmOk();
    }
};

// Runs the dialog and hands it to the action once it is up; returns the dialog's result.
int runWith(Keypad &dialog, const std::function<void()> &action)
{
    // The timer is set before Execute because Execute blocks: the action waits in the queue until
    // the dialog's own event loop runs. It must therefore end the dialog, or the test never gets
    // past the next line.
    QTimer::singleShot(0, &dialog, action);
    return dialog.Execute();
}

} // namespace

TEST(TDialog, PlacesControlsInDialogUnitsOfItsFont)
{
    Keypad dialog;
    const QSize units = dialog.BaseUnits();
    // Guards the comparisons below: with base units of zero, expected and actual positions could
    // all be zero and agree without proving anything.
    ASSERT_GT(units.width(), 3);
    ASSERT_GT(units.height(), 8);
    const QRect ok = dialog.Control(1)->geometry();
    // A quarter of the base width per horizontal unit and an eighth of the base height per
    // vertical one, with half the divisor added for rounding. For base units of 7 x 16, OK would
    // stand at (142 / 4, 1284 / 8) = (35, 160).
    EXPECT_EQ(ok.x(), (20 * units.width() + 2) / 4);
    EXPECT_EQ(ok.y(), (80 * units.height() + 4) / 8);
    EXPECT_EQ(dialog.size(), dialog.MapDialogRect(QRect(0, 0, 200, 100)).size());
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tasten"));
}

TEST(TDialog, ControlsByNumberWithTheirTexts)
{
    Keypad dialog;
    EXPECT_NE(dialog.ControlAs<QPushButton>(1), nullptr);
    EXPECT_TRUE(dialog.ControlAs<QPushButton>(1)->isDefault());
    EXPECT_NE(dialog.ControlAs<QLineEdit>(100), nullptr);
    EXPECT_EQ(dialog.ControlAs<QLabel>(77)->text(), QStringLiteral("Zahl:")) << "a static shows no ampersand";
    // The dialog hands back the text as the template wrote it, ampersand included, although the
    // label displays it without.
    EXPECT_EQ(dialog.GetDlgItemText(77), QStringLiteral("&Zahl:"));
    // The dialog has not been shown, so isVisible would be false for every control. isVisibleTo
    // asks whether the button would appear along with the dialog.
    EXPECT_FALSE(dialog.Control(9003)->isVisibleTo(&dialog));
    dialog.SetDlgItemText(100, QStringLiteral("17"));
    EXPECT_EQ(dialog.GetDlgItemText(100), QStringLiteral("17"));
}

TEST(TDialog, HowItEnds)
{
    struct Row
    {
        const char *Name;
        std::function<void(Keypad &)> Act;
        int Result;
        int OkCount;
    };
    const std::vector<Row> rows = {
        {"OK button", [](Keypad &d) { d.ControlAs<QPushButton>(1)->click(); }, 1, 1},
        {"Abbruch button", [](Keypad &d) { d.ControlAs<QPushButton>(2)->click(); }, 2, 0},
        {"Enter presses the default button", [](Keypad &d) { QTest::keyClick(&d, Qt::Key_Return); }, 1, 1},
        {"Escape is command 2", [](Keypad &d) { QTest::keyClick(&d, Qt::Key_Escape); }, 2, 0},
        {"Escape in the edit field too", [](Keypad &d) { QTest::keyClick(d.Control(100), Qt::Key_Escape); },
         2, 0},
        {"close request ends at once with 2", [](Keypad &d) { d.close(); }, 2, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // A new dialog for each row, so that the OK count starts at zero and no earlier result
        // lingers.
        Keypad dialog;
        EXPECT_EQ(runWith(dialog, [&] { row.Act(dialog); }), row.Result);
        EXPECT_EQ(dialog.OkCount, row.OkCount);
    }
}

TEST(TDialog, KeysPressHiddenMnemonicButtons)
{
    Keypad dialog;
    // The keys go to a push button, where a plain character counts as a mnemonic. In the edit
    // field the same key would be typed as text.
    dialog.Control(1)->setFocus();
    QTest::keyClick(dialog.Control(1), Qt::Key_4);
    QTest::keyClick(dialog.Control(1), Qt::Key_0);
    QTest::keyClick(dialog.Control(1), Qt::Key_Backspace);
    // No control has A as its mnemonic, so this key must add nothing to the list.
    QTest::keyClick(dialog.Control(1), Qt::Key_A);
    EXPECT_EQ(dialog.Commands, QList<int>({9004, 9000, 9010}));
}

// The hidden digit buttons become widgets only when asked for; until then their texts and mnemonics are kept,
// and then they stand where the template put them.
TEST(TDialog, AHiddenButtonAskedForLateIsAsTheTemplateMadeIt)
{
    Keypad dialog;
    // The text changes before any widget for 9004 has been asked for. The new mnemonic must take
    // effect at once and the old one lapse: Q gives 9004, and 4 gives nothing.
    dialog.SetDlgItemText(9004, QStringLiteral("&q"));
    EXPECT_EQ(dialog.GetDlgItemText(9004), QStringLiteral("&q"));
    dialog.Control(1)->setFocus();
    QTest::keyClick(dialog.Control(1), Qt::Key_Q);
    QTest::keyClick(dialog.Control(1), Qt::Key_4);
    EXPECT_EQ(dialog.Commands, QList<int>({9004}));

    struct Row
    {
        int Id;
        QString Text;
    };
    // 9004 is asked for before 9000 on purpose. Widgets merely appended as they are made would end
    // up in the wrong order, which the checks after the loop would show. The first row expects the
    // changed text, not the template's "&4".
    for (const Row &row : {Row{9004, QStringLiteral("&q")}, Row{9000, QStringLiteral("&0")},
                           Row{9007, QStringLiteral("&7")}}) {
        SCOPED_TRACE(row.Id);
        auto *button = dialog.ControlAs<QPushButton>(row.Id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), row.Text);
        EXPECT_FALSE(button->isVisibleTo(&dialog));
        EXPECT_EQ(button->geometry(), dialog.MapDialogRect(QRect(0, 0, 11, 13)));
        EXPECT_EQ(dialog.Control(row.Id), button) << "made once";
    }
    // Stacked and tab-ordered as made in the template's order: 9000, 9004, 9007, then OK.
    const QObjectList children = dialog.children();
    // Qt keeps siblings in stacking order in this list, so a lower index means further back.
    EXPECT_LT(children.indexOf(dialog.Control(9000)), children.indexOf(dialog.Control(9004)));
    EXPECT_LT(children.indexOf(dialog.Control(9007)), children.indexOf(dialog.Control(1)));
    // Buttons that nobody asked for have no place in the chain: 9000 is followed directly by 9004,
    // and 9007 by OK, though the template has others between them.
    EXPECT_EQ(dialog.Control(9000)->nextInFocusChain(), dialog.Control(9004));
    EXPECT_EQ(dialog.Control(9004)->nextInFocusChain(), dialog.Control(9007));
    EXPECT_EQ(dialog.Control(9007)->nextInFocusChain(), dialog.Control(1));
}

TEST(TDialog, TypingIntoAnEditFieldIsNoMnemonic)
{
    Keypad dialog;
    dialog.show();
    dialog.Control(100)->setFocus();
    // 7 is the mnemonic of button 9007, yet the edit field has first claim on a plain character.
    QTest::keyClick(dialog.Control(100), Qt::Key_7);
    EXPECT_TRUE(dialog.Commands.isEmpty());
    EXPECT_EQ(dialog.GetDlgItemText(100), QStringLiteral("7"));
    QTest::keyClick(dialog.Control(100), Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(dialog.Commands, QList<int>({9003})) << "with Alt the key is a mnemonic anywhere";
}

TEST(TDialog, ClientContextDrawsIntoTheBackingPicture)
{
    Keypad dialog;
    dialog.UpdateWindow();
    {
        // The context lives only in this block, so its drawing is finished before the picture is
        // read.
        win::TDC dc = dialog.GetClientDC();
        dc.FillRect(QRect(3, 4, 5, 6), Qt::magenta);
    }
    // The rectangle covers x from 3 to 7 and y from 4 to 9: (5, 6) lies inside it and (20, 20)
    // outside.
    EXPECT_EQ(dialog.BackingImage().pixelColor(5, 6), QColor(Qt::magenta));
    EXPECT_NE(dialog.BackingImage().pixelColor(20, 20), QColor(Qt::magenta));
}

// An owner-drawn button is its owner's to replace; one left alone shows as a push button with its text.
TEST(TDialog, OwnerDrawnButtonReplacedOrShownAsItself)
{
    win::DialogTemplate t = templates::dialog(45, QRect(6, 15, 120, 60), QStringLiteral("Eigen"));
    t.controls.append(control("BUTTON", {QStringLiteral("BS_OWNERDRAW")}, QStringLiteral("&Weiter"), 1,
                              QRect(10, 30, 40, 20)));
    t.controls.append(control("BUTTON", {QStringLiteral("BS_OWNERDRAW")}, QStringLiteral("Abbruch"), 2,
                              QRect(60, 30, 40, 20)));
    win::TDialog dialog(nullptr, t);
    // Given neither text nor position here: both must come from the template's control when it is
    // replaced.
    auto *own = new QPushButton(&dialog);
    dialog.ReplaceControl(1, own);
    EXPECT_EQ(dialog.Control(1), own);
    EXPECT_EQ(own->text(), QStringLiteral("&Weiter"));
    EXPECT_EQ(own->geometry(), dialog.MapDialogRect(QRect(10, 30, 40, 20)));
    dialog.show();
    // On the screen by itself, not only when asked for.
    QPushButton *left = nullptr;
    // Looks among the children instead of calling Control(2), because asking for a control can
    // itself create its widget, as with the hidden buttons. That would hide a button missing from
    // the screen.
    for (QPushButton *button : dialog.findChildren<QPushButton *>())
        left = button->text() == QStringLiteral("Abbruch") ? button : left;
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(dialog.Control(2), left);
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(left->text(), QStringLiteral("Abbruch"));
    EXPECT_EQ(left->geometry(), dialog.MapDialogRect(QRect(60, 30, 40, 20)));
    // The replacement also takes over the tab position of the control it stands for, ahead of
    // button 2.
    EXPECT_EQ(own->nextInFocusChain(), left);
    QTest::keyClick(&dialog, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(dialog.result(), 1) << "the replacement keeps the mnemonic";
}

// The picture behind the controls reaches the screen around a child that paints itself, in every part.
TEST(TDialog, BackingPictureShowsAroundAnOpaqueChild)
{
    Keypad dialog;
    auto *label = dialog.ControlAs<QLabel>(77);
    // Makes the label opaque. Without its own background the blue picture would show through it,
    // and there would be no edge to test.
    label->setAutoFillBackground(true);
    QPalette red = label->palette();
    red.setColor(QPalette::Window, Qt::red);
    label->setPalette(red);
    dialog.UpdateWindow();
    {
        win::TDC dc = dialog.GetClientDC();
        dc.FillRect(QRect(QPoint(0, 0), dialog.ClientSize()), Qt::blue);
    }
    const QImage shown = dialog.grab().toImage();
    const QRect hole = label->geometry();
    // One point just outside each side of the label and two near opposite corners of the dialog.
    // QRect::right() and bottom() are the last pixels inside, hence the + 1 there and the - 1 at
    // left and top.
    for (const QPoint &at :
         {QPoint(1, 1), QPoint(hole.left() - 1, hole.center().y()),
          QPoint(hole.right() + 1, hole.center().y()), QPoint(hole.center().x(), hole.top() - 1),
          QPoint(hole.center().x(), hole.bottom() + 1), QPoint(shown.width() - 2, shown.height() - 2)})
        EXPECT_EQ(shown.pixelColor(at), QColor(Qt::blue)) << at.x() << "," << at.y();
    // Close to a corner, because the label's text is centred.
    EXPECT_EQ(shown.pixelColor(hole.left() + 1, hole.bottom() - 1), QColor(Qt::red)) << "the child itself";
}

TEST(TDialog, OfTwoDefaultButtonsEnterPressesTheFirst)
{
    // Both &Installieren, number 1, and &Hilfe, number 998, claim to be the default button. The
    // one earlier in the template must win.
    win::DialogTemplate t = templates::dialog(43, QRect(6, 15, 173, 72), QStringLiteral("Wähle"));
    t.controls.append(control("BUTTON", {QStringLiteral("BS_DEFPUSHBUTTON")}, QStringLiteral("&Installieren"),
                              1, QRect(111, 48, 50, 14)));
    t.controls.append(control("BUTTON", {QStringLiteral("BS_PUSHBUTTON")}, QStringLiteral("Abbruch"), 2,
                              QRect(111, 9, 50, 14)));
    t.controls.append(control("LISTBOX", {}, QString(), 9003, QRect(12, 11, 83, 53)));
    t.controls.append(control("BUTTON", {QStringLiteral("BS_DEFPUSHBUTTON")}, QStringLiteral("&Hilfe"), 998,
                              QRect(111, 29, 50, 14)));
    struct Chooser : win::TDialog
    {
        explicit Chooser(const win::DialogTemplate &t) : TDialog(nullptr, t)
        {
            // This handler only counts and does not end the dialog, so a press of the wrong button
            // shows in Help.
            BindCommand(998, [this] { ++Help; });
        }
        int Help = 0;
    } dialog(t);
    QTimer::singleShot(0, &dialog, [&dialog] {
        // With the focus on the list, no button can take Enter merely by being focused, so the
        // choice falls to the default button.
        dialog.Control(9003)->setFocus();
        QTest::keyClick(dialog.Control(9003), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Execute(), 1);
    EXPECT_EQ(dialog.Help, 0);
}

TEST(TDialog, IconControlShowsTheIconAtStandardSize)
{
    win::DialogTemplate t = templates::dialog(44, QRect(12, 23, 204, 79), QStringLiteral("Info"));
    t.controls.append(
        control("STATIC", {QStringLiteral("SS_ICON")}, QStringLiteral("1001"), -1, QRect(2, 2, 18, 20)));
    win::TDialog dialog(nullptr, t);
    // The control's number is -1, so the label is looked up by type. It is the only control in
    // this template.
    const auto *icon = dialog.findChild<QLabel *>();
    ASSERT_NE(icon, nullptr);
    // The standard size is in pixels and replaces the template's 18 x 20 dialog units.
    EXPECT_EQ(icon->size(), QSize(32, 32));
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
}

// A panel beside the template leaves the template's client area as it was: the same size for Paint and
// client contexts, the same pixels, the controls where they were; only the window grows.
TEST(TDialog, PanelBesideTheTemplateLeavesItsClientArea)
{
    // Paints by the bounds it is given, with a red square in their bottom right corner. If the
    // panel enlarged those bounds, the square would move and the pictures would differ.
    struct Board : Keypad
    {
        void Paint(win::TDC &dc, bool, const QRect &) override
        {
            const QRect all = dc.Bounds();
            dc.FillRect(all, Qt::black);
            dc.FillRect(QRect(all.width() - 10, all.height() - 10, 10, 10), Qt::red);
        }
    };
    Board plain;
    plain.UpdateWindow();
    Board extended;
    // Taken before the panel is added, while the window is still exactly as large as the
    // template's client area.
    const QSize client = extended.size();
    auto *panel = new QLabel(QStringLiteral("Aufgabe 1 von 5"));
    // 40 pixels taller than the client area, so the window has to grow in both directions and a
    // strip remains free below the picture.
    panel->setFixedSize(150, client.height() + 40);
    extended.AddPanel(panel);
    extended.UpdateWindow();

    EXPECT_EQ(extended.ClientSize(), client);
    // The widths add up, while the height is that of the taller part, here the panel.
    EXPECT_EQ(extended.size(), QSize(client.width() + 150, client.height() + 40));
    EXPECT_EQ(panel->geometry().topLeft(), QPoint(client.width(), 0));
    EXPECT_EQ(extended.BackingImage(), plain.BackingImage());
    EXPECT_EQ(extended.Control(1)->geometry(), plain.Control(1)->geometry());
    EXPECT_EQ(extended.GetClientDC().Bounds().size(), client);
    // Below the picture and behind the panel, which fills nothing itself, the dialog's own background.
    const QImage shown = extended.grab().toImage();
    const QColor background = extended.palette().color(QPalette::Window);
    // This point lies in the strip below the picture, left of the panel. The next lies within the
    // panel, away from its text, and the last in the red square, which must still be at the client
    // area's corner.
    EXPECT_EQ(shown.pixelColor(5, client.height() + 20), background);
    EXPECT_EQ(shown.pixelColor(client.width() + 140, client.height() + 30), background);
    EXPECT_EQ(shown.pixelColor(client.width() - 5, client.height() - 5), QColor(Qt::red));
}

// A template's rectangles and frames decorate: every static text of every shipped template shows, also
// where a rectangle comes later in the template than the text on it.
TEST(TDialog, EveryStaticTextOfTheShippedTemplatesShows)
{
    for (const int id :
         {3030, 4444, 3033, 3031, 1009, 99, 7838, 3098, 4567, 8505, 3032, 3100, 2200, 22000, 7800}) {
        SCOPED_TRACE(id);
        // Makes sure the template exists before a dialog is built from its number; otherwise there
        // might be no labels to check and the loop would pass empty.
        ASSERT_NE(win::ResourceScript::application().dialog(id), nullptr);
        win::TDialog dialog(nullptr, id);
        for (const QLabel *label : dialog.findChildren<QLabel *>()) {
            // Labels without text, and those that would not appear with the dialog, have no text
            // that could be covered.
            if (label->text().isEmpty() || !label->isVisibleTo(&dialog))
                continue;
            SCOPED_TRACE(label->text().toStdString());
            // childAt returns the topmost child at the label's centre, so a rectangle stacked over
            // the text would be found in its place. A child of the label itself counts as the
            // label. This tests stacking, not pixels.
            const QWidget *top = dialog.childAt(label->geometry().center());
            EXPECT_TRUE(top == label || label->isAncestorOf(top));
        }
    }
}
