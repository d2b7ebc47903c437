// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordJournal.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/RegularFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int kFormat = 1;
// Rows of a day or two of practice; anything larger is no journal of ours.
constexpr qint64 kMaxSize = 64 * 1024 * 1024;

QString isoTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

QDateTime fromIso(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toUTC();
}

QJsonObject exerciseJson(const ExerciseRecord &exercise)
{
    return {{"id", exercise.id},
            {"seq", exercise.seq},
            {"posed_at", isoTime(exercise.posedAt)},
            {"text", exercise.text},
            {"answers", QJsonArray::fromStringList(exercise.answers)},
            {"solution", exercise.solution},
            {"outcome", outcome::storedName(exercise.outcome)},
            {"retries", exercise.retries},
            {"seconds", exercise.seconds}};
}

std::optional<ExerciseRecord> exerciseFrom(const QJsonObject &json)
{
    ExerciseRecord exercise;
    exercise.id = json.value("id").toString();
    exercise.seq = json.value("seq").toInt();
    exercise.posedAt = fromIso(json.value("posed_at"));
    exercise.text = json.value("text").toString();
    for (const QJsonValue &answer : json.value("answers").toArray())
        exercise.answers.append(answer.toString());
    exercise.solution = json.value("solution").toString();
    const std::optional<ExerciseOutcome> outcome = outcome::fromStoredName(json.value("outcome").toString());
    exercise.retries = json.value("retries").toInt();
    exercise.seconds = json.value("seconds").toDouble();
    if (exercise.id.isEmpty() || !outcome || !exercise.posedAt.isValid())
        return std::nullopt;
    exercise.outcome = *outcome;
    return exercise;
}

QJsonObject seriesJson(const SeriesRecord &series)
{
    QJsonArray exercises;
    for (const ExerciseRecord &exercise : series.exercises)
        exercises.append(exerciseJson(exercise));
    return {{"id", series.id},
            {"child_id", series.childId},
            {"child_name", series.childName},
            {"command", series.command},
            {"kind", series.kind},
            {"title", series.title},
            {"limit", series.limit},
            {"started_at", isoTime(series.startedAt)},
            {"ended_at", isoTime(series.endedAt)},
            {"count", series.count},
            {"right_count", series.rightCount},
            {"rewarded", series.rewarded},
            {"reward", series.reward},
            {"state", series_state::storedName(series.state)},
            {"exercises", exercises}};
}

std::optional<SeriesRecord> seriesFrom(const QJsonObject &json)
{
    SeriesRecord series;
    series.id = json.value("id").toString();
    series.childId = json.value("child_id").toString();
    series.childName = json.value("child_name").toString();
    series.command = json.value("command").toInt();
    series.kind = json.value("kind").toString();
    series.title = json.value("title").toString();
    series.limit = json.value("limit").toInt();
    series.startedAt = fromIso(json.value("started_at"));
    series.endedAt = fromIso(json.value("ended_at"));
    series.count = json.value("count").toInt();
    series.rightCount = json.value("right_count").toInt();
    series.rewarded = json.value("rewarded").toBool();
    series.reward = json.value("reward").toString();
    series.state = series_state::fromStoredName(json.value("state").toString());
    if (series.id.isEmpty() || series.kind.isEmpty() || !series.startedAt.isValid())
        return std::nullopt;
    for (const QJsonValue &value : json.value("exercises").toArray()) {
        const std::optional<ExerciseRecord> exercise = exerciseFrom(value.toObject());
        if (!exercise)
            return std::nullopt;
        series.exercises.append(*exercise);
    }
    return series;
}

QJsonObject cardsJson(const KindCards &entry)
{
    QJsonArray cards;
    for (const LeitnerCard &card : entry.cards) {
        cards.append(QJsonObject{{"text", card.text},
                                 {"solution", card.solution},
                                 {"box", card.box},
                                 {"changed_in", card.changedIn},
                                 {"updated_at", isoTime(card.updatedAt)},
                                 {"exercise", card.exercise}});
    }
    return {{"child_id", entry.childId}, {"kind", entry.kind}, {"cards", cards}};
}

KindCards cardsFrom(const QJsonObject &json)
{
    KindCards entry{json.value("child_id").toString(), json.value("kind").toString(), {}};
    for (const QJsonValue &value : json.value("cards").toArray()) {
        const QJsonObject card = value.toObject();
        entry.cards.append({card.value("text").toString(), card.value("solution").toString(),
                            card.value("box").toInt(1), card.value("changed_in").toString(),
                            fromIso(card.value("updated_at")), card.value("exercise").toString()});
    }
    return entry;
}

std::optional<RecordJournal::Contents> parse(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    if (root.value("format").toInt() != kFormat)
        return std::nullopt;
    RecordJournal::Contents contents;
    for (const QJsonValue &value : root.value("series").toArray()) {
        const std::optional<SeriesRecord> series = seriesFrom(value.toObject());
        if (!series)
            return std::nullopt;
        contents.series.append(*series);
    }
    for (const QJsonValue &value : root.value("cards").toArray()) {
        KindCards entry = cardsFrom(value.toObject());
        if (entry.kind.isEmpty())
            return std::nullopt;
        contents.cards.append(std::move(entry));
    }
    return contents;
}

} // namespace

RecordJournal::RecordJournal(const QString &recordPath) : m_path(recordPath + QStringLiteral(".warten.json"))
{
}

bool RecordJournal::Write(const Contents &contents) const
{
    QJsonArray series;
    for (const SeriesRecord &record : contents.series)
        series.append(seriesJson(record));
    QJsonArray cards;
    for (const KindCards &entry : contents.cards)
        cards.append(cardsJson(entry));
    const QJsonObject root{{"format", kFormat}, {"series", series}, {"cards", cards}};
    return win::WriteFileAtomically(m_path, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

std::optional<RecordJournal::Contents> RecordJournal::Read() const
{
    const win::RegularFile::Contents file = win::RegularFile::Read(m_path, kMaxSize);
    if (file.status == win::RegularFile::Status::Missing)
        return std::nullopt;
    if (file.status == win::RegularFile::Status::Ok) {
        if (std::optional<Contents> contents = parse(file.bytes))
            return contents;
    }
    // Kept for a look by hand, out of the way of every later start.
    const QString aside = m_path + QStringLiteral(".unlesbar");
    QFile::remove(aside);
    QFile::rename(m_path, aside);
    return std::nullopt;
}

void RecordJournal::Remove() const
{
    QFile::remove(m_path);
}
