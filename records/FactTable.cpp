// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/FactTable.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Keeps one row per child and fact in the table fact. Posts decides whether an exercise counts and
// turns it into a fact and a posting; Post merges that into the stored row, while Fill gathers all
// recorded exercises in memory before writing. Read and ReadAll load the rows back. The column
// order below is shared: readRow and postingAt count columns by position, and write binds its
// values in the same order, so a change here must be made there too.
const QString kColumns =
    QStringLiteral("operation, a, b, posed, first_try, last_at, last_first_try, last_seconds, previous_at, "
                   "previous_first_try, previous_seconds");

QString isoTime(const QDateTime &time)
{
    // Qt::ISODate writes whole seconds, so a time read back has lost its milliseconds.
    return time.toUTC().toString(Qt::ISODate);
}

void bindPosting(QSqlQuery &query, const std::optional<FactHistory::Posting> &posting)
{
    // A missing posting still binds three values, or the placeholders after it would shift.
    // postingAt takes the NULL time as no posting.
    if (!posting) {
        for (int i = 0; i < 3; ++i)
            query.addBindValue(QVariant());
        return;
    }
    query.addBindValue(isoTime(posting->At));
    query.addBindValue(posting->FirstTry ? 1 : 0);
    query.addBindValue(posting->Seconds);
}

std::optional<FactHistory::Posting> postingAt(const QSqlQuery &query, int column)
{
    if (query.isNull(column))
        return std::nullopt;
    return FactHistory::Posting{QDateTime::fromString(query.value(column).toString(), Qt::ISODate).toUTC(),
                                query.value(column + 1).toInt() != 0, query.value(column + 2).toDouble()};
}

// A row in the order of kColumns, after the columns before first.
bool readRow(const QSqlQuery &query, int first, Fact &fact, FactHistory &history)
{
    const std::optional<Fact::Operation> operation = Fact::FromStoredName(query.value(first).toString());
    const int a = query.value(first + 1).toInt();
    const int b = query.value(first + 2).toInt();
    // A row no program of ours writes is left out rather than shown as something else.
    if (!operation || !Fact::IsFact(*operation, a, b))
        return false;
    fact = {*operation, a, b};
    history.Posed = query.value(first + 3).toInt();
    history.FirstTry = query.value(first + 4).toInt();
    // Operation, a, b and the two counts fill the first five columns; a posting takes three, so
    // the previous one starts at first + 8.
    history.Last = postingAt(query, first + 5);
    history.Previous = postingAt(query, first + 8);
    return true;
}

// Without a name is the empty id.
void bindKey(QSqlQuery &query, const QString &childId, const Fact &fact)
{
    // A null QString would be bound as NULL, and child_id = NULL matches no row in SQL.
    query.addBindValue(childId.isNull() ? QStringLiteral("") : childId);
    query.addBindValue(Fact::StoredName(fact.Operator));
    query.addBindValue(fact.A);
    query.addBindValue(fact.B);
}

bool write(QSqlDatabase &db, const QString &childId, const Fact &fact, const FactHistory &history)
{
    QSqlQuery query(db);
    // The row is written whole, not added to, so history must carry the complete counts. Twelve
    // placeholders: four for the key, two counts, three for each posting.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO fact (child_id, ") + kColumns +
                  QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    bindKey(query, childId, fact);
    query.addBindValue(history.Posed);
    query.addBindValue(history.FirstTry);
    bindPosting(query, history.Last);
    bindPosting(query, history.Previous);
    return query.exec();
}

} // namespace

bool FactTable::Posts(const QString &text, ExerciseOutcome outcome, double seconds, const QDateTime &posedAt,
                      Fact &fact, FactHistory::Posting &posting)
{
    // fact and posting are set only when the result is true.
    if (outcome == ExerciseOutcome::Cancelled)
        return false;
    const std::optional<Fact> found = Fact::FromText(text);
    if (!found)
        return false;
    fact = *found;
    // AfterRetry and SolutionShown are postings too, just not right at the first try.
    posting = {posedAt.toUTC(), outcome == ExerciseOutcome::FirstTry, seconds};
    return true;
}

bool FactTable::Post(QSqlDatabase &db, const QString &childId, const QString &text, ExerciseOutcome outcome,
                     double seconds, const QDateTime &posedAt)
{
    Fact fact;
    FactHistory::Posting posting;
    // An exercise that is no posting is no failure, so the caller can carry on.
    if (!Posts(text, outcome, seconds, posedAt, fact, posting))
        return true;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT ") + kColumns +
                  QStringLiteral(" FROM fact WHERE child_id = ? AND operation = ? AND a = ? AND b = ?"));
    bindKey(query, childId, fact);
    if (!query.exec())
        return false;
    FactHistory history;
    Fact stored;
    // Without a stored row history stays empty, and the posting below makes Posed 1.
    if (query.next())
        readRow(query, 0, stored, history);
    // Ends the SELECT before write changes the same table on this connection.
    query.finish();
    history.Post(posting);
    return write(db, childId, fact, history);
}

bool FactTable::Fill(QSqlDatabase &db)
{
    QHash<QString, Facts> facts;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The order matters for equal times: FactHistory::Post ranks the later call as the later
    // posting, so the higher ordinal wins.
    if (!query.exec(
            QStringLiteral("SELECT coalesce(s.child_id, ''), e.text, e.outcome, e.seconds, e.posed_at "
                           "FROM exercise e JOIN series s ON s.id = e.series_id ORDER BY e.ordinal")))
        return false;
    while (query.next()) {
        Fact fact;
        FactHistory::Posting posting;
        const QDateTime at = QDateTime::fromString(query.value(4).toString(), Qt::ISODate);
        // An unknown outcome name is taken as Cancelled, which Posts turns away.
        const ExerciseOutcome outcome =
            outcome::fromStoredName(query.value(2).toString()).value_or(ExerciseOutcome::Cancelled);
        if (Posts(query.value(1).toString(), outcome, query.value(3).toDouble(), at, fact, posting))
            facts[query.value(0).toString()][fact].Post(posting);
    }
    for (auto child = facts.cbegin(); child != facts.cend(); ++child) {
        for (auto fact = child->cbegin(); fact != child->cend(); ++fact) {
            // Stops at the first row refused; undoing the rows already written is up to the
            // caller's transaction.
            if (!write(db, child.key(), fact.key(), fact.value()))
                return false;
        }
    }
    return true;
}

bool FactTable::Read(QSqlDatabase &db, const QString &childId, Facts &facts)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ") + kColumns + QStringLiteral(" FROM fact WHERE child_id = ?"));
    query.addBindValue(childId.isNull() ? QStringLiteral("") : childId);
    if (!query.exec())
        return false;
    // Rows go into facts on top of what it already holds, as nothing clears it. A row readRow
    // refuses is skipped and the result is still true.
    while (query.next()) {
        Fact fact;
        FactHistory history;
        if (readRow(query, 0, fact, history))
            facts.insert(fact, history);
    }
    return true;
}

bool FactTable::ReadAll(QSqlDatabase &db, QHash<QString, Facts> &facts)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT child_id, ") + kColumns + QStringLiteral(" FROM fact")))
        return false;
    while (query.next()) {
        Fact fact;
        FactHistory history;
        // child_id takes column 0, so the fact's columns start at 1. A child gets an entry only
        // once one of its rows is accepted.
        if (readRow(query, 1, fact, history))
            facts[query.value(0).toString()].insert(fact, history);
    }
    return true;
}
