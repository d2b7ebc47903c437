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
    // PQconninfo allocates the array, so it goes back through PQconninfoFree, also on an early
    // exit.
    std::unique_ptr<PQconninfoOption, void (*)(PQconninfoOption *)> options(pq.Conninfo(conn),
                                                                            pq.ConninfoFree);
    // The array ends with an entry whose keyword is null; a null array gives an empty result.
    for (const PQconninfoOption *option = options.get(); option && option->keyword; ++option) {
        // Options without a value stay out of the hash, so that the fallbacks callers pass to
        // value() take effect.
        if (option->val)
            used.insert(QString::fromUtf8(option->keyword), QString::fromUtf8(option->val));
    }
    return used;
}

// libpq's messages end in a line break and may run over several lines; one line of the report has
// room for the first.
QString firstLine(const char *message)
{
    return QString::fromUtf8(message).trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("ja") : QStringLiteral("nein");
}

// The modes in which libpq refuses to go on without encryption. "prefer" and "allow" do not count,
// as both accept a plain connection.
bool asksForTls(const QString &sslmode)
{
    return sslmode == QLatin1String("require") || sslmode.startsWith(QLatin1String("verify-"));
}

// The words are the check's own; the server's or the library's reason follows in brackets only where
// nothing better can be said, as libpq writes it in the system's language.
class Check
{
public:
    explicit Check(QTextStream &out) : Out(out) {}

    void Say(const QString &line) { Out << line << '\n'; }
    // A broken link: said, and remembered for the exit code. False, for the link's own function.
    bool Problem(const QString &line)
    {
        // Nothing sets the code back, so a problem found early still decides the result when all
        // later links are in order.
        Say(line);
        ExitCode = SchoolCheck::Problem;
        return false;
    }
    // A broken link that nothing behind can be checked past: the exit code.
    int Stop(const QString &line)
    {
        Problem(line);
        return ExitCode;
    }
    int Code() const { return ExitCode; }

    // Goes along the chain from setting to driver, server, login, TLS, schema and rights. A link
    // the next ones depend on ends the run; one they can do without is only noted in the exit
    // code.
    int Run(const QString &recordFile);

private:
    // ReachServer() and LogIn() look at the same finished connection attempt: the first asks
    // whether anything answered, the second why it let nobody in. False from either ends the run.
    bool ReachServer(PGconn *conn);
    bool LogIn(PGconn *conn);
    void Tls(PGconn *conn);
    bool Schema(QSqlDatabase &db);
    void Rights(QSqlDatabase &db);

    QString Where() const;
    PGPing Ping(const QString &sslmode) const;
    QString PasswordFileProblem() const;

    QTextStream &Out;
    int ExitCode = SchoolCheck::AllWell;
    // Pq, Conninfo and Used are filled by Run() in this order, before the methods that read them
    // are called.
    const LibPq *Pq = nullptr;
    QString Conninfo;
    QHash<QString, QString> Used;
};

int Check::Run(const QString &recordFile)
{
    const QString setting = SchoolConnection::Configured();
    if (setting.isEmpty()) {
        Say(QStringLiteral("Einstellung: keine Schul-Datenbank eingestellt (pimo.ini, Abschnitt [Schule], "
                           "Schlüssel Datenbank=, oder die Umgebungsvariable PIMO_DATABASE)."));
        // Nothing configured has a code of its own, apart from a problem, since a computer without
        // a school database is not broken.
        return SchoolCheck::NotConfigured;
    }
    const QString source = qEnvironmentVariableIsEmpty("PIMO_DATABASE") ? QStringLiteral("pimo.ini, [Schule]")
                                                                        : QStringLiteral("PIMO_DATABASE");
    // Read first, so that a setting with a password in it is refused without being shown.
    QString conninfo;
    if (SchoolResult parsed = SchoolConnection::ConnectionString(setting, conninfo); !parsed.Ok())
        return Stop(QStringLiteral("Einstellung (%1): %2").arg(source, parsed.Message()));
    Say(QStringLiteral("Einstellung: %1 (%2).").arg(setting, source));
    if (!SchoolConnection::HasDriver())
        return Stop(QStringLiteral("Treiber: %1").arg(SchoolConnection::MissingDriverMessage()));
    Say(QStringLiteral("Treiber: der PostgreSQL-Treiber ist installiert."));
    Pq = LibPq::Get();
    if (!Pq)
        return Stop(QStringLiteral("Treiber: Die PostgreSQL-Bibliothek libpq fehlt (Debian-Paket libpq5)."));
    // Kept for Ping(), which makes further attempts from the same setting.
    Conninfo = conninfo;

    // A failed attempt also returns an object, which holds the reason and must be finished like a
    // good one. Null means only that there was no memory for it.
    const std::unique_ptr<PGconn, void (*)(PGconn *)> conn(Pq->Connectdb(conninfo.toUtf8().constData()),
                                                           Pq->Finish);
    if (!conn)
        return Stop(QStringLiteral("Server: kein Speicher für die Verbindung."));
    // Read before the status is looked at, because the sentences about a failed connection need
    // host, user and file names too.
    Used = usedOptions(*Pq, conn.get());
    // LogIn() runs only if the server was reached; otherwise a network fault would be explained as
    // a refused login.
    if (!ReachServer(conn.get()) || !LogIn(conn.get()))
        return Code();
    // A TLS problem does not end the run: the connection stands, so schema and rights can still be
    // looked at.
    Tls(conn.get());

    // Schema and rights through the program's own connection, with its bounds, as an upload sees them.
    SchoolConnection connection;
    if (SchoolResult opened = connection.Open(setting); !opened.Ok())
        return Stop(QStringLiteral("Anmeldung: %1").arg(opened.Message()));
    QSqlDatabase db = connection.Database();
    // The rights query names the schema and its table and would fail on a database without them.
    if (Schema(db))
        Rights(db);

    // From here on the computer's own state is reported. Series still waiting are no problem and
    // leave the exit code as it is.
    const std::optional<SchoolUploadConfig> config = SchoolUploader::Configured(recordFile);
    const SchoolUploadState state = SchoolUploadState::Read(recordFile);
    QString line = QStringLiteral("Dieser Rechner (%1): ").arg(config ? config->Computer : QString());
    // An invalid time stands for a computer that has not uploaded yet.
    if (state.LastUpload.isValid())
        line += QStringLiteral("zuletzt hochgeladen %1")
                    .arg(state.LastUpload.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    else
        line += QStringLiteral("noch nichts hochgeladen");
    line += state.Waiting == 0 ? QStringLiteral(", nichts wartet.")
                               : QStringLiteral(", %1 auf das Hochladen.")
                                     .arg(german::Count(state.Waiting, QStringLiteral("Übungsreihe wartet"),
                                                        QStringLiteral("Übungsreihen warten")));
    Say(line);
    return Code();
}

// libpq takes a host that begins with a slash as the directory of a Unix socket, so such a setting
// has no network address to show.
QString Check::Where() const
{
    const QString host = Used.value(QStringLiteral("host"));
    if (host.isEmpty() || host.startsWith(QLatin1Char('/')))
        return QStringLiteral("über den lokalen Socket");
    return QStringLiteral("%1, Port %2")
        .arg(host, Used.value(QStringLiteral("port"), QStringLiteral("5432")));
}

// A connection attempt that sends no password (none is needed to learn whether a server answers), with
// the TLS mode given or the setting's own.
PGPing Check::Ping(const QString &sslmode) const
{
    // Nothing can lie beneath /dev/null, so libpq finds no password file there. Added at the end,
    // because the later value wins when a keyword occurs twice in a connection string; the same
    // holds for sslmode below.
    QString probe = Conninfo + QStringLiteral(" passfile=/dev/null/-");
    if (!sslmode.isEmpty())
        probe += QStringLiteral(" sslmode=") + sslmode;
    // PQping needs no valid login: a server that would turn the user away still counts as
    // answering.
    return Pq->Ping(probe.toUtf8().constData());
}

bool Check::ReachServer(PGconn *conn)
{
    if (Pq->Status(conn) == CONNECTION_OK) {
        Say(QStringLiteral("Server: erreicht (%1).").arg(Where()));
        return true;
    }
    // Encrypted but not yet verified: whether the server answers at all, apart from whether it proves who
    // it is (the next line's question).
    const bool tls = asksForTls(Used.value(QStringLiteral("sslmode")));
    // An empty mode adds nothing to the probe, so a setting that does not insist on TLS is tried
    // as it stands.
    switch (Ping(tls ? QStringLiteral("require") : QString())) {
    // The server answers although the connection failed, so the cause lies further on and LogIn()
    // looks for it.
    case PQPING_OK:
        Say(QStringLiteral("Server: erreicht (%1).").arg(Where()));
        return true;
    case PQPING_REJECT:
        return Problem(QStringLiteral("Server: erreicht (%1), nimmt aber gerade keine Verbindungen an: er "
                                      "startet oder fährt herunter.")
                           .arg(Where()));
    // No answer, and also an attempt that libpq could not even make. The reason in brackets comes
    // from the first connection, not from the probe.
    default:
        return Problem(
            QStringLiteral("Server: nicht erreicht (%1). Läuft er, stimmen Name und Port, lässt das "
                           "Netz Port 5432 durch%2? (%3)")
                .arg(Where(), tls ? QStringLiteral(", bietet er TLS an") : QString(),
                     firstLine(Pq->ErrorMessage(conn))));
    }
}

// Why libpq found no password: the file it reads is the account's own ~/.pgpass (or PGPASSFILE), which
// it ignores when others may read it; one made by root for the child stays root's and unreadable.
QString Check::PasswordFileProblem() const
{
    // The file named by the connection's own options comes first; the usual place in the home
    // directory is the fallback.
    const QString path =
        Used.value(QStringLiteral("passfile"), qEnvironmentVariable("HOME") + QStringLiteral("/.pgpass"));
    const QFileInfo file(path);
    // The tests go from the plainest cause to the finest, and the first that applies is reported.
    // A missing file has to be ruled out before owner and mode mean anything.
    if (!file.exists())
        return QStringLiteral("Die Passwortdatei %1 fehlt.").arg(path);
    if (file.ownerId() != ::getuid())
        return QStringLiteral("Die Passwortdatei %1 gehört nicht diesem Konto (chown).").arg(path);
    // Mode 0640 is caught here by its group read bit, while 0600 passes.
    if (file.permissions() &
        (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther))
        return QStringLiteral("Die Passwortdatei %1 dürfen auch andere lesen; libpq liest sie nur mit "
                              "chmod 600.")
            .arg(path);
    // Reached with a file of this account that is closed to others, for example with mode 0200,
    // which the owner may write but not read.
    if (!file.isReadable())
        return QStringLiteral("Die Passwortdatei %1 ist nicht lesbar.").arg(path);
    // The file itself has passed each test above, so what is left is its content: no line fits
    // this server, database and user.
    return QStringLiteral("Die Passwortdatei %1 hat keine Zeile für diesen Server, die Datenbank %2 und die "
                          "Anmeldung %3.")
        .arg(path, Used.value(QStringLiteral("dbname")), Used.value(QStringLiteral("user")));
}

// Called after ReachServer() has returned true, so a failed status here is not the network's
// doing. The causes are ruled out one by one, from password to certificate, and the last sentence
// takes what remains.
bool Check::LogIn(PGconn *conn)
{
    const QString user = Used.value(QStringLiteral("user"));
    if (Pq->Status(conn) == CONNECTION_OK) {
        Say(QStringLiteral("Anmeldung: als %1 angemeldet, Datenbank %2.")
                .arg(user, Used.value(QStringLiteral("dbname"))));
        return true;
    }
    // True when the server asked for a password and libpq had none. Asked before the next test, so
    // that a missing password is not reported as a wrong one.
    if (Pq->ConnectionNeedsPassword(conn))
        return Problem(
            QStringLiteral("Anmeldung: kein Passwort für %1. %2").arg(user, PasswordFileProblem()));
    if (Pq->ConnectionUsedPassword(conn))
        return Problem(
            QStringLiteral("Anmeldung: Der Server lehnt das Passwort für %1 ab: Es stimmt nicht mit "
                           "dem auf dem Server überein, oder die Anmeldung gibt es dort nicht. (%2)")
                .arg(user, firstLine(Pq->ErrorMessage(conn))));
    const QString sslmode = Used.value(QStringLiteral("sslmode"));
    // Only these modes can fail over the server's certificate; for the others the refusal below is
    // the remaining explanation.
    if (sslmode.startsWith(QLatin1String("verify-"))) {
        const QString root = Used.value(QStringLiteral("sslrootcert"));
        // An unreadable root certificate is the cause on this computer and is named first, as the
        // probe below would fail because of it and put the blame on the server.
        if (!root.isEmpty() && !QFileInfo(root).isReadable())
            return Problem(
                QStringLiteral("TLS: Das Stammzertifikat der Schule %1 fehlt oder ist nicht lesbar "
                               "(sslrootcert).")
                    .arg(root));
        // This probe keeps the setting's own verifying mode. ReachServer() had an answer to its
        // probe with "require", so silence now points to the verification and not to the network.
        if (Ping(QString()) == PQPING_NO_RESPONSE)
            return Problem(
                QStringLiteral("TLS: Der Server weist sich nicht aus: Sein Zertifikat ist nicht von "
                               "der Schul-CA %1 unterschrieben oder nicht auf den Namen %2 "
                               "ausgestellt. (%3)")
                    .arg(root, Used.value(QStringLiteral("host")), firstLine(Pq->ErrorMessage(conn))));
    }
    return Problem(
        QStringLiteral("Anmeldung: Der Server lässt %1 nicht zu (pg_hba.conf, die Datenbank oder die "
                       "Anmeldung fehlt). (%2)")
            .arg(user, firstLine(Pq->ErrorMessage(conn))));
}

void Check::Tls(PGconn *conn)
{
    const QString host = Used.value(QStringLiteral("host"));
    // "prefer" is libpq's own default when no mode is set.
    const QString sslmode = Used.value(QStringLiteral("sslmode"), QStringLiteral("prefer"));
    if (!Pq->SslInUse(conn)) {
        // Traffic over a local socket does not leave the computer and libpq uses no TLS there, so
        // this is said without touching the exit code. Over the network the same finding is a
        // problem.
        if (host.isEmpty() || host.startsWith(QLatin1Char('/')))
            Say(QStringLiteral(
                "TLS: nicht nötig, die Verbindung bleibt auf diesem Rechner (lokaler Socket)."));
        else
            Problem(QStringLiteral(
                        "TLS: nicht verschlüsselt (sslmode=%1). Im Schulnetz gehören sslmode=verify-full "
                        "und das Stammzertifikat der Schule in die Dienstdatei.")
                        .arg(sslmode));
        return;
    }
    const QString protocol = QString::fromUtf8(Pq->SslAttribute(conn, "protocol"));
    // With verify-full, libpq gives up the connection unless both signature and host name are
    // right, so a standing connection is the proof and no check of its own is needed. "verify-ca"
    // lands in the other branch, since it does not compare the host name.
    if (sslmode == QLatin1String("verify-full"))
        Say(QStringLiteral(
                "TLS: verschlüsselt (%1) und geprüft: Das Zertifikat des Servers ist von der Schul-CA "
                "%2 unterschrieben und auf %3 ausgestellt.")
                .arg(protocol, Used.value(QStringLiteral("sslrootcert")), host));
    else
        Problem(
            QStringLiteral("TLS: verschlüsselt (%1), aber nicht geprüft, wer antwortet (sslmode=%2). Mit "
                           "sslmode=verify-full und dem Stammzertifikat der Schule prüft Pimo den Server.")
                .arg(protocol, sslmode));
}

bool Check::Schema(QSqlDatabase &db)
{
    const int found = SchoolSchema::InstalledVersion(db);
    // Only the exact version will do; an older and a newer schema are both problems, and the
    // sentence for them comes from SchoolSchema::Check().
    if (found == SchoolSchema::Version) {
        Say(QStringLiteral("Schema: eingerichtet, Version %1.").arg(found));
        return true;
    }
    Problem(QStringLiteral("Schema: %1").arg(SchoolSchema::Check(db).Message()));
    return false;
}

void Check::Rights(QSqlDatabase &db)
{
    // One row answers everything from the server's catalogue, without touching a result. INSERT is
    // asked per column, so a right to fill only some columns counts, while SELECT, UPDATE and
    // DELETE are asked for the whole table. If one of the roles does not exist, the server reports
    // an error and the rights count as not ascertainable.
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
        Problem(QStringLiteral("Rechte: nicht feststellbar."));
        return;
    }
    // The numbers follow the order of the SELECT list; a change there has to be made here too.
    const QString user = query.value(0).toString();
    const bool owner = query.value(1).toBool();
    const bool pupil = query.value(2).toBool();
    const bool teacher = query.value(3).toBool();
    const bool adds = query.value(4).toBool();
    const bool reads = query.value(5).toBool();
    const bool changes = query.value(6).toBool();
    // The owner comes first because the later branches would misjudge him: a superuser counts as a
    // member of both roles and would end in the last branch as having the wrong rights. The last
    // branch also takes a login in both roles, or a pupils' login that can read results.
    if (owner)
        Say(QStringLiteral(
                "Rechte: %1 ist Eigentümer der Datenbank: darf sie einrichten, alles lesen und ändern. "
                "Auf einen Schülerrechner gehört eine Anmeldung der Rolle %2.")
                .arg(user, QLatin1String(SchoolSchema::PupilsRole)));
    else if (pupil && !teacher && adds && !reads && !changes)
        Say(QStringLiteral(
                "Rechte: Schülerrechner (Rolle %1): darf Ergebnisse eintragen, kann die Ergebnisse "
                "anderer nicht lesen.")
                .arg(QLatin1String(SchoolSchema::PupilsRole)));
    else if (teacher && !pupil && reads && !changes)
        Say(QStringLiteral("Rechte: Lehrkraft (Rolle %1): darf alle Ergebnisse lesen, nichts ändern.")
                .arg(QLatin1String(SchoolSchema::TeachersRole)));
    else if (!pupil && !teacher)
        Problem(QStringLiteral("Rechte: %1 ist in keiner der Rollen %2 und %3; der Administrator nimmt die "
                               "Anmeldung in eine davon auf.")
                    .arg(user, QLatin1String(SchoolSchema::PupilsRole),
                         QLatin1String(SchoolSchema::TeachersRole)));
    else
        Problem(
            QStringLiteral("Rechte: %1 hat andere Rechte, als ihre Rolle vorsieht (Ergebnisse eintragen: %2, "
                           "lesen: %3, ändern: %4); der Administrator stellt sie richtig.")
                .arg(user, yesNo(adds), yesNo(reads), yesNo(changes)));
}

} // namespace

int SchoolCheck::Run(const QString &recordFile, QTextStream &out)
{
    Check check(out);
    const int code = check.Run(recordFile);
    // The stream buffers its text; flushing here brings the report out before the caller acts on
    // the code.
    out.flush();
    return code;
}
