// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tools/wcalc/Calculator.h"

#include <QWidget>

class QLabel;

// The calculator's window: a big display and big keys, worked with the mouse or the keyboard
// (digits, comma or point, + - * / and Enter, Backspace, Escape or Delete to clear).
class CalculatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CalculatorWindow(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Press(Calculator::Key key);

    Calculator Logic;
    QLabel *Expression;
    QLabel *Display;
};
