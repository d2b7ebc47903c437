// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/CsvExport.h"

#include "records/RecordStore.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <cstdio>

namespace {

const QStringList kHeader{
    QStringLiteral("Kind"),     QStringLiteral("Kind-ID"),   QStringLiteral("Reihe"),
    QStringLiteral("Befehl"),   QStringLiteral("Art"),       QStringLiteral("Titel"),
    QStringLiteral("Grenze"),   QStringLiteral("Nr."),       QStringLiteral("Gestellt (UTC)"),
    QStringLiteral("Aufgabe"),  QStringLiteral("Antworten"), QStringLiteral("Lösung"),
    QStringLiteral("Ergebnis"), QStringLiteral("Nochmal"),   QStringLiteral("Sekunden"),
    QStringLiteral("Belohnt"),  QStringLiteral("Belohnung"),
};

QString field(const QString &text)
{
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray row(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &text : fields)
        quoted.append(field(text));
    return quoted.join(QLatin1Char(';')).toUtf8() + "\r\n";
}

} // namespace

QByteArray CsvExport::Table(RecordStore &store, const RecordFilter &filter, bool *complete)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    QByteArray table = "\xEF\xBB\xBF" + row(kHeader);
    const bool whole =
        store.VisitExercises(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
            table += row({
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
    const QByteArray table = Table(store, filter, &complete);
    if (!complete)
        return QStringLiteral("Der Lernstand konnte nicht ganz gelesen werden; es wurde nichts geschrieben.");
    if (path == QLatin1String("-")) {
        QFile out;
        if (!out.open(stdout, QIODevice::WriteOnly) || out.write(table) != table.size() || !out.flush())
            return QStringLiteral("Die Tabelle konnte nicht ausgegeben werden.");
        return {};
    }
    const QFileInfo info(path);
    // A FIFO or device would be replaced by a file, a directory cannot be; neither is what was meant.
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei; es wurde nichts geschrieben.").arg(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size() || !file.commit())
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2")
            .arg(path, file.errorString());
    return {};
}
