// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What a step against the school database came to: done, or a German sentence for the administrator, the
// teacher or the log (a child never sees it).
class [[nodiscard]] SchoolResult
{
public:
    SchoolResult() = default;
    // detail: what the server or libpq said, in their words; for the log only.
    static SchoolResult Failure(const QString &message, const QString &detail = QString())
    {
        return SchoolResult(message, detail);
    }

    // The same sentence with what the server said, for the log.
    SchoolResult WithDetail(const QString &detail) const { return SchoolResult(Sentence, detail); }

    // The first line of what the server said, without its severity ("ERROR:  "): the sentence of one of
    // the school database's own rules, which speak German.
    static QString ServerSentence(const QString &databaseText)
    {
        QString line = databaseText.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon > 0 && line.left(colon).isUpper())
            line = line.mid(colon + 1).trimmed();
        return line;
    }

    bool Ok() const { return Sentence.isEmpty(); }
    const QString &Message() const { return Sentence; }
    const QString &Detail() const { return ServerWords; }
    // The sentence with the server's words after it, as the log keeps it.
    QString ForLog() const
    {
        return ServerWords.isEmpty() ? Sentence : Sentence + QStringLiteral(" (") + ServerWords + u')';
    }

private:
    SchoolResult(const QString &message, const QString &detail) : Sentence(message), ServerWords(detail) {}
    QString Sentence;
    QString ServerWords;
};
