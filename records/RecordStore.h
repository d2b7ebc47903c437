// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FactTable.h"
#include "records/LeitnerCard.h"
#include "records/RecordFilter.h"
#include "records/SeriesRecord.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>

#include <functional>
#include <optional>

// The learning record in pimo.sqlite. A failed write never stops practice and never costs a stored row:
// what could not be written stays in memory for this run and is written with the next series. A file
// of a newer version is only read. Use an object on one thread only (Qt SQL connections are per thread).
class RecordStore
{
public:
    enum class Access { ReadWrite, ReadOnly };

    explicit RecordStore(QString path = DefaultPath(), Access access = Access::ReadWrite);
    ~RecordStore();
    RecordStore(const RecordStore &) = delete;
    RecordStore &operator=(const RecordStore &) = delete;

    // pimo.sqlite in the user's data directory.
    static QString DefaultPath();

    // Writes the series, its exercises and the child's changed cards of that kind in one transaction,
    // together with everything kept from earlier failures. Returns false when it had to keep them.
    [[nodiscard]] bool Save(const SeriesRecord &series, const QList<LeitnerCard> &cards = {});
    // The cards of one child (empty id: without a name) and kind, this run's unsaved changes included.
    QList<LeitnerCard> Cards(const QString &childId, const QString &kind);

    // Every recorded exercise the filter selects, with its series (exercises of series left empty), in
    // the order they were posed; this run's unsaved series come last.
    using Visitor = std::function<void(const SeriesRecord &, const ExerciseRecord &)>;
    // Returns false when the file could not be read (what it could read has been visited).
    bool VisitExercises(const RecordFilter &filter, const Visitor &visit);
    // The same for what figures need, read quicker: of each answer its text, outcome, seconds and the
    // local day it was posed on.
    using SummaryVisitor = std::function<void(const SeriesRecord &, const QString &text, ExerciseOutcome,
                                              double seconds, const QDate &day)>;
    bool VisitSummaries(const RecordFilter &filter, const SummaryVisitor &visit);

    // One child's basic facts (empty id: without a name), this run's unsaved series included. complete
    // says whether the file could be read.
    FactTable::Facts Facts(const QString &childId, bool *complete = nullptr);
    // Every child's, by child id.
    QHash<QString, FactTable::Facts> FactsOfAll(bool *complete = nullptr);

    // The German message for a problem with the file, once per run: empty when there is none or it was
    // taken before.
    QString TakeNewProblem();
    bool IsReadOnly() const { return m_readOnly; }
    int PendingSeries() const { return int(m_pending.size()); }

private:
    struct PendingCards
    {
        QString childId;
        QString kind;
        QList<LeitnerCard> cards;
    };

    bool open();
    // One child's facts (nothing: everybody's) into facts by child id; false when the file was unreadable.
    bool readFacts(const std::optional<QString> &childId, QHash<QString, FactTable::Facts> &facts);
    // This run's series that are not in the file yet.
    void visitPending(const RecordFilter &filter, const Visitor &visit) const;
    // The filtered series by id; false when they could not be read.
    bool readSeries(const RecordFilter &filter, QHash<QString, SeriesRecord> &series);
    // Runs the query over the exercises of the filtered series with these columns after e.series_id.
    bool queryExercises(const RecordFilter &filter, const QString &columns, QSqlQuery &query);
    void close();
    bool writePending();
    void fail(const QString &message);

    QString m_path;
    Access m_access;
    QString m_connection;
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_readOnly = false;
    bool m_empty = false; // a reader found the file without tables
    QList<SeriesRecord> m_pending;
    QList<PendingCards> m_pendingCards;
    QString m_problem;
    bool m_problemTaken = false;
};
