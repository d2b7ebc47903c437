// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include <optional>

// The arithmetic of a simple pocket calculator, worked left to right as a child types it (2 + 3 × 4 = 20):
// numbers of up to ten digits with a German decimal comma, the four operations, "=", clear and one
// step back. Results are rounded to ten significant digits, so what the display shows is what goes on.
class Calculator
{
public:
    enum class Key {
        Digit0,
        Digit1,
        Digit2,
        Digit3,
        Digit4,
        Digit5,
        Digit6,
        Digit7,
        Digit8,
        Digit9,
        Comma,
        Plus,
        Minus,
        Times,
        Divide,
        Equals,
        Clear,
        Back
    };

    static constexpr int MaxDigits = 10;

    void Press(Key key);
    // The key a typed character stands for: digits, "," or "." for the comma, "+", "-" or "−",
    // "*", "x" or "×", "/", ":" or "÷", "=", "c" for clear. None for any other character.
    static std::optional<Key> KeyFor(QChar c);

    // What the display shows: the number being typed or the last result, or "Fehler".
    QString Display() const;
    // The calculation so far, above the display: "12 +" while the second number is typed, "12 + 7 ="
    // after the result.
    QString Expression() const;
    bool HasError() const { return Error; }

    // A number as the display writes it: German comma, a real minus sign, no trailing zeros.
    static QString Format(double value);

private:
    enum class Op { None, Plus, Minus, Times, Divide };

    void Digit(int d);
    void Comma();
    void Operation(Op op);
    void Equals();
    void Back();
    void Clear();
    // Works the pending operation on the number shown; false when that gives an error.
    bool Apply();
    double EntryValue() const;
    static QString Symbol(Op op);
    static std::optional<double> Rounded(double value);

    QString Entry;    // the digits typed, with "," for the comma; empty when none are typed
    double Shown = 0; // the value on the display when no number is being typed
    double Left = 0;  // the first operand of the pending operation
    Op Pending = Op::None;
    QString Calculation;
    bool Error = false;
};
