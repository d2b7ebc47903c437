// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/CsvFile.h"

#include <QFileInfo>

namespace {

const QString kNotOut = QStringLiteral("Die Tabelle konnte nicht ausgegeben werden.");

} // namespace

CsvFile::CsvFile(QString path) : m_path(std::move(path)) {}

win::WriteFailure CsvFile::Open()
{
    if (m_path == QLatin1String("-"))
        return m_out.open(stdout, QIODevice::WriteOnly) ? win::WriteFailure() : kNotOut;
    const QFileInfo info(m_path);
    // A FIFO or device would be replaced by a file, a directory cannot be; neither is what was meant.
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei; es wurde nichts geschrieben.").arg(m_path);
    m_file = std::make_unique<win::NamedFile>(m_path);
    if (const win::WriteFailure reason = m_file->Open())
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(m_path, *reason);
    return std::nullopt;
}

bool CsvFile::Write(const QByteArray &bytes)
{
    if (m_file)
        return m_file->Write(bytes);
    m_failed = m_failed || m_out.write(bytes) != bytes.size();
    return !m_failed;
}

win::WriteFailure CsvFile::Commit()
{
    if (!m_file)
        return !m_failed && m_out.flush() ? win::WriteFailure() : kNotOut;
    if (const win::WriteFailure reason = m_file->Commit())
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(m_path, *reason);
    return std::nullopt;
}
