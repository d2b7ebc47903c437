// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/LibPq.h"

#include <QLibrary>

#include <type_traits>

const LibPq *LibPq::Get()
{
    static const LibPq *const loaded = []() -> const LibPq * {
        // Version 5 is the library's interface since PostgreSQL 8.
        QLibrary library(QStringLiteral("pq"), 5);
        static LibPq functions;
        bool complete = true;
        const auto resolve = [&library, &complete](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            complete = complete && function;
        };
        resolve(functions.conninfoParse, "PQconninfoParse");
        resolve(functions.conninfoFree, "PQconninfoFree");
        resolve(functions.freemem, "PQfreemem");
        resolve(functions.ping, "PQping");
        resolve(functions.connectdb, "PQconnectdb");
        resolve(functions.finish, "PQfinish");
        resolve(functions.status, "PQstatus");
        resolve(functions.errorMessage, "PQerrorMessage");
        resolve(functions.conninfo, "PQconninfo");
        resolve(functions.sslInUse, "PQsslInUse");
        resolve(functions.sslAttribute, "PQsslAttribute");
        resolve(functions.connectionNeedsPassword, "PQconnectionNeedsPassword");
        resolve(functions.connectionUsedPassword, "PQconnectionUsedPassword");
        resolve(functions.socket, "PQsocket");
        if (!complete)
            return nullptr;
        return &functions;
    }();
    return loaded;
}
