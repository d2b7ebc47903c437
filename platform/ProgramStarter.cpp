// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramStarter.h"

#include "platform/QtProgramStarter.h"

namespace win {

// Hands out one shared Qt-backed starter, built on the first call to real().
ProgramStarter &ProgramStarter::real()
{
    static QtProgramStarter starter;
    return starter;
}

} // namespace win
