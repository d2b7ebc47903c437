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

    PQconninfoOption *(*ConninfoParse)(const char *conninfo, char **errmsg) = nullptr;
    void (*ConninfoFree)(PQconninfoOption *options) = nullptr;
    void (*Freemem)(void *pointer) = nullptr;

    // For the administrator's check, which looks at one connection more closely than Qt's driver shows.
    PGPing (*Ping)(const char *conninfo) = nullptr;
    PGconn *(*Connectdb)(const char *conninfo) = nullptr;
    void (*Finish)(PGconn *conn) = nullptr;
    ConnStatusType (*Status)(const PGconn *conn) = nullptr;
    char *(*ErrorMessage)(const PGconn *conn) = nullptr;
    PQconninfoOption *(*Conninfo)(PGconn *conn) = nullptr;
    int (*SslInUse)(PGconn *conn) = nullptr;
    const char *(*SslAttribute)(PGconn *conn, const char *name) = nullptr;
    int (*ConnectionNeedsPassword)(const PGconn *conn) = nullptr;
    int (*ConnectionUsedPassword)(const PGconn *conn) = nullptr;
    // For cutting a connection off from another thread (SchoolInterrupt).
    int (*Socket)(const PGconn *connection) = nullptr;
};
