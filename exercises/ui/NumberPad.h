// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/ui/PadButton.h"

#include <QWidget>

// The keys of a series for mouse and touch: for numbers a calculator's block (7 8 9 / 4 5 6 / 1 2 3 /
// a wide 0 and Backspace), for comparisons "<", "=", ">" over Backspace; below them a wide OK. Wide,
// the same keys lie in two rows. A key sends
// what the keyboard would: the digit, the symbol, Backspace (8) or Enter (13).
class NumberPad : public QWidget
{
    Q_OBJECT

public:
    enum class Keys { Digits, Comparison };
    // Block: a calculator's block, high and narrow, beside a board. Wide: two low rows, below a board on a
    // small screen ("1 2 3 4 5 ←" over "6 7 8 9 0 OK"; "< = >" over "← OK").
    enum class Shape { Block, Wide };

    // side: of a key, PadButton::Side or less where the screen is small, never under LeastSide.
    explicit NumberPad(Keys keys, Shape shape = Shape::Block, int side = PadButton::Side,
                       QWidget *parent = nullptr);

    // The OK key shows what the dialog's OK button shows ("&OK" or "&Nächste"), without the "&".
    void SetOkText(const QString &text);
    PadButton *OkKey() const { return Ok; }
    QList<PadButton *> Buttons() const;

    static constexpr char16_t Backspace = 8;
    static constexpr char16_t Enter = 13;
    static constexpr int Gap = 4;
    static constexpr int LeastSide = 36;

Q_SIGNALS:
    void Pressed(QChar key);

private:
    PadButton *AddKey(QChar key, const QString &text, const QString &name, int row, int column,
                      int columns = 1);

    int Side;
    PadButton *Ok = nullptr;
};
