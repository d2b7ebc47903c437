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
    SchoolResult withDetail(const QString &detail) const { return SchoolResult(message_, detail); }

    // The first line of what the server said, without its severity ("ERROR:  "): the sentence of one of
    // the school database's own rules, which speak German.
    static QString ServerSentence(const QString &databaseText)
    {
        QString line = databaseText.section(QLatin1Char('\n'), 0, 0).trimmed();
        if (const qsizetype colon = line.indexOf(QLatin1Char(':')); colon > 0 && line.left(colon).isUpper())
            line = line.mid(colon + 1).trimmed();
        return line;
    }

    bool ok() const { return message_.isEmpty(); }
    const QString &message() const { return message_; }
    const QString &detail() const { return detail_; }
    // The sentence with the server's words after it, as the log keeps it.
    QString forLog() const
    {
        return detail_.isEmpty() ? message_ : message_ + QStringLiteral(" (") + detail_ + u')';
    }

private:
    SchoolResult(const QString &message, const QString &detail) : message_(message), detail_(detail) {}
    QString message_;
    QString detail_;
};
