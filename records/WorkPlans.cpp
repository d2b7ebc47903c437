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
constexpr int kMaxItems = 20;

} // namespace

QString WorkPlans::DefaultPath()
{
    return QDir(win::Paths::userDataDirectory()).filePath(QStringLiteral("plaene.json"));
}

QByteArray WorkPlans::ToJson(const QList<WorkPlan> &plans)
{
    QJsonArray array;
    for (const WorkPlan &plan : plans) {
        QJsonArray items;
        for (const WorkPlan::Item &item : plan.items)
            items.append(QJsonObject{{QStringLiteral("kind"), item.kind},
                                     {QStringLiteral("limit"), item.limit},
                                     {QStringLiteral("series"), item.series}});
        array.append(QJsonObject{{QStringLiteral("id"), plan.id},
                                 {QStringLiteral("class"), plan.schoolClass},
                                 {QStringLiteral("title"), plan.title},
                                 {QStringLiteral("from"), plan.from.toString(Qt::ISODate)},
                                 {QStringLiteral("until"), plan.until.toString(Qt::ISODate)},
                                 {QStringLiteral("items"), items}});
    }
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

QList<WorkPlan> WorkPlans::FromJson(const QByteArray &json)
{
    QList<WorkPlan> plans;
    for (const QJsonValue &value : QJsonDocument::fromJson(json).array()) {
        const QJsonObject object = value.toObject();
        WorkPlan plan;
        plan.id = object.value(QStringLiteral("id")).toString();
        plan.schoolClass = object.value(QStringLiteral("class")).toString();
        plan.title = object.value(QStringLiteral("title")).toString().left(80);
        plan.from = QDate::fromString(object.value(QStringLiteral("from")).toString(), Qt::ISODate);
        plan.until = QDate::fromString(object.value(QStringLiteral("until")).toString(), Qt::ISODate);
        for (const QJsonValue &entry : object.value(QStringLiteral("items")).toArray()) {
            const QJsonObject item = entry.toObject();
            const int series = item.value(QStringLiteral("series")).toInt();
            if (series >= 1 && plan.items.size() < kMaxItems)
                plan.items.append({item.value(QStringLiteral("kind")).toString(),
                                   std::max(0, item.value(QStringLiteral("limit")).toInt()), series});
        }
        // A plan without its days or items is of no use to a child.
        if (!plan.title.isEmpty() && plan.from.isValid() && plan.until.isValid() && !plan.items.isEmpty())
            plans.append(plan);
    }
    return plans;
}

bool WorkPlans::Save(const QList<WorkPlan> &plans, const QString &path)
{
    return win::WriteFileAtomically(path, ToJson(plans));
}

QList<WorkPlan> WorkPlans::Load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileBytes)
        return {};
    return FromJson(file.read(kMaxFileBytes));
}

QList<WorkPlan> WorkPlans::Current(const QList<WorkPlan> &plans, const QDate &today)
{
    QList<WorkPlan> current;
    std::copy_if(plans.cbegin(), plans.cend(), std::back_inserter(current),
                 [&today](const WorkPlan &plan) { return plan.IsCurrent(today); });
    std::stable_sort(current.begin(), current.end(),
                     [](const WorkPlan &a, const WorkPlan &b) { return a.until < b.until; });
    return current;
}

bool WorkPlans::Counts(const WorkPlan::Item &item, const QString &kind, int limit)
{
    return item.kind == kind && (item.limit == 0 || item.limit == limit);
}

QList<int> WorkPlans::Played(RecordStore &store, const RecordFilter &child, const WorkPlan &plan)
{
    QList<int> played(plan.items.size(), 0);
    // One call per exercise: a series is counted at its first exercise.
    QString lastSeries;
    (void)store.VisitSummaries(
        child, [&](const SeriesRecord &series, const QString &, ExerciseOutcome, double, const QDate &day) {
            if (series.id == lastSeries)
                return;
            lastSeries = series.id;
            // A series broken off is no series done.
            if (!series.endedAt.isValid() || series.count <= 0 || day < plan.from || day > plan.until)
                return;
            for (qsizetype i = 0; i < plan.items.size(); ++i) {
                if (Counts(plan.items[i], series.kind, series.limit))
                    ++played[i];
            }
        }); // what could be read counts; a damaged record only shows less done
    return played;
}

QString WorkPlans::Progress(const WorkPlan::Item &item, int played, const QString &kindTitle)
{
    return QStringLiteral("%1 von %2 %3 %4")
        .arg(std::min(played, item.series))
        .arg(item.series)
        .arg(german::Noun(item.series, QStringLiteral("Reihe"), QStringLiteral("Reihen")), kindTitle);
}
