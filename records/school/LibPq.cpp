// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/LibPq.h"

#include <QLibrary>

#include <type_traits>

const LibPq *LibPq::Get()
{
    // Runs once, at the first call, also when several threads call together. A failure is kept as
    // well: later calls return nullptr without trying again.
    static const LibPq *const loaded = []() -> const LibPq * {
        // Version 5 is the library's interface since PostgreSQL 8.
        QLibrary library(QStringLiteral("pq"), 5);
        // Static, because the returned pointer outlives this lambda. The QLibrary may go: its
        // destructor does not unload the library, so the resolved addresses stay valid.
        static LibPq functions;
        bool complete = true;
        const auto resolve = [&library, &complete](auto &function, const char *name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
            complete = complete && function;
        };
        resolve(functions.ConninfoParse, "PQconninfoParse");
        resolve(functions.ConninfoFree, "PQconninfoFree");
        resolve(functions.Freemem, "PQfreemem");
        resolve(functions.Ping, "PQping");
        resolve(functions.Connectdb, "PQconnectdb");
        resolve(functions.Finish, "PQfinish");
        resolve(functions.Status, "PQstatus");
        resolve(functions.ErrorMessage, "PQerrorMessage");
        resolve(functions.Conninfo, "PQconninfo");
        resolve(functions.SslInUse, "PQsslInUse");
        resolve(functions.SslAttribute, "PQsslAttribute");
        resolve(functions.ConnectionNeedsPassword, "PQconnectionNeedsPassword");
        resolve(functions.ConnectionUsedPassword, "PQconnectionUsedPassword");
        resolve(functions.Socket, "PQsocket");
        // One missing function makes the whole table unusable, so callers test the returned
        // pointer and not each function.
        if (!complete)
            return nullptr;
        return &functions;
    }();
    return loaded;
}
