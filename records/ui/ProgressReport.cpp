// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ProgressReport.h"

#include "records/GermanText.h"
#include "records/RecordStore.h"
#include "records/ui/FactGridPages.h"
#include "records/ui/SeriesHistoryModel.h"

#include <QPainter>

#include <QRegularExpression>

namespace {

QList<PaperReport::Column> columns(const QStringList &headers, const QList<double> &weights)
{
    QList<PaperReport::Column> result;
    for (qsizetype i = 0; i < headers.size(); ++i)
        result.append({headers[i], weights.value(i, 1), i > 0});
    return result;
}

QString percentTick(double value)
{
    return german::Number(qRound64(value)) + QStringLiteral(" %");
}

} // namespace

QString ProgressReport::Summary(const ProgressStatistics &statistics)
{
    QString text =
        statistics.total == 0
            ? QStringLiteral("Noch keine Aufgaben geübt.")
            : QStringLiteral("%1 geübt, %2 beim ersten Mal richtig.")
                  .arg(german::Count(statistics.total, QStringLiteral("Aufgabe"), QStringLiteral("Aufgaben")),
                       german::Percent(double(statistics.firstTry) / statistics.total));
    if (!statistics.complete)
        text += QStringLiteral(" (Der Lernstand konnte nicht ganz gelesen werden.)");
    return text;
}

QString ProgressReport::TrendText(ProgressStatistics::Trend trend)
{
    switch (trend) {
    case ProgressStatistics::Trend::Better:
        return QStringLiteral("↗ besser");
    case ProgressStatistics::Trend::Same:
        return QStringLiteral("→ gleich");
    case ProgressStatistics::Trend::Worse:
        return QStringLiteral("↘ schwächer");
    case ProgressStatistics::Trend::Unknown:
        break;
    }
    return QStringLiteral("–");
}

QString ProgressReport::ChildName(const ProgressStatistics::Child &child)
{
    return child.name.isEmpty() ? QStringLiteral("Ohne Namen geübt") : child.name;
}

QStringList ProgressReport::KindHeaders()
{
    return {QStringLiteral("Übung"), QStringLiteral("Aufgaben"), QStringLiteral("beim ersten Mal richtig"),
            QStringLiteral("Sekunden (Median)"), QStringLiteral("Trend")};
}

QStringList ProgressReport::KindCells(const ProgressStatistics::Kind &kind)
{
    return {kind.title, german::Number(kind.count), german::Percent(kind.firstTryShare()),
            german::Decimal(kind.medianSeconds, 1), TrendText(kind.trend)};
}

QStringList ProgressReport::ChildHeaders()
{
    return {QStringLiteral("Kind"), QStringLiteral("Aufgaben"), QStringLiteral("beim ersten Mal richtig"),
            QStringLiteral("zuletzt geübt")};
}

QStringList ProgressReport::ChildCells(const ProgressStatistics::Child &child)
{
    return {ChildName(child), german::Number(child.count), german::Percent(child.firstTryShare()),
            child.last.isValid() ? german::ShortDateTime(child.last.toLocalTime()) : QStringLiteral("–")};
}

QStringList ProgressReport::TotalCells(const ProgressStatistics &statistics)
{
    QDateTime last;
    for (const ProgressStatistics::Child &child : statistics.children)
        last = std::max(last, child.last);
    return {QStringLiteral("Zusammen"), german::Number(statistics.total),
            german::Percent(statistics.total ? double(statistics.firstTry) / statistics.total : 0),
            last.isValid() ? german::ShortDateTime(last.toLocalTime()) : QStringLiteral("–")};
}

QString ProgressReport::FileName(const QString &who, const QDate &today)
{
    // Letters of every alphabet stay; what a file system or a mail program might stumble on goes.
    QString name = who.simplified();
    name.replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}-]+")), QStringLiteral("-"));
    name = name.section(QLatin1Char('-'), 0, -1, QString::SectionSkipEmpty);
    if (name.isEmpty())
        name = QStringLiteral("Kind");
    return QStringLiteral("lernstand-%1-%2.pdf").arg(name, today.toString(Qt::ISODate));
}

PaperReport ProgressReport::Make(const ProgressStatistics &statistics, RecordStore &store,
                                 const RecordFilter &filter, const QString &who, const QDate &today,
                                 const FactOverview &facts)
{
    PaperReport report(QStringLiteral("Lernstand: %1").arg(who), german::Date(today));
    report.AddParagraph(Summary(statistics));

    if (filter.who == RecordFilter::Who::All && !statistics.children.isEmpty()) {
        report.AddHeading(QStringLiteral("Die Kinder"));
        QList<QStringList> rows;
        for (const ProgressStatistics::Child &child : statistics.children)
            rows.append(ChildCells(child));
        rows.append(TotalCells(statistics));
        report.AddTable(columns(ChildHeaders(), {3, 1, 1.4, 1.6}), rows);
    }

    if (!statistics.kinds.isEmpty()) {
        report.AddHeading(QStringLiteral("Je Übung"));
        QList<QStringList> rows;
        for (const ProgressStatistics::Kind &kind : statistics.kinds)
            rows.append(KindCells(kind));
        report.AddTable(columns(KindHeaders(), {3.2, 1, 1.4, 1.3, 1.2}), rows);
    }

    if (!statistics.mostWrong.isEmpty()) {
        report.AddHeading(QStringLiteral("Am häufigsten falsch (mit dem, was eingegeben wurde)"));
        QList<QStringList> rows;
        for (const ProgressStatistics::Wrong &wrong : statistics.mostWrong)
            rows.append({wrong.text, german::Number(wrong.count)});
        report.AddTable(
            columns({QStringLiteral("Aufgabe: eingegeben"), QStringLiteral("wie oft falsch")}, {4, 1}), rows);
    }

    if (!statistics.kinds.isEmpty()) {
        QList<PaperReport::Bar> bars;
        for (const ProgressStatistics::Kind &kind : statistics.kinds)
            bars.append({kind.title, kind.firstTryShare() * 100, german::Percent(kind.firstTryShare())});
        report.AddBarChart(QStringLiteral("Beim ersten Mal richtig, je Übung"), bars, 100, percentTick);
    }
    if (!statistics.days.isEmpty()) {
        QList<PaperReport::Bar> bars;
        for (const ProgressStatistics::Day &day : statistics.days)
            bars.append({german::ShortDate(day.day) + QStringLiteral(" (") +
                             german::Count(day.count, QStringLiteral("Aufgabe"), QStringLiteral("Aufgaben")) +
                             QLatin1Char(')'),
                         day.firstTryShare() * 100, german::Percent(day.firstTryShare())});
        report.AddBarChart(QStringLiteral("Beim ersten Mal richtig, je Tag (letzte acht Wochen)"), bars, 100,
                           percentTick);
    }

    const int total = store.SeriesCount(filter);
    if (total > 0) {
        // Every series, as a parent's paper record asks; the pages are read a page at a time.
        QList<SeriesSummary> latest;
        for (int offset = 0; offset < total; offset += SeriesPageSize)
            latest.append(store.SeriesPage(filter, offset, SeriesPageSize));
        report.AddHeading(QStringLiteral("Alle Reihen"));
        const bool everybody = filter.who == RecordFilter::Who::All;
        QStringList headers = SeriesHistoryModel::Headers();
        QList<double> weights{1.6, 1.1, 2.6, 0.9, 1, 0.8, 0.8, 1.1, 0.9};
        QList<QStringList> rows;
        for (const SeriesSummary &series : latest)
            rows.append(SeriesHistoryModel::Cells(series));
        if (!everybody) {
            headers.removeAt(SeriesHistoryModel::Child);
            weights.removeAt(SeriesHistoryModel::Child);
            for (QStringList &row : rows)
                row.removeAt(SeriesHistoryModel::Child);
        }
        QList<PaperReport::Column> table;
        for (qsizetype i = 0; i < headers.size(); ++i) {
            const int column = int(i) + (!everybody && i >= SeriesHistoryModel::Child);
            table.append(
                {headers[i], weights[i],
                 column >= SeriesHistoryModel::Count && column <= SeriesHistoryModel::SolutionsShown});
        }
        report.AddTable(table, rows);
    }

    FactGridPages::AddPages(report, facts);
    return report;
}
