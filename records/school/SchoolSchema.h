// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/SchoolResult.h"

#include <QSqlDatabase>

// The tables, roles and rights of the school database in schema "pimo", built by numbered migrations
// whose numbers stand in pimo.schema_version.
class SchoolSchema
{
public:
    // The version this program writes and reads.
    static constexpr int Version = 5;
    // The group roles the administrator puts logins into.
    static constexpr const char *PupilsRole = "pimo_schueler";
    static constexpr const char *TeachersRole = "pimo_lehrer";

    // Applies every migration the database lacks, all in one transaction and under a lock, so a second
    // run (or two administrators at once) changes nothing. from is the version found before.
    static SchoolResult Migrate(QSqlDatabase &db, int &from);
    // Whether the database has exactly the schema this program uploads to.
    static SchoolResult Check(QSqlDatabase &db);

    // The installed version: 0 when the database has none yet, -1 when this login cannot read it.
    static int InstalledVersion(QSqlDatabase &db);
};
