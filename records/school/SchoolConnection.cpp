// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolConnection.h"

#include "records/school/LibPq.h"

#include "settings/Keys.h"
#include "settings/Profile.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>

#include <QRegularExpression>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <utility>

#include <pwd.h>
#include <unistd.h>

namespace {

// Wraps a value in the single quotes of libpq's keyword=value syntax. Backslashes are doubled
// before quotes are escaped: the other way round, the backslash just put before a quote would be
// doubled too, and the quote would end the value early. O'Neil becomes 'O\'Neil', and an empty
// value becomes '', which is still a valid entry.
QString Quoted(const QString &value)
{
    QString escaped = value;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

bool IsUri(const QString &setting)
{
    return setting.startsWith(QLatin1String("postgresql://")) ||
           setting.startsWith(QLatin1String("postgres://"));
}

// The login libpq uses: the setting's user, else PGUSER, else the name of this system's user.
QString LoginOf(const QString &conninfo)
{
    // The pattern fits the form ConnectionString writes: the keyword at the start or after a
    // space, its value in single quotes. Inside the quotes a backslash takes the next character
    // with it, so an escaped quote does not end the match.
    static const QRegularExpression user(QStringLiteral("(?:^| )user='((?:[^'\\\\]|\\\\.)*)'"));
    if (const QRegularExpressionMatch match = user.match(conninfo); match.hasMatch())
        return match.captured(1).replace(QStringLiteral("\\'"), QStringLiteral("'"));
    if (const QString fromEnvironment = qEnvironmentVariable("PGUSER"); !fromEnvironment.isEmpty())
        return fromEnvironment;
    // getpwuid returns null for a user id without an entry; the login is then empty and the
    // message shows an empty name.
    const passwd *account = getpwuid(getuid());
    return account ? QString::fromLocal8Bit(account->pw_name) : QString();
}

// One sentence with the cause for the teacher or the administrator; libpq's own text, in English and
// full of technical words, goes to the log only.
SchoolResult OpenFailure(const QString &libpqText, const QString &login)
{
    // Fragments of the error text, sought without regard to case. One hit is enough to report a
    // refused login, as with "no pg_hba.conf entry for host"; a text with none of them is reported
    // as a server that cannot be reached.
    static const char *const refusals[] = {"authentication failed", "no password supplied",
                                           "password is missing",   "does not exist",
                                           "pg_hba.conf",           "permission denied"};
    const bool refused =
        std::any_of(std::begin(refusals), std::end(refusals), [&libpqText](const char *word) {
            return libpqText.contains(QLatin1String(word), Qt::CaseInsensitive);
        });
    if (refused)
        return SchoolResult::Failure(
            QStringLiteral("Die Schul-Datenbank lehnt den Zugang „%1“ ab: Der Name oder die Passwortdatei "
                           "(.pgpass oder pg_service.conf) stimmt nicht.")
                .arg(login),
            libpqText);
    return SchoolResult::Failure(
        QStringLiteral("Die Schul-Datenbank ist nicht erreichbar: Der Server antwortet "
                       "nicht, ist ausgeschaltet oder das Netz ist unterbrochen."),
        libpqText);
}

} // namespace

SchoolResult SchoolConnection::NoRights(const QString &role)
{
    return SchoolResult::Failure(
        QStringLiteral("Dieser Zugang hat keine Rechte dafür: Er gehört nicht zur Rolle %1.").arg(role));
}

SchoolConnection::SchoolConnection(std::shared_ptr<SchoolInterrupt> interrupt)
    : Interrupt(std::move(interrupt))
{
    // Qt keeps its connections in one list for the whole process, by name, so each object needs a
    // name of its own: pimo-school-1, then pimo-school-2. The counter is atomic because
    // connections may be made in several threads at once.
    static std::atomic<int> counter{0};
    Name = QStringLiteral("pimo-school-%1").arg(++counter);
}

SchoolConnection::~SchoolConnection()
{
    // Detached while the socket is still open, before close gives its number back to the system.
    if (Interrupt)
        Interrupt->Detach();
    // The name is missing here when Open was not called or failed before it added the connection.
    // The handle used for closing is a temporary and is gone before removeDatabase, which wants no
    // handle left in use; copies got from Database must be gone by then too.
    if (QSqlDatabase::contains(Name)) {
        QSqlDatabase::database(Name, false).close();
        QSqlDatabase::removeDatabase(Name);
    }
}

QString SchoolConnection::MissingDriverMessage()
{
    return QStringLiteral("Der PostgreSQL-Treiber fehlt: bitte das Debian-Paket libqt6sql6-psql installieren "
                          "(sudo apt-get install libqt6sql6-psql).");
}

bool SchoolConnection::HasDriver()
{
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"));
}

QString SchoolConnection::Configured()
{
    // A variable that holds only spaces counts as unset, so pimo.ini is read.
    const QString fromEnvironment = qEnvironmentVariable("PIMO_DATABASE").trimmed();
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return settings::Profile::Read(settings::key::SchoolDatabase).trimmed();
}

QString SchoolConnection::ConfiguredForTeachers()
{
    const QString teachers = settings::Profile::Read(settings::key::SchoolTeacherDatabase).trimmed();
    return teachers.isEmpty() ? Configured() : teachers;
}

QString SchoolConnection::NoTeachersSetting()
{
    return QStringLiteral(
        "Es ist keine Schul-Datenbank eingestellt ([Schule] Lehrerzugang oder Datenbank in pimo.ini, oder "
        "PIMO_DATABASE).");
}

SchoolResult SchoolConnection::ConnectionString(const QString &setting, QString &out)
{
    const QString trimmed = setting.trimmed();
    if (trimmed.isEmpty())
        return SchoolResult::Failure(QStringLiteral("Es ist keine Schul-Datenbank eingestellt."));
    // A bare word is the name of a service, as psql and the other libpq programs take it.
    const bool service = !trimmed.contains(QLatin1Char('=')) && !IsUri(trimmed);
    // The word schule becomes service='schule'; a URI or a keyword=value string goes to the parser
    // as it stands.
    const QByteArray conninfo = (service ? QStringLiteral("service=") + Quoted(trimmed) : trimmed).toUtf8();

    const LibPq *pq = LibPq::Get();
    if (!pq)
        return SchoolResult::Failure(
            QStringLiteral("Die PostgreSQL-Bibliothek libpq fehlt (Debian-Paket libpq5)."));
    // On failure the parser returns null and may leave a message in memory of libpq's own. The
    // message is copied into reason before it is freed; the options free themselves through the
    // unique_ptr.
    char *error = nullptr;
    std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption *)> options(
        pq->ConninfoParse(conninfo.constData(), &error), pq->ConninfoFree);
    if (!options) {
        const QString reason = error ? QString::fromUtf8(error).trimmed() : QString();
        pq->Freemem(error);
        return SchoolResult::Failure(
            QStringLiteral("Die Einstellung der Schul-Datenbank ist nicht lesbar: %1").arg(reason));
    }

    // Our bounds first, so that what the school wrote overrides them. A server that vanishes from the
    // network mid-statement is noticed by TCP within seconds instead of never.
    QStringList parts{QStringLiteral("connect_timeout=%1").arg(TimeoutSeconds),
                      QStringLiteral("fallback_application_name=pimo"),
                      QStringLiteral("keepalives_idle=5 keepalives_interval=2 keepalives_count=2"),
                      QStringLiteral("tcp_user_timeout=%1").arg(TimeoutSeconds * 3000)};
    // The array ends with an entry whose keyword is null. The parser fills in only what the
    // setting itself names, so options without a value are left to libpq's defaults, and a
    // password in the service file does not trigger the refusal below.
    for (const PQconninfoOption *option = options.get(); option->keyword; ++option) {
        if (!option->val)
            continue;
        const QString keyword = QString::fromUtf8(option->keyword);
        if (keyword == QLatin1String("password") || keyword == QLatin1String("sslpassword"))
            return SchoolResult::Failure(
                QStringLiteral("Die Einstellung der Schul-Datenbank enthält ein Passwort. Passwörter gehören "
                               "in die Datei .pgpass oder pg_service.conf, nie in pimo.ini oder "
                               "PIMO_DATABASE."));
        QString value = QString::fromUtf8(option->val);
        // libpq waits for ever at 0; past the bound a silent server would hold the upload and the
        // administrator's commands too long.
        if (keyword == QLatin1String("connect_timeout")) {
            // A school's 5 stays 5, while 0, -1, 60 or a word becomes 10. A setting without the
            // keyword keeps the 2 seconds put in front.
            bool number = false;
            const int seconds = value.trimmed().toInt(&number);
            if (!number || seconds <= 0 || seconds > MaxConnectSeconds)
                value = QString::number(MaxConnectSeconds);
        }
        parts << keyword + QLatin1Char('=') + Quoted(value);
    }
    // out is written only on success. LoginOf relies on this form, with a space between entries
    // and quotes around the values.
    out = parts.join(QLatin1Char(' '));
    return {};
}

SchoolResult SchoolConnection::Open(const QString &setting, int statementSeconds)
{
    QString conninfo;
    if (SchoolResult parsed = ConnectionString(setting, conninfo); !parsed.Ok())
        return parsed;
    // Qt's driver splits its options at semicolons; inside a quoted value one would be cut apart.
    if (conninfo.contains(QLatin1Char(';')))
        return SchoolResult::Failure(
            QStringLiteral("Die Einstellung der Schul-Datenbank darf kein Semikolon enthalten."));

    // A second Open on the same object takes the registered connection again; adding the name
    // twice would replace the first. The false keeps Qt from opening it before its options are
    // set.
    QSqlDatabase db = QSqlDatabase::contains(Name) ? QSqlDatabase::database(Name, false)
                                                   : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), Name);
    if (!db.isValid())
        return SchoolResult::Failure(MissingDriverMessage());
    db.setConnectOptions(conninfo);
    // The last look before the blocking call. An interrupt raised while open runs has no socket to
    // cut yet; it is caught in Watch, where Attach shuts the new socket down and the SET below
    // fails.
    if (Interrupt && Interrupt->Interrupted())
        return SchoolResult::Failure(QStringLiteral("Die Verbindung zur Schul-Datenbank wurde abgebrochen."));
    if (!db.open())
        return OpenFailure(db.lastError().databaseText().trimmed(), LoginOf(conninfo));
    Watch(db);
    QSqlQuery bound(db);
    // PostgreSQL counts this in milliseconds: 2 seconds become 2000, and 0 switches the limit off.
    if (!bound.exec(QStringLiteral("SET statement_timeout = %1").arg(statementSeconds * 1000)))
        return SchoolResult::Failure(QStringLiteral("Die Schul-Datenbank antwortet nicht: %1")
                                         .arg(bound.lastError().databaseText().trimmed()));
    return {};
}

void SchoolConnection::Watch(const QSqlDatabase &db)
{
    if (!Interrupt)
        return;
    // The driver hands out its PGconn pointer inside a QVariant. The type name is compared before
    // the cast, as the cast itself checks nothing. If the handle or libpq is not to be had, the
    // connection still works but cannot be cut from another thread.
    const QVariant handle = db.driver()->handle();
    const LibPq *pq = LibPq::Get();
    if (pq && handle.isValid() && qstrcmp(handle.typeName(), "PGconn*") == 0)
        Interrupt->Attach(pq->Socket(*static_cast<PGconn *const *>(handle.constData())));
}

QSqlDatabase SchoolConnection::Database() const
{
    // The false returns the handle as it is, without trying to open it. Qt allows its use only in
    // the thread that made the connection.
    return QSqlDatabase::database(Name, false);
}
