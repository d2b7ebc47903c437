// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libpq-fe.h>

// The few functions of libpq that read a connection setting, loaded when a setting is first read: linked
// into the program, libpq and the TLS, Kerberos and LDAP libraries behind it would be loaded at every
// start, also on the many computers that never talk to a school server. Qt's PostgreSQL driver loads the
// same library when it connects.
class LibPq
{
public:
    // nullptr when libpq cannot be loaded.
    static const LibPq *Get();

    PQconninfoOption *(*conninfoParse)(const char *conninfo, char **errmsg) = nullptr;
    void (*conninfoFree)(PQconninfoOption *options) = nullptr;
    void (*freemem)(void *pointer) = nullptr;

    // For the administrator's check, which looks at one connection more closely than Qt's driver shows.
    PGPing (*ping)(const char *conninfo) = nullptr;
    PGconn *(*connectdb)(const char *conninfo) = nullptr;
    void (*finish)(PGconn *conn) = nullptr;
    ConnStatusType (*status)(const PGconn *conn) = nullptr;
    char *(*errorMessage)(const PGconn *conn) = nullptr;
    PQconninfoOption *(*conninfo)(PGconn *conn) = nullptr;
    int (*sslInUse)(PGconn *conn) = nullptr;
    const char *(*sslAttribute)(PGconn *conn, const char *name) = nullptr;
    int (*connectionNeedsPassword)(const PGconn *conn) = nullptr;
    int (*connectionUsedPassword)(const PGconn *conn) = nullptr;
    // For cutting a connection off from another thread (SchoolInterrupt).
    int (*socket)(const PGconn *connection) = nullptr;
};
