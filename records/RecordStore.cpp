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
    return !info.exists() || info.isFile();
}

QString filterCondition(const RecordFilter &filter)
{
    switch (filter.who) {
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
    switch (filter.who) {
    case RecordFilter::Who::All:
        return true;
    case RecordFilter::Who::NoName:
        return series.childId.isEmpty();
    case RecordFilter::Who::ChildId:
        return series.childId == filter.value;
    case RecordFilter::Who::ChildName:
        return series.childName == filter.value;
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
    query.addBindValue(series.id);
    query.addBindValue(nullIfEmpty(series.childId));
    query.addBindValue(notNull(series.childName));
    query.addBindValue(series.command);
    query.addBindValue(notNull(series.kind));
    query.addBindValue(notNull(series.title));
    query.addBindValue(series.limit);
    query.addBindValue(isoTime(series.startedAt));
    query.addBindValue(isoTime(series.endedAt));
    query.addBindValue(series.count);
    query.addBindValue(series.rightCount);
    query.addBindValue(series.rewarded ? 1 : 0);
    query.addBindValue(notNull(series.reward));
    query.addBindValue(series_state::storedName(series.state));
    if (!query.exec()) {
        error = query.lastError();
        return false;
    }

    QSqlQuery exercise(db);
    exercise.prepare(QStringLiteral(
        "INSERT INTO exercise (id, series_id, seq, posed_at, text, answers, solution, outcome, "
        "retries, seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (id) DO NOTHING"));
    for (const ExerciseRecord &record : series.exercises) {
        exercise.addBindValue(record.id);
        exercise.addBindValue(series.id);
        exercise.addBindValue(record.seq);
        exercise.addBindValue(isoTime(record.posedAt));
        exercise.addBindValue(notNull(record.text));
        exercise.addBindValue(answersJson(record.answers));
        exercise.addBindValue(notNull(record.solution));
        exercise.addBindValue(outcome::storedName(record.outcome));
        exercise.addBindValue(record.retries);
        exercise.addBindValue(record.seconds);
        if (!exercise.exec()) {
            error = exercise.lastError();
            return false;
        }
        // Only a row new to the file is a new posting of its fact and counts in the totals.
        if (exercise.numRowsAffected() != 1)
            continue;
        const qint64 ordinal = exercise.lastInsertId().toLongLong();
        if (!FactTable::Post(db, series.childId, record.text, record.outcome, record.seconds,
                             record.posedAt)) {
            error = db.lastError();
            return false;
        }
        if (!RunningTotals::Post(db, series.childId, series.childName, series.kind, series.command,
                                 series.title, ordinal, isoTime(record.posedAt), record.text, record.outcome,
                                 record.seconds, error))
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
    remove.addBindValue(notNull(entry.childId));
    remove.addBindValue(entry.kind);
    if (!remove.exec()) {
        error = remove.lastError();
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO leitner (child_id, kind, text, solution, box, changed_in, updated_at, "
                       "exercise) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const LeitnerCard &card : entry.cards) {
        insert.addBindValue(notNull(entry.childId));
        insert.addBindValue(notNull(entry.kind));
        insert.addBindValue(notNull(card.text));
        insert.addBindValue(notNull(card.solution));
        insert.addBindValue(card.box);
        insert.addBindValue(notNull(card.changedIn));
        insert.addBindValue(isoTime(card.updatedAt));
        insert.addBindValue(notNull(card.exercise));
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
    : m_path(std::move(path)), m_access(access),
      m_connection(QStringLiteral("pimo-record-") + QUuid::createUuid().toString(QUuid::WithoutBraces)),
      m_busyTimeoutMs(kBusyTimeoutMs)
{
}

RecordStore::~RecordStore()
{
    close();
}

QString RecordStore::DefaultPath()
{
    return QDir(win::Paths::userDataDirectory()).filePath(QStringLiteral("pimo.sqlite"));
}

void RecordStore::fail(RecordState::Problem problem)
{
    m_problem = problem;
}

void RecordStore::SetBusyTimeout(int milliseconds)
{
    m_busyTimeoutMs = milliseconds;
    if (m_open) {
        QSqlQuery pragma(m_db);
        pragma.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(milliseconds));
    }
}

bool RecordStore::open()
{
    if (m_open)
        return true;
    const bool readOnly = m_access == Access::ReadOnly || m_readOnly;
    if (readOnly && !QFileInfo::exists(m_path))
        return false;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        fail(RecordState::Problem::NoDriver);
        return false;
    }
    if (!isOpenable(m_path)) {
        fail(RecordState::Problem::Damaged);
        return false;
    }
    if (!readOnly)
        QDir().mkpath(QFileInfo(m_path).absolutePath());

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    // Readers open the file for writing too, as only then can SQLite recover the log of a writer that was
    // killed; they still write no row. A file that cannot be written is then opened read-only.
    const QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs);
    m_db.setConnectOptions(options);
    bool opened = m_db.open();
    if (!opened && readOnly) {
        m_db.setConnectOptions(options + QStringLiteral(";QSQLITE_OPEN_READONLY"));
        opened = m_db.open();
    }
    if (!opened) {
        fail(problemOf(m_db.lastError()));
        close();
        return false;
    }
    QSqlError error;
    const int version = RecordSchema::Version(m_db, &error);
    if (version < 0) {
        fail(problemOf(error));
        close();
        return false;
    }
    m_version = version;
    if (readOnly && version == 0) {
        // Created by a writer that ended before it made the tables: an empty record.
        m_empty = true;
        close();
        return false;
    }
    if (version > RecordSchema::Current) {
        // Written by a newer Pimo: never changed by this one, whose rows it may not understand.
        fail(RecordState::Problem::Newer);
        if (!readOnly) {
            m_readOnly = true;
            close();
            return open();
        }
    }
    if (!readOnly) {
        QSqlQuery pragma(m_db);
        // WAL lets the progress view read while a series is written; FULL makes each exercise durable.
        pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        pragma.exec(QStringLiteral("PRAGMA synchronous = FULL"));
        pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        if (version < RecordSchema::Current) {
            QSqlError migrated = m_db.transaction() ? RecordSchema::Migrate(m_db, version) : m_db.lastError();
            if (migrated.type() == QSqlError::NoError && !m_db.commit())
                migrated = m_db.lastError();
            if (migrated.type() != QSqlError::NoError) {
                m_db.rollback();
                fail(problemOf(migrated));
                close();
                return false;
            }
            m_version = RecordSchema::Current;
        }
        if (!m_journalRead) {
            // What could not be written when Pimo last closed comes first, before anything of this run.
            m_journalRead = true;
            if (const std::optional<RecordJournal::Contents> journal = RecordJournal(m_path).Read()) {
                QList<SeriesRecord> later = std::exchange(m_pending, journal->series);
                for (const SeriesRecord &series : std::as_const(later))
                    merge(series);
                QList<KindCards> laterCards = std::exchange(m_pendingCards, journal->cards);
                for (const KindCards &entry : std::as_const(laterCards))
                    mergeCards(entry);
            }
        }
    }
    m_open = true;
    return true;
}

void RecordStore::close()
{
    if (m_db.isValid()) {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
}

void RecordStore::merge(const SeriesRecord &series)
{
    for (SeriesRecord &kept : m_pending) {
        if (kept.id != series.id)
            continue;
        QList<ExerciseRecord> exercises = std::move(kept.exercises);
        for (const ExerciseRecord &exercise : series.exercises) {
            if (std::none_of(exercises.cbegin(), exercises.cend(),
                             [&](const ExerciseRecord &e) { return e.id == exercise.id; }))
                exercises.append(exercise);
        }
        kept = series;
        kept.exercises = std::move(exercises);
        return;
    }
    m_pending.append(series);
}

void RecordStore::mergeCards(const KindCards &entry)
{
    m_pendingCards.removeIf(
        [&](const KindCards &kept) { return kept.childId == entry.childId && kept.kind == entry.kind; });
    m_pendingCards.append(entry);
}

void RecordStore::Keep(const SeriesRecord &series, const QList<LeitnerCard> &cards)
{
    m_ownSeries.insert(series.id);
    merge(series);
    mergeCards({series.childId, series.kind, cards});
}

bool RecordStore::Save(const SeriesRecord &series, const QList<LeitnerCard> &cards)
{
    Keep(series, cards);
    return Retry();
}

bool RecordStore::Retry()
{
    if (m_tidied && m_pending.isEmpty() && m_pendingCards.isEmpty())
        return true;
    if (m_readOnly || m_access == Access::ReadOnly) {
        fail(m_readOnly ? RecordState::Problem::Newer : RecordState::Problem::ReadOnly);
        return false;
    }
    if (!open())
        return false;
    return writePending();
}

bool RecordStore::KeepInJournal()
{
    if (m_pending.isEmpty() && m_pendingCards.isEmpty())
        return true;
    return RecordJournal(m_path).Write({m_pending, m_pendingCards});
}

bool RecordStore::writePending()
{
    if (tryWrite())
        return true;
    if (m_problem == RecordState::Problem::Full && open()) {
        // The log may hold what the file itself has room for: fold it in, and try once more at once.
        QSqlQuery checkpoint(m_db);
        checkpoint.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        if (tryWrite())
            return true;
    }
    return false;
}

bool RecordStore::tryWrite()
{
    QSqlError error;
    int closed = 0;
    bool written = m_db.transaction();
    if (!written)
        error = m_db.lastError();
    written = written && (m_tidied || closeBrokenOff(m_db, m_ownSeries, closed, error));
    for (const SeriesRecord &series : std::as_const(m_pending))
        written = written && insertSeries(m_db, series, error);
    for (const KindCards &entry : std::as_const(m_pendingCards))
        written = written && replaceCards(m_db, entry, error);
    if (written && !m_db.commit()) {
        written = false;
        error = m_db.lastError();
    }
    if (!written) {
        m_db.rollback();
        fail(problemOf(error));
        // Opened afresh next time, so that a file that was repaired or freed meanwhile is used.
        close();
        return false;
    }
    const bool journalMerged = m_journalRead && !m_tidied;
    m_wroteClosed =
        closed > 0 || std::any_of(m_pending.cbegin(), m_pending.cend(), [](const SeriesRecord &series) {
            return series.state != SeriesRecord::State::Open;
        });
    m_tidied = true;
    m_pending.clear();
    m_pendingCards.clear();
    m_problem = RecordState::Problem::None;
    if (journalMerged)
        RecordJournal(m_path).Remove();
    return true;
}

QHash<QString, QList<LeitnerCard>> RecordStore::CardsOf(const QString &childId)
{
    QHash<QString, QList<LeitnerCard>> cards;
    if (open()) {
        QSqlQuery query(m_db);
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
    for (const KindCards &entry : std::as_const(m_pendingCards)) {
        if (entry.childId == childId)
            cards.insert(entry.kind, entry.cards);
    }
    return cards;
}

QList<LeitnerCard> RecordStore::Cards(const QString &childId, const QString &kind)
{
    for (const KindCards &entry : std::as_const(m_pendingCards)) {
        if (entry.childId == childId && entry.kind == kind)
            return entry.cards;
    }
    QList<LeitnerCard> cards;
    if (!open())
        return cards;
    QSqlQuery query(m_db);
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
    record.id = series.value(0).toString();
    record.childId = series.value(1).toString();
    record.childName = series.value(2).toString();
    record.command = series.value(3).toInt();
    record.kind = series.value(4).toString();
    record.title = series.value(5).toString();
    record.limit = series.value(6).toInt();
    record.startedAt = fromIso(series.value(7).toString());
    record.endedAt = fromIso(series.value(8).toString());
    record.count = series.value(9).toInt();
    record.rightCount = series.value(10).toInt();
    record.rewarded = series.value(11).toInt() != 0;
    record.reward = series.value(12).toString();
    record.state = series_state::fromStoredName(series.value(13).toString());
    return record;
}

// The exercise's columns from first on: id, seq, posed_at, text, answers, solution, outcome, retries,
// seconds.
ExerciseRecord exerciseFromRow(const QSqlQuery &query, int first)
{
    ExerciseRecord record;
    record.id = query.value(first).toString();
    record.seq = query.value(first + 1).toInt();
    record.posedAt = fromIso(query.value(first + 2).toString());
    record.text = query.value(first + 3).toString();
    record.answers = RecordStore::AnswersFromJson(query.value(first + 4).toString());
    record.solution = query.value(first + 5).toString();
    record.outcome =
        outcome::fromStoredName(query.value(first + 6).toString()).value_or(ExerciseOutcome::Cancelled);
    record.retries = query.value(first + 7).toInt();
    record.seconds = query.value(first + 8).toDouble();
    return record;
}

} // namespace

bool RecordStore::readSeries(const RecordFilter &filter, QHash<QString, SeriesRecord> &seriesById)
{
    QSqlQuery series(m_db);
    series.setForwardOnly(true);
    series.prepare(seriesColumns(m_version) + QStringLiteral(" FROM series s WHERE ") +
                   filterCondition(filter));
    if (filter.who == RecordFilter::Who::ChildId || filter.who == RecordFilter::Who::ChildName)
        series.bindValue(QStringLiteral(":who"), filter.value);
    if (!series.exec())
        return false;
    while (series.next()) {
        SeriesRecord record = seriesFromRow(series);
        seriesById.insert(record.id, record);
    }
    return true;
}

bool RecordStore::queryExercises(const RecordFilter &filter, const QString &columns, QSqlQuery &query)
{
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT e.series_id, ") + columns +
                  QStringLiteral(" FROM exercise e JOIN series s ON s.id = e.series_id WHERE ") +
                  filterCondition(filter) + QStringLiteral(" ORDER BY e.ordinal"));
    if (filter.who == RecordFilter::Who::ChildId || filter.who == RecordFilter::Who::ChildName)
        query.bindValue(QStringLiteral(":who"), filter.value);
    return query.exec();
}

void RecordStore::visitPending(const RecordFilter &filter, const Visitor &visit) const
{
    for (const SeriesRecord &series : m_pending) {
        if (!matches(filter, series))
            continue;
        for (const ExerciseRecord &exercise : series.exercises)
            visit(series, exercise);
    }
}

bool RecordStore::VisitExercises(const RecordFilter &filter, const Visitor &visit)
{
    bool complete = true;
    if (open()) {
        // The series first, each read once, so that a long record does not parse its fields per exercise.
        QHash<QString, SeriesRecord> seriesById;
        QSqlQuery exercises(m_db);
        complete = readSeries(filter, seriesById) &&
                   queryExercises(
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
    } else if (QFileInfo::exists(m_path) && !m_empty) {
        complete = false;
    }
    visitPending(filter, visit);
    return complete;
}

bool RecordStore::VisitSummaries(const RecordFilter &filter, const SummaryVisitor &visit)
{
    bool complete = true;
    if (open()) {
        QHash<QString, SeriesRecord> seriesById;
        QSqlQuery exercises(m_db);
        // SQLite finds the local day itself, much quicker than a date parsed per row; its Julian day
        // begins at noon, QDate's at midnight.
        complete = readSeries(filter, seriesById) &&
                   queryExercises(filter,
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
    } else if (QFileInfo::exists(m_path) && !m_empty) {
        complete = false;
    }
    visitPending(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
        visit(series, exercise.text, exercise.outcome, exercise.seconds,
              exercise.posedAt.toLocalTime().date());
    });
    return complete;
}

bool RecordStore::readFacts(const std::optional<QString> &childId, QHash<QString, FactTable::Facts> &facts)
{
    // Without a name is the empty id, as the fact table keeps it.
    const auto key = [](const QString &id) { return id.isNull() ? QStringLiteral("") : id; };
    const RecordFilter filter = !childId             ? RecordFilter::all()
                                : childId->isEmpty() ? RecordFilter::noName()
                                                     : RecordFilter::childId(*childId);
    const auto post = [&](const QString &child, const QString &text, ExerciseOutcome outcome, double seconds,
                          const QDateTime &posedAt) {
        Fact fact;
        FactHistory::Posting posting;
        if (FactTable::Posts(text, outcome, seconds, posedAt, fact, posting))
            facts[key(child)][fact].Post(posting);
    };
    bool complete = true;
    if (open()) {
        const bool read = childId ? FactTable::Read(m_db, key(*childId), facts[key(*childId)])
                                  : FactTable::ReadAll(m_db, facts);
        if (!read) {
            // A file of an older version that only a reader opened: counted from its exercises.
            facts.clear();
            QSqlQuery exercises(m_db);
            complete = queryExercises(
                filter, QStringLiteral("s.child_id, e.text, e.outcome, e.seconds, e.posed_at"), exercises);
            while (complete && exercises.next()) {
                post(exercises.value(1).toString(), exercises.value(2).toString(),
                     outcome::fromStoredName(exercises.value(3).toString())
                         .value_or(ExerciseOutcome::Cancelled),
                     exercises.value(4).toDouble(), fromIso(exercises.value(5).toString()));
            }
        }
    } else if (QFileInfo::exists(m_path) && !m_empty) {
        complete = false;
    }
    // This run's series that could not be written yet.
    visitPending(filter, [&](const SeriesRecord &series, const ExerciseRecord &exercise) {
        post(series.childId, exercise.text, exercise.outcome, exercise.seconds, exercise.posedAt);
    });
    return complete;
}

FactTable::Facts RecordStore::Facts(const QString &childId, bool *complete)
{
    const QString key = childId.isNull() ? QStringLiteral("") : childId;
    QHash<QString, FactTable::Facts> facts;
    const bool whole = readFacts(key, facts);
    if (complete)
        *complete = whole;
    return facts.value(key);
}

QHash<QString, FactTable::Facts> RecordStore::FactsOfAll(bool *complete)
{
    QHash<QString, FactTable::Facts> facts;
    const bool whole = readFacts(std::nullopt, facts);
    if (complete)
        *complete = whole;
    return facts;
}

std::optional<RunningTotals::Figures> RecordStore::Totals(const RecordFilter &filter,
                                                          const RunningTotals::Window &window)
{
    // This run's series that wait are in no total yet; an older file has none.
    if (!m_pending.isEmpty() || !open() || m_version < 6)
        return std::nullopt;
    return RunningTotals::Read(m_db, filter, window);
}

std::optional<bool> RecordStore::VisitColumns(const RecordFilter &filter, const QStringList &expressions,
                                              const std::function<bool(const SqliteRows &)> &visit)
{
    if (!m_pending.isEmpty() || !open())
        return std::nullopt;
    SqliteRows rows(m_path, m_busyTimeoutMs);
    QList<std::pair<QString, QString>> parameters;
    if (filter.who == RecordFilter::Who::ChildId || filter.who == RecordFilter::Who::ChildName)
        parameters.append({QStringLiteral(":who"), filter.value});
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
    if (filter.who == RecordFilter::Who::ChildId || filter.who == RecordFilter::Who::ChildName)
        query.bindValue(QStringLiteral(":who"), filter.value);
}

} // namespace

QList<RecordStore::Practiser> RecordStore::Practisers()
{
    QList<Practiser> practisers;
    if (!open())
        return practisers;
    QSqlQuery query(m_db);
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
    if (!open())
        return 0;
    QSqlQuery query(m_db);
    query.prepare(QStringLiteral("SELECT count(*) FROM series s WHERE ") + filterCondition(filter));
    bindWho(filter, query);
    return query.exec() && query.next() ? query.value(0).toInt() : 0;
}

QList<SeriesSummary> RecordStore::SeriesPage(const RecordFilter &filter, int offset, int limit)
{
    QList<SeriesSummary> page;
    if (limit <= 0 || !open())
        return page;
    // The page of series first, by the primary key's order, then only their exercises.
    QSqlQuery query(m_db);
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
        series.id = query.value(0).toString();
        series.childName = query.value(1).toString();
        series.command = query.value(2).toInt();
        series.kind = query.value(3).toString();
        series.title = query.value(4).toString();
        series.startedAt = fromIso(query.value(5).toString());
        series.count = query.value(6).toInt();
        series.reward = query.value(7).toString();
        series.limit = query.value(8).toInt();
        series.answered = query.value(9).toInt();
        series.firstTry = query.value(10).toInt();
        series.retries = query.value(11).toInt();
        series.solutionsShown = query.value(12).toInt();
        page.append(series);
    }
    return page;
}

std::optional<SeriesRecord> RecordStore::SeriesWithExercises(const QString &id)
{
    std::optional<SeriesRecord> found;
    for (const SeriesRecord &series : std::as_const(m_pending)) {
        if (series.id == id)
            return series;
    }
    if (!open())
        return found;
    QSqlQuery series(m_db);
    series.prepare(seriesColumns(m_version) + QStringLiteral(" FROM series WHERE id = :id"));
    series.bindValue(QStringLiteral(":id"), id);
    if (!series.exec() || !series.next())
        return found;
    SeriesRecord record = seriesFromRow(series);
    QSqlQuery query(m_db);
    query.setForwardOnly(true);
    query.prepare(
        QStringLiteral("SELECT id, seq, posed_at, text, answers, solution, outcome, retries, seconds "
                       "FROM exercise WHERE series_id = :id ORDER BY seq, ordinal"));
    query.bindValue(QStringLiteral(":id"), id);
    if (!query.exec())
        return found;
    while (query.next())
        record.exercises.append(exerciseFromRow(query, 0));
    found = record;
    return found;
}

bool RecordStore::VisitMissed(const RecordFilter &filter, const MissedVisitor &visit, int latest)
{
    bool complete = true;
    if (open()) {
        QSqlQuery query(m_db);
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
    } else if (QFileInfo::exists(m_path) && !m_empty) {
        complete = false;
    }
    visitPending(filter, [&](const SeriesRecord &, const ExerciseRecord &exercise) {
        if (exercise.outcome == ExerciseOutcome::AfterRetry ||
            exercise.outcome == ExerciseOutcome::SolutionShown)
            visit(exercise.text, exercise.solution, exercise.answers);
    });
    return complete;
}
