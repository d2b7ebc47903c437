// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpSystem.h"

#include "platform/HelpWindow.h"

namespace win {

namespace {

// The help window lives beside the program's windows, like a separate help program would.
class WindowHelpSystem : public HelpSystem
{
public:
    bool help(QWidget *, const QString &file, unsigned command, unsigned long data) override
    {
        if (command == HELP_QUIT) {
            if (HelpWindow *window = HelpWindow::existing())
                window->close();
            return true;
        }
        return HelpWindow::shared()->open(file, command, data);
    }
};

} // namespace

HelpSystem &HelpSystem::real()
{
    static WindowHelpSystem system;
    return system;
}

bool WinHelp(QWidget *owner, const QString &file, unsigned command, unsigned long data)
{
    return HelpSystem::current().help(owner, file, command, data);
}

} // namespace win
