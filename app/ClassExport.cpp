// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ClassExport.h"

#include "app/CommandLine.h"

#include "records/school/ClassReport.h"
#include "records/school/SchoolConnection.h"
#include "worksheets/WorksheetKinds.h"

#include <QTextStream>

namespace {

// A whole school's figures may take a moment; nobody waits at a screen.
constexpr int kStatementSeconds = 60;

} // namespace

// Loads the class report over the teachers' connection and saves it as CSV, turning each outcome
// into an exit code. Setting, connection, report, class name and file are dealt with in this
// order, and the first that fails ends the run with one sentence on err.
int ClassExport::Run(const QString &file, const QString &schoolClass, QTextStream &err)
{
    const QString setting = SchoolConnection::ConfiguredForTeachers();
    if (setting.isEmpty())
        return CommandLine::Say(err, SchoolConnection::NoTeachersSetting(), NotConfigured);
    SchoolConnection connection;
    SchoolResult result = connection.Open(setting, kStatementSeconds);
    ClassReport report;
    // The report loads only over an open connection. result holds the outcome of the last step
    // that ran, so one check below serves both.
    if (result.Ok()) {
        QSqlDatabase db = connection.Database();
        result = report.Load(db);
    }
    if (!result.Ok()) {
        if (!result.Detail().isEmpty())
            qWarning("pimo: %s", qPrintable(result.ForLog()));
        return CommandLine::Say(err, result.Message(), ServerFailed);
    }
    // The class names are known only after loading. The comparison is exact, so "1A" does not find
    // "1a".
    if (!schoolClass.isEmpty() && !report.Classes().contains(schoolClass))
        return CommandLine::Say(
            err,
            QStringLiteral("Die Klasse „%1“ hat in der Schul-Datenbank keine Ergebnisse. Es gibt: %2.")
                .arg(schoolClass, report.Classes().join(QStringLiteral(", "))),
            NotConfigured);
    if (const win::WriteFailure problem =
            report.Csv(schoolClass, KindTexts(WorksheetKinds::MenuNames())).Save(file))
        return CommandLine::Say(err, *problem, ServerFailed);
    return Done;
}
