// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QString>
#include <QStringList>

namespace win {

// Starts outside programs and opens documents, never waiting for them.
class ProgramStarter : public Seam<ProgramStarter>
{
public:
    virtual ~ProgramStarter() = default;
    // program is a full path; the arguments reach it as they are, without a shell. Returns whether it
    // started.
    virtual bool startDetached(const QString &program, const QStringList &arguments) = 0;
    // Opens a document with the desktop's default viewer; false when the desktop has none.
    virtual bool openDocument(const QString &path) = 0;

    static ProgramStarter &real();
};

} // namespace win
