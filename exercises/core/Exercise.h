// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// One exercise as a generator poses it. A default-made exercise is none: what a generator gives when its
// limit allows no exercise, or a number without a generator.
struct Exercise
{
    // How the exercise is shown and answered.
    enum class Line {
        One,        // one line, answered with a number: "7 + 5 = "
        Two,        // a first line states what the letter stands for, the second asks: "dann a = "
        Comparison, // two sides with a slot between them, answered with "<" or ">": "7 ? 3"
    };

    Line Kind = Line::One;
    // The line as posed: the exercise text ("7 + 5 = ", "dann a + b = "), or both sides of a comparison
    // with the slot between them ("7 ? 3").
    QString DisplayText;
    // The exercise followed by its solution ("7 + 5 = 12"); of a comparison the left side and its slot
    // ("7 ?"), whose last character is the place of the answer.
    QString SolvedText;
    // Characters of the answer: the digits of the solution, or the one symbol of a comparison.
    qint16 AnswerLength = 0;
    // The number to type; of a comparison 1 when the left side is the greater (">"), else 0 ("<").
    qint16 Solution = 0;
    // What the letters stand for, above the line ("sei a=12 und b=7"); empty unless Kind is Two.
    QString FirstLineText;
    // The two sides of a comparison ("12+40", "30+25"); empty unless Kind is Comparison.
    QString LeftSide;
    QString RightSide;

    bool IsPosed() const { return AnswerLength > 0; }
    // The answer as the child types it: the solution's digits, or "<" or ">".
    QString Answer() const;
    // The exercise with its answer on one line, the answer its last word: "3 + 4 = 7", "7 ? 3 >",
    // " sei a + 7 = 19 / dann a = 12".
    QString WithAnswer() const;

    // The exercise as text, one definition for all that read it besides the board: the screen reader,
    // speech, the record and worksheets.
    // As posed, on one line, the first line before a " / ": "7 + 5 = ", "sei a=12 und b=7 / dann a = ",
    // "7 ? 3". The record keeps exercises in this form.
    QString PosedLine() const;
    // As the board shows it with what the child has typed so far, the first line before a ", " and a "?"
    // where the answer is still open: "7 + 5 = 1?", "sei a=12 und b=7, dann a = ?", "7 ? 3", "7 < 3".
    QString ShownLine(const QString &typed) const;
    // The line with its answer, as said when the solution is shown: "7 + 5 = 12", "7 > 3".
    QString SolvedLine() const;
    // Whether typed is the right answer. A number is read as decimal digits, nothing typed as 0, and its
    // low 16 bits compared; of a comparison only the first character counts, so "=", "?" and nothing are
    // wrong.
    bool IsAnsweredBy(const QString &typed) const;

    static Exercise OneLine(const QString &text, qint16 solution);
    static Exercise TwoLines(const QString &firstLine, const QString &text, qint16 solution);
    static Exercise Comparing(const QString &left, const QString &right, bool leftGreater);

    friend bool operator==(const Exercise &, const Exercise &) = default;
};
