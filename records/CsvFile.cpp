// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/CsvFile.h"

#include <QFileInfo>

namespace {

const QString kNotOut = QStringLiteral("Die Tabelle konnte nicht ausgegeben werden.");

} // namespace

CsvFile::CsvFile(QString path) : Path(std::move(path)) {}

win::WriteFailure CsvFile::Open()
{
    if (Path == QLatin1String("-"))
        return Out.open(stdout, QIODevice::WriteOnly) ? win::WriteFailure() : kNotOut;
    const QFileInfo info(Path);
    // A FIFO or device would be replaced by a file, a directory cannot be; neither is what was meant.
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei; es wurde nichts geschrieben.").arg(Path);
    File = std::make_unique<win::NamedFile>(Path);
    if (const win::WriteFailure reason = File->Open())
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(Path, *reason);
    return std::nullopt;
}

bool CsvFile::Write(const QByteArray &bytes)
{
    if (File)
        return File->Write(bytes);
    Failed = Failed || Out.write(bytes) != bytes.size();
    return !Failed;
}

win::WriteFailure CsvFile::Commit()
{
    if (!File)
        return !Failed && Out.flush() ? win::WriteFailure() : kNotOut;
    if (const win::WriteFailure reason = File->Commit())
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(Path, *reason);
    return std::nullopt;
}
