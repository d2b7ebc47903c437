// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/AtomicFile.h"
#include "worksheets/Worksheet.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A worksheet as a PDF file.
class WorksheetPdf
{
public:
    // The document, or nothing when it could not be made.
    static std::optional<QByteArray> Render(const Worksheet &sheet);
    // Writes the document to path, whole or not at all (an old file stays as it was). Returns the German
    // message for the user when it failed.
    [[nodiscard]] static win::WriteFailure Write(const Worksheet &sheet, const QString &path);
};
