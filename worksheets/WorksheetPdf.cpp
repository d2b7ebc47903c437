// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/WorksheetPdf.h"

#include "platform/core/AtomicFile.h"
#include "worksheets/WorksheetLayout.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPdfWriter>

namespace {
// Fine enough for print; the text stays text, so the file is small whatever the resolution.
constexpr int kResolution = 600;
} // namespace

std::optional<QByteArray> WorksheetPdf::Render(const Worksheet &sheet)
{
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        if (!buffer.open(QIODevice::WriteOnly))
            return std::nullopt;
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(WorksheetLayout::PageLayout());
        writer.setTitle(sheet.Title);
        writer.setCreator(QStringLiteral("Pimo"));
        if (!WorksheetLayout(sheet).Paint(writer))
            return std::nullopt;
    }
    return bytes;
}

win::WriteFailure WorksheetPdf::Write(const Worksheet &sheet, const QString &path)
{
    const QFileInfo target(path);
    // A pipe or a device in the way would take the document's place or block; a directory cannot.
    if (target.exists() && !target.isFile())
        return QStringLiteral("„%1“ ist keine gewöhnliche Datei. Das Arbeitsblatt wurde nicht gespeichert.")
            .arg(path);
    const std::optional<QByteArray> bytes = Render(sheet);
    if (!bytes)
        return QStringLiteral("Das Arbeitsblatt konnte nicht erstellt werden.");
    if (const win::WriteFailure reason = win::WriteNamedFile(path, *bytes))
        return QStringLiteral("Das Arbeitsblatt konnte nicht unter „%1“ gespeichert werden: %2.")
            .arg(path, *reason);
    return std::nullopt;
}
