// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgserver/SchoolTestServer.h"

#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"

bool SchoolTestServer::startWithSchema()
{
    if (!start())
        return false;
    SchoolConnection owner;
    if (!owner.open(connectionString(QStringLiteral("pimo_super")), 0).ok())
        return false;
    QSqlDatabase db = owner.database();
    int from = 0;
    const SchoolResult migrated = SchoolSchema::Migrate(db, from);
    if (!migrated.ok())
        qWarning("%s", qPrintable(migrated.message()));
    return migrated.ok();
}

bool SchoolTestServer::startWithLogins(const QString &rows)
{
    if (!startWithSchema())
        return false;
    if (const QString refused = rows.isEmpty() ? QString() : superuserSql(rows); !refused.isEmpty()) {
        qWarning("%s", qPrintable(refused));
        return false;
    }
    return addLogin(QStringLiteral("meier"), QStringLiteral("IN ROLE pimo_lehrer")) &&
           addLogin(QStringLiteral("raum1"), QStringLiteral("IN ROLE pimo_schueler"));
}
