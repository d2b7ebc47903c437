// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordStore.h"

#include "platform/core/Paths.h"
#include "records/FactTable.h"
#include "records/RecordSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

const QString kCannotSave = QStringLiteral(
    "Der Lernstand kann im Moment nicht gespeichert werden. Pimo übt trotzdem weiter und versucht es bei "
    "der nächsten Reihe noch einmal.");
const QString kNewerVersion = QStringLiteral(
    "Der Lernstand in pimo.sqlite stammt von einer neueren Pimo-Version. Pimo zeigt ihn nur an; neue "
    "Ergebnisse werden in dieser Sitzung nicht gespeichert.");

// A locked file is waited for this long before the series is kept in memory; writes run off the GUI
// thread, reads of the progress view wait at most as long.
constexpr int kBusyTimeoutMs = 2000;

QString isoTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODate);
}

QDateTime fromIso(const QString &text)
{
    return QDateTime::fromString(text, Qt::ISODate).toUTC();
}

QString answersJson(const QStringList &answers)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonArray::fromStringList(answers)).toJson(QJsonDocument::Compact));
}

QStringList answersFromJson(const QString &json)
{
    QStringList answers;
    const QJsonArray array = QJsonDocument::fromJson(json.toUtf8()).array();
    for (const QJsonValue &value : array)
        answers.append(value.toString());
    return answers;
}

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

bool insertSeries(QSqlDatabase &db, const SeriesRecord &series)
{
    QSqlQuery query(db);
    // A series whose commit was reported as failed but reached the file is not doubled.
    query.prepare(QStringLiteral(
        "INSERT INTO series (id, child_id, child_name, command, kind, title, \"limit\", started_at, "
        "ended_at, count, right_count, rewarded, reward) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
        "ON CONFLICT (id) DO NOTHING"));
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
    if (!query.exec())
        return false;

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
        if (!exercise.exec())
            return false;
        // Only a row new to the file is a new posting of its fact.
        if (exercise.numRowsAffected() == 1 &&
            !FactTable::Post(db, series.childId, record.text, record.outcome, record.seconds, record.posedAt))
            return false;
    }
    return true;
}

bool replaceCards(QSqlDatabase &db, const QString &childId, const QString &kind,
                  const QList<LeitnerCard> &cards)
{
    QSqlQuery remove(db);
    remove.prepare(QStringLiteral("DELETE FROM leitner WHERE child_id = ? AND kind = ?"));
    remove.addBindValue(notNull(childId));
    remove.addBindValue(kind);
    if (!remove.exec())
        return false;
    QSqlQuery insert(db);
    insert.prepare(
        QStringLiteral("INSERT INTO leitner (child_id, kind, text, solution, box, changed_in, updated_at, "
                       "exercise) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const LeitnerCard &card : cards) {
        insert.addBindValue(notNull(childId));
        insert.addBindValue(notNull(kind));
        insert.addBindValue(notNull(card.text));
        insert.addBindValue(notNull(card.solution));
        insert.addBindValue(card.box);
        insert.addBindValue(notNull(card.changedIn));
        insert.addBindValue(isoTime(card.updatedAt));
        insert.addBindValue(notNull(card.exercise));
        if (!insert.exec())
            return false;
    }
    return true;
}

} // namespace

RecordStore::RecordStore(QString path, Access access)
    : m_path(std::move(path)), m_access(access),
      m_connection(QStringLiteral("pimo-record-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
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

void RecordStore::fail(const QString &message)
{
    if (m_problem.isEmpty())
        m_problem = message;
}

QString RecordStore::TakeNewProblem()
{
    if (m_problemTaken || m_problem.isEmpty())
        return {};
    m_problemTaken = true;
    return m_problem;
}

bool RecordStore::open()
{
    if (m_open)
        return true;
    const bool readOnly = m_access == Access::ReadOnly || m_readOnly;
    if (readOnly && !QFileInfo::exists(m_path))
        return false;
    if (!isOpenable(m_path)) {
        fail(kCannotSave);
        return false;
    }
    if (!readOnly)
        QDir().mkpath(QFileInfo(m_path).absolutePath());

    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    // Readers open the file for writing too, as only then can SQLite recover the log of a writer that was
    // killed; they still write no row. A file that cannot be written is then opened read-only.
    const QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    m_db.setConnectOptions(options);
    bool opened = m_db.open();
    if (!opened && readOnly) {
        m_db.setConnectOptions(options + QStringLiteral(";QSQLITE_OPEN_READONLY"));
        opened = m_db.open();
    }
    if (!opened) {
        fail(kCannotSave);
        close();
        return false;
    }
    const int version = RecordSchema::Version(m_db);
    if (version < 0) {
        fail(kCannotSave);
        close();
        return false;
    }
    if (readOnly && version == 0) {
        // Created by a writer that ended before it made the tables: an empty record.
        m_empty = true;
        close();
        return false;
    }
    if (version > RecordSchema::Current) {
        // Written by a newer Pimo: never changed by this one, whose rows it may not understand.
        fail(kNewerVersion);
        if (!readOnly) {
            m_readOnly = true;
            close();
            return open();
        }
    }
    if (!readOnly) {
        QSqlQuery pragma(m_db);
        // WAL lets the progress view read while a series is written; FULL makes each series durable.
        pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        pragma.exec(QStringLiteral("PRAGMA synchronous = FULL"));
        pragma.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        if (version < RecordSchema::Current) {
            bool migrated = m_db.transaction();
            migrated = migrated && RecordSchema::Migrate(m_db, version).isEmpty();
            migrated = migrated && m_db.commit();
            if (!migrated) {
                m_db.rollback();
                fail(kCannotSave);
                close();
                return false;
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

bool RecordStore::Save(const SeriesRecord &series, const QList<LeitnerCard> &cards)
{
    m_pending.append(series);
    auto same = [&](const PendingCards &entry) {
        return entry.childId == series.childId && entry.kind == series.kind;
    };
    m_pendingCards.removeIf(same);
    m_pendingCards.append({series.childId, series.kind, cards});
    if (m_readOnly || m_access == Access::ReadOnly || !open())
        return false;
    return writePending();
}

bool RecordStore::writePending()
{
    bool written = m_db.transaction();
    for (const SeriesRecord &series : std::as_const(m_pending))
        written = written && insertSeries(m_db, series);
    for (const PendingCards &entry : std::as_const(m_pendingCards))
        written = written && replaceCards(m_db, entry.childId, entry.kind, entry.cards);
    written = written && m_db.commit();
    if (!written) {
        m_db.rollback();
        fail(kCannotSave);
        // Opened afresh next time, so that a file that was repaired or freed meanwhile is used.
        close();
        return false;
    }
    m_pending.clear();
    m_pendingCards.clear();
    return true;
}

QList<LeitnerCard> RecordStore::Cards(const QString &childId, const QString &kind)
{
    for (const PendingCards &entry : std::as_const(m_pendingCards)) {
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
    while (query.next()) {
        cards.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                      query.value(3).toString(), fromIso(query.value(4).toString()),
                      query.value(5).toString()});
    }
    return cards;
}

bool RecordStore::readSeries(const RecordFilter &filter, QHash<QString, SeriesRecord> &seriesById)
{
    QSqlQuery series(m_db);
    series.setForwardOnly(true);
    series.prepare(
        QStringLiteral("SELECT id, child_id, child_name, command, kind, title, \"limit\", started_at, "
                       "ended_at, count, right_count, rewarded, reward FROM series s WHERE ") +
        filterCondition(filter));
    if (filter.who == RecordFilter::Who::ChildId || filter.who == RecordFilter::Who::ChildName)
        series.bindValue(QStringLiteral(":who"), filter.value);
    if (!series.exec())
        return false;
    while (series.next()) {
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
            ExerciseRecord record;
            record.id = exercises.value(1).toString();
            record.seq = exercises.value(2).toInt();
            record.posedAt = fromIso(exercises.value(3).toString());
            record.text = exercises.value(4).toString();
            record.answers = answersFromJson(exercises.value(5).toString());
            record.solution = exercises.value(6).toString();
            record.outcome =
                outcome::fromStoredName(exercises.value(7).toString()).value_or(ExerciseOutcome::Cancelled);
            record.retries = exercises.value(8).toInt();
            record.seconds = exercises.value(9).toDouble();
            visit(*owner, record);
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
                     outcome::fromStoredName(exercises.value(3).toString()).value_or(ExerciseOutcome::Cancelled),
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
