// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/wcalc/Calculator.h"

#include <algorithm>
#include <cmath>

namespace {

// Runs the calculator as a small state machine fed one key at a time. Digits and comma build Entry
// as text; an operation or "=" turns it into a number, works off any pending operation and leaves
// the outcome in Shown, from which the next step goes on. Calculation is kept beside it as text
// for the line above the display. A result that cannot be shown sets Error, and then operations
// and "=" do nothing until a digit, comma, clear or back resets the state.
const QChar kMinusSign(0x2212);
const QChar kTimesSign(0x00D7);
const QChar kDivideSign(0x00F7);

// Digits before the comma that value needs (at least one, for 0,5).
int integerDigits(double value)
{
    const double magnitude = std::fabs(value);
    // 123.4 has a logarithm of about 2.09 and so 3 digits. Values below 1 are caught first, as
    // log10(0) is minus infinity.
    return magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
}

} // namespace

void Calculator::Press(Key key)
{
    switch (key) {
    case Key::Comma:
        Comma();
        break;
    case Key::Plus:
        Operation(Op::Plus);
        break;
    case Key::Minus:
        Operation(Op::Minus);
        break;
    case Key::Times:
        Operation(Op::Times);
        break;
    case Key::Divide:
        Operation(Op::Divide);
        break;
    case Key::Equals:
        Equals();
        break;
    case Key::Clear:
        Clear();
        break;
    case Key::Back:
        Back();
        break;
    default:
        // Counts on Digit0 to Digit9 being consecutive. A key without a case of its own lands
        // here, so a new Key needs one.
        Digit(int(key) - int(Key::Digit0));
        break;
    }
}

std::optional<Calculator::Key> Calculator::KeyFor(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return Key(int(Key::Digit0) + (c.unicode() - '0'));
    switch (c.toLower().unicode()) {
    case ',':
    case '.':
        return Key::Comma;
    case '+':
        return Key::Plus;
    case '-':
    case 0x2212:
        return Key::Minus;
    case '*':
    case 'x':
    case 0x00D7:
        return Key::Times;
    case '/':
    case ':':
    case 0x00F7:
        return Key::Divide;
    case '=':
        return Key::Equals;
    case 'c':
        return Key::Clear;
    default:
        return std::nullopt;
    }
}

void Calculator::Digit(int d)
{
    if (Error)
        Clear();
    // A digit after "=" begins a new calculation.
    if (Pending == Op::None && Entry.isEmpty())
        Calculation.clear();
    // A lone zero gives way to the next digit: "0" and then 5 makes "5", not "05".
    if (Entry == QStringLiteral("0"))
        Entry.clear();
    // The comma does not count but a leading zero does: "0,123456789" is full, and a further digit
    // is ignored.
    int digits = 0;
    for (const QChar c : std::as_const(Entry))
        digits += c.isDigit() ? 1 : 0;
    if (digits < MaxDigits)
        Entry += QChar(u'0' + d);
}

void Calculator::Comma()
{
    if (Error)
        Clear();
    if (Pending == Op::None && Entry.isEmpty())
        Calculation.clear();
    if (Entry.contains(QLatin1Char(',')))
        return;
    // A comma typed first reads as "0,".
    if (Entry.isEmpty())
        Entry = QStringLiteral("0");
    Entry += QLatin1Char(',');
}

void Calculator::Operation(Op op)
{
    if (Error)
        return;
    // Left to right: in 2 + 3 × 4 the "×" first works 2 + 3, so 5 becomes the left operand. With
    // nothing typed since "=", the last result is used.
    if (!Entry.isEmpty()) {
        if (Pending != Op::None) {
            if (!Apply())
                return;
        } else {
            Shown = EntryValue();
            Entry.clear();
        }
    }
    // Without a second number the new operation replaces the pending one.
    Left = Shown;
    Pending = op;
    Calculation = Format(Left) + QLatin1Char(' ') + Symbol(op);
}

void Calculator::Equals()
{
    if (Error)
        return;
    if (Pending == Op::None) {
        if (!Entry.isEmpty()) {
            Shown = EntryValue();
            Entry.clear();
        }
        Calculation = Format(Shown) + QStringLiteral(" =");
        return;
    }
    // "12 + =" drops the operation and gives "12 =".
    if (Entry.isEmpty()) {
        Pending = Op::None;
        Calculation = Format(Shown) + QStringLiteral(" =");
        return;
    }
    // Put together before Apply(), which empties Entry and, on an error, Calculation.
    const QString calculation = Calculation + QLatin1Char(' ') + Format(EntryValue()) + QStringLiteral(" =");
    if (Apply())
        Calculation = calculation;
}

bool Calculator::Apply()
{
    const double right = EntryValue();
    std::optional<double> result;
    switch (Pending) {
    case Op::Plus:
        result = Rounded(Left + right);
        break;
    case Op::Minus:
        result = Rounded(Left - right);
        break;
    case Op::Times:
        result = Rounded(Left * right);
        break;
    case Op::Divide:
        // Dividing by zero leaves result empty, which becomes the error below.
        if (right != 0)
            result = Rounded(Left / right);
        break;
    case Op::None:
        result = right;
        break;
    }
    Entry.clear();
    Pending = Op::None;
    if (!result) {
        Error = true;
        Calculation.clear();
        return false;
    }
    Shown = *result;
    return true;
}

void Calculator::Back()
{
    if (Error) {
        Clear();
        return;
    }
    // Does nothing when no digits are typed, so a result cannot be shortened.
    Entry.chop(1);
    if (Entry == QStringLiteral("0"))
        Entry.clear();
}

// Assigning a new object returns each member to its initial value in the class.
void Calculator::Clear()
{
    *this = Calculator();
}

double Calculator::EntryValue() const
{
    return QString(Entry).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QString Calculator::Display() const
{
    if (Error)
        return QStringLiteral("Fehler");
    return Entry.isEmpty() ? Format(Shown) : Entry;
}

QString Calculator::Expression() const
{
    return Calculation;
}

QString Calculator::Symbol(Op op)
{
    switch (op) {
    case Op::Plus:
        return QStringLiteral("+");
    case Op::Minus:
        return QString(kMinusSign);
    case Op::Times:
        return QString(kTimesSign);
    case Op::Divide:
        return QString(kDivideSign);
    case Op::None:
        break;
    }
    return {};
}

std::optional<double> Calculator::Rounded(double value)
{
    if (!std::isfinite(value) || integerDigits(value) > MaxDigits)
        return std::nullopt;
    // Ten digits less those before the comma are left as decimals: 1 / 3 becomes 0.333333333.
    const double result = QString::number(value, 'f', MaxDigits - integerDigits(value)).toDouble();
    // Rounding can carry into an eleventh digit: 9999999999.7 becomes 10000000000, which is an
    // error.
    if (integerDigits(result) > MaxDigits)
        return std::nullopt;
    // Turns a negative zero into plain 0.
    return result == 0 ? 0.0 : result;
}

QString Calculator::Format(double value)
{
    const int decimals = std::max(0, MaxDigits - integerDigits(value));
    QString text = QString::number(std::fabs(value), 'f', decimals);
    // Zeros go only after a decimal point, so 100 stays whole while 2.500000000 becomes 2.5 and
    // 3.000000000 becomes 3.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    // A negative value too small for the decimals reads "0", without a sign.
    if (value < 0 && text != QStringLiteral("0"))
        text.prepend(kMinusSign);
    return text;
}
