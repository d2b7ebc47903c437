// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class PadButton;

// The keys of a series for mouse and touch: for numbers a calculator's block (7 8 9 / 4 5 6 / 1 2 3 /
// a wide 0 and Backspace), for comparisons "<", "=", ">" over Backspace; below them a wide OK. A key sends
// what the keyboard would: the digit, the symbol, Backspace (8) or Enter (13).
class NumberPad : public QWidget
{
    Q_OBJECT

public:
    enum class Keys { Digits, Comparison };

    explicit NumberPad(Keys keys, QWidget *parent = nullptr);

    // The OK key shows what the dialog's OK button shows ("&OK" or "&Nächste"), without the "&".
    void SetOkText(const QString &text);
    PadButton *OkKey() const { return ok_; }
    QList<PadButton *> Buttons() const;

    static constexpr char16_t Backspace = 8;
    static constexpr char16_t Enter = 13;
    static constexpr int Gap = 4;

Q_SIGNALS:
    void Pressed(QChar key);

private:
    PadButton *addKey(QChar key, const QString &text, const QString &name, int row, int column,
                      int columns = 1);

    PadButton *ok_ = nullptr;
};
