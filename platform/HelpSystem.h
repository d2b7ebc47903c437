// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/Seam.h"

#include <QString>

class QWidget;

namespace win {

constexpr unsigned HELP_CONTEXT = 0x0001;
constexpr unsigned HELP_QUIT = 0x0002;
constexpr unsigned HELP_CONTENTS = 0x0003;
constexpr unsigned HELP_HELPONHELP = 0x0004;

// Opens the program's help on a page, or closes it (HELP_QUIT). Returns whether it succeeded.
class HelpSystem : public Seam<HelpSystem>
{
public:
    virtual ~HelpSystem() = default;
    virtual bool help(QWidget *owner, const QString &file, unsigned command, unsigned long data) = 0;

    static HelpSystem &real();
};

bool WinHelp(QWidget *owner, const QString &file, unsigned command, unsigned long data);

} // namespace win
