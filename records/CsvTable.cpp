// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/CsvTable.h"

#include "records/CsvFile.h"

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

CsvTable::CsvTable(const QStringList &header) : Encoded(Start(header)) {}

QByteArray CsvTable::Start(const QStringList &header)
{
    return QByteArray("\xEF\xBB\xBF") + Row(header);
}

QByteArray CsvTable::Row(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &text : fields)
        quoted.append(field(text));
    return quoted.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

void CsvTable::Append(const QStringList &fields)
{
    Encoded += Row(fields);
}

win::WriteFailure CsvTable::Save(const QString &path) const
{
    CsvFile file(path);
    if (win::WriteFailure problem = file.Open())
        return problem;
    (void)file.Write(Encoded); // a failure is told by Commit
    return file.Commit();
}
