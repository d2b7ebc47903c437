// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/wcalc/Calculator.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns key presses into a running calculation. press hands each key to one step; digits and comma
// build entry_ as text, an operation moves the value to left_ and waits in pending_, and apply
// joins the two once a second number is there. Whether entry_ is empty decides most cases: then
// shown_ holds the number on the display. Results pass through rounded before they are kept, and
// an error blocks operations and "=" until a digit, comma, clear or back resets it.
const QChar kMinusSign(0x2212);
const QChar kTimesSign(0x00D7);
const QChar kDivideSign(0x00F7);

// Digits before the comma that value needs (at least one, for 0,5).
int integerDigits(double value)
{
    const double magnitude = std::fabs(value);
    // Values below 1, zero among them, are handled first, since log10(0) has no finite value. 999
    // gives 2 + 1 = 3, 1000 gives 3 + 1 = 4.
    return magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
}

} // namespace

void Calculator::press(Key key)
{
    switch (key) {
    case Key::Comma:
        comma();
        break;
    case Key::Plus:
        operation(Op::Plus);
        break;
    case Key::Minus:
        operation(Op::Minus);
        break;
    case Key::Times:
        operation(Op::Times);
        break;
    case Key::Divide:
        operation(Op::Divide);
        break;
    case Key::Equals:
        equals();
        break;
    case Key::Clear:
        clear();
        break;
    case Key::Back:
        back();
        break;
    default:
        // The digit keys are the only ones left here. They must stay together and in order in Key,
        // as the distance from Digit0 is the digit.
        digit(int(key) - int(Key::Digit0));
        break;
    }
}

std::optional<Calculator::Key> Calculator::keyFor(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return Key(int(Key::Digit0) + (c.unicode() - '0'));
    // Lower case first, so "X" and "C" work like "x" and "c".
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

void Calculator::digit(int d)
{
    if (error_)
        clear();
    // A digit after "=" begins a new calculation.
    if (pending_ == Op::None && entry_.isEmpty())
        expression_.clear();
    // A leading zero is replaced: "0" then 5 gives "5". "0," is another text and stays.
    if (entry_ == QStringLiteral("0"))
        entry_.clear();
    // The comma does not count towards the limit. A digit beyond the tenth is dropped without an
    // error.
    int digits = 0;
    for (const QChar c : std::as_const(entry_))
        digits += c.isDigit() ? 1 : 0;
    if (digits < MaxDigits)
        entry_ += QChar(u'0' + d);
}

void Calculator::comma()
{
    if (error_)
        clear();
    if (pending_ == Op::None && entry_.isEmpty())
        expression_.clear();
    if (entry_.contains(QLatin1Char(',')))
        return;
    // A comma typed first becomes "0,".
    if (entry_.isEmpty())
        entry_ = QStringLiteral("0");
    entry_ += QLatin1Char(',');
}

// Works left to right: in 2 + 3 × 4 the "×" first finishes 2 + 3, so left_ becomes 5 and "=" gives
// 20. After "=" entry_ is empty, so the next operation goes on from the result in shown_.
void Calculator::operation(Op op)
{
    if (error_)
        return;
    if (!entry_.isEmpty()) {
        if (pending_ != Op::None) {
            // On an error apply has already set the state, and no new operation may start from it.
            if (!apply())
                return;
        } else {
            shown_ = entryValue();
            entry_.clear();
        }
    }
    // Without a second number the new operation replaces the pending one.
    left_ = shown_;
    pending_ = op;
    expression_ = format(left_) + QLatin1Char(' ') + symbol(op);
}

void Calculator::equals()
{
    if (error_)
        return;
    if (pending_ == Op::None) {
        if (!entry_.isEmpty()) {
            shown_ = entryValue();
            entry_.clear();
        }
        expression_ = format(shown_) + QStringLiteral(" =");
        return;
    }
    // "12 + =" has no second number: the operation is dropped and "12 =" remains.
    if (entry_.isEmpty()) {
        pending_ = Op::None;
        expression_ = format(shown_) + QStringLiteral(" =");
        return;
    }
    // Built before apply, which empties entry_. Passing the number through format tidies it:
    // "7,50" appears as "7,5".
    const QString calculation = expression_ + QLatin1Char(' ') + format(entryValue()) + QStringLiteral(" =");
    if (apply())
        expression_ = calculation;
}

bool Calculator::apply()
{
    const double right = entryValue();
    // Stays empty when there is no valid result: on division by zero, or when rounded finds the
    // value too large.
    std::optional<double> result;
    switch (pending_) {
    case Op::Plus:
        result = rounded(left_ + right);
        break;
    case Op::Minus:
        result = rounded(left_ - right);
        break;
    case Op::Times:
        result = rounded(left_ * right);
        break;
    case Op::Divide:
        if (right != 0)
            result = rounded(left_ / right);
        break;
    case Op::None:
        result = right;
        break;
    }
    // Cleared on success and on error alike, so neither the number nor the operation can be used
    // twice.
    entry_.clear();
    pending_ = Op::None;
    if (!result) {
        error_ = true;
        expression_.clear();
        return false;
    }
    shown_ = *result;
    return true;
}

void Calculator::back()
{
    if (error_) {
        clear();
        return;
    }
    // Does nothing when no number is being typed, so a finished result cannot be cut digit by
    // digit.
    entry_.chop(1);
    // "0," shortened to "0" counts as nothing typed, and the display goes back to shown_.
    if (entry_ == QStringLiteral("0"))
        entry_.clear();
}

void Calculator::clear()
{
    *this = Calculator();
}

double Calculator::entryValue() const
{
    return QString(entry_).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

QString Calculator::display() const
{
    if (error_)
        return QStringLiteral("Fehler");
    // A number being typed is shown as it stands, so "1,50" keeps its zero until it is used.
    return entry_.isEmpty() ? format(shown_) : entry_;
}

QString Calculator::expression() const
{
    return expression_;
}

QString Calculator::symbol(Op op)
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

std::optional<double> Calculator::rounded(double value)
{
    // Infinity and NaN are caught first, before digits are counted.
    if (!std::isfinite(value) || integerDigits(value) > MaxDigits)
        return std::nullopt;
    // The digits before the comma are taken from the ten: 2 / 3 keeps nine decimals and becomes
    // 0.666666667.
    const double result = QString::number(value, 'f', MaxDigits - integerDigits(value)).toDouble();
    // Rounding can add a digit: 9999999999.7 becomes 10000000000, which has eleven.
    if (integerDigits(result) > MaxDigits)
        return std::nullopt;
    // Turns a negative zero into a plain one.
    return result == 0 ? 0.0 : result;
}

QString Calculator::format(double value)
{
    const int decimals = std::max(0, MaxDigits - integerDigits(value));
    QString text = QString::number(std::fabs(value), 'f', decimals);
    // Zeros are cut only after a point; otherwise 1234567890 would lose its last digit.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    // The sign comes last, so a tiny negative value that prints as "0" gets none.
    if (value < 0 && text != QStringLiteral("0"))
        text.prepend(kMinusSign);
    return text;
}
