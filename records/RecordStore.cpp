// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordStore.h"

#include "platform/core/Paths.h"
#include "records/FactTable.h"
#include "records/RecordJournal.h"
#include "records/RecordSchema.h"
#include "records/RunningTotals.h"
#include "records/SqliteRows.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>

namespace {

// A reader waits this long for a file another program holds; the writer retries by itself instead and
// waits less (SetBusyTimeout).
constexpr int kBusyTimeoutMs = 2000;

// SQLite's primary result codes, as Qt's driver gives them in nativeErrorCode().
RecordState::Problem problemOf(const QSqlError &error)
{
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number) & 0xff;
    if (!number)
        return RecordState::Problem::Damaged;
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return RecordState::Problem::Locked;
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN: no file can be made in the folder
    case 23: // SQLITE_AUTH
    case 3:  // SQLITE_PERM
        return RecordState::Problem::ReadOnly;
    case 13: // SQLITE_FULL
    case 10: // SQLITE_IOERR: SQLite says FULL only for ENOSPC; a quota or file-size limit fails so
        return RecordState::Problem::Full;
    default:
        return RecordState::Problem::Damaged;
    }
}

// Writes whole seconds in UTC, so 10:00:00.750 is stored as 10:00:00Z. With one zone and one
// layout the texts sort in the order of time, which the ORDER BY in Cards relies on.
QString isoTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

// The digits of text from position at, as a number; -1 when one is no digit.
int digits(QStringView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

QDateTime fromIso(const QString &text)
{
    // What isoTime writes, "2026-12-01T09:00:10Z", read directly: a long record has a million of them.
    if (text.size() == 20 && text[4] == u'-' && text[7] == u'-' && text[10] == u'T' && text[13] == u':' &&
        text[16] == u':' && text[19] == u'Z') {
        const QDate date(digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2));
        const QTime time(digits(text, 11, 2), digits(text, 14, 2), digits(text, 17, 2));
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::UTC);
    }
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

// An empty list becomes "[]" rather than an empty text, and the answers 11 and 12 become
// ["11","12"].
QString answersJson(const QStringList &answers)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(answers)).toJson(QJsonDocument::Compact));
}

} // namespace

QStringList RecordStore::AnswersFromJson(const QString &json)
{
    // What answersJson writes of plain answers, ["11","12"], split directly; anything else is parsed.
    if (json == QLatin1String("[]"))
        return {};
    if (json.startsWith(QLatin1String("[\"")) && json.endsWith(QLatin1String("\"]")) &&
        !json.contains(QLatin1Char('\\')))
        return json.mid(2, json.size() - 4).split(QStringLiteral("\",\""));
    QStringList answers;
    const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue &value : array)
        answers.append(value.toString());
    return answers;
}

namespace {

// Used for the child's id in the series table, where NULL marks a series practised without a name;
// filterCondition looks for exactly that.
QVariant nullIfEmpty(const QString &text)
{
    return text.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(text);
}

// A null QString would be bound as NULL, which the NOT NULL columns refuse.
QVariant notNull(const QString &text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

// Whether SQLite may open the path: a FIFO would block the open, a device or directory is no record,
// and a dangling link would create a file somewhere else.
bool isOpenable(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return false;
    // A path where nothing exists yet is accepted, since SQLite creates the file when a writer
    // opens it.
    return !info.exists() || info.isFile();
}

QString filterCondition(const RecordFilter &filter)
{
    switch (filter.Whose) {
    case RecordFilter::Who::All:
        return QStringLiteral("1");
    case RecordFilter::Who::NoName:
        return QStringLiteral("s.child_id IS NULL");
    case RecordFilter::Who::ChildId:
        return QStringLiteral("s.child_id = :who");
    case RecordFilter::Who::ChildName:
        return QStringLiteral("s.child_name = :who");
    }
    return QStringLiteral("0");
}

bool matches(const RecordFilter &filter, const SeriesRecord &series)
{
    switch (filter.Whose) {
    case RecordFilter::Who::All:
        return true;
    case RecordFilter::Who::NoName:
        return series.ChildId.isEmpty();
    case RecordFilter::Who::ChildId:
        return series.ChildId == filter.Value;
    case RecordFilter::Who::ChildName:
        return series.ChildName == filter.Value;
    }
    return false;
}

bool insertSeries(QSqlDatabase &db, const SeriesRecord &series, QSqlError &error)
{
    QSqlQuery query(db);
    // Written again as it goes on: what changes while a series is open is updated, an ended series
    // never again. A series whose commit was reported as failed but reached the file is not doubled.
    query.prepare(QStringLiteral(
        "INSERT INTO series (id, child_id, child_name, command, kind, title, \"limit\", started_at, "
        "ended_at, count, right_count, rewarded, reward, state) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (id) DO UPDATE SET ended_at = excluded.ended_at, right_count = excluded.right_count, "
        "rewarded = excluded.rewarded, reward = excluded.reward, state = excluded.state "
        "WHERE series.state <> 'ended'"));
    query.addBindValue(series.Id);
    query.addBindValue(nullIfEmpty(series.ChildId));
    query.addBindValue(notNull(series.ChildName));
    query.addBindValue(series.Command);
    query.addBindValue(notNull(series.Kind));
    query.addBindValue(notNull(series.Title));
    query.addBindValue(series.Limit);
    query.addBindValue(isoTime(series.StartedAt));
    query.addBindValue(isoTime(series.EndedAt));
    query.addBindValue(series.Count);
    query.addBindValue(series.RightCount);
    query.addBindValue(series.Rewarded ? 1 : 0);
    query.addBindValue(notNull(series.Reward));
    query.addBindValue(series_state::storedName(series.Status));
    if (!query.exec()) {
        error = query.lastError();
        return false;
    }

    QSqlQuery exercise(db);
    exercise.prepare(QStringLiteral(
        "INSERT INTO exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, "
        "retries, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"));
    for (const ExerciseRecord &record : series.Exercises) {
        exercise.addBindValue(record.Id);
        exercise.addBindValue(series.Id);
        exercise.addBindValue(record.Seq);
        exercise.addBindValue(isoTime(record.PosedAt));
        exercise.addBindValue(notNull(record.Text));
        exercise.addBindValue(answersJson(record.Answers));
        exercise.addBindValue(notNull(record.Solution));
        exercise.addBindValue(outcome::storedName(record.Outcome));
        exercise.addBindValue(record.Retries);
        exercise.addBindValue(record.Seconds);
        if (!exercise.exec()) {
            error = exercise.lastError();
            return false;
        }
        // Only a row new to the file is a new posting of its fact and counts in the totals.
        if (exercise.numRowsAffected() != 1)
            continue;
        const qint64 ordinal = exercise.lastInsertId().toLongLong();
        if (!FactTable::Post(db, series.ChildId, record.Text, record.Outcome, record.Seconds,
                             record.PosedAt)) {
            error = db.lastError();
            return false;
        }
        if (!RunningTotals::Post(db, series.ChildId, series.ChildName, series.Kind, series.Command,
                                 series.Title, ordinal, isoTime(record.PosedAt), record.Text, record.Outcome,
                                 record.Seconds, error))
            return false;
    }
    return true;
}

// A card from the query's columns text, solution, box, changed_in, updated_at, exercise from first on.
LeitnerCard cardFrom(const QSqlQuery &query, int first)
{
    return {query.value(first).toString(),
            query.value(first + 1).toString(),
            query.value(first + 2).toInt(),
            query.value(first + 3).toString(),
            fromIso(query.value(first + 4).toString()),
            query.value(first + 5).toString()};
}

bool replaceCards(QSqlDatabase &db, const KindCards &entry, QSqlError &error)
{
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM leitner WHERE child_id = ? AND kind = ?"));
    remove.addBindValue(notNull(entry.ChildId));
    remove.addBindValue(entry.Kind);
    if (!remove.exec()) {
        error = remove.lastError();
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO leitner (child_id, kind, text, solution, box, changed_in, updated_at, "
                       "exercise) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const LeitnerCard &card : entry.Cards) {
        insert.addBindValue(notNull(entry.ChildId));
        insert.addBindValue(notNull(entry.Kind));
        insert.addBindValue(notNull(card.Text));
        insert.addBindValue(notNull(card.Solution));
        insert.addBindValue(card.Box);
        insert.addBindValue(notNull(card.ChangedIn));
        insert.addBindValue(isoTime(card.UpdatedAt));
        insert.addBindValue(notNull(card.Exercise));
        if (!insert.exec()) {
            error = insert.lastError();
            return false;
        }
    }
    return true;
}

// Closes the series an earlier run (or a writer that was killed) left open, except those given here.
bool closeBrokenOff(QSqlDatabase &db, const QSet<QString> &own, int &closed, QSqlError &error)
{
    QSqlQuery open(db);
    open.setForwardOnly(true);
    if (!open.exec(QStringLiteral("SELECT id FROM series WHERE state = 'open'"))) {
        error = open.lastError();
        return false;
    }
    QStringList ids;
    while (open.next()) {
        if (const QString id = open.value(0).toString(); !own.contains(id))
            ids.append(id);
    }
    QSqlQuery close(db);
    close.prepare(QStringLiteral("UPDATE series SET state = 'broken_off' WHERE id = ?"));
    for (const QString &id : std::as_const(ids)) {
        close.addBindValue(id);
        if (!close.exec()) {
            error = close.lastError();
            return false;
        }
    }
    closed = int(ids.size());
    return true;
}

} // namespace

RecordStore::RecordStore(QString path, Access access)
    : Path(std::move(path)), AskedAccess(access),
      Connection(QStringLiteral("pimo-record-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      BusyTimeoutMs(kBusyTimeoutMs)
{
}

RecordStore::~RecordStore()
{
    Close();
}

QString RecordStore::DefaultPath()
{
    return QDir(win::Paths::userDataDirectory()).filePath(QStringLiteral("pimo.sqlite"));
}

void RecordStore::Fail(RecordState::Problem problem)
{
    Cause = problem;
}

void RecordStore::SetBusyTimeout(int milliseconds)
{
    BusyTimeoutMs = milliseconds;
    if (Opened) {
        QSqlQuery pragma(Db);
        pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(milliseconds));
    }
}

bool RecordStore::Open()
{
    if (Opened)
        return true;
    const bool readOnly = AskedAccess == Access::ReadOnly || ReadOnly;
    if (readOnly && !QFileInfo::exists(Path))
        return false;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        Fail(RecordState::Problem::NoDriver);
        return false;
    }
    if (!isOpenable(Path)) {
        Fail(RecordState::Problem::Damaged);
        return false;
    }
    if (!readOnly)
        QDir().mkpath(QFileInfo(Path).absolutePath());

    Db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Connection);
    Db.setDatabaseName(Path);
    // Readers open the file for writing too, as only then can SQLite recover the log of a writer that was
    // killed; they still write no row. A file that cannot be written is then opened read-only.
    const QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    Db.setConnectOptions(options);
    bool opened = Db.open();
    if (!opened && readOnly) {
        Db.setConnectOptions(options + QStringLiteral(";QSQLITE_OPEN_READONLY"));
        opened = Db.open();
    }
    if (!opened) {
        Fail(problemOf(Db.lastError()));
        Close();
        return false;
    }
    QSqlError error;
    const int version = RecordSchema::Version(Db, &error);
    if (version < 0) {
        Fail(problemOf(error));
        Close();
        return false;
    }
    Version = version;
    if (readOnly && version == 0) {
        // Created by a writer that ended before it made the tables: an empty record.
        Empty = true;
        Close();
        return false;
    }
    if (version > RecordSchema::Current) {
        // Written by a newer Pimo: never changed by this one, whose rows it may not understand.
        Fail(RecordState::Problem::Newer);
        if (!readOnly) {
            ReadOnly = true;
            Close();
            return Open();
        }
    }
    if (!readOnly) {
        QSqlQuery pragma(Db);
        // WAL lets the progress view read while a series is written; FULL makes each exercise durable.
        pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        pragma.exec(QStringLiteral("PRAGMA synchronous = FULL"));
        pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        if (version < RecordSchema::Current) {
            QSqlError migrated = Db.transaction() ? RecordSchema::Migrate(Db, version) : Db.lastError();
            if (migrated.type() == QSqlError::NoError && !Db.commit())
                migrated = Db.lastError();
            if (migrated.type() != QSqlError::NoError) {
                Db.rollback();
                Fail(problemOf(migrated));
                Close();
                return false;
            }
            Version = RecordSchema::Current;
        }
        if (!JournalRead) {
            // What could not be written when Pimo last closed comes first, before anything of this run.
            JournalRead = true;
            if (const std::optional<RecordJournal::Contents> journal = RecordJournal(Path).Read()) {
                QList<SeriesRecord> later = std::exchange(Pending, journal->Series);
                for (const SeriesRecord &series : std::as_const(later))
                    Merge(series);
                QList<KindCards> laterCards = std::exchange(PendingCards, journal->Cards);
                for (const KindCards &entry : std::as_const(laterCards))
                    MergeCards(entry);
            }
        }
    }
    Opened = true;
    return true;
}

void RecordStore::Close()
{
    if (Db.isValid()) {
        Db.close();
        Db = QSqlDatabase();
        QSqlDatabase::removeDatabase(Connection);
    }
    Opened = false;
}

void RecordStore::Merge(const SeriesRecord &series)
{
    for (SeriesRecord &kept : Pending) {
        if (kept.Id != series.Id)
            continue;
        QList<ExerciseRecord> exercises = std::move(kept.Exercises);
        for (const ExerciseRecord &exercise : series.Exercises) {
            if (std::none_of(exercises.cbegin(), exercises.cend(),
                             [&](const ExerciseRecord &e) { return e.Id == exercise.Id; }))
                exercises.append(exercise);
        }
        kept = series;
        kept.Exercises = std::move(exercises);
        return;
    }
    Pending.append(series);
}

void RecordStore::MergeCards(const KindCards &entry)
{
    PendingCards.removeIf(
        [&](const KindCards &kept) { return kept.ChildId == entry.ChildId && kept.Kind == entry.Kind; });
    PendingCards.append(entry);
}

void RecordStore::Keep(const SeriesRecord &series, const QList<LeitnerCard> &cards)
{
    OwnSeries.insert(series.Id);
    Merge(series);
    MergeCards({series.ChildId, series.Kind, cards});
}

bool RecordStore::Save(const SeriesRecord &series, const QList<LeitnerCard> &cards)
{
    Keep(series, cards);
    return Retry();
}

bool RecordStore::Retry()
{
    if (Tidied && Pending.isEmpty() && PendingCards.isEmpty())
        return true;
    if (ReadOnly || AskedAccess == Access::ReadOnly) {
        Fail(ReadOnly ? RecordState::Problem::Newer : RecordState::Problem::ReadOnly);
        return false;
    }
    if (!Open())
        return false;
    return WritePending();
}

bool RecordStore::KeepInJournal()
{
    if (Pending.isEmpty() && PendingCards.isEmpty())
        return true;
    return RecordJournal(Path).Write({Pending, PendingCards});
}

bool RecordStore::WritePending()
{
    if (TryWrite())
        return true;
    if (Cause == RecordState::Problem::Full && Open()) {
        // The log may hold what the file itself has room for: fold it in, and try once more at once.
        QSqlQuery checkpoint(Db);
        checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        if (TryWrite())
            return true;
    }
    return false;
}

bool RecordStore::TryWrite()
{
    QSqlError error;
    int closed = 0;
    bool written = Db.transaction();
    if (!written)
        error = Db.lastError();
    written = written && (Tidied || closeBrokenOff(Db, OwnSeries, closed, error));
    for (const SeriesRecord &series : std::as_const(Pending))
        written = written && insertSeries(Db, series, error);
    for (const KindCards &entry : std::as_const(PendingCards))
        written = written && replaceCards(Db, entry, error);
    if (written && !Db.commit()) {
        written = false;
        error = Db.lastError();
    }
    if (!written) {
        Db.rollback();
        Fail(problemOf(error));
        // Opened afresh next time, so that a file that was repaired or freed meanwhile is used.
        Close();
        return false;
    }
    const bool journalMerged = JournalRead && !Tidied;
    WroteClosed = closed > 0 || std::any_of(Pending.cbegin(), Pending.cend(), [](const SeriesRecord &series) {
                      return series.Status != SeriesRecord::State::Open;
                  });
    Tidied = true;
    Pending.clear();
    PendingCards.clear();
    Cause = RecordState::Problem::None;
    if (journalMerged)
        RecordJournal(Path).Remove();
    return true;
}

QHash<QString, QList<LeitnerCard>> RecordStore::CardsOf(const QString &childId)
{
    QHash<QString, QList<LeitnerCard>> cards;
    if (Open()) {
        QSqlQuery query(Db);
        query.setForwardOnly(true);
        query.prepare(
            QStringLiteral("SELECT kind, text, solution, box, changed_in, updated_at, exercise FROM "
                           "leitner WHERE child_id = ? ORDER BY updated_at, text"));
        query.addBindValue(notNull(childId));
        if (query.exec()) {
            while (query.next())
                cards[query.value(0).toString()].append(cardFrom(query, 1));
        }
    }
    for (const KindCards &entry : std::as_const(PendingCards)) {
        if (entry.ChildId == childId)
            cards.insert(entry.Kind, entry.Cards);
    }
    return cards;
}

QList<LeitnerCard> RecordStore::Cards(const QString &childId, const QString &kind)
{
    for (const KindCards &entry : std::as_const(PendingCards)) {
        if (entry.ChildId == childId && entry.Kind == kind)
            return entry.Cards;
    }
    QList<LeitnerCard> cards;
    if (!Open())
        return cards;
    QSqlQuery query(Db);
    query.prepare(QStringLiteral("SELECT text, solution, box, changed_in, updated_at, exercise FROM leitner "
                                 "WHERE child_id = ? AND kind = ? ORDER BY updated_at, text"));
    query.addBindValue(notNull(childId));
    query.addBindValue(notNull(kind));
    if (!query.exec())
        return cards;
    while (query.next())
        cards.append(cardFrom(query, 0));
    return cards;
}

namespace {

QString seriesColumns(int version)
{
    return QStringLiteral("SELECT id, child_id, child_name, command, kind, title, \"limit\", started_at, "
                          "ended_at, count, right_count, rewarded, reward, ") +
           // A reader does not bring an older file up to date; its series all ended.
           (version >= 4 ? QStringLiteral("state") : QStringLiteral("'ended'"));
}

SeriesRecord seriesFromRow(const QSqlQuery &series)
{
    SeriesRecord record;
    record.Id = series.value(0).toString();
    record.ChildId = series.value(1).toString();
    record.ChildName = series.value(2).toString();
    record.Command = series.value(3).toInt();
    record.Kind = series.value(4).toString();
    record.Title = series.value(5).toString();
    record.Limit = series.value(6).toInt();
    record.StartedAt = fromIso(series.value(7).toString());
    record.EndedAt = fromIso(series.value(8).toString());
    record.Count = series.value(9).toInt();
    record.RightCount = series.value(10).toInt();
    record.Rewarded = series.value(11).toInt() != 0;
    record.Reward = series.value(12).toString();
    record.Status = series_state::fromStoredName(series.value(13).toString());
    return record;
}

// The exercise's columns from first on: id, seq, posed_at, text, answers, solution, outcome, retries,
// seconds.
ExerciseRecord exerciseFromRow(const QSqlQuery &query, int first)
{
    ExerciseRecord record;
    record.Id = query.value(first).toString();
    record.Seq = query.value(first + 1).toInt();
    record.PosedAt = fromIso(query.value(first + 2).toString());
    record.Text = query.value(first + 3).toString();
    record.Answers = RecordStore::AnswersFromJson(query.value(first + 4).toString());
    record.Solution = query.value(first + 5).toString();
    record.Outcome =
        outcome::fromStoredName(query.value(first + 6).toString()).value_or(ExerciseOutcome::Cancelled);
    record.Retries = query.value(first + 7).toInt();
    record.Seconds = query.value(first + 8).toDouble();
    return record;
}

} // namespace

bool RecordStore::ReadSeries(const RecordFilter &filter, QHash<QString, SeriesRecord> &seriesById)
{
    QSqlQuery series(Db);
    series.setForwardOnly(true);
    series.prepare(seriesColumns(Version) + QStringLiteral(" FROM series s WHERE ") +
                   filterCondition(filter));
    if (filter.Whose == RecordFilter::Who::ChildId || filter.Whose == RecordFilter::Who::ChildName)
        series.bindValue(QStringLiteral(":who"), filter.Value);
    if (!series.exec())
        return false;
    while (series.next()) {
        SeriesRecord record = seriesFromRow(series);
        seriesById.insert(record.Id, record);
    }
    return true;
}

bool RecordStore::QueryExercises(const RecordFilter &filter, const QString &columns, QSqlQuery &query)
{
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT e.series_id, ") + columns +
                  QStringLiteral(" FROM exercise e JOIN series s ON s.id = e.series_id WHERE ") +
                  filterCondition(filter) + QStringLiteral(" ORDER BY e.ordinal"));
    if (filter.Whose == RecordFilter::Who::ChildId || filter.Whose == RecordFilter::Who::ChildName)
        query.bindValue(QStringLiteral(":who"), filter.Value);
    return query.exec();
}

void RecordStore::VisitPending(const RecordFilter &filter, const Visitor &visit) const
{
    for (const SeriesRecord &series : Pending) {
        if (!matches(filter, series))
            continue;
        for (const ExerciseRecord &exercise : series.Exercises)
            visit(series, exercise);
    }
}

bool RecordStore::VisitExercises(const RecordFilter &filter, const Visitor &visit)
{
    bool complete = true;
    if (Open()) {
        // The series first, each read once, so that a long record does not parse its fields per exercise.
        QHash<QString, SeriesRecord> seriesById;
        QSqlQuery exercises(Db);
        complete = ReadSeries(filter, seriesById) &&
                   QueryExercises(
                       filter,
                       QStringLiteral("e.id, e.seq, e.posed_at, e.text, e.answers, e.solution, e.outcome, "
                                      "e.retries, e.seconds"),
                       exercises);
        while (complete && exercises.next()) {
            const auto owner = seriesById.constFind(exercises.value(0).toString());
            if (owner == seriesById.cend())
                continue;
            visit(*owner, exerciseFromRow(exercises, 1));
        }
    } else if (QFileInfo::exists(Path) && !Empty) {
        complete = false;
    }
    VisitPending(filter, visit);
    return complete;
}

bool RecordStore::VisitSummaries(const RecordFilter &filter, const SummaryVisitor &visit)
{
    bool complete = true;
    if (Open()) {
        QHash<QString, SeriesRecord> seriesById;
        QSqlQuery exercises(Db);
        // SQLite finds the local day itself, much quicker than a date parsed per row; its Julian day
        // begins at noon, QDate's at midnight.
        complete = ReadSeries(filter, seriesById) &&
                   QueryExercises(filter,
                                  QStringLiteral("e.text, e.outcome, e.seconds, "
                                                 "CAST(julianday(e.posed_at, 'localtime') + 0.5 AS INTEGER)"),
                                  exercises);
        const SeriesRecord *owner = nullptr;
        QString ownerId;
        while (complete && exercises.next()) {
            const QString seriesId = exercises.value(0).toString();
            if (!owner || seriesId != ownerId) {
                const auto found = seriesById.constFind(seriesId);
                owner = found == seriesById.cend() ? nullptr : &*found;
                ownerId = seriesId;
            }
            if (!owner)
                continue;
            visit(*owner, exercises.value(1).toString(),
                  outcome::fromStoredName(exercises.value(2).toString()).value_or(ExerciseOutcome::Cancelled),
                  exercises.value(3).toDouble(), QDate::fromJulianDay(exercises.value(4).toLongLong()));
        }
    } else if (QFileInfo::exists(Path) && !Empty) {
        complete = false;
    }
    VisitPending(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
        visit(series, exercise.Text, exercise.Outcome, exercise.Seconds,
              exercise.PosedAt.toLocalTime().date());
    });
    return complete;
}

bool RecordStore::ReadFacts(const std::optional<QString> &childId, QHash<QString, FactTable::Facts> &facts)
{
    // Without a name is the empty id, as the fact table keeps it.
    const auto key = [](const QString &id) { return id.isNull() ? QStringLiteral("") : id; };
    const RecordFilter filter = !childId             ? RecordFilter::All()
                                : childId->isEmpty() ? RecordFilter::NoName()
                                                     : RecordFilter::ChildId(*childId);
    const auto post = [&](const QString &child, const QString &text, ExerciseOutcome outcome, double seconds,
                          const QDateTime &posedAt) {
        Fact fact;
        FactHistory::Posting posting;
        if (FactTable::Posts(text, outcome, seconds, posedAt, fact, posting))
            facts[key(child)][fact].Post(posting);
    };
    bool complete = true;
    if (Open()) {
        const bool read = childId ? FactTable::Read(Db, key(*childId), facts[key(*childId)])
                                  : FactTable::ReadAll(Db, facts);
        if (!read) {
            // A file of an older version that only a reader opened: counted from its exercises.
            facts.clear();
            QSqlQuery exercises(Db);
            complete = QueryExercises(
                filter, QStringLiteral("s.child_id, e.text, e.outcome, e.seconds, e.posed_at"), exercises);
            while (complete && exercises.next()) {
                post(exercises.value(1).toString(), exercises.value(2).toString(),
                     outcome::fromStoredName(exercises.value(3).toString())
                         .value_or(ExerciseOutcome::Cancelled),
                     exercises.value(4).toDouble(), fromIso(exercises.value(5).toString()));
            }
        }
    } else if (QFileInfo::exists(Path) && !Empty) {
        complete = false;
    }
    // This run's series that could not be written yet.
    VisitPending(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
        post(series.ChildId, exercise.Text, exercise.Outcome, exercise.Seconds, exercise.PosedAt);
    });
    return complete;
}

FactTable::Facts RecordStore::Facts(const QString &childId, bool *complete)
{
    const QString key = childId.isNull() ? QStringLiteral("") : childId;
    QHash<QString, FactTable::Facts> facts;
    const bool whole = ReadFacts(key, facts);
    if (complete)
        *complete = whole;
    return facts.value(key);
}

QHash<QString, FactTable::Facts> RecordStore::FactsOfAll(bool *complete)
{
    QHash<QString, FactTable::Facts> facts;
    const bool whole = ReadFacts(std::nullopt, facts);
    if (complete)
        *complete = whole;
    return facts;
}

std::optional<RunningTotals::Figures> RecordStore::Totals(const RecordFilter &filter,
                                                          const RunningTotals::Window &window)
{
    // This run's series that wait are in no total yet; an older file has none.
    if (!Pending.isEmpty() || !Open() || Version < 6)
        return std::nullopt;
    return RunningTotals::Read(Db, filter, window);
}

std::optional<bool> RecordStore::VisitColumns(const RecordFilter &filter, const QStringList &expressions,
                                              const std::function<bool(const SqliteRows &)> &visit)
{
    if (!Pending.isEmpty() || !Open())
        return std::nullopt;
    SqliteRows rows(Path, BusyTimeoutMs);
    QList<std::pair<QString, QString>> parameters;
    if (filter.Whose == RecordFilter::Who::ChildId || filter.Whose == RecordFilter::Who::ChildName)
        parameters.append({QStringLiteral(":who"), filter.Value});
    if (!rows.Run(QStringLiteral("SELECT ") + expressions.join(QStringLiteral(", ")) +
                      QStringLiteral(" FROM exercise e JOIN series s ON s.id = e.series_id WHERE ") +
                      filterCondition(filter) + QStringLiteral(" ORDER BY e.ordinal"),
                  parameters))
        return std::nullopt;
    for (;;) {
        switch (rows.Next()) {
        case SqliteRows::Step::Row:
            if (!visit(rows))
                return false;
            break;
        case SqliteRows::Step::Done:
            return true;
        case SqliteRows::Step::Failed:
            return false;
        }
    }
}

namespace {

void bindWho(const RecordFilter &filter, QSqlQuery &query)
{
    if (filter.Whose == RecordFilter::Who::ChildId || filter.Whose == RecordFilter::Who::ChildName)
        query.bindValue(QStringLiteral(":who"), filter.Value);
}

} // namespace

QList<RecordStore::Practiser> RecordStore::Practisers()
{
    QList<Practiser> practisers;
    if (!Open())
        return practisers;
    QSqlQuery query(Db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT coalesce(child_id, ''), child_name, max(started_at) FROM series "
                                   "GROUP BY coalesce(child_id, '')")))
        return practisers;
    while (query.next())
        practisers.append(
            {query.value(0).toString(), query.value(1).toString(), fromIso(query.value(2).toString())});
    return practisers;
}

int RecordStore::SeriesCount(const RecordFilter &filter)
{
    if (!Open())
        return 0;
    QSqlQuery query(Db);
    query.prepare(QStringLiteral("SELECT count(*) FROM series s WHERE ") + filterCondition(filter));
    bindWho(filter, query);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

QList<SeriesSummary> RecordStore::SeriesPage(const RecordFilter &filter, int offset, int limit)
{
    QList<SeriesSummary> page;
    if (limit <= 0 || !Open())
        return page;
    // The page of series first, by the primary key's order, then only their exercises.
    QSqlQuery query(Db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral(
            "SELECT p.id, p.child_name, p.command, p.kind, p.title, p.started_at, p.count, p.reward, "
            "p.\"limit\", "
            "total(e.outcome <> 'cancelled'), total(e.outcome = 'first_try'), total(e.retries), "
            "total(e.outcome = 'solution_shown') "
            "FROM (SELECT * FROM series s WHERE %1 ORDER BY s.ordinal DESC LIMIT :limit OFFSET :offset) p "
            "LEFT JOIN exercise e ON e.series_id = p.id GROUP BY p.ordinal ORDER BY p.ordinal DESC")
            .arg(filterCondition(filter)));
    bindWho(filter, query);
    query.bindValue(QStringLiteral(":limit"), limit);
    query.bindValue(QStringLiteral(":offset"), std::max(0, offset));
    if (!query.exec())
        return page;
    while (query.next()) {
        SeriesSummary series;
        series.Id = query.value(0).toString();
        series.ChildName = query.value(1).toString();
        series.Command = query.value(2).toInt();
        series.Kind = query.value(3).toString();
        series.Title = query.value(4).toString();
        series.StartedAt = fromIso(query.value(5).toString());
        series.Count = query.value(6).toInt();
        series.Reward = query.value(7).toString();
        series.Limit = query.value(8).toInt();
        series.Answered = query.value(9).toInt();
        series.FirstTry = query.value(10).toInt();
        series.Retries = query.value(11).toInt();
        series.SolutionsShown = query.value(12).toInt();
        page.append(series);
    }
    return page;
}

std::optional<SeriesRecord> RecordStore::SeriesWithExercises(const QString &id)
{
    std::optional<SeriesRecord> found;
    for (const SeriesRecord &series : std::as_const(Pending)) {
        if (series.Id == id)
            return series;
    }
    if (!Open())
        return found;
    QSqlQuery series(Db);
    series.prepare(seriesColumns(Version) + QStringLiteral(" FROM series WHERE id = :id"));
    series.bindValue(QStringLiteral(":id"), id);
    if (!series.exec() || !series.next())
        return found;
    SeriesRecord record = seriesFromRow(series);
    QSqlQuery query(Db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT id, seq, posed_at, text, answers, solution, outcome, retries, seconds "
                       "FROM exercise WHERE series_id = :id ORDER BY seq, ordinal"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec())
        return found;
    while (query.next())
        record.Exercises.append(exerciseFromRow(query, 0));
    found = record;
    return found;
}

bool RecordStore::VisitMissed(const RecordFilter &filter, const MissedVisitor &visit, int latest)
{
    bool complete = true;
    if (Open()) {
        QSqlQuery query(Db);
        query.setForwardOnly(true);
        // Back from the newest row by the primary key, so that only as many rows are read as it takes: the
        // exercises are the outer loop (CROSS JOIN keeps SQLite from starting at the child's series and
        // sorting all of its exercises).
        query.prepare(
            QStringLiteral("SELECT e.text, e.solution, e.answers FROM exercise e CROSS JOIN series s ON "
                           "s.id = e.series_id WHERE e.outcome IN ('after_retry', 'solution_shown') "
                           "AND ") +
            filterCondition(filter) + QStringLiteral(" ORDER BY e.ordinal DESC LIMIT :latest"));
        bindWho(filter, query);
        query.bindValue(QStringLiteral(":latest"), latest);
        complete = query.exec();
        while (complete && query.next())
            visit(query.value(0).toString(), query.value(1).toString(),
                  AnswersFromJson(query.value(2).toString()));
    } else if (QFileInfo::exists(Path) && !Empty) {
        complete = false;
    }
    VisitPending(filter, [&](const SeriesRecord &, const ExerciseRecord &exercise) {
        if (exercise.Outcome == ExerciseOutcome::AfterRetry ||
            exercise.Outcome == ExerciseOutcome::SolutionShown)
            visit(exercise.Text, exercise.Solution, exercise.Answers);
    });
    return complete;
}
