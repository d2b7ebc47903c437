// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pgserver/PgTestServer.h"

// A test server whose database "pimo" has the school schema, set up by the superuser.
class SchoolTestServer : public PgTestServer
{
public:
    [[nodiscard]] bool startWithSchema();
};
