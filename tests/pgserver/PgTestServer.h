// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>

// A PostgreSQL server of the test's own (pg-server.sh), on a Unix socket in a temporary directory, with
// a database "pimo"; stopped and removed with the object. Logins other than the superuser use
// scram-sha-256 with their passwords in a password file of the server's directory, as a school's
// computers would.
class PgTestServer
{
public:
    PgTestServer();
    ~PgTestServer();
    PgTestServer(const PgTestServer &) = delete;
    PgTestServer &operator=(const PgTestServer &) = delete;

    [[nodiscard]] bool Start();
    [[nodiscard]] bool Stop();
    // SIGKILL of the server and its backends, as a power cut would end them.
    [[nodiscard]] bool Kill();

    // A libpq connection string for a login (no password in it: the password file is named instead).
    QString ConnectionString(const QString &user, const QString &database = QStringLiteral("pimo")) const;
    // Runs statements as the superuser; the server's error when they fail.
    [[nodiscard]] QString SuperuserSql(const QString &sql,
                                       const QString &database = QStringLiteral("pimo")) const;
    // The first value of a query run as the superuser; invalid when it fails.
    QVariant SuperuserValue(const QString &sql, const QString &database = QStringLiteral("pimo")) const;
    // A login with these role options (e.g. "IN ROLE pimo_schueler"), its password in the password file.
    [[nodiscard]] bool AddLogin(const QString &login, const QString &options);

    QString Directory() const { return Dir.path(); }
    QString PasswordFile() const { return Dir.path() + QStringLiteral("/pgpass"); }
    // The script itself, for shell tests.
    static QString Script();

private:
    [[nodiscard]] bool Run(const QString &action) const;
    QString SuperuserQuery(const QString &sql, const QString &database, QVariant *first) const;
    QTemporaryDir Dir;
    bool Created = false;
};
