// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/LibPq.h"

#include <QLibrary>

// Loads libpq on the first call and hands out the same function table afterwards. The static is
// initialised once even if threads race, and a failed load is remembered for the run.
const LibPq *LibPq::Get()
{
    static const LibPq *const loaded = []() -> const LibPq * {
        // Version 5 is the library's interface since PostgreSQL 8.
        QLibrary library(QStringLiteral("pq"), 5);
        // Static because the returned pointer outlives the lambda. The QLibrary may go out of
        // scope: its destructor does not unload libpq, so the addresses stay valid.
        static LibPq functions;
        functions.conninfoParse =
            reinterpret_cast<decltype(functions.conninfoParse)>(library.resolve("PQconninfoParse"));
        functions.conninfoFree =
            reinterpret_cast<decltype(functions.conninfoFree)>(library.resolve("PQconninfoFree"));
        functions.freemem = reinterpret_cast<decltype(functions.freemem)>(library.resolve("PQfreemem"));
        if (!functions.conninfoParse || !functions.conninfoFree || !functions.freemem)
            return nullptr;
        return &functions;
    }();
    return loaded;
}
