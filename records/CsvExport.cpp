// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/CsvExport.h"

#include "records/CsvFile.h"
#include "records/RecordStore.h"
#include "records/SqliteRows.h"

#include <QHash>
#include <QLocale>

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

// The columns of a row as the file keeps them, in the table's order; the answers as JSON.
const QStringList kColumns{
    QStringLiteral("s.child_name"), QStringLiteral("coalesce(s.child_id, '')"),
    QStringLiteral("s.id"),         QStringLiteral("s.command"),
    QStringLiteral("s.kind"),       QStringLiteral("s.title"),
    QStringLiteral("s.\"limit\""),  QStringLiteral("e.seq"),
    QStringLiteral("e.posed_at"),   QStringLiteral("trim(e.text)"),
    QStringLiteral("e.answers"),    QStringLiteral("e.solution"),
    QStringLiteral("e.outcome"),    QStringLiteral("e.retries"),
    QStringLiteral("e.seconds"),    QStringLiteral("s.rewarded"),
    QStringLiteral("s.reward"),
};
enum Column { Answers = 10, Outcome = 12, Seconds = 14, Rewarded = 15 };

// A field as CsvTable::Row writes it, straight into the UTF-8 line.
void append(QByteArray &line, QByteArrayView field)
{
    if (field.contains(';') || field.contains('"') || field.contains('\n') || field.contains('\r')) {
        line += '"';
        for (const char c : field) {
            if (c == '"')
                line += '"';
            line += c;
        }
        line += '"';
    } else {
        line += field;
    }
}

// The answers as the records give them, from the JSON the file keeps: plain ones, ["11","12"], directly.
QByteArray answersOf(QByteArrayView json)
{
    if (json.startsWith("[\"") && json.endsWith("\"]") && !json.contains('\\'))
        return json.sliced(2, json.size() - 4).toByteArray().replace("\",\"", ", ");
    if (json == "[]")
        return {};
    return RecordStore::AnswersFromJson(QString::fromUtf8(json)).join(QStringLiteral(", ")).toUtf8();
}

} // namespace

QByteArray CsvExport::Table(RecordStore &store, const RecordFilter &filter, bool *complete)
{
    QByteArray table = CsvTable::Start(kHeader);
    const bool whole = Rows(store, filter, [&](const QByteArray &row) {
        table += row;
        return true;
    });
    if (complete)
        *complete = whole;
    return table;
}

bool CsvExport::Rows(RecordStore &store, const RecordFilter &filter,
                     const std::function<bool(const QByteArray &)> &row)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // Straight from the file's columns where it can give its rows so: a million rows without a record, a
    // date or a JSON document made for each.
    QHash<QString, QByteArray> outcomes;
    for (const ExerciseOutcome each : {ExerciseOutcome::FirstTry, ExerciseOutcome::AfterRetry,
                                       ExerciseOutcome::SolutionShown, ExerciseOutcome::Cancelled})
        outcomes.insert(outcome::storedName(each), outcome::germanName(each).toUtf8());
    QByteArray line;
    const std::optional<bool> quick = store.VisitColumns(filter, kColumns, [&](const SqliteRows &rows) {
        line.clear();
        for (int column = 0; column < int(kColumns.size()); ++column) {
            if (column > 0)
                line += ';';
            switch (column) {
            case Answers:
                append(line, answersOf(rows.Text(column)));
                break;
            case Outcome:
                line += outcomes.value(QString::fromLatin1(rows.Text(column)));
                break;
            case Seconds: {
                // Below a thousand the German form is the C one with a comma; above it has a thousands'
                // point.
                const double seconds = rows.Real(column);
                line += seconds >= 0 && seconds < 999.95
                            ? QByteArray::number(seconds, 'f', 1).replace('.', ',')
                            : german.toString(seconds, 'f', 1).toUtf8();
                break;
            }
            case Rewarded:
                line += rows.Integer(column) != 0 ? "ja" : "nein";
                break;
            default:
                append(line, rows.Text(column));
            }
        }
        line += "\r\n";
        return row(line);
    });
    if (quick)
        return *quick;
    bool going = true;
    const bool whole =
        store.VisitExercises(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
            going = going && row(CsvTable::Row({
                                 series.ChildName,
                                 series.ChildId,
                                 series.Id,
                                 QString::number(series.Command),
                                 series.Kind,
                                 series.Title,
                                 QString::number(series.Limit),
                                 QString::number(exercise.Seq),
                                 exercise.PosedAt.toString(Qt::ISODate),
                                 exercise.Text.trimmed(),
                                 exercise.Answers.join(QStringLiteral(", ")),
                                 exercise.Solution,
                                 outcome::germanName(exercise.Outcome),
                                 QString::number(exercise.Retries),
                                 german.toString(exercise.Seconds, 'f', 1),
                                 series.Rewarded ? QStringLiteral("ja") : QStringLiteral("nein"),
                                 series.Reward,
                             }));
        });
    return whole && going;
}

win::WriteFailure CsvExport::Write(RecordStore &store, const RecordFilter &filter, const QString &path)
{
    // Row by row into the file, so that a record of years never has to be held in memory.
    CsvFile file(path);
    if (win::WriteFailure problem = file.Open())
        return problem;
    bool written = file.Write(CsvTable::Start(kHeader));
    const bool whole = Rows(store, filter, [&](const QByteArray &row) {
        written = written && file.Write(row);
        return written;
    });
    if (written && !whole)
        return QStringLiteral("Der Lernstand konnte nicht ganz gelesen werden; es wurde nichts geschrieben.");
    return file.Commit();
}
