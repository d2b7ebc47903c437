// SPDX-License-Identifier: GPL-3.0-or-later
#include "pgserver/PgTestServer.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

// Runs the server script once for each start, stop or kill, handing it the temporary directory,
// and sends SQL over a new superuser connection for each call. start() has to succeed first, since
// it also creates the database that connection strings name by default. addLogin() appends to the
// password file which those strings point to.
PgTestServer::PgTestServer()
{
    dir_.setAutoRemove(true);
}

// Members are destroyed after this body, so the directory still exists while the script stops the
// server.
PgTestServer::~PgTestServer()
{
    (void)run(QStringLiteral("stop")); // nothing to do about a failure while the test ends
}

QString PgTestServer::script()
{
    return QStringLiteral(PIMO_PG_SERVER_SCRIPT);
}

// True only when the script ends normally with code 0 within 60 seconds; its output goes to the
// test's own.
bool PgTestServer::run(const QString &action) const
{
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(QStringLiteral("bash"), {script(), action, dir_.path()});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

bool PgTestServer::start()
{
    if (!run(QStringLiteral("start")))
        return false;
    // Done once per object: after a stop or kill the database is already there, and creating it
    // again would fail. The statement runs in "postgres" because "pimo" does not exist yet.
    if (!created_) {
        const QString error =
            superuserSql(QStringLiteral("CREATE DATABASE pimo"), QStringLiteral("postgres"));
        if (!error.isEmpty()) {
            qWarning("%s", qPrintable(error));
            return false;
        }
        created_ = true;
    }
    return true;
}

bool PgTestServer::stop()
{
    return run(QStringLiteral("stop"));
}

bool PgTestServer::kill()
{
    return run(QStringLiteral("kill"));
}

QString PgTestServer::connectionString(const QString &user, const QString &database) const
{
    return QStringLiteral("host=%1 port=5432 dbname=%2 user=%3 passfile=%4")
        .arg(dir_.path(), database, user, passwordFile());
}

QString PgTestServer::superuserQuery(const QString &sql, const QString &database, QVariant *first) const
{
    // Qt keeps connections by name for the whole program, so a fresh name keeps this one apart
    // from others.
    const QString name = QUuid::createUuid().toString();
    QString error;
    {
        // The connection and query objects must be gone before removeDatabase(), or Qt warns that
        // the connection is still in use; hence the block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setConnectOptions(connectionString(QStringLiteral("pimo_super"), database));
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

QString PgTestServer::superuserSql(const QString &sql, const QString &database) const
{
    return superuserQuery(sql, database, nullptr);
}

// A query that succeeds without a row gives an invalid value as well.
QVariant PgTestServer::superuserValue(const QString &sql, const QString &database) const
{
    QVariant value;
    return superuserQuery(sql, database, &value).isEmpty() ? value : QVariant();
}

bool PgTestServer::addLogin(const QString &login, const QString &options)
{
    const QString password = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString error =
        superuserSql(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' %3").arg(login, password, options));
    if (!error.isEmpty()) {
        qWarning("%s", qPrintable(error));
        return false;
    }
    QFile file(passwordFile());
    // Access is narrowed to the owner before the password is written; libpq ignores a password
    // file that group or others can read.
    if (!file.open(QIODevice::Append) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        return false;
    // The stars match any host, port and database, so one line serves each connection of this
    // login.
    return file.write(QStringLiteral("*:*:*:%1:%2\n").arg(login, password).toUtf8()) > 0;
}
