// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/SpokenText.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace speech {

namespace {

// Rewrites exercise notation as German words. Line decides whether a text is notation at all,
// splits off a first line and passes the rest to Exercise or Solution; both rely on Words, which
// cuts a line into tokens and turns digits into words through Number and signs through
// spokenOperator. Number builds its words from the two tables here with below1000. The functions
// keep no state apart from their compiled patterns, so calls need no order.
constexpr std::array<const char *, 20> kSmall = {"null",     "eins",     "zwei",     "drei",     "vier",
                                                 "fünf",     "sechs",    "sieben",   "acht",     "neun",
                                                 "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                                                 "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
// Indexed by the tens digit. The first two entries are never used, as numbers below 20 come from
// kSmall.
constexpr std::array<const char *, 10> kTens = {"",        "",        "zwanzig", "dreißig", "vierzig",
                                                "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// 1 to 999 as the part of a longer word: "ein" instead of "eins" before "und", "hundert", "tausend".
QString below1000(int n, bool standalone)
{
    // German puts the units before the tens: 321 gives "dreihundert", then "einund" and "zwanzig".
    QString word;
    if (n >= 100) {
        // A single hundred goes without its digit: 100 is "hundert", 200 "zweihundert".
        if (n / 100 > 1)
            word += below1000(n / 100, false);
        word += QStringLiteral("hundert");
        n %= 100;
        if (n == 0)
            return word;
    }
    // The ending depends on what follows: 101 alone is "hunderteins", but as the thousands of
    // 101000 it is "hunderteintausend".
    if (n == 1)
        return word + (standalone ? QStringLiteral("eins") : QStringLiteral("ein"));
    if (n < 20)
        return word + QString::fromUtf8(kSmall[n]);
    const int units = n % 10;
    if (units > 0)
        word +=
            (units == 1 ? QStringLiteral("ein") : QString::fromUtf8(kSmall[units])) + QStringLiteral("und");
    return word + QString::fromUtf8(kTens[n / 10]);
}

QString spokenOperator(QChar sign, bool statement)
{
    switch (sign.unicode()) {
    case '+':
        return QStringLiteral("plus");
    case '-':
        return QStringLiteral("minus");
    case 'X':
    case u'\u00B7':
        return QStringLiteral("mal");
    case ':':
        return QStringLiteral("geteilt durch");
    case '<':
        return QStringLiteral("ist kleiner als");
    case '>':
        return QStringLiteral("ist größer als");
    case '=':
        return statement ? QStringLiteral("gleich") : QStringLiteral("ist gleich");
    default:
        return QString(sign);
    }
}

// Numbers, words and the signs of an exercise; blanks may or may not stand between them ("3+2+1").
const QRegularExpression &tokens()
{
    // The Unicode option makes umlauts count as letters, so "fünf" stays one token. Characters
    // that match no branch, such as commas and blanks, are dropped.
    static const QRegularExpression pattern(QStringLiteral("\\d+|[^\\W\\d_]+|[+\\-\u00B7:<>=?]"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

QString SpokenText::Number(int value)
{
    if (value < 0)
        return QStringLiteral("minus ") + Number(-value);
    if (value == 0)
        return QStringLiteral("null");
    QString word;
    // The thousands are spoken as a number of their own and the remainder is appended: 21300 gives
    // "einundzwanzigtausend" and "dreihundert". A lone thousand has no digit before it.
    if (value >= 1000) {
        word = value / 1000 > 1 ? below1000(value / 1000, false) : QString();
        word += QStringLiteral("tausend");
        value %= 1000;
        if (value == 0)
            return word;
    }
    return word + below1000(value, true);
}

QString SpokenText::Words(const QString &line, bool openEnd)
{
    // Decided once for the line, so every "=" in it is read the same way.
    const bool statement = line.trimmed().startsWith(QLatin1String("sei"));
    QStringList words;
    QRegularExpressionMatchIterator it = tokens().globalMatch(line);
    while (it.hasNext()) {
        const QString token = it.next().captured();
        if (token.front().isDigit()) {
            // Digits too many for an int are passed on as they stand.
            bool ok = false;
            const int number = token.toInt(&ok);
            words.append(ok ? Number(number) : token);
        } else if (token == QLatin1String("?")) {
            // A placeholder for the answer: the question is asked at the end.
            continue;
        } else if (token.size() == 1 && (!token.front().isLetter() || token == QLatin1String("X"))) {
            // "X" is the multiplication sign of the exercises, a lower-case letter an unknown.
            words.append(spokenOperator(token.front(), statement));
        } else {
            words.append(token);
        }
    }
    QString text = words.join(QLatin1Char(' '));
    if (openEnd)
        text += QLatin1Char('?');
    return text;
}

QString SpokenText::Exercise(const QString &firstLine, const QString &line)
{
    // A comparison puts the question mark between its two sides.
    static const QRegularExpression comparison(QStringLiteral("^\\s*(\\S.*?)\\s+\\?\\s+(\\S.*?)\\s*$"));
    // The pattern needs text on both sides of the question mark: "12 ? 19" becomes "Was passt:
    // zwölf ... neunzehn?", while "9 · 7 = ?" has nothing after it and is read as an open line.
    if (const QRegularExpressionMatch match = comparison.match(line); match.hasMatch())
        return QStringLiteral("Was passt: %1 ... %2?")
            .arg(Words(match.captured(1), false), Words(match.captured(2), false));
    const QString question = Words(line, true);
    if (firstLine.trimmed().isEmpty())
        return question;
    return Words(firstLine, false) + QStringLiteral(", ") + question;
}

QString SpokenText::Solution(const QString &solvedLine)
{
    return Words(solvedLine, false);
}

QString SpokenText::Line(const QString &text)
{
    // Exercise notation: a sign of the exercises between numbers, a comparison's open slot, an open end.
    static const QRegularExpression notation(
        QStringLiteral("[\\d?]\\s*[+\\-\u00B7X:<>=]\\s*[\\d?]|\\d\\s+\\?\\s+\\d|=\\s*\\?*\\s*$"));
    // Ordinary sentences leave here untouched; Words would strip their punctuation.
    if (!notation.match(text).hasMatch())
        return text;
    // An unknowns exercise as one text: its first line before ", dann".
    QString firstLine;
    QString line = text;
    // Skipping two characters drops the comma and blank but keeps "dann". "sei a=3 und b=4, dann a
    // + b = ?" ends up as "sei a gleich drei und b gleich vier, dann a plus b ist gleich?".
    if (const qsizetype then = text.indexOf(QLatin1String(", dann ")); then >= 0) {
        firstLine = text.left(then);
        line = text.mid(then + 2);
    }
    static const QRegularExpression open(QStringLiteral("=\\s*\\?*\\s*$"));
    static const QRegularExpression comparison(QStringLiteral("\\s\\?\\s"));
    // An open end or a free-standing question mark makes it a question; "7 + 5 = 12" has neither
    // and is stated as "sieben plus fünf ist gleich zwölf".
    if (open.match(line).hasMatch() || comparison.match(line).hasMatch())
        return Exercise(firstLine, line);
    return firstLine.isEmpty() ? Solution(line)
                               : Words(firstLine, false) + QStringLiteral(", ") + Solution(line);
}

QString SpokenText::WrongAnswerPrompt()
{
    return QStringLiteral("Oh! Nochmal oder Lösen?");
}

} // namespace speech
