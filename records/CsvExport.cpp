// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/CsvExport.h"

#include "records/CsvFile.h"
#include "records/RecordStore.h"

#include <QLocale>
#include <QSqlQuery>

namespace {

const QStringList kHeader{
    QStringLiteral("Kind"),     QStringLiteral("Kind-ID"),   QStringLiteral("Reihe"),
    QStringLiteral("Befehl"),   QStringLiteral("Art"),       QStringLiteral("Titel"),
    QStringLiteral("Grenze"),   QStringLiteral("Nr."),       QStringLiteral("Gestellt (UTC)"),
    QStringLiteral("Aufgabe"),  QStringLiteral("Antworten"), QStringLiteral("Lösung"),
    QStringLiteral("Ergebnis"), QStringLiteral("Nochmal"),   QStringLiteral("Sekunden"),
    QStringLiteral("Belohnt"),  QStringLiteral("Belohnung"),
};

} // namespace

namespace {

// A field as CsvTable quotes it, done by SQLite: quotes around a field with ";", a quote or a line end.
QString quoted(const QString &expression)
{
    return QStringLiteral("CASE WHEN %1 GLOB '*[;\"' || char(10, 13) || ']*' THEN '\"' || replace(%1, '\"', "
                          "'\"\"') || '\"' ELSE %1 END")
        .arg(expression);
}

// The columns before the seconds and after them, each joined by ";" into one text by SQLite; the seconds
// are written here, with the German decimal comma (and thousands' point) of the slower path.
QStringList lineExpressions()
{
    QString outcome = QStringLiteral("CASE e.outcome");
    for (const ExerciseOutcome each : {ExerciseOutcome::FirstTry, ExerciseOutcome::AfterRetry,
                                       ExerciseOutcome::SolutionShown, ExerciseOutcome::Cancelled})
        outcome +=
            QStringLiteral(" WHEN '%1' THEN '%2'").arg(outcome::storedName(each), outcome::germanName(each));
    outcome += QStringLiteral(" END");
    const QString answers =
        QStringLiteral("CASE WHEN json_valid(e.answers) THEN coalesce((SELECT group_concat(value, ', ') FROM "
                       "json_each(e.answers)), '') ELSE '' END");
    const QStringList before{
        quoted(QStringLiteral("s.child_name")),
        quoted(QStringLiteral("coalesce(s.child_id, '')")),
        quoted(QStringLiteral("s.id")),
        QStringLiteral("s.command"),
        quoted(QStringLiteral("s.kind")),
        quoted(QStringLiteral("s.title")),
        QStringLiteral("s.\"limit\""),
        QStringLiteral("e.seq"),
        quoted(QStringLiteral("e.posed_at")),
        quoted(QStringLiteral("trim(e.text)")),
        quoted(answers),
        quoted(QStringLiteral("e.solution")),
        outcome,
        QStringLiteral("e.retries"),
    };
    const QStringList after{QStringLiteral("CASE WHEN s.rewarded THEN 'ja' ELSE 'nein' END"),
                            quoted(QStringLiteral("s.reward"))};
    return {before.join(QStringLiteral(" || ';' || ")), QStringLiteral("e.seconds"),
            after.join(QStringLiteral(" || ';' || "))};
}

} // namespace

QByteArray CsvExport::Table(RecordStore &store, const RecordFilter &filter, bool *complete)
{
    QByteArray table = CsvTable::Start(kHeader);
    const bool whole = rows(store, filter, [&](const QByteArray &row) {
        table += row;
        return true;
    });
    if (complete)
        *complete = whole;
    return table;
}

bool CsvExport::rows(RecordStore &store, const RecordFilter &filter,
                     const std::function<bool(const QByteArray &)> &row)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // Formatted by SQLite where the file can give its rows so, a million rows in about the time of the
    // sqlite3 program; else record by record.
    static const QStringList expressions = lineExpressions();
    const std::optional<bool> quick = store.VisitColumns(filter, expressions, [&](const QSqlQuery &line) {
        // Column 0 is the series' id, the expressions follow.
        return row((line.value(1).toString() + QLatin1Char(';') +
                    german.toString(line.value(2).toDouble(), 'f', 1) + QLatin1Char(';') +
                    line.value(3).toString())
                       .toUtf8() +
                   "\r\n");
    });
    if (quick)
        return *quick;
    bool going = true;
    const bool whole =
        store.VisitExercises(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
            going = going && row(CsvTable::Row({
                                 series.childName,
                                 series.childId,
                                 series.id,
                                 QString::number(series.command),
                                 series.kind,
                                 series.title,
                                 QString::number(series.limit),
                                 QString::number(exercise.seq),
                                 exercise.posedAt.toString(Qt::ISODate),
                                 exercise.text.trimmed(),
                                 exercise.answers.join(QStringLiteral(", ")),
                                 exercise.solution,
                                 outcome::germanName(exercise.outcome),
                                 QString::number(exercise.retries),
                                 german.toString(exercise.seconds, 'f', 1),
                                 series.rewarded ? QStringLiteral("ja") : QStringLiteral("nein"),
                                 series.reward,
                             }));
        });
    return whole && going;
}

QString CsvExport::Write(RecordStore &store, const RecordFilter &filter, const QString &path)
{
    // Row by row into the file, so that a record of years never has to be held in memory.
    CsvFile file(path);
    if (QString problem = file.Open(); !problem.isEmpty())
        return problem;
    bool written = file.Write(CsvTable::Start(kHeader));
    const bool whole = rows(store, filter, [&](const QByteArray &row) {
        written = written && file.Write(row);
        return written;
    });
    if (written && !whole)
        return QStringLiteral("Der Lernstand konnte nicht ganz gelesen werden; es wurde nichts geschrieben.");
    return file.Commit();
}
