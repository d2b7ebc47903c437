// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ProgramStarter.h"

namespace win {

// QProcess for programs, QDesktopServices for documents.
class QtProgramStarter : public ProgramStarter
{
public:
    bool startDetached(const QString &program, const QStringList &arguments) override;
    bool openDocument(const QString &path) override;
};

} // namespace win
