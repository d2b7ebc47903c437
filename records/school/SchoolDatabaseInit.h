// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextStream>

// The administrator's commands, with the owner's login from the school's setting; each ends within
// SchoolCommand::BoundSeconds and says what it did.
//   "pimo --init-school-database": sets the school database up or brings it to this version; safe to run
//   again.
//   "pimo --assign-computer NAME LOGIN": gives the computer name to a pupils' login (a name otherwise
//   belongs to the login that first uploads under it); its class is taken anew at its next upload.
class SchoolDatabaseInit
{
public:
    // 0 when done, 1 when not, 2 when no database is set.
    static int Run(QTextStream &out, QTextStream &err);
    static int AssignComputer(const QString &computer, const QString &login, QTextStream &out,
                              QTextStream &err);
};
