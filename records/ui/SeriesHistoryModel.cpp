// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/SeriesHistoryModel.h"

#include "records/GermanText.h"
#include "records/RecordStore.h"
#include "worksheets/WorksheetKinds.h"

#include <QColor>
#include <QFont>
#include <QHash>

namespace {

// The menu's words for each command, read from the menu once.
const QHash<int, QString> &menuTexts()
{
    // Built on the first call and kept for the rest of the run, so later changes to the menu's
    // names would not show up here. Should two entries share a command, the later one wins.
    static const QHash<int, QString> texts = [] {
        QHash<int, QString> byCommand;
        for (const WorksheetKinds::Entry &entry : WorksheetKinds::All())
            byCommand.insert(entry.Kind->Command, WorksheetKinds::MenuName(entry));
        return byCommand;
    }();
    return texts;
}

QString rewardText(const QString &reward)
{
    // The empty case has to be tested first, or a series without a reward would fall through to
    // "Witz".
    if (reward.isEmpty())
        return QStringLiteral("–");
    // Pictures are bitmaps, jokes the numbered joke files.
    return reward.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive) ? QStringLiteral("Bild")
                                                                       : QStringLiteral("Witz");
}

} // namespace

SeriesHistoryModel::SeriesHistoryModel(RecordStore &store, QObject *parent)
    : QAbstractTableModel(parent), Store(store)
{
}

// Count and first page are read with the same filter, since canFetchMore compares the one with the
// rows loaded from the other. The reset brackets make attached views drop their old indexes and
// read everything again.
void SeriesHistoryModel::SetFilter(const RecordFilter &filter, bool showChild)
{
    beginResetModel();
    Filter = filter;
    ShowChild = showChild;
    Rows.clear();
    Total = Store.SeriesCount(filter);
    Rows = Store.SeriesPage(filter, 0, PageSize);
    endResetModel();
}

QString SeriesHistoryModel::KindText(const SeriesSummary &series)
{
    // A command that the menu does not list falls back to the title stored with the series.
    const QString menu = menuTexts().value(series.Command, series.Title);
    const ExerciseKind *kind = ExerciseKinds::ByCommand(series.Command);
    // The limit is added only when the kind is known, asks for one and the series holds a positive
    // value; otherwise the menu text stands alone.
    return kind && kind->AsksLimit() && series.Limit > 0
               ? QStringLiteral("%1 (bis %2)").arg(menu).arg(series.Limit)
               : menu;
}

QStringList SeriesHistoryModel::Headers()
{
    return {QStringLiteral("Wann"),           QStringLiteral("Kind"),           QStringLiteral("Übung"),
            QStringLiteral("Aufgaben"),       QStringLiteral("1. Mal richtig"), QStringLiteral("Nochmal"),
            QStringLiteral("Lösung gezeigt"), QStringLiteral("Stand"),          QStringLiteral("Belohnung")};
}

// The texts follow the order of the Column enum, because data picks one by its column number.
// Being static, this cannot know ShowChild and always fills in the child; data blanks that cell
// itself.
QStringList SeriesHistoryModel::Cells(const SeriesSummary &series)
{
    // A cancelled series shows how far it got: 7 answered out of 20 gives "7 von 20", a finished
    // one just "20".
    const QString count =
        series.Cancelled()
            ? QStringLiteral("%1 von %2").arg(german::Number(series.Answered), german::Number(series.Count))
            : german::Number(series.Count);
    return {german::ShortDateTime(series.StartedAt.toLocalTime()),
            series.ChildName.isEmpty() ? QStringLiteral("ohne Namen") : series.ChildName,
            KindText(series),
            count,
            german::Number(series.FirstTry),
            german::Number(series.Retries),
            german::Number(series.SolutionsShown),
            series.Cancelled() ? QStringLiteral("abgebrochen") : QStringLiteral("fertig"),
            rewardText(series.Reward)};
}

int SeriesHistoryModel::rowCount(const QModelIndex &parent) const
{
    // The table is flat: rows exist only under the invalid root index, and a valid parent has no
    // children.
    return parent.isValid() ? 0 : int(Rows.size());
}

int SeriesHistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SeriesHistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= Rows.size())
        return {};
    const SeriesSummary &series = Rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        // Only the text is blanked. The column stays in the model, so the numbers of the columns
        // after it do not shift.
        if (index.column() == Child && !ShowChild)
            return QString();
        return Cells(series).value(index.column());
    case Qt::TextAlignmentRole:
        // This range relies on the enum keeping the four figures next to each other, from Count to
        // SolutionsShown.
        return index.column() >= Count && index.column() <= SolutionsShown
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        // A cancelled series stands out in its whole line.
        return series.Cancelled() ? QVariant(QColor(0xa0, 0x30, 0x20)) : QVariant();
    case Qt::FontRole:
        if (series.Cancelled()) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant SeriesHistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return Headers().value(section);
}

bool SeriesHistoryModel::canFetchMore(const QModelIndex &parent) const
{
    // Total is what the store counted and Rows what has been loaded so far, so scrolling goes on
    // until the two meet.
    return !parent.isValid() && Rows.size() < Total;
}

void SeriesHistoryModel::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    // The loaded rows are an unbroken run from the start of the list, so their number is also the
    // offset of the next page. With 450 series and full pages, the offsets are 0, 200 and 400.
    const QList<SeriesSummary> page = Store.SeriesPage(Filter, int(Rows.size()), PageSize);
    // Lowering Total makes canFetchMore answer false; otherwise a view would keep asking for a
    // page that never comes. TotalSeries reports the lower number from then on.
    if (page.isEmpty()) {
        // The file holds fewer than it said (it changed or could not be read): the list ends here.
        Total = int(Rows.size());
        return;
    }
    // The last row is inclusive, hence the minus one: 50 new rows after 200 are announced as 200
    // to 249. The announcement must come before Rows grows.
    beginInsertRows({}, int(Rows.size()), int(Rows.size() + page.size()) - 1);
    Rows.append(page);
    endInsertRows();
}
