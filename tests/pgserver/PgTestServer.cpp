// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgserver/PgTestServer.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

// Runs a PostgreSQL server through a shell script that gets an action and the temporary directory,
// and sends SQL to it as the superuser over short-lived connections. Start must succeed before any
// SQL or AddLogin, and its first success also creates the database "pimo". The directory ties the
// parts together: it is the host of the connection strings and holds the password file that
// AddLogin extends.
PgTestServer::PgTestServer()
{
    Dir.setAutoRemove(true);
}

// The body runs before the members are destroyed, so the server is stopped while its directory
// still exists.
PgTestServer::~PgTestServer()
{
    (void)Run(QStringLiteral("stop")); // nothing to do about a failure while the test ends
}

QString PgTestServer::Script()
{
    return QStringLiteral(PIMO_PG_SERVER_SCRIPT);
}

bool PgTestServer::Run(const QString &action) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("bash"), {Script(), action, Dir.path()});
    // The exit code means something only after a normal exit, so that is asked first. A script
    // that takes longer than 60 s counts as failed.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool PgTestServer::Start()
{
    if (!Run(QStringLiteral("start")))
        return false;
    // Created stays set over Stop and Kill, so a later Start finds the database and does not
    // create it twice. The statement runs in "postgres" because "pimo" does not exist yet.
    if (!Created) {
        const QString error =
            SuperuserSql(QStringLiteral("CREATE DATABASE pimo"), QStringLiteral("postgres"));
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        Created = true;
    }
    return true;
}

bool PgTestServer::Stop()
{
    return Run(QStringLiteral("stop"));
}

bool PgTestServer::Kill()
{
    return Run(QStringLiteral("kill"));
}

QString PgTestServer::ConnectionString(const QString &user, const QString &database) const
{
    // A host that is a directory makes libpq use the Unix socket in it; the port is then part of
    // the socket's name.
    return QStringLiteral("host=%1 port=5432 dbname=%2 user=%3 passfile=%4")
        .arg(Dir.path(), database, user, PasswordFile());
}

QString PgTestServer::SuperuserQuery(const QString &sql, const QString &database, QVariant *first) const
{
    // A name of its own for each call lets several threads query at once, as TableLock does beside
    // a test.
    const QString name = QUuid::createUuid().toString();
    QString error;
    {
        // The connection and its query must be gone before removeDatabase, or Qt warns that the
        // connection is still in use; hence the block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setConnectOptions(ConnectionString(QStringLiteral("pimo_super"), database));
        if (!db.open()) {
            error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(sql))
                error = query.lastError().databaseText();
            else if (first && query.next())
                *first = query.value(0);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return error;
}

QString PgTestServer::SuperuserSql(const QString &sql, const QString &database) const
{
    return SuperuserQuery(sql, database, nullptr);
}

QVariant PgTestServer::SuperuserValue(const QString &sql, const QString &database) const
{
    QVariant value;
    // A query without rows gives an invalid value too, just like a failed one.
    return SuperuserQuery(sql, database, &value).isEmpty() ? value : QVariant();
}

bool PgTestServer::AddLogin(const QString &login, const QString &options)
{
    const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Login and options go into the statement as they are, so the login must be a valid role name.
    const QString error =
        SuperuserSql(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' %3").arg(login, password, options));
    if (!error.isEmpty()) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    QFile file(PasswordFile());
    // The rights are narrowed before the password is written; libpq ignores a password file that
    // group or others can read.
    if (!file.open(QIODevice::Append) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    return file.write(QStringLiteral("*:*:*:%1:%2\n").arg(login, password).toUtf8()) > 0;
}
