// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/Fact.h"

namespace {

// Converts between the text of a posed exercise and a basic fact, and gives a fact its solution
// and stored name. FromText splits the text at its spaces, reads the parts with smallNumber and
// operationOf, and leaves the ranges to IsFact; Text builds the same form again. Division is the
// one operation whose text and stored numbers differ: the text shows the dividend, the fact keeps
// the quotient, so FromText divides and Text multiplies back.
constexpr int kLargestSummand = 20;
constexpr int kLargestFactor = 10;

// A number of at most three digits (a dividend of 100), as the series write them; nothing else.
std::optional<int> smallNumber(QStringView text)
{
    // Three digits also keep value far from overflowing. Leading zeros pass: "007" is 7.
    if (text.isEmpty() || text.size() > 3)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<Fact::Operation> operationOf(QStringView sign)
{
    if (sign == u"+")
        return Fact::Operation::Plus;
    if (sign == u"-")
        return Fact::Operation::Minus;
    // The times tables write a middle dot; the old multiplication a capital X.
    if (sign == u"\u00B7" || sign == u"X")
        return Fact::Operation::Times;
    if (sign == u":")
        return Fact::Operation::Divide;
    return std::nullopt;
}

} // namespace

bool Fact::IsFact(Operation operation, int a, int b)
{
    switch (operation) {
    case Operation::Plus:
        return a >= 0 && b >= 0 && a <= kLargestSummand && b <= kLargestSummand;
    case Operation::Minus:
        // a >= b keeps the difference from going negative, and together with the bound on a it
        // limits b to 20 as well.
        return b >= 0 && a >= b && a <= kLargestSummand;
    case Operation::Times:
    case Operation::Divide:
        return a >= 1 && b >= 1 && a <= kLargestFactor && b <= kLargestFactor;
    }
    return false;
}

std::optional<Fact> Fact::FromText(QStringView text)
{
    // "a op b = " and nothing around it: a long exercise has three numbers, an unknown a letter.
    text = text.trimmed();
    // The trim has already taken the space after the equals sign: "12 : 3 = " is "12 : 3 =" here
    // and "12 : 3" after the chop.
    if (!text.endsWith(u" ="))
        return std::nullopt;
    text.chop(2);
    const qsizetype first = text.indexOf(u' ');
    const qsizetype second = text.lastIndexOf(u' ');
    // Exactly one character may stand between the first and the last space. In "12 : 3" they are
    // at 2 and 4; in "3 + 4 + 5" at 1 and 7, so that text is refused.
    if (first < 0 || second != first + 2)
        return std::nullopt;
    const std::optional<int> left = smallNumber(text.left(first));
    const std::optional<Operation> operation = operationOf(text.mid(first + 1, 1));
    const std::optional<int> right = smallNumber(text.mid(second + 1));
    if (!left || !operation || !right)
        return std::nullopt;
    Fact fact{*operation, *left, *right};
    if (*operation == Operation::Divide) {
        // Written with the dividend; kept as quotient and divisor.
        if (*right == 0 || *left % *right != 0)
            return std::nullopt;
        // "12 : 3" becomes A = 4, B = 3. IsFact then tests the quotient, not the dividend: 100 :
        // 10 passes, 22 : 2 with its quotient 11 does not.
        fact.A = *left / *right;
    }
    if (!IsFact(fact.Operator, fact.A, fact.B))
        return std::nullopt;
    return fact;
}

QString Fact::Text() const
{
    switch (Operator) {
    case Operation::Plus:
        return QStringLiteral("%1 + %2").arg(A).arg(B);
    case Operation::Minus:
        return QStringLiteral("%1 - %2").arg(A).arg(B);
    case Operation::Times:
        return QStringLiteral("%1 \u00B7 %2").arg(A).arg(B);
    case Operation::Divide:
        return QStringLiteral("%1 : %2").arg(A * B).arg(B);
    }
    return {};
}

int Fact::Solution() const
{
    switch (Operator) {
    case Operation::Plus:
        return A + B;
    case Operation::Minus:
        return A - B;
    case Operation::Times:
        return A * B;
    case Operation::Divide:
        return A;
    }
    return 0;
}

Exercise Fact::ToExercise() const
{
    // The cast loses nothing for a fact that passes IsFact, whose largest solution is 10 · 10 =
    // 100.
    return Exercise::OneLine(Text() + QStringLiteral(" = "), qint16(Solution()));
}

QString Fact::StoredName(Operation operation)
{
    switch (operation) {
    case Operation::Plus:
        return QStringLiteral("plus");
    case Operation::Minus:
        return QStringLiteral("minus");
    case Operation::Times:
        return QStringLiteral("times");
    case Operation::Divide:
        return QStringLiteral("divide");
    }
    return {};
}

std::optional<Fact::Operation> Fact::FromStoredName(QStringView name)
{
    // Compares against StoredName itself, so the two directions cannot drift apart; a new
    // operation has to join this list to be read back.
    for (const Operation operation :
         {Operation::Plus, Operation::Minus, Operation::Times, Operation::Divide}) {
        if (name == StoredName(operation))
            return operation;
    }
    return std::nullopt;
}
