// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolCheck.h"

#include "records/GermanText.h"
#include "records/school/LibPq.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolSchema.h"
#include "records/school/SchoolUploadState.h"
#include "records/school/SchoolUploader.h"

#include <QFileInfo>
#include <QHash>
#include <QSqlQuery>

#include <memory>

#include <unistd.h>

namespace {

// The values libpq uses for a connection, the service file's included.
QHash<QString, QString> usedOptions(const LibPq &pq, PGconn *conn)
{
    QHash<QString, QString> used;
    std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption *)> options(pq.conninfo(conn),
                                                                            pq.conninfoFree);
    for (const PQconninfoOption *option = options.get(); option && option->keyword; ++option) {
        if (option->val)
            used.insert(QString::fromUtf8(option->keyword), QString::fromUtf8(option->val));
    }
    return used;
}

QString firstLine(const char *message)
{
    return QString::fromUtf8(message).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
}

bool asksForTls(const QString &sslmode)
{
    return sslmode == QLatin1String("require") || sslmode.startsWith(QLatin1String("verify-"));
}

// The words are the check's own; the server's or the library's reason follows in brackets only where
// nothing better can be said, as libpq writes it in the system's language.
class Check
{
public:
    explicit Check(QTextStream &out) : out_(out) {}

    void say(const QString &line) { out_ << line << '\n'; }
    // A broken link: said, and remembered for the exit code. False, for the link's own function.
    bool problem(const QString &line)
    {
        say(line);
        code_ = SchoolCheck::Problem;
        return false;
    }
    // A broken link that nothing behind can be checked past: the exit code.
    int stop(const QString &line)
    {
        problem(line);
        return code_;
    }
    int code() const { return code_; }

    int run(const QString &recordFile);

private:
    bool reachServer(PGconn *conn);
    bool logIn(PGconn *conn);
    void tls(PGconn *conn);
    bool schema(QSqlDatabase &db);
    void rights(QSqlDatabase &db);

    QString where() const;
    PGPing ping(const QString &sslmode) const;
    QString passwordFileProblem() const;

    QTextStream &out_;
    int code_ = SchoolCheck::AllWell;
    const LibPq *pq_ = nullptr;
    QString conninfo_;
    QHash<QString, QString> used_;
};

int Check::run(const QString &recordFile)
{
    const QString setting = SchoolConnection::Configured();
    if (setting.isEmpty()) {
        say(QStringLiteral("Einstellung: keine Schul-Datenbank eingestellt (pimo.ini, Abschnitt [Schule], "
                           "Schlüssel Datenbank=, oder die Umgebungsvariable PIMO_DATABASE)."));
        return SchoolCheck::NotConfigured;
    }
    const QString source = qEnvironmentVariableIsEmpty("PIMO_DATABASE") ? QStringLiteral("pimo.ini, [Schule]")
                                                                        : QStringLiteral("PIMO_DATABASE");
    // Read first, so that a setting with a password in it is refused without being shown.
    QString conninfo;
    if (SchoolResult parsed = SchoolConnection::ConnectionString(setting, conninfo); !parsed.ok())
        return stop(QStringLiteral("Einstellung (%1): %2").arg(source, parsed.message()));
    say(QStringLiteral("Einstellung: %1 (%2).").arg(setting, source));
    if (!SchoolConnection::HasDriver())
        return stop(QStringLiteral("Treiber: %1").arg(SchoolConnection::MissingDriverMessage()));
    say(QStringLiteral("Treiber: der PostgreSQL-Treiber ist installiert."));
    pq_ = LibPq::Get();
    if (!pq_)
        return stop(QStringLiteral("Treiber: Die PostgreSQL-Bibliothek libpq fehlt (Debian-Paket libpq5)."));
    conninfo_ = conninfo;

    const std::unique_ptr<PGconn, void (*)(PGconn *)> conn(pq_->connectdb(conninfo.toUtf8().constData()),
                                                           pq_->finish);
    if (!conn)
        return stop(QStringLiteral("Server: kein Speicher für die Verbindung."));
    used_ = usedOptions(*pq_, conn.get());
    if (!reachServer(conn.get()) || !logIn(conn.get()))
        return code();
    tls(conn.get());

    // Schema and rights through the program's own connection, with its bounds, as an upload sees them.
    SchoolConnection connection;
    if (SchoolResult opened = connection.open(setting); !opened.ok())
        return stop(QStringLiteral("Anmeldung: %1").arg(opened.message()));
    QSqlDatabase db = connection.database();
    if (schema(db))
        rights(db);

    const std::optional<SchoolUploadConfig> config = SchoolUploader::Configured(recordFile);
    const SchoolUploadState state = SchoolUploadState::Read(recordFile);
    QString line = QStringLiteral("Dieser Rechner (%1): ").arg(config ? config->computer : QString());
    if (state.lastUpload.isValid())
        line += QStringLiteral("zuletzt hochgeladen %1")
                    .arg(state.lastUpload.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    else
        line += QStringLiteral("noch nichts hochgeladen");
    line += state.waiting == 0 ? QStringLiteral(", nichts wartet.")
                               : QStringLiteral(", %1 auf das Hochladen.")
                                     .arg(german::Count(state.waiting, QStringLiteral("Übungsreihe wartet"),
                                                        QStringLiteral("Übungsreihen warten")));
    say(line);
    return code();
}

QString Check::where() const
{
    const QString host = used_.value(QStringLiteral("host"));
    if (host.isEmpty() || host.startsWith(QLatin1Char('/')))
        return QStringLiteral("über den lokalen Socket");
    return QStringLiteral("%1, Port %2")
        .arg(host, used_.value(QStringLiteral("port"), QStringLiteral("5432")));
}

// A connection attempt that sends no password (none is needed to learn whether a server answers), with
// the TLS mode given or the setting's own.
PGPing Check::ping(const QString &sslmode) const
{
    QString probe = conninfo_ + QStringLiteral(" passfile=/dev/null/-");
    if (!sslmode.isEmpty())
        probe += QStringLiteral(" sslmode=") + sslmode;
    return pq_->ping(probe.toUtf8().constData());
}

bool Check::reachServer(PGconn *conn)
{
    if (pq_->status(conn) == CONNECTION_OK) {
        say(QStringLiteral("Server: erreicht (%1).").arg(where()));
        return true;
    }
    // Encrypted but not yet verified: whether the server answers at all, apart from whether it proves who
    // it is (the next line's question).
    const bool tls = asksForTls(used_.value(QStringLiteral("sslmode")));
    switch (ping(tls ? QStringLiteral("require") : QString())) {
    case PQPING_OK:
        say(QStringLiteral("Server: erreicht (%1).").arg(where()));
        return true;
    case PQPING_REJECT:
        return problem(QStringLiteral("Server: erreicht (%1), nimmt aber gerade keine Verbindungen an: er "
                                      "startet oder fährt herunter.")
                           .arg(where()));
    default:
        return problem(
            QStringLiteral("Server: nicht erreicht (%1). Läuft er, stimmen Name und Port, lässt das "
                           "Netz Port 5432 durch%2? (%3)")
                .arg(where(), tls ? QStringLiteral(", bietet er TLS an") : QString(),
                     firstLine(pq_->errorMessage(conn))));
    }
}

// Why libpq found no password: the file it reads is the account's own ~/.pgpass (or PGPASSFILE), which
// it ignores when others may read it; one made by root for the child stays root's and unreadable.
QString Check::passwordFileProblem() const
{
    const QString path =
        used_.value(QStringLiteral("passfile"), qEnvironmentVariable("HOME") + QStringLiteral("/.pgpass"));
    const QFileInfo file(path);
    if (!file.exists())
        return QStringLiteral("Die Passwortdatei %1 fehlt.").arg(path);
    if (file.ownerId() != ::getuid())
        return QStringLiteral("Die Passwortdatei %1 gehört nicht diesem Konto (chown).").arg(path);
    if (file.permissions() &
        (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther))
        return QStringLiteral("Die Passwortdatei %1 dürfen auch andere lesen; libpq liest sie nur mit "
                              "chmod 600.")
            .arg(path);
    if (!file.isReadable())
        return QStringLiteral("Die Passwortdatei %1 ist nicht lesbar.").arg(path);
    return QStringLiteral("Die Passwortdatei %1 hat keine Zeile für diesen Server, die Datenbank %2 und die "
                          "Anmeldung %3.")
        .arg(path, used_.value(QStringLiteral("dbname")), used_.value(QStringLiteral("user")));
}

bool Check::logIn(PGconn *conn)
{
    const QString user = used_.value(QStringLiteral("user"));
    if (pq_->status(conn) == CONNECTION_OK) {
        say(QStringLiteral("Anmeldung: als %1 angemeldet, Datenbank %2.")
                .arg(user, used_.value(QStringLiteral("dbname"))));
        return true;
    }
    if (pq_->connectionNeedsPassword(conn))
        return problem(
            QStringLiteral("Anmeldung: kein Passwort für %1. %2").arg(user, passwordFileProblem()));
    if (pq_->connectionUsedPassword(conn))
        return problem(
            QStringLiteral("Anmeldung: Der Server lehnt das Passwort für %1 ab: Es stimmt nicht mit "
                           "dem auf dem Server überein, oder die Anmeldung gibt es dort nicht. (%2)")
                .arg(user, firstLine(pq_->errorMessage(conn))));
    const QString sslmode = used_.value(QStringLiteral("sslmode"));
    if (sslmode.startsWith(QLatin1String("verify-"))) {
        const QString root = used_.value(QStringLiteral("sslrootcert"));
        if (!root.isEmpty() && !QFileInfo(root).isReadable())
            return problem(
                QStringLiteral("TLS: Das Stammzertifikat der Schule %1 fehlt oder ist nicht lesbar "
                               "(sslrootcert).")
                    .arg(root));
        if (ping(QString()) == PQPING_NO_RESPONSE)
            return problem(
                QStringLiteral("TLS: Der Server weist sich nicht aus: Sein Zertifikat ist nicht von "
                               "der Schul-CA %1 unterschrieben oder nicht auf den Namen %2 "
                               "ausgestellt. (%3)")
                    .arg(root, used_.value(QStringLiteral("host")), firstLine(pq_->errorMessage(conn))));
    }
    return problem(
        QStringLiteral("Anmeldung: Der Server lässt %1 nicht zu (pg_hba.conf, die Datenbank oder die "
                       "Anmeldung fehlt). (%2)")
            .arg(user, firstLine(pq_->errorMessage(conn))));
}

void Check::tls(PGconn *conn)
{
    const QString host = used_.value(QStringLiteral("host"));
    const QString sslmode = used_.value(QStringLiteral("sslmode"), QStringLiteral("prefer"));
    if (!pq_->sslInUse(conn)) {
        if (host.isEmpty() || host.startsWith(QLatin1Char('/')))
            say(QStringLiteral(
                "TLS: nicht nötig, die Verbindung bleibt auf diesem Rechner (lokaler Socket)."));
        else
            problem(QStringLiteral(
                        "TLS: nicht verschlüsselt (sslmode=%1). Im Schulnetz gehören sslmode=verify-full "
                        "und das Stammzertifikat der Schule in die Dienstdatei.")
                        .arg(sslmode));
        return;
    }
    const QString protocol = QString::fromUtf8(pq_->sslAttribute(conn, "protocol"));
    if (sslmode == QLatin1String("verify-full"))
        say(QStringLiteral(
                "TLS: verschlüsselt (%1) und geprüft: Das Zertifikat des Servers ist von der Schul-CA "
                "%2 unterschrieben und auf %3 ausgestellt.")
                .arg(protocol, used_.value(QStringLiteral("sslrootcert")), host));
    else
        problem(
            QStringLiteral("TLS: verschlüsselt (%1), aber nicht geprüft, wer antwortet (sslmode=%2). Mit "
                           "sslmode=verify-full und dem Stammzertifikat der Schule prüft Pimo den Server.")
                .arg(protocol, sslmode));
}

bool Check::schema(QSqlDatabase &db)
{
    const int found = SchoolSchema::InstalledVersion(db);
    if (found == SchoolSchema::Version) {
        say(QStringLiteral("Schema: eingerichtet, Version %1.").arg(found));
        return true;
    }
    problem(QStringLiteral("Schema: %1").arg(SchoolSchema::Check(db).message()));
    return false;
}

void Check::rights(QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(
            QStringLiteral(
                "SELECT current_user, "
                "pg_has_role(current_user, (SELECT nspowner FROM pg_namespace WHERE nspname = 'pimo'), "
                "'USAGE'), "
                "pg_has_role(current_user, '%1', 'USAGE'), pg_has_role(current_user, '%2', 'USAGE'), "
                "has_any_column_privilege('pimo.series', 'INSERT'), has_table_privilege('pimo.series', "
                "'SELECT'), "
                "has_table_privilege('pimo.series', 'UPDATE') OR has_table_privilege('pimo.series', "
                "'DELETE')")
                .arg(QLatin1String(SchoolSchema::PupilsRole), QLatin1String(SchoolSchema::TeachersRole))) ||
        !query.next()) {
        problem(QStringLiteral("Rechte: nicht feststellbar."));
        return;
    }
    const QString user = query.value(0).toString();
    const bool owner = query.value(1).toBool();
    const bool pupil = query.value(2).toBool();
    const bool teacher = query.value(3).toBool();
    const bool adds = query.value(4).toBool();
    const bool reads = query.value(5).toBool();
    const bool changes = query.value(6).toBool();
    if (owner)
        say(QStringLiteral(
                "Rechte: %1 ist Eigentümer der Datenbank: darf sie einrichten, alles lesen und ändern. "
                "Auf einen Schülerrechner gehört eine Anmeldung der Rolle %2.")
                .arg(user, QLatin1String(SchoolSchema::PupilsRole)));
    else if (pupil && !teacher && adds && !reads && !changes)
        say(QStringLiteral(
                "Rechte: Schülerrechner (Rolle %1): darf Ergebnisse eintragen, kann die Ergebnisse "
                "anderer nicht lesen.")
                .arg(QLatin1String(SchoolSchema::PupilsRole)));
    else if (teacher && !pupil && reads && !changes)
        say(QStringLiteral("Rechte: Lehrkraft (Rolle %1): darf alle Ergebnisse lesen, nichts ändern.")
                .arg(QLatin1String(SchoolSchema::TeachersRole)));
    else if (!pupil && !teacher)
        problem(QStringLiteral("Rechte: %1 ist in keiner der Rollen %2 und %3; der Administrator nimmt die "
                               "Anmeldung in eine davon auf.")
                    .arg(user, QLatin1String(SchoolSchema::PupilsRole),
                         QLatin1String(SchoolSchema::TeachersRole)));
    else
        problem(
            QStringLiteral("Rechte: %1 hat andere Rechte, als ihre Rolle vorsieht (Ergebnisse eintragen: %2, "
                           "lesen: %3, ändern: %4); der Administrator stellt sie richtig.")
                .arg(user, yesNo(adds), yesNo(reads), yesNo(changes)));
}

} // namespace

int SchoolCheck::Run(const QString &recordFile, QTextStream &out)
{
    Check check(out);
    const int code = check.run(recordFile);
    out.flush();
    return code;
}
