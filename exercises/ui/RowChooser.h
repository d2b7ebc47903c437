// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class PadButton;

// Asks for the row of a times table or the number to divide by, "Welche Reihe?" or "Durch welche
// Zahl?", with ten large keys 1 to 10: one click or tap chooses and closes. The keys 1 to 9 and 0 (for
// 10) of the keyboard choose as well, Escape chooses nothing. Nothing outside 1 to 10 can be chosen.
class RowChooser : public QDialog
{
    Q_OBJECT

public:
    static constexpr int Rows = 10;
    static constexpr int Side = 64;

    RowChooser(QWidget *parent, const QString &question);

    // 1 to 10 once chosen; 0 while nothing is.
    int Chosen() const { return ChosenRow; }
    QList<PadButton *> Buttons() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Choose(int row);

    int ChosenRow = 0;
};
