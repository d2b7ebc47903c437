// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/CsvExport.h"

#include "records/RecordStore.h"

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

QByteArray CsvExport::Table(RecordStore &store, const RecordFilter &filter, bool *complete)
{
    return Build(store, filter, complete).Bytes();
}

CsvTable CsvExport::Build(RecordStore &store, const RecordFilter &filter, bool *complete)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    CsvTable table(kHeader);
    const bool whole =
        store.VisitExercises(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
            table.Append({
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
            });
        });
    if (complete)
        *complete = whole;
    return table;
}

QString CsvExport::Write(RecordStore &store, const RecordFilter &filter, const QString &path)
{
    bool complete = true;
    const CsvTable table = Build(store, filter, &complete);
    if (!complete)
        return QStringLiteral("Der Lernstand konnte nicht ganz gelesen werden; es wurde nichts geschrieben.");
    return table.Save(path);
}
