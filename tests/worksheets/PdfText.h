// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

// The text of a PDF as pdftotext reads it back, one entry per page, lines in the order they were drawn.
inline QStringList PdfPages(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), QStringLiteral("-enc"),
                                               QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

inline QStringList PdfPages(const QByteArray &bytes)
{
    QTemporaryFile file;
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush())
        return {};
    return PdfPages(file.fileName());
}

// The numbered exercises of pages as a reader sees them: "n. text", the two lines of an exercise with
// unknowns joined by " / ".
inline QStringList PdfExercises(const QStringList &pages)
{
    QStringList found;
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\. "));
    for (const QString &page : pages) {
        const QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (int i = 0; i < lines.size(); ++i) {
            if (!numbered.match(lines[i]).hasMatch())
                continue;
            QString text = lines[i];
            if (i + 1 < lines.size() && lines[i + 1].startsWith(QStringLiteral("dann ")))
                text += QStringLiteral(" / ") + lines[++i];
            found.append(text);
        }
    }
    return found;
}
