// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextStream>

// "pimo --init-school-database": the administrator's set-up of the school database, with the owner's
// login from the school's setting. Safe to run again; says what it did.
class SchoolDatabaseInit
{
public:
    // 0 when the database has this program's schema afterwards, 1 when not, 2 when no database is set.
    static int Run(QTextStream &out, QTextStream &err);
};
