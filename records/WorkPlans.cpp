// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/WorkPlans.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/Paths.h"
#include "records/GermanText.h"
#include "records/RecordStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// A file of ours holds no more than a school would ever plan at once.
constexpr qint64 kMaxFileBytes = 1 << 20;
// Items beyond this number are dropped on reading; the plan itself stays.
constexpr int kMaxItems = 20;

} // namespace

QString WorkPlans::DefaultPath()
{
    return QDir(win::Paths::userDataDirectory()).filePath(QStringLiteral("plaene.json"));
}

// Writes one compact array with an object for each plan. FromJson looks up the same key names and
// expects the same ISO dates, so a change here needs its match there. No limit is applied here;
// that happens on reading.
QByteArray WorkPlans::ToJson(const QList<WorkPlan> &plans)
{
    QJsonArray array;
    for (const WorkPlan &plan : plans) {
        QJsonArray items;
        for (const WorkPlan::Item &item : plan.Items)
            items.append(QJsonObject{{QStringLiteral("kind"), item.Kind},
                                     {QStringLiteral("limit"), item.Limit},
                                     {QStringLiteral("series"), item.Series}});
        array.append(QJsonObject{{QStringLiteral("id"), plan.Id},
                                 {QStringLiteral("class"), plan.SchoolClass},
                                 {QStringLiteral("title"), plan.Title},
                                 {QStringLiteral("from"), plan.From.toString(Qt::ISODate)},
                                 {QStringLiteral("until"), plan.Until.toString(Qt::ISODate)},
                                 {QStringLiteral("items"), items}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// Reads leniently: text that is no JSON array gives an empty list, and a missing or mistyped key
// gives an empty string, 0 or an invalid date. The checks below then drop single items or plans
// without losing the rest.
QList<WorkPlan> WorkPlans::FromJson(const QByteArray &json)
{
    QList<WorkPlan> plans;
    for (const QJsonValue &value : QJsonDocument::fromJson(json).array()) {
        const QJsonObject object = value.toObject();
        WorkPlan plan;
        plan.Id = object.value(QStringLiteral("id")).toString();
        plan.SchoolClass = object.value(QStringLiteral("class")).toString();
        // The same 80 as WorkPlan::MaxTitle; a longer title is cut, not refused.
        plan.Title = object.value(QStringLiteral("title")).toString().left(80);
        plan.From = QDate::fromString(object.value(QStringLiteral("from")).toString(), Qt::ISODate);
        plan.Until = QDate::fromString(object.value(QStringLiteral("until")).toString(), Qt::ISODate);
        for (const QJsonValue &entry : object.value(QStringLiteral("items")).toArray()) {
            const QJsonObject item = entry.toObject();
            const int series = item.value(QStringLiteral("series")).toInt();
            // An item whose series is missing or below 1 is skipped, so each kept item asks for
            // something. A negative limit becomes 0, which Counts takes as any limit: limit -3
            // with series 2 is kept as limit 0 with series 2.
            if (series >= 1 && plan.Items.size() < kMaxItems)
                plan.Items.append({item.value(QStringLiteral("kind")).toString(),
                                   std::max(0, item.value(QStringLiteral("limit")).toInt()), series});
        }
        // A plan without its days or items is of no use to a child.
        if (!plan.Title.isEmpty() && plan.From.isValid() && plan.Until.isValid() && !plan.Items.isEmpty())
            plans.append(plan);
    }
    return plans;
}

// The list becomes the whole content of the file, so it must hold every plan that is to remain.
bool WorkPlans::Save(const QList<WorkPlan> &plans, const QString &path)
{
    return win::WriteFileAtomically(path, ToJson(plans));
}

QList<WorkPlan> WorkPlans::Load(const QString &path)
{
    QFile file(path);
    // The size is checked before reading, so a file over the limit gives no plans at all instead
    // of being cut and parsed in part.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return {};
    return FromJson(file.read(kMaxFileBytes));
}

QList<WorkPlan> WorkPlans::Current(const QList<WorkPlan> &plans, const QDate &today)
{
    QList<WorkPlan> current;
    std::copy_if(plans.cbegin(), plans.cend(), std::back_inserter(current),
                 [&today](const WorkPlan &plan) { return plan.IsCurrent(today); });
    // Stable, so plans that end on the same day keep the order they came in.
    std::stable_sort(current.begin(), current.end(),
                     [](const WorkPlan &a, const WorkPlan &b) { return a.Until < b.Until; });
    return current;
}

bool WorkPlans::Counts(const WorkPlan::Item &item, const QString &kind, int limit)
{
    // An item with Limit 7 takes only series of its kind played with 7; one with Limit 0 takes its
    // kind with whatever limit was played.
    return item.Kind == kind && (item.Limit == 0 || item.Limit == limit);
}

// The result runs parallel to plan.Items, one number for each item at the same index. The numbers
// are not capped: an item that wants 2 series can show 5, and Progress cuts that for display.
QList<int> WorkPlans::Played(RecordStore &store, const RecordFilter &child, const WorkPlan &plan)
{
    QList<int> played(plan.Items.size(), 0);
    // One call per exercise: a series is counted at its first exercise.
    QString lastSeries;
    (void)store.VisitSummaries(
        child, [&](const SeriesRecord &series, const QString &, ExerciseOutcome, double, const QDate &day) {
            // This relies on a series' exercises arriving one after another; were two series
            // mixed, each would be counted again on its return.
            if (series.Id == lastSeries)
                return;
            // Remembered before the checks below, so a series they turn away is not checked again
            // at its next exercise.
            lastSeries = series.Id;
            // A series broken off is no series done.
            if (!series.EndedAt.isValid() || series.Count <= 0 || day < plan.From || day > plan.Until)
                return;
            // The loop goes on after a match, since one series may serve several items: played
            // with limit 7, it raises both an item with Limit 7 and one with Limit 0 of the same
            // kind.
            for (qsizetype i = 0; i < plan.Items.size(); ++i) {
                if (Counts(plan.Items[i], series.Kind, series.Limit))
                    ++played[i];
            }
        }); // what could be read counts; a damaged record only shows less done
    return played;
}

QString WorkPlans::Progress(const WorkPlan::Item &item, int played, const QString &kindTitle)
{
    // Capped at the number wanted, so 5 played of 2 reads "2 von 2". Noun is given the number
    // wanted, not the number played. The noun and the title go in with one call, so a percent sign
    // in the title is not taken for a place marker.
    return QStringLiteral("%1 von %2 %3 %4")
        .arg(std::min(played, item.Series))
        .arg(item.Series)
        .arg(german::Noun(item.Series, QStringLiteral("Reihe"), QStringLiteral("Reihen")), kindTitle);
}
