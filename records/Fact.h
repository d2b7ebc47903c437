// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercises/core/Exercise.h"

#include <QHashFunctions>
#include <QString>

#include <optional>

// A basic fact: a + b or a − b with both numbers up to 20, f · r, or (f·r) : r with f and r from 1 to 10,
// whichever kind posed it. "3 + 4" and "4 + 3" are two facts. Long exercises, unknowns and comparisons
// are none.
struct Fact
{
    enum class Operation { Plus, Minus, Times, Divide };

    Operation Operator = Operation::Plus;
    // Plus: a + b; Minus: a − b; Times: a · b; Divide: (a·b) : b, a being the quotient.
    int A = 0;
    int B = 0;

    // The fact of an exercise as the record keeps its text ("7 + 5 = ", "12 : 3 = "); nothing when it
    // is no basic fact.
    static std::optional<Fact> FromText(QStringView text);
    // Whether a, b make a fact of the operation.
    static bool IsFact(Operation operation, int a, int b);
    // "3 + 4", "7 - 3", "3 · 4", "12 : 3", written as the series poses them.
    QString Text() const;
    // The exercise that poses it.
    Exercise ToExercise() const;
    int Solution() const;

    // The operation's name in the record's files: "plus", "minus", "times", "divide".
    static QString StoredName(Operation operation);
    static std::optional<Operation> FromStoredName(QStringView name);

    friend bool operator==(const Fact &, const Fact &) = default;
};

inline size_t qHash(const Fact &fact, size_t seed = 0)
{
    return qHashMulti(seed, int(fact.Operator), fact.A, fact.B);
}
