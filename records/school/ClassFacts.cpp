// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ClassFacts.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The children of each class: those who practised there under a name.
const QString kMembers =
    QStringLiteral("SELECT DISTINCT class, child_id, child_name FROM pimo.child_kind_totals "
                   "WHERE child_id <> '00000000-0000-0000-0000-000000000000'");

SchoolResult failed(const QSqlQuery &query)
{
    return SchoolResult::Failure(QStringLiteral("Die Klassenansicht kann die Grundaufgaben nicht lesen: %1")
                                     .arg(query.lastError().databaseText().trimmed()));
}

// Reads operation, a and b from three neighbouring columns, the first at the given index: 1 where
// the class stands before them, otherwise 0. An unknown operation name or numbers that make no
// fact give nothing, and the callers skip that row.
std::optional<Fact> factOf(const QSqlQuery &query, int first)
{
    const std::optional<Fact::Operation> operation = Fact::FromStoredName(query.value(first).toString());
    const int a = query.value(first + 1).toInt();
    const int b = query.value(first + 2).toInt();
    if (!operation || !Fact::IsFact(*operation, a, b))
        return std::nullopt;
    return Fact{*operation, a, b};
}

// Maps the state names of the server's queries. A name not listed here, which includes the 'new'
// that NotSure's query writes, becomes New.
FactFluency::State stateOf(const QString &name)
{
    if (name == QLatin1String("sure"))
        return FactFluency::State::Sure;
    if (name == QLatin1String("right"))
        return FactFluency::State::Right;
    if (name == QLatin1String("practising"))
        return FactFluency::State::Practising;
    return FactFluency::State::New;
}

} // namespace

// Three queries fill the figures: facts by class, facts over the whole school, and the numbers of
// children. The school's figures are queried, not added up from the classes. A failed query leaves
// what was read until then, so the figures are complete only after a success.
SchoolResult ClassFacts::Load(QSqlDatabase &db, double sureSeconds)
{
    Classes.clear();
    All = {};
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The server judges each child's facts; only the counts per class come over.
    query.prepare(QStringLiteral("WITH members AS (") + kMembers +
                  QStringLiteral(") SELECT m.class, f.operation, f.a, f.b, "
                                 "count(*) FILTER (WHERE pimo.fact_state(f, ?) = 'sure'), count(*) "
                                 "FROM members m JOIN pimo.child_facts f ON f.child_id = m.child_id "
                                 "GROUP BY 1, 2, 3, 4"));
    // kMembers has no question mark of its own, so this value meets the one in fact_state.
    query.addBindValue(sureSeconds);
    if (!query.exec())
        return failed(query);
    while (query.next()) {
        if (const std::optional<Fact> fact = factOf(query, 1)) {
            Counts &counts = Classes[query.value(0).toString()];
            // Sure is the filtered part of what Posed counts, so it cannot be larger: 12 and 20,
            // for example. A fact nobody is sure of is still entered, with 0.
            counts.Sure.insert(*fact, query.value(4).toInt());
            counts.Posed.insert(*fact, query.value(5).toInt());
        }
    }
    // The whole school counts each child once, also one who practised in two classes.
    query.prepare(QStringLiteral("WITH members AS (SELECT DISTINCT child_id FROM (") + kMembers +
                  QStringLiteral(") m) SELECT f.operation, f.a, f.b, "
                                 "count(*) FILTER (WHERE pimo.fact_state(f, ?) = 'sure'), count(*) "
                                 "FROM members m JOIN pimo.child_facts f ON f.child_id = m.child_id "
                                 "GROUP BY 1, 2, 3"));
    query.addBindValue(sureSeconds);
    if (!query.exec())
        return failed(query);
    while (query.next()) {
        if (const std::optional<Fact> fact = factOf(query, 0)) {
            All.Sure.insert(*fact, query.value(3).toInt());
            All.Posed.insert(*fact, query.value(4).toInt());
        }
    }
    // Children are counted from the members alone, so one without a row in child_facts is
    // included. A child who practised in two classes adds 1 to each of them and 1 to the school.
    // The second half of the union marks the school's total with NULL in place of a class name.
    if (!query.exec(
            QStringLiteral("SELECT class, count(DISTINCT child_id) FROM (") + kMembers +
            QStringLiteral(") m GROUP BY class UNION ALL SELECT NULL, count(DISTINCT child_id) FROM (") +
            kMembers + QStringLiteral(") m")))
        return failed(query);
    // A class that had no fact in the first query gets its entry here, with its number of children
    // and no facts.
    while (query.next()) {
        if (query.isNull(0))
            All.Children = query.value(1).toInt();
        else
            Classes[query.value(0).toString()].Children = query.value(1).toInt();
    }
    return {};
}

FactOverview ClassFacts::Overview(const QString &schoolClass) const
{
    // Null chooses the school, while an empty name is looked up like that of a class. A class that
    // was not loaded gives no facts and 0 children. Both branches yield a copy, which the
    // reference keeps alive until the method returns.
    const Counts &counts = schoolClass.isNull() ? All : Classes.value(schoolClass);
    return FactOverview::OfCounts(counts.Sure, counts.Posed, counts.Children);
}

// Starts from the members and joins the fact's row to them, so a child who was never given the
// fact appears as 'new' instead of dropping out. Grouping by child_id gives each child one row,
// also over several classes, and max settles on one name.
SchoolResult ClassFacts::NotSure(QSqlDatabase &db, const QString &schoolClass, const Fact &fact,
                                 double sureSeconds, QList<Child> &children)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("WITH members AS (SELECT child_id, max(child_name) AS name FROM (") + kMembers +
        QStringLiteral(") m WHERE ? OR class = ? GROUP BY child_id) "
                       "SELECT m.name, CASE WHEN f.child_id IS NULL THEN 'new' "
                       "ELSE pimo.fact_state(f, ?) END AS state FROM members m "
                       "LEFT JOIN pimo.child_facts f ON f.child_id = m.child_id AND f.operation = ? "
                       "AND f.a = ? AND f.b = ? ORDER BY m.name"));
    // The values follow the order of the question marks: whole school or not, class, seconds,
    // operation, a, b. When the first is true, the comparison with the class no longer matters.
    query.addBindValue(schoolClass.isNull());
    query.addBindValue(schoolClass.isNull() ? QString() : schoolClass);
    query.addBindValue(sureSeconds);
    query.addBindValue(Fact::StoredName(fact.Operator));
    query.addBindValue(fact.A);
    query.addBindValue(fact.B);
    if (!query.exec())
        return failed(query);
    // Emptied only after the query succeeded, so a failure leaves the caller's list as it was.
    children.clear();
    while (query.next()) {
        const FactFluency::State state = stateOf(query.value(1).toString());
        if (state != FactFluency::State::Sure)
            children.append({query.value(0).toString(), state});
    }
    return {};
}

// The cast makes the server refuse a childId that is no uuid text, which comes back as a failure.
// A child without any facts is a success with an empty table.
SchoolResult ClassFacts::OfChild(QSqlDatabase &db, const QString &childId, FactTable::Facts &facts)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral(
        "SELECT operation, a, b, posed, first_try, "
        "to_char(last_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), last_first_try, "
        "last_seconds, "
        "to_char(previous_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), previous_first_try, "
        "previous_seconds FROM pimo.child_facts WHERE child_id = ?::uuid"));
    query.addBindValue(childId);
    if (!query.exec())
        return failed(query);
    // As in NotSure, the caller's table is replaced only once the query has succeeded.
    facts.clear();
    // Reads one posting of the current row from three neighbouring columns: time, right at the
    // first try, seconds. A NULL time means there was none: after a single posting, column 8 is
    // NULL and Previous stays empty. The time keeps its milliseconds, which the query's format and
    // ISODateWithMs both provide for.
    const auto posting = [&query](int column) -> std::optional<FactHistory::Posting> {
        if (query.isNull(column))
            return std::nullopt;
        return FactHistory::Posting{QDateTime::fromString(query.value(column).toString(), Qt::ISODateWithMs),
                                    query.value(column + 1).toBool(), query.value(column + 2).toDouble()};
    };
    while (query.next()) {
        if (const std::optional<Fact> fact = factOf(query, 0)) {
            FactHistory history;
            history.Posed = query.value(3).toInt();
            history.FirstTry = query.value(4).toInt();
            history.Last = posting(5);
            history.Previous = posting(8);
            facts.insert(*fact, history);
        }
    }
    return {};
}
