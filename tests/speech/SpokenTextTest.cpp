// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpokenText.h"

#include <gtest/gtest.h>

using speech::SpokenText;

// Pins down the German wording that SpokenText gives to numbers, open exercises, solved exercises
// and free text. Each test walks a table and compares whole strings, so a changed blank or comma
// fails as well, and SCOPED_TRACE names the row at fault. The tables are narrow strings read with
// QString::fromUtf8, which keeps umlauts and the middle dot intact.
TEST(SpokenText, NumbersAsWords)
{
    struct Row
    {
        int Value;
        const char *Words;
    };
    // The rows cover the irregular spots of German number words. Units come before tens, and
    // "eins" loses its s in front of "und": 21 is "ein" + "und" + "zwanzig". It keeps the s at the
    // end, as in 101. 16 and 17 shorten their first part, 30 ends in "ßig", and 100 and 1000 have
    // no "ein" in front. 32767 is read as 32 thousands, then 7 hundreds, then 67.
    const Row rows[] = {
        {0, "null"},
        {1, "eins"},
        {7, "sieben"},
        {11, "elf"},
        {16, "sechzehn"},
        {17, "siebzehn"},
        {20, "zwanzig"},
        {21, "einundzwanzig"},
        {30, "dreißig"},
        {57, "siebenundfünfzig"},
        {99, "neunundneunzig"},
        {100, "hundert"},
        {101, "hunderteins"},
        {121, "hunderteinundzwanzig"},
        {200, "zweihundert"},
        {990, "neunhundertneunzig"},
        {1000, "tausend"},
        {1001, "tausendeins"},
        {2021, "zweitausendeinundzwanzig"},
        {32767, "zweiunddreißigtausendsiebenhundertsiebenundsechzig"},
        {-3, "minus drei"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Value);
        EXPECT_EQ(SpokenText::Number(row.Value), QString::fromUtf8(row.Words));
    }
}

// Every form of line the series pose, as posed (the answer still open).
TEST(SpokenText, ExercisesAsAChildSaysThem)
{
    struct Row
    {
        // Used for the trace only.
        const char *Name;
        const char *FirstLine;
        const char *Line;
        const char *Spoken;
    };
    // FirstLine is empty unless the exercise has unknowns; then it is spoken first and joined to
    // Line with a comma. An equals sign within the first line is read "gleich", the one that ends
    // the exercise "ist gleich?". A question mark between two sides becomes a pause after "Was
    // passt:", while question marks after the last equals sign are dropped. So "sei a = 12" and
    // "dann a - 5 = " give "sei a gleich zwölf, dann a minus fünf ist gleich?".
    const Row rows[] = {
        {"addition", "", "7 + 5 = ", "sieben plus fünf ist gleich?"},
        {"placeholders are not read", "", "7 + 5 = ??", "sieben plus fünf ist gleich?"},
        {"successor", "", "9 + 1 = ", "neun plus eins ist gleich?"},
        {"long addition without blanks", "", "3+2+1 = ", "drei plus zwei plus eins ist gleich?"},
        {"subtraction", "", "12 - 7 = ", "zwölf minus sieben ist gleich?"},
        {"long subtraction", "", "9-3-1 = ", "neun minus drei minus eins ist gleich?"},
        {"multiples of ten", "", "990 - 10 = ", "neunhundertneunzig minus zehn ist gleich?"},
        {"multiplication", "", "4 X 3 = ", "vier mal drei ist gleich?"},
        {"times table", "", "9 \u00B7 7 = ", "neun mal sieben ist gleich?"},
        {"dividing", "", "63 : 7 = ?", "dreiundsechzig geteilt durch sieben ist gleich?"},
        {"division", "", "14 : 7 = ", "vierzehn geteilt durch sieben ist gleich?"},
        {"two unknowns", "sei a=3 und b=4",
         "dann a + b = ", "sei a gleich drei und b gleich vier, dann a plus b ist gleich?"},
        {"one unknown", "sei a = 12", "dann a - 5 = ", "sei a gleich zwölf, dann a minus fünf ist gleich?"},
        {"equation with its leading blank", " sei a + 7 = 19",
         "dann a = ", "sei a plus sieben gleich neunzehn, dann a ist gleich?"},
        {"comparison of numbers", "", "12 ? 19", "Was passt: zwölf ... neunzehn?"},
        {"comparison of sums", "", "12+40 ? 30+25",
         "Was passt: zwölf plus vierzig ... dreißig plus fünfundzwanzig?"},
        {"sum with difference", "", "12+40 ? 75-9",
         "Was passt: zwölf plus vierzig ... fünfundsiebzig minus neun?"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(SpokenText::Exercise(QString::fromUtf8(row.FirstLine), QString::fromUtf8(row.Line)),
                  QString::fromUtf8(row.Spoken));
    }
}

TEST(SpokenText, SolutionsAsStatements)
{
    struct Row
    {
        const char *Solved;
        const char *Spoken;
    };
    // With the answer filled in, the sentence is a statement and ends without a question mark. The
    // relation is spoken in full, so "12 < 19" has "ist kleiner als" where the open exercise has a
    // pause.
    const Row rows[] = {
        {"7 + 5 = 12", "sieben plus fünf ist gleich zwölf"},
        {"dann a = 12", "dann a ist gleich zwölf"},
        {"12 < 19", "zwölf ist kleiner als neunzehn"},
        {"12+40 > 30+9", "zwölf plus vierzig ist größer als dreißig plus neun"},
        {"7 = 7", "sieben ist gleich sieben"},
        {"9 \u00B7 7 = 63", "neun mal sieben ist gleich dreiundsechzig"},
        {"63 : 9 = 7", "dreiundsechzig geteilt durch neun ist gleich sieben"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Solved);
        EXPECT_EQ(SpokenText::Solution(QString::fromUtf8(row.Solved)), QString::fromUtf8(row.Spoken));
    }
}

// Any text Pimo is asked to say (--speak-to): exercise notation as a series reads it, other words as they
// stand.
TEST(SpokenText, TextsReadAsTheSeriesReadsThem)
{
    struct Row
    {
        const char *Text;
        const char *Spoken;
    };
    // Line has to tell the kinds apart by the text alone. A trailing equals sign, with or without
    // a question mark, makes an open exercise, and a number after it a solution. The two lines of
    // an exercise with unknowns may come as one, separated by a comma. In the last two rows the
    // colon is not read as "geteilt durch", the hyphen not as "minus", and the 3 stays a digit.
    const Row rows[] = {
        {"9 \u00B7 7 = ?", "neun mal sieben ist gleich?"},
        {"9\u00B77=", "neun mal sieben ist gleich?"},
        {"56 : 8 = ?", "sechsundfünfzig geteilt durch acht ist gleich?"},
        {"12 ? 19", "Was passt: zwölf ... neunzehn?"},
        {"12 < 19", "zwölf ist kleiner als neunzehn"},
        {"3 \u00B7 4 = 12", "drei mal vier ist gleich zwölf"},
        {"sei a=3 und b=4, dann a + b = ?", "sei a gleich drei und b gleich vier, dann a plus b ist gleich?"},
        {"Hallo Anna: super gemacht!", "Hallo Anna: super gemacht!"},
        {"MAXI-Klasse, 3 Kinder", "MAXI-Klasse, 3 Kinder"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Text);
        EXPECT_EQ(SpokenText::Line(QString::fromUtf8(row.Text)), QString::fromUtf8(row.Spoken));
    }
}
