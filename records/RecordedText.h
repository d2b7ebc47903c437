// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// How a recorded exercise reads for a parent, declared once for the progress view, its history, its
// printout and the class view. The record keeps the line as the child saw it: "7 + 5 = ", "12 ? 9" (a
// comparison, the answer "<" or ">"), "sei a = 7 / dann a + 5 = " (two lines).
namespace recorded {

// "7 + 5", "12 ? 9", "sei a = 7, dann a + 5".
QString Exercise(const QString &text);
// With its solution: "7 + 5 = 12", "12 > 9", "sei a = 7, dann a + 5 = 12".
QString Solved(const QString &text, const QString &solution);
// As the list of the most missed shows it: the exercise (a comparison with its sign), then what was typed
// wrong: "7 + 5: 11, 13", "12 > 9: <", "sei a = 7, dann a + 5: 11".
QString Missed(const QString &text, const QString &solution, const QStringList &wrongTyped);
// What was typed, each answer in turn, nothing typed shown as "–": "11, 13, 12".
QString Typed(const QStringList &answers);

} // namespace recorded
