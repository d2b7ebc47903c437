// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/CsvTable.h"

#include "platform/core/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace {

QString field(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

} // namespace

CsvTable::CsvTable(const QStringList &header) : m_bytes("\xEF\xBB\xBF")
{
    Append(header);
}

void CsvTable::Append(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &text : fields)
        quoted.append(field(text));
    m_bytes += quoted.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

QString CsvTable::Save(const QString &path) const
{
    if (path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(m_bytes) != m_bytes.size() || !out.flush())
            return QStringLiteral("Die Tabelle konnte nicht ausgegeben werden.");
        return {};
    }
    const QFileInfo info(path);
    // A FIFO or device would be replaced by a file, a directory cannot be; neither is what was meant.
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei; es wurde nichts geschrieben.").arg(path);
    if (const std::optional<QString> reason = win::WriteNamedFile(path, m_bytes))
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(path, *reason);
    return {};
}
