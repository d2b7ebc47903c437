// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgserver/SchoolTestServer.h"

#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"

// Builds up a server in steps, each of which ends the start with false when it fails: server,
// schema migration as the superuser, optional rows, then two logins. The logins come last because
// IN ROLE needs roles that already exist.
bool SchoolTestServer::StartWithSchema()
{
    if (!Start())
        return false;
    SchoolConnection owner;
    if (!owner.Open(ConnectionString(QStringLiteral("pimo_super")), 0).Ok())
        return false;
    QSqlDatabase db = owner.Database();
    int from = 0;
    const SchoolResult migrated = SchoolSchema::Migrate(db, from);
    if (!migrated.Ok())
        qWarning("%s", qPrintable(migrated.Message()));
    return migrated.Ok();
}

bool SchoolTestServer::StartWithLogins(const QString &rows)
{
    if (!StartWithSchema())
        return false;
    // Without rows no statement is sent, and the empty string counts as success.
    if (const QString refused = rows.isEmpty() ? QString() : SuperuserSql(rows); !refused.isEmpty()) {
        qWarning("%s", qPrintable(refused));
        return false;
    }
    return AddLogin(QStringLiteral("meier"), QStringLiteral("IN ROLE pimo_lehrer")) &&
           AddLogin(QStringLiteral("raum1"), QStringLiteral("IN ROLE pimo_schueler"));
}
