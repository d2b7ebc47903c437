// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/school/SchoolInterrupt.h"
#include "records/school/SchoolResult.h"

#include <QSqlDatabase>
#include <QString>

#include <memory>

// One connection to the school's PostgreSQL database, for the thread that opens it; closed and
// forgotten with the object. The address comes from the school's setting: a libpq connection string or
// the name of a service of pg_service.conf. Passwords never stand in it: libpq finds them in .pgpass or
// the service file, or the server trusts the login by peer, certificate or Kerberos. TLS is libpq's
// default ("prefer") and sslmode=verify-full works as the setting says.
class SchoolConnection
{
public:
    // No connection takes longer than this to open or to answer one statement: a school server that is
    // slower counts as unreachable for the moment.
    static constexpr int TimeoutSeconds = 2;
    // A school's own connect_timeout counts up to this; 0 (for ever) and more become this.
    static constexpr int MaxConnectSeconds = 10;

    // interrupt, when given, may cut the connection from another thread (SchoolThread).
    explicit SchoolConnection(std::shared_ptr<SchoolInterrupt> interrupt = {});
    ~SchoolConnection();
    SchoolConnection(const SchoolConnection &) = delete;
    SchoolConnection &operator=(const SchoolConnection &) = delete;

    // Qt's PostgreSQL driver is a package of its own, recommended but not required by Pimo's: the
    // sentence that tells the administrator which one to install.
    static QString MissingDriverMessage();
    static bool HasDriver();

    // PIMO_DATABASE, else [Schule] Datenbank of pimo.ini; empty when this computer uploads nowhere.
    static QString Configured();
    // [Schule] Lehrerzugang, else the upload setting: the teachers' login for the class view.
    static QString ConfiguredForTeachers();
    // What a teacher's command at the console says when ConfiguredForTeachers is empty.
    static QString NoTeachersSetting();
    // The libpq connection string for a setting; a single word names a service. Refuses a setting that
    // holds a password or that libpq cannot read.
    static SchoolResult ConnectionString(const QString &setting, QString &out);

    // The sentence for a statement the server refused for lack of rights: which group role is missing.
    static SchoolResult NoRights(const QString &role);

    // statementSeconds bounds every statement of this connection (0: no bound, for the administrator).
    SchoolResult Open(const QString &setting, int statementSeconds = TimeoutSeconds);
    QSqlDatabase Database() const;

private:
    // Lets the interrupt reach the socket of the open connection.
    void Watch(const QSqlDatabase &db);

    QString Name;
    std::shared_ptr<SchoolInterrupt> Interrupt;
};
