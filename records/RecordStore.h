// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/FactTable.h"
#include "records/LeitnerCard.h"
#include "records/RecordFilter.h"
#include "records/RecordState.h"
#include "records/RunningTotals.h"
#include "records/SeriesRecord.h"
#include "records/SeriesSummary.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <functional>

class SqliteRows;
#include <optional>

// The learning record in pimo.sqlite. A failed write never stops practice and never costs a stored row:
// what could not be written stays in memory and is written with the next try; what is still waiting when
// the program closes goes to the journal beside the file, which the next writer merges. A file of a newer
// version is only read. Use an object on one thread only (Qt SQL connections are per thread).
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
    // The answers of an exercise from the JSON array the file keeps them in.
    static QStringList AnswersFromJson(const QString &json);

    // Writes the series as far as it has come (its exercises are added to those written before) and the
    // child's cards of that kind in one transaction, together with everything kept from earlier
    // failures. The first write of a writer also closes the series an earlier run left open, as broken
    // off. Returns false when it had to keep them; Problem() then says why.
    [[nodiscard]] bool Save(const SeriesRecord &series, const QList<LeitnerCard> &cards = {});
    // Keeps the series and cards in memory as Save does, for the next write.
    void Keep(const SeriesRecord &series, const QList<LeitnerCard> &cards);
    // Tries again to write what is kept (and, the first time, to close what an earlier run left open).
    [[nodiscard]] bool Retry();
    // Writes what is still kept into the journal beside the file; false when that failed too.
    [[nodiscard]] bool KeepInJournal();
    // How long a write waits for a file that another program holds, from the next statement on.
    void SetBusyTimeout(int milliseconds);
    // The cards of one child (empty id: without a name) and kind, this run's unsaved changes included.
    QList<LeitnerCard> Cards(const QString &childId, const QString &kind);
    // The same for every kind the child has cards of, by kind.
    QHash<QString, QList<LeitnerCard>> CardsOf(const QString &childId);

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

    // Every recorded exercise the filter selects, in the order they were posed, as the SQL expressions
    // given make of its row (e. the exercise, s. its series), read as SQLite keeps them: for a reader
    // that passes rows on as text, such as a long table. Nothing when this run's series wait (they are in
    // no row yet) or the file could not be read; else whether every row was visited (visit may stop it).
    std::optional<bool> VisitColumns(const RecordFilter &filter, const QStringList &expressions,
                                     const std::function<bool(const SqliteRows &)> &visit);

    // The running totals of the filtered children; nothing when they cannot serve (an older file, series
    // of this run waiting, a file that cannot be read), so that the caller counts the rows instead.
    std::optional<RunningTotals::Figures> Totals(const RecordFilter &filter,
                                                 const RunningTotals::Window &window);

    // One child's basic facts (empty id: without a name), this run's unsaved series included. complete
    // says whether the file could be read.
    FactTable::Facts Facts(const QString &childId, bool *complete = nullptr);
    // Every child's, by child id.
    QHash<QString, FactTable::Facts> FactsOfAll(bool *complete = nullptr);

    // Why the last write failed; None after one that went through.
    RecordState::Problem Problem() const { return Cause; }
    // The history, newest first, a page at a time, so that a long record is never read whole: the number
    // of series the filter selects, and limit of them after the first offset. Only what is in the file.
    int SeriesCount(const RecordFilter &filter);
    QList<SeriesSummary> SeriesPage(const RecordFilter &filter, int offset, int limit);
    // One series with its exercises in their order; nothing when it is not in the file (or this run's).
    std::optional<SeriesRecord> SeriesWithExercises(const QString &id);
    // The latest answered exercises that were not right at the first try, newest first: text, solution and
    // what was typed; this run's unsaved ones too.
    using MissedVisitor =
        std::function<void(const QString &text, const QString &solution, const QStringList &answers)>;
    bool VisitMissed(const RecordFilter &filter, const MissedVisitor &visit, int latest);
    // Everybody who practised: each child id (empty: without a name) with the name of its latest series
    // and when that began (UTC).
    struct Practiser
    {
        QString ChildId;
        QString ChildName;
        QDateTime Last;
    };
    QList<Practiser> Practisers();

    // The German message for a problem with the file, once per run: empty when there is none or it was
    // taken before.
    QString TakeNewProblem();
    bool IsReadOnly() const { return ReadOnly; }
    // The series (or parts of series) kept in memory.
    int PendingSeries() const { return int(Pending.size()); }
    // Whether the last write that went through took a series that is no longer open, so that it may go
    // up to a school.
    bool WroteClosedSeries() const { return WroteClosed; }

private:
    bool Open();
    // One child's facts (nothing: everybody's) into facts by child id; false when the file was unreadable.
    bool ReadFacts(const std::optional<QString> &childId, QHash<QString, FactTable::Facts> &facts);
    // This run's series that are not in the file yet.
    void VisitPending(const RecordFilter &filter, const Visitor &visit) const;
    // The filtered series by id; false when they could not be read.
    bool ReadSeries(const RecordFilter &filter, QHash<QString, SeriesRecord> &series);
    // Runs the query over the exercises of the filtered series with these columns after e.series_id.
    bool QueryExercises(const RecordFilter &filter, const QString &columns, QSqlQuery &query);
    void Close();
    bool WritePending();
    bool TryWrite();
    void Merge(const SeriesRecord &series);
    void MergeCards(const KindCards &entry);
    void Fail(RecordState::Problem problem);

    QString Path;
    Access AskedAccess;
    QString Connection;
    QSqlDatabase Db;
    bool Opened = false;
    bool ReadOnly = false;
    bool Empty = false; // a reader found the file without tables
    int Version = 0;    // of the open file
    int BusyTimeoutMs;
    QList<SeriesRecord> Pending;
    QList<KindCards> PendingCards;
    QSet<QString> OwnSeries;  // the series this object was given, never closed as broken off
    bool Tidied = false;      // what an earlier run left open is closed, its journal merged
    bool JournalRead = false; // the journal is in m_pending
    RecordState::Problem Cause = RecordState::Problem::None;
    bool WroteClosed = false;
};
