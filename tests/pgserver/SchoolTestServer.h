// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pgserver/PgTestServer.h"

// A test server whose database "pimo" has the school schema, set up by the superuser.
class SchoolTestServer : public PgTestServer
{
public:
    [[nodiscard]] bool StartWithSchema();
    // With the schema, these rows (run as the superuser) and the two logins the school's tests act as:
    // "meier" in the teachers' role, "raum1" in the pupils'.
    [[nodiscard]] bool StartWithLogins(const QString &rows = {});
};
