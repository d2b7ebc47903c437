// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ProgressReport.h"

#include "records/GermanText.h"
#include "records/RecordStore.h"
#include "records/ui/FactGridPages.h"
#include "records/ui/SeriesHistoryModel.h"

#include <QPainter>

#include <QRegularExpression>

namespace {

// Turns the computed figures into words, table cells and a paper report. Make lays the report out
// from top to bottom: summary, tables, bar charts, every series, then the fact grids; a part
// without data is left out with its heading. The figures come ready in the statistics, while the
// series are read from the store during Make, so both must be asked for with the same filter. The
// header and cell functions belong in pairs: each cell list has to keep the order and length of
// its headers. This helper joins headers with relative widths, taking 1 where a width is missing,
// and sets the flag on each column but the first.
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
    // Testing for zero first keeps the division below from running without exercises. The cast
    // makes it a division of fractions: 30 of 40 gives 0.75, where whole numbers would give 0.
    QString text =
        statistics.Total == 0
            ? QStringLiteral("Noch keine Aufgaben geübt.")
            : QStringLiteral("%1 geübt, %2 beim ersten Mal richtig.")
                  .arg(german::Count(statistics.Total, QStringLiteral("Aufgabe"), QStringLiteral("Aufgaben")),
                       german::Percent(double(statistics.FirstTry) / statistics.Total));
    if (!statistics.Complete)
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
    // Reached for Unknown. The switch has no default, so that a compiler can warn when a new trend
    // is not handled.
    return QStringLiteral("–");
}

QString ProgressReport::ChildName(const ProgressStatistics::Child &child)
{
    return child.Name.isEmpty() ? QStringLiteral("Ohne Namen geübt") : child.Name;
}

QStringList ProgressReport::KindHeaders()
{
    return {QStringLiteral("Übung"), QStringLiteral("Aufgaben"), QStringLiteral("beim ersten Mal richtig"),
            QStringLiteral("Sekunden (Median)"), QStringLiteral("Trend")};
}

QStringList ProgressReport::KindCells(const ProgressStatistics::Kind &kind)
{
    return {kind.Title, german::Number(kind.Count), german::Percent(kind.FirstTryShare()),
            german::Decimal(kind.MedianSeconds, 1), TrendText(kind.Direction)};
}

QStringList ProgressReport::ChildHeaders()
{
    return {QStringLiteral("Kind"), QStringLiteral("Aufgaben"), QStringLiteral("beim ersten Mal richtig"),
            QStringLiteral("zuletzt geübt")};
}

QStringList ProgressReport::ChildCells(const ProgressStatistics::Child &child)
{
    return {ChildName(child), german::Number(child.Count), german::Percent(child.FirstTryShare()),
            child.Last.isValid() ? german::ShortDateTime(child.Last.toLocalTime()) : QStringLiteral("–")};
}

QStringList ProgressReport::TotalCells(const ProgressStatistics &statistics)
{
    QDateTime last;
    // An invalid QDateTime sorts before every valid one, so children without a date do not matter;
    // last stays invalid only when no child has a date, and the cell then shows a dash.
    for (const ProgressStatistics::Child &child : statistics.Children)
        last = std::max(last, child.Last);
    // The total is taken from the same sums as the summary, not averaged over the children, so a
    // child with many exercises weighs more than one with few.
    return {QStringLiteral("Zusammen"), german::Number(statistics.Total),
            german::Percent(statistics.Total ? double(statistics.FirstTry) / statistics.Total : 0),
            last.isValid() ? german::ShortDateTime(last.toLocalTime()) : QStringLiteral("–")};
}

QString ProgressReport::FileName(const QString &who, const QDate &today)
{
    // Letters of every alphabet stay; what a file system or a mail program might stumble on goes.
    QString name = who.simplified();
    // Each run of other characters becomes one dash: "Anna (5)" turns into "Anna-5-".
    name.replace(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}-]+")), QStringLiteral("-"));
    // Skipping empty sections drops the dashes at both ends, so "Anna-5-" becomes "Anna-5". A name
    // made of signs alone ends up empty here and takes the fallback below.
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

    // With one child chosen the table would only repeat the summary, so it is printed for
    // everybody alone.
    if (filter.Whose == RecordFilter::Who::All && !statistics.Children.isEmpty()) {
        report.AddHeading(QStringLiteral("Die Kinder"));
        QList<QStringList> rows;
        for (const ProgressStatistics::Child &child : statistics.Children)
            rows.append(ChildCells(child));
        rows.append(TotalCells(statistics));
        report.AddTable(columns(ChildHeaders(), {3, 1, 1.4, 1.6}), rows);
    }

    if (!statistics.Kinds.isEmpty()) {
        report.AddHeading(QStringLiteral("Je Übung"));
        QList<QStringList> rows;
        for (const ProgressStatistics::Kind &kind : statistics.Kinds)
            rows.append(KindCells(kind));
        report.AddTable(columns(KindHeaders(), {3.2, 1, 1.4, 1.3, 1.2}), rows);
    }

    if (!statistics.MostWrong.isEmpty()) {
        report.AddHeading(QStringLiteral("Am häufigsten falsch (mit dem, was eingegeben wurde)"));
        QList<QStringList> rows;
        for (const ProgressStatistics::Wrong &wrong : statistics.MostWrong)
            rows.append({wrong.Text, german::Number(wrong.Count)});
        report.AddTable(
            columns({QStringLiteral("Aufgabe: eingegeben"), QStringLiteral("wie oft falsch")}, {4, 1}), rows);
    }

    // The same kinds as in the table above, now as bars. The shares run from 0 to 1 and the chart
    // from 0 to 100, hence the factor.
    if (!statistics.Kinds.isEmpty()) {
        QList<PaperReport::Bar> bars;
        for (const ProgressStatistics::Kind &kind : statistics.Kinds)
            bars.append({kind.Title, kind.FirstTryShare() * 100, german::Percent(kind.FirstTryShare())});
        report.AddBarChart(QStringLiteral("Beim ersten Mal richtig, je Übung"), bars, 100, percentTick);
    }
    if (!statistics.Days.isEmpty()) {
        QList<PaperReport::Bar> bars;
        for (const ProgressStatistics::Day &day : statistics.Days)
            bars.append({german::ShortDate(day.Date) + QStringLiteral(" (") +
                             german::Count(day.Count, QStringLiteral("Aufgabe"), QStringLiteral("Aufgaben")) +
                             QLatin1Char(')'),
                         day.FirstTryShare() * 100, german::Percent(day.FirstTryShare())});
        report.AddBarChart(QStringLiteral("Beim ersten Mal richtig, je Tag (letzte acht Wochen)"), bars, 100,
                           percentTick);
    }

    const int total = store.SeriesCount(filter);
    if (total > 0) {
        // Every series, as a parent's paper record asks; the pages are read a page at a time.
        QList<SeriesSummary> latest;
        // The last page may be short: 2500 series are read at offsets 0, 1000 and 2000.
        for (int offset = 0; offset < total; offset += SeriesPageSize)
            latest.append(store.SeriesPage(filter, offset, SeriesPageSize));
        report.AddHeading(QStringLiteral("Alle Reihen"));
        const bool everybody = filter.Whose == RecordFilter::Who::All;
        QStringList headers = SeriesHistoryModel::Headers();
        // One width per entry of Headers(), in the same order. A new history column needs its
        // width here, as the loop below reads weights by index without a fallback.
        QList<double> weights{1.6, 1.1, 2.6, 0.9, 1, 0.8, 0.8, 1.1, 0.9};
        QList<QStringList> rows;
        for (const SeriesSummary &series : latest)
            rows.append(SeriesHistoryModel::Cells(series));
        // A report on one child needs no column for the child. Headers, widths and every row must
        // lose the same position, or the cells slip under the wrong heading.
        if (!everybody) {
            headers.removeAt(SeriesHistoryModel::Child);
            weights.removeAt(SeriesHistoryModel::Child);
            for (QStringList &row : rows)
                row.removeAt(SeriesHistoryModel::Child);
        }
        QList<PaperReport::Column> table;
        for (qsizetype i = 0; i < headers.size(); ++i) {
            // Leads back from the position in the shortened list to the model's column number.
            // Without the child column, the entry now at position Child is column Child + 1 of the
            // model, while those before it keep their number. The range test below needs the
            // model's number.
            const int column = int(i) + (!everybody && i >= SeriesHistoryModel::Child);
            table.append(
                {headers[i], weights[i],
                 column >= SeriesHistoryModel::Count && column <= SeriesHistoryModel::SolutionsShown});
        }
        report.AddTable(table, rows);
    }

    // Comes last, as the grids take pages of their own after the running text.
    FactGridPages::AddPages(report, facts);
    return report;
}
