// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolDatabaseInit.h"

#include "records/school/SchoolCommand.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// The setting, or false after telling that none is set.
bool Setting(QString &setting, QTextStream &err)
{
    setting = SchoolConnection::Configured();
    if (!setting.isEmpty())
        return true;
    err << "Es ist keine Schul-Datenbank eingestellt: bitte in pimo.ini unter [Schule] den Schlüssel "
           "Datenbank= setzen oder die Umgebungsvariable PIMO_DATABASE.\n";
    return false;
}

} // namespace

// Checks the setting in the calling thread, where a missing one ends the command with 2 at once;
// connecting and migrating happen in the bounded thread.
int SchoolDatabaseInit::Run(QTextStream &out, QTextStream &err)
{
    QString setting;
    if (!Setting(setting, err))
        return 2;
    // The setting is captured by value because the thread may outlive this call. The inner out and
    // err hide the caller's streams on purpose: work may write only to those it is given.
    return SchoolCommand::Run(out, err, [setting](QTextStream &out, QTextStream &err) {
        SchoolConnection connection;
        // Setting up may wait for another administrator's run; the command's own bound holds.
        SchoolResult result = connection.Open(setting, 0);
        int from = 0;
        if (result.Ok()) {
            // Declared in an inner block, so that this handle is gone before the connection
            // removes its name from Qt's list.
            QSqlDatabase db = connection.Database();
            result = SchoolSchema::Migrate(db, from);
        }
        if (!result.Ok()) {
            err << result.Message() << '\n';
            return 1;
        }
        // from tells the two successes apart: equal to SchoolSchema::Version means there was
        // nothing to do, another value that the schema was set up or raised by this run.
        if (from == SchoolSchema::Version)
            out << QStringLiteral("Die Schul-Datenbank ist schon eingerichtet (Schema-Version %1).\n")
                       .arg(SchoolSchema::Version);
        else
            out << QStringLiteral("Die Schul-Datenbank ist eingerichtet (Schema-Version %1).\n")
                       .arg(SchoolSchema::Version);
        return 0;
    });
}

int SchoolDatabaseInit::AssignComputer(const QString &computer, const QString &login, QTextStream &out,
                                       QTextStream &err)
{
    QString setting;
    if (!Setting(setting, err))
        return 2;
    return SchoolCommand::Run(out, err, [setting, computer, login](QTextStream &out, QTextStream &err) {
        SchoolConnection connection;
        // Each statement may take 28 seconds here instead of the usual 2, as long as the whole
        // command may last.
        SchoolResult result = connection.Open(setting, SchoolCommand::BoundSeconds);
        // Taken even when Open failed, but used only behind the checks of result. It is declared
        // after connection and so destroyed before it.
        QSqlDatabase db = connection.Database();
        if (result.Ok())
            result = SchoolSchema::Check(db);
        if (result.Ok()) {
            QSqlQuery assign(db);
            // Name and login travel as bound values, so quotes in them cannot change the
            // statement.
            assign.prepare(QStringLiteral("SELECT pimo.assign_computer(?, ?)"));
            assign.addBindValue(computer);
            assign.addBindValue(login);
            // 42501 is PostgreSQL's code for insufficient privilege and gets a sentence naming the
            // role needed; other errors go through SchoolResult::ServerSentence.
            if (!assign.exec())
                result = SchoolResult::Failure(
                    assign.lastError().nativeErrorCode() == QLatin1String("42501")
                        ? QStringLiteral("Rechner zuweisen darf nur die Eigentümer-Rolle der Datenbank.")
                        : SchoolResult::ServerSentence(assign.lastError().databaseText()));
        }
        if (!result.Ok()) {
            err << result.Message() << '\n';
            return 1;
        }
        out << QStringLiteral("Der Rechnername „%1“ gehört jetzt der Anmeldung %2; seine Klasse übernimmt er "
                              "beim nächsten Hochladen.\n")
                   .arg(computer, login);
        return 0;
    });
}
