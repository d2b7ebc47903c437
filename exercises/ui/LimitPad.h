// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class NumberPad;
namespace win {
class TDialog;
}

// The number pad beside a query of one number (the limit of a kind), for a child without a keyboard:
// digits, Backspace and OK, as in a series. Its keys type into the query's field as the keyboard does, so
// the first one replaces the value shown selected, and OK confirms as Enter does.
class LimitPad : public QObject
{
    Q_OBJECT

public:
    // Lives as long as the query; made before it runs.
    LimitPad(win::TDialog &query, int field);

    NumberPad *Pad() const { return Keypad; }

private:
    void Type(QChar key);

    win::TDialog &Query;
    int Field;
    NumberPad *Keypad;
};
