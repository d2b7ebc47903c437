// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolDatabaseInit.h"

#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"

// Sets up the school database as one command: it reads the setting, opens a connection and runs
// the migrations over it. Migrate runs only after a successful open, and one result carries the
// error of either step to a shared exit. Failures are written to err, the closing report to out.
int SchoolDatabaseInit::Run(QTextStream &out, QTextStream &err)
{
    const QString setting = SchoolConnection::Configured();
    if (setting.isEmpty()) {
        err << "Es ist keine Schul-Datenbank eingestellt: bitte in pimo.ini unter [Schule] den Schlüssel "
               "Datenbank= setzen oder die Umgebungsvariable PIMO_DATABASE.\n";
        return 2;
    }
    SchoolConnection connection;
    // Setting up may wait for another administrator's run, so no bound on its statements.
    SchoolResult result = connection.open(setting, 0);
    int from = 0;
    if (result.ok()) {
        QSqlDatabase db = connection.database();
        result = SchoolSchema::Migrate(db, from);
    }
    if (!result.ok()) {
        err << result.message() << '\n';
        return 1;
    }
    // from holds the version before this run: 2 means no step was applied, 0 or 1 that the missing
    // ones were.
    if (from == SchoolSchema::Version)
        out << QStringLiteral("Die Schul-Datenbank ist schon eingerichtet (Schema-Version %1).\n")
                   .arg(SchoolSchema::Version);
    else
        out << QStringLiteral("Die Schul-Datenbank ist eingerichtet (Schema-Version %1).\n")
                   .arg(SchoolSchema::Version);
    return 0;
}
