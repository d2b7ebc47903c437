// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/NumberPad.h"
#include "exercises/ui/PadButton.h"

#include <QPointingDevice>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks that a pad of keys reports the right character through its Pressed signal, by mouse and
// by touch, and that its sizes, layout and OK text hold. keyOf finds a key by the character it
// sends, and pressedBy performs one press under a signal spy and returns what was sent. A
// character without a key gives null, so KeysOfBothKinds asserts on the result before using it.
PadButton *keyOf(const NumberPad &pad, QChar key)
{
    for (PadButton *button : pad.Buttons())
        if (button->Key() == key)
            return button;
    return nullptr;
}

QString pressedBy(NumberPad &pad, const std::function<void(PadButton *)> &press, QChar key)
{
    QSignalSpy pressed(&pad, &NumberPad::Pressed);
    press(keyOf(pad, key));
    return pressed.size() == 1 ? QString(pressed.at(0).at(0).value<QChar>()) : QStringLiteral("<none>");
}

} // namespace

// Every key sends what its keyboard key would, is large enough for a child's finger, and never takes the
// focus from the dialog's own buttons.
TEST(NumberPad, KeysOfBothKinds)
{
    struct Row
    {
        const char *Name;
        NumberPad::Keys Keys;
        // Names runs parallel to Sent: Names[i] is the accessible name of the key that sends
        // Sent[i]. The digits have twelve of each, with \b for Löschen and \r for OK.
        QString Sent;
        QStringList Names;
    };
    const Row rows[] = {
        {"digits",
         NumberPad::Keys::Digits,
         QStringLiteral("0123456789\b\r"),
         {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Löschen", "OK"}},
        {"comparison",
         NumberPad::Keys::Comparison,
         QStringLiteral("<=>\b\r"),
         {"<", "=", ">", "Löschen", "OK"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        NumberPad pad(row.Keys);
        pad.show();
        // Equal counts, together with finding a key for each character below, rule out surplus
        // keys.
        ASSERT_EQ(pad.Buttons().size(), row.Sent.size());
        for (int i = 0; i < row.Sent.size(); ++i) {
            const QChar key = row.Sent[i];
            PadButton *button = keyOf(pad, key);
            ASSERT_NE(button, nullptr) << int(key.unicode());
            EXPECT_EQ(button->accessibleName(), row.Names[i]);
            EXPECT_GE(button->width(), 48);
            EXPECT_GE(button->height(), 48);
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
            EXPECT_FALSE(button->autoDefault()) << "Enter stays the dialog's OK";
            // A clean install has only the Liberation fonts: every sign on a key must be in them.
            QFont liberation = button->font();
            liberation.setFamily(QStringLiteral("Liberation Sans"));
            for (const QChar sign : button->text())
                EXPECT_TRUE(QRawFont::fromFont(liberation).supportsCharacter(sign)) << int(sign.unicode());
            EXPECT_EQ(pressedBy(
                          pad, [](PadButton *b) { QTest::mouseClick(b, Qt::LeftButton); }, key),
                      QString(key));
        }
    }
}

TEST(NumberPad, CalculatorLayout)
{
    NumberPad pad(NumberPad::Keys::Digits);
    pad.show();
    // Coordinates grow downwards, so a smaller top means a higher row: 7 above 4, 4 above 1, 1
    // above 0.
    const auto at = [&pad](char key) { return keyOf(pad, QChar(key))->geometry(); };
    EXPECT_LT(at('7').top(), at('4').top());
    EXPECT_LT(at('4').top(), at('1').top());
    EXPECT_LT(at('1').top(), at('0').top());
    EXPECT_LT(at('7').left(), at('8').left());
    EXPECT_LT(at('0').bottom(), at('\r').top()) << "OK below the digits";
    // The OK key must be wider than 96 pixels, twice the smallest width allowed for a key.
    EXPECT_GT(at('\r').width(), 2 * 48) << "a wide OK";
}

// A tap on a touch screen presses the key once; a touch that moves off the key before it ends does not.
TEST(NumberPad, TapPressesTheKey)
{
    NumberPad pad(NumberPad::Keys::Digits);
    pad.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pad));
    // Being static, the device is created once and can be used in the lambda below without being
    // captured.
    static QPointingDevice *screen = QTest::createTouchDevice();
    PadButton *seven = keyOf(pad, u'7');
    EXPECT_EQ(pressedBy(
                  pad,
                  [](PadButton *b) {
                      // The temporary sequence sends its event when it is destroyed at the end of
                      // the statement, so press and release arrive as two separate events.
                      QTest::touchEvent(b, screen).press(0, b->rect().center());
                      QTest::touchEvent(b, screen).release(0, b->rect().center());
                  },
                  u'7'),
              QStringLiteral("7"));
    // A new spy, so the tap above is not counted. The touch then ends 30 pixels beyond the key's
    // corner, which must send nothing and must not leave the key looking pressed.
    QSignalSpy pressed(&pad, &NumberPad::Pressed);
    QTest::touchEvent(seven, screen).press(0, seven->rect().center());
    QTest::touchEvent(seven, screen).move(0, seven->rect().bottomRight() + QPoint(30, 30));
    QTest::touchEvent(seven, screen).release(0, seven->rect().bottomRight() + QPoint(30, 30));
    EXPECT_EQ(pressed.size(), 0);
    EXPECT_FALSE(seven->isDown());
}

TEST(NumberPad, OkKeyShowsTheDialogsButtonText)
{
    NumberPad pad(NumberPad::Keys::Comparison);
    // The & marks the mnemonic in a button's text; the pad's key must show the text without it,
    // and its accessible name must drop it too.
    pad.SetOkText(QStringLiteral("&Nächste"));
    EXPECT_EQ(pad.OkKey()->text(), QStringLiteral("Nächste"));
    EXPECT_EQ(pad.OkKey()->accessibleName(), QStringLiteral("Nächste"));
    pad.SetOkText(QStringLiteral("&OK"));
    EXPECT_EQ(pad.OkKey()->text(), QStringLiteral("OK"));
}
