// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace speech {

// What the program says, in German words as a child says them: numbers as words, "+" as "plus", "·"
// and "X" as "mal", ":" as "geteilt durch", the open "=" of an exercise as "ist gleich?". Numbers are spelled
// out here rather than by the synthesizer, so that what is said can be tested and shown.
class SpokenText
{
public:
    // A number in words: 7 "sieben", 21 "einundzwanzig", 100 "hundert", -3 "minus drei".
    static QString Number(int value);

    // An exercise as it is posed: its first line where it has one ("sei a=3 und b=4"), then the line
    // with the open answer ("dann a + b = "), or a comparison line ("12 ? 19").
    static QString Exercise(const QString &firstLine, const QString &line);
    // A solved line, "7 + 5 = 12" or "12 < 19": said as a statement.
    static QString Solution(const QString &solvedLine);
    // Any text to be said: one in exercise notation ("9 · 7 = ?", "12 ? 19", "sei a=3 und b=4, dann a + b =
    // 7") is read as a series reads it, any other text is said as it stands.
    static QString Line(const QString &text);
    // What the wrong-answer dialog asks.
    static QString WrongAnswerPrompt();

private:
    // Turns one line into words; "=" reads as "gleich" in a statement of what a letter stands for
    // ("sei a = 3"), as "ist gleich" elsewhere, and with a question mark where the line ends open.
    static QString Words(const QString &line, bool openEnd);
};

} // namespace speech
