// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/SchoolPlans.h"

#include "records/WorkPlans.h"
#include "records/school/ClassReport.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The plans with their items in order, of one class or all; items as "kind:limit:series" joined by ",".
SchoolResult readPlans(QSqlDatabase &db, const QString &whereClause, const QVariantList &values,
                       QList<WorkPlan> &plans)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The join gives one row for each item, so a plan without items does not appear. p.id stands
    // before i.seq in the order to keep the rows of one plan together even when two plans share
    // end day and title. Only the condition's text is put in at %1; its values are bound. "limit"
    // is quoted because it is a reserved word in SQL.
    query.prepare(QStringLiteral("SELECT p.id, p.class, p.title, to_char(p.valid_from, 'YYYY-MM-DD'), "
                                 "to_char(p.valid_until, 'YYYY-MM-DD'), i.kind, i.\"limit\", i.series "
                                 "FROM pimo.plans p JOIN pimo.plan_items i ON i.plan_id = p.id %1 "
                                 "ORDER BY p.valid_until, p.title, p.id, i.seq")
                      .arg(whereClause));
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        return ClassReport::Refusal(query);
    // Cleared only once the query has succeeded, so a refused one leaves the caller's list as it
    // was.
    plans.clear();
    while (query.next()) {
        const QString id = query.value(0).toString();
        // A change of id starts a new plan: rows with the ids A, A, B give A with two items and B
        // with one. This works only because the rows of a plan follow each other.
        if (plans.isEmpty() || plans.last().Id != id)
            plans.append({id,
                          query.value(1).toString(),
                          query.value(2).toString(),
                          QDate::fromString(query.value(3).toString(), Qt::ISODate),
                          QDate::fromString(query.value(4).toString(), Qt::ISODate),
                          {}});
        plans.last().Items.append(
            {query.value(5).toString(), query.value(6).toInt(), query.value(7).toInt()});
    }
    return {};
}

} // namespace

namespace {

// The sentence for a plan that another teacher deleted meanwhile.
SchoolResult gone()
{
    return SchoolResult::Failure(
        QStringLiteral("Den Plan gibt es nicht mehr: jemand anderes hat ihn inzwischen gelöscht."));
}

// What the server refused, after taking back the transaction.
SchoolResult refused(QSqlDatabase &db, const QSqlQuery &failed)
{
    // After an error PostgreSQL refuses further statements until the transaction is taken back, so
    // without the rollback the connection would be of no use to the next call.
    const SchoolResult result = ClassReport::Refusal(failed);
    db.rollback();
    return result;
}

SchoolResult begin(QSqlDatabase &db)
{
    if (!db.transaction())
        return SchoolResult::Failure(QStringLiteral("Die Schul-Datenbank antwortet nicht."),
                                     db.lastError().databaseText());
    return {};
}

SchoolResult commit(QSqlDatabase &db)
{
    if (!db.commit())
        return SchoolResult::Failure(QStringLiteral("Die Schul-Datenbank hat den Plan nicht gespeichert."),
                                     db.lastError().databaseText());
    return {};
}

// The plan's items in order, inside the transaction.
SchoolResult insertItems(QSqlDatabase &db, const WorkPlan &plan)
{
    // Items are numbered from 1 in the order of the list, and readPlans sorts by this number. A
    // refused item has already rolled the whole transaction back through refused, so callers just
    // return the result.
    int seq = 0;
    for (const WorkPlan::Item &item : std::as_const(plan.Items)) {
        QSqlQuery add(db);
        add.prepare(QStringLiteral("INSERT INTO pimo.plan_items (plan_id, seq, kind, \"limit\", series) "
                                   "VALUES (CAST(? AS uuid), ?, ?, ?, ?)"));
        add.addBindValue(plan.Id);
        add.addBindValue(++seq);
        add.addBindValue(item.Kind);
        add.addBindValue(item.Limit);
        add.addBindValue(item.Series);
        if (!add.exec())
            return refused(db, add);
    }
    return {};
}

// A plan's class, name and days, in the order the statements that store a plan name them.
void bindHead(QSqlQuery &query, const WorkPlan &plan)
{
    // Fills the first four placeholders, so it must run before any other value is bound. The days
    // go as ISO text, such as 2024-05-10, which the statements cast to date.
    query.addBindValue(plan.SchoolClass);
    query.addBindValue(plan.Title);
    query.addBindValue(plan.From.toString(Qt::ISODate));
    query.addBindValue(plan.Until.toString(Qt::ISODate));
}

} // namespace

// Stores the head and its items in one transaction, so no plan is left with only some of its
// items. The server makes the id, which is written into plan before the items because they refer
// to it; it is valid only when the result is Ok.
SchoolResult SchoolPlans::Add(QSqlDatabase &db, WorkPlan &plan)
{
    if (SchoolResult started = begin(db); !started.Ok())
        return started;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO pimo.plans (class, title, valid_from, valid_until) "
                                 "VALUES (?, ?, CAST(? AS date), CAST(? AS date)) RETURNING id"));
    bindHead(query, plan);
    if (!query.exec() || !query.next())
        return refused(db, query);
    plan.Id = query.value(0).toString();
    if (SchoolResult items = insertItems(db, plan); !items.Ok())
        return items;
    return commit(db);
}

SchoolResult SchoolPlans::Change(QSqlDatabase &db, const WorkPlan &plan)
{
    if (SchoolResult started = begin(db); !started.Ok())
        return started;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE pimo.plans SET class = ?, title = ?, valid_from = CAST(? AS date), "
                                 "valid_until = CAST(? AS date) WHERE id = CAST(? AS uuid)"));
    bindHead(query, plan);
    // The fifth placeholder, after the four of bindHead.
    query.addBindValue(plan.Id);
    if (!query.exec())
        return refused(db, query);
    // An UPDATE that finds no row is no error for the server, so only the count shows that the
    // plan is gone. This is settled before the items are touched, as new ones would refer to a
    // plan that does not exist.
    if (query.numRowsAffected() != 1) {
        db.rollback();
        return gone();
    }
    // The items anew: a teacher may have added, removed or reordered them.
    QSqlQuery clear(db);
    clear.prepare(QStringLiteral("DELETE FROM pimo.plan_items WHERE plan_id = CAST(? AS uuid)"));
    clear.addBindValue(plan.Id);
    if (!clear.exec())
        return refused(db, clear);
    if (SchoolResult items = insertItems(db, plan); !items.Ok())
        return items;
    return commit(db);
}

// A single statement that commits by itself, so there is no transaction to take back on failure. A
// count of 0 means the plan was already gone.
SchoolResult SchoolPlans::Delete(QSqlDatabase &db, const QString &planId)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("DELETE FROM pimo.plans WHERE id = CAST(? AS uuid)"));
    query.addBindValue(planId);
    if (!query.exec())
        return ClassReport::Refusal(query);
    return query.numRowsAffected() == 1 ? SchoolResult() : gone();
}

SchoolResult SchoolPlans::Fetch(QSqlDatabase &db, const QString &schoolClass, const QDate &today,
                                QList<WorkPlan> &plans)
{
    // The last day still counts: a plan valid until 10 May is returned on 10 May and no longer on
    // 11 May. The first day is not tested, so plans that begin later are returned too.
    return readPlans(db, QStringLiteral("WHERE p.class = ? AND p.valid_until >= CAST(? AS date)"),
                     {schoolClass, today.toString(Qt::ISODate)}, plans);
}

// Reads all plans first, then asks once for each plan. If one of these later queries is refused,
// progress holds the plans finished up to then, so it is to be used only when the result is Ok.
SchoolResult SchoolPlans::Progress(QSqlDatabase &db, QList<PlanProgress> &progress)
{
    QList<WorkPlan> plans;
    if (SchoolResult read = readPlans(db, QString(), {}, plans); !read.Ok())
        return read;
    progress.clear();
    for (const WorkPlan &plan : std::as_const(plans)) {
        PlanProgress entry{plan, {}};
        // Each child of the class with its finished series of each item's kind in the plan's days; the
        // series index on class keeps this to the class's rows.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        // The conditions on the series stand in the join and not in WHERE, so a child without a
        // matching series keeps one row, with a null kind. The end is the day after valid_until,
        // exclusive: with 10 May as the last day, a series begun that evening counts, one begun at
        // midnight after it does not.
        query.prepare(QStringLiteral(
            "SELECT c.id, c.name, s.kind, s.\"limit\", count(s.id) FROM pimo.children c "
            "LEFT JOIN pimo.series s ON s.child_id = c.id AND s.class = c.class AND s.ended_at IS NOT NULL "
            "AND s.started_at >= CAST(? AS date) AND s.started_at < CAST(? AS date) + 1 "
            "WHERE c.class = ? GROUP BY c.id, c.name, s.kind, s.\"limit\" ORDER BY c.name, c.id"));
        query.addBindValue(plan.From.toString(Qt::ISODate));
        query.addBindValue(plan.Until.toString(Qt::ISODate));
        query.addBindValue(plan.SchoolClass);
        if (!query.exec())
            return ClassReport::Refusal(query);
        while (query.next()) {
            const QString id = query.value(0).toString();
            // Rows are sorted by name and then id, so two children of the same name stay apart.
            // Played starts with a zero for each item of the plan and shares its index with
            // plan.Items.
            if (entry.Children.isEmpty() || entry.Children.last().ChildId != id)
                entry.Children.append({id, query.value(1).toString(), QList<int>(plan.Items.size(), 0)});
            for (qsizetype i = 0; i < plan.Items.size(); ++i) {
                // The null kind of a child without series adds nothing, so the child is listed
                // with zeros. Each row is a group of series with the same kind and limit, and
                // several may count for one item: groups of 2 and 3 series that both fit item 0
                // give Played[0] = 5.
                if (!query.value(2).isNull() &&
                    WorkPlans::Counts(plan.Items[i], query.value(2).toString(), query.value(3).toInt()))
                    entry.Children.last().Played[i] += query.value(4).toInt();
            }
        }
        progress.append(entry);
    }
    return {};
}
