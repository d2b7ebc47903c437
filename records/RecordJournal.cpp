// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/RecordJournal.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/RegularFile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Keeps series and cards in a JSON file next to the record until they are removed. Write turns the
// whole contents into one document, and Read takes it apart again with the matching functions
// here, all or nothing: one entry that can't be used makes the whole file unreadable. Such a file
// is set aside under another name, and the caller then gets the same empty answer as when there is
// none. The format number must match exactly for a file to be read.
constexpr int kFormat = 1;
// Rows of a day or two of practice; anything larger is no journal of ours.
constexpr qint64 kMaxSize = 64 * 1024 * 1024;

// Written in UTC with milliseconds, so a time comes back as the same instant even if the time zone
// of the computer changes in between.
QString isoTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// A missing or unreadable time gives an invalid QDateTime, which the callers check where they
// can't do without it.
QDateTime fromIso(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs).toUTC();
}

// The keys here and in exerciseFrom must stay the same, since a key that isn't found is read as an
// empty value and not as an error.
QJsonObject exerciseJson(const ExerciseRecord &exercise)
{
    return {{"id", exercise.Id},
            {"seq", exercise.Seq},
            {"posed_at", isoTime(exercise.PosedAt)},
            {"text", exercise.Text},
            {"answers", QJsonArray::fromStringList(exercise.Answers)},
            {"solution", exercise.Solution},
            {"outcome", outcome::storedName(exercise.Outcome)},
            {"retries", exercise.Retries},
            {"seconds", exercise.Seconds}};
}

// Reads leniently and checks at the end: a missing number becomes 0 and a missing text empty, but
// without an id, a known outcome and a valid time of posing there is no exercise.
std::optional<ExerciseRecord> exerciseFrom(const QJsonObject &json)
{
    ExerciseRecord exercise;
    exercise.Id = json.value("id").toString();
    exercise.Seq = json.value("seq").toInt();
    exercise.PosedAt = fromIso(json.value("posed_at"));
    exercise.Text = json.value("text").toString();
    for (const QJsonValue &answer : json.value("answers").toArray())
        exercise.Answers.append(answer.toString());
    exercise.Solution = json.value("solution").toString();
    const std::optional<ExerciseOutcome> outcome = outcome::fromStoredName(json.value("outcome").toString());
    exercise.Retries = json.value("retries").toInt();
    exercise.Seconds = json.value("seconds").toDouble();
    if (exercise.Id.isEmpty() || !outcome || !exercise.PosedAt.isValid())
        return std::nullopt;
    // Only safe to unpack after the check above.
    exercise.Outcome = *outcome;
    return exercise;
}

QJsonObject seriesJson(const SeriesRecord &series)
{
    QJsonArray exercises;
    for (const ExerciseRecord &exercise : series.Exercises)
        exercises.append(exerciseJson(exercise));
    return {{"id", series.Id},
            {"child_id", series.ChildId},
            {"child_name", series.ChildName},
            {"command", series.Command},
            {"kind", series.Kind},
            {"title", series.Title},
            {"limit", series.Limit},
            {"started_at", isoTime(series.StartedAt)},
            {"ended_at", isoTime(series.EndedAt)},
            {"count", series.Count},
            {"right_count", series.RightCount},
            {"rewarded", series.Rewarded},
            {"reward", series.Reward},
            {"state", series_state::storedName(series.Status)},
            {"exercises", exercises}};
}

// The counterpart of seriesJson. Id, kind and start are required; the end may be invalid, and the
// other fields fall back to empty or 0.
std::optional<SeriesRecord> seriesFrom(const QJsonObject &json)
{
    SeriesRecord series;
    series.Id = json.value("id").toString();
    series.ChildId = json.value("child_id").toString();
    series.ChildName = json.value("child_name").toString();
    series.Command = json.value("command").toInt();
    series.Kind = json.value("kind").toString();
    series.Title = json.value("title").toString();
    series.Limit = json.value("limit").toInt();
    series.StartedAt = fromIso(json.value("started_at"));
    series.EndedAt = fromIso(json.value("ended_at"));
    series.Count = json.value("count").toInt();
    series.RightCount = json.value("right_count").toInt();
    series.Rewarded = json.value("rewarded").toBool();
    series.Reward = json.value("reward").toString();
    series.Status = series_state::fromStoredName(json.value("state").toString());
    if (series.Id.isEmpty() || series.Kind.isEmpty() || !series.StartedAt.isValid())
        return std::nullopt;
    for (const QJsonValue &value : json.value("exercises").toArray()) {
        const std::optional<ExerciseRecord> exercise = exerciseFrom(value.toObject());
        // One bad exercise rejects the series, so that it never comes back with fewer exercises
        // than were written.
        if (!exercise)
            return std::nullopt;
        series.Exercises.append(*exercise);
    }
    return series;
}

QJsonObject cardsJson(const KindCards &entry)
{
    QJsonArray cards;
    for (const LeitnerCard &card : entry.Cards) {
        cards.append(QJsonObject{{"text", card.Text},
                                 {"solution", card.Solution},
                                 {"box", card.Box},
                                 {"changed_in", card.ChangedIn},
                                 {"updated_at", isoTime(card.UpdatedAt)},
                                 {"exercise", card.Exercise}});
    }
    return {{"child_id", entry.ChildId}, {"kind", entry.Kind}, {"cards", cards}};
}

// Doesn't fail by itself: parse refuses an entry without a kind. An empty child id is allowed, as
// it stands for practice without a name.
KindCards cardsFrom(const QJsonObject &json)
{
    KindCards entry{json.value("child_id").toString(), json.value("kind").toString(), {}};
    for (const QJsonValue &value : json.value("cards").toArray()) {
        const QJsonObject card = value.toObject();
        // A card without a box number starts again in box 1.
        entry.Cards.append({card.value("text").toString(), card.value("solution").toString(),
                            card.value("box").toInt(1), card.value("changed_in").toString(),
                            fromIso(card.value("updated_at")), card.value("exercise").toString()});
    }
    return entry;
}

// Gives either everything in the file or nothing, so a caller never takes part of a journal for
// the whole.
std::optional<RecordJournal::Contents> parse(const QByteArray &bytes)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject root = document.object();
    // A missing format reads as 0 and is refused as well.
    if (root.value("format").toInt() != kFormat)
        return std::nullopt;
    RecordJournal::Contents contents;
    // A missing list counts as an empty one, so a journal may hold only series or only cards.
    for (const QJsonValue &value : root.value("series").toArray()) {
        const std::optional<SeriesRecord> series = seriesFrom(value.toObject());
        if (!series)
            return std::nullopt;
        contents.Series.append(*series);
    }
    for (const QJsonValue &value : root.value("cards").toArray()) {
        KindCards entry = cardsFrom(value.toObject());
        if (entry.Kind.isEmpty())
            return std::nullopt;
        contents.Cards.append(std::move(entry));
    }
    return contents;
}

} // namespace

RecordJournal::RecordJournal(const QString &recordPath)
    : JournalPath(recordPath + QStringLiteral(".warten.json"))
{
}

// Replaces the file as a whole and adds nothing to it, so contents must include whatever an
// earlier journal held and is still needed.
bool RecordJournal::Write(const Contents &contents) const
{
    QJsonArray series;
    for (const SeriesRecord &record : contents.Series)
        series.append(seriesJson(record));
    QJsonArray cards;
    for (const KindCards &entry : contents.Cards)
        cards.append(cardsJson(entry));
    const QJsonObject root{{"format", kFormat}, {"series", series}, {"cards", cards}};
    return win::WriteFileAtomically(JournalPath, QJsonDocument(root).toJson(QJsonDocument::Compact));
}

// No value means that there is nothing to take over, whether the file is missing or couldn't be
// used.
std::optional<RecordJournal::Contents> RecordJournal::Read() const
{
    const win::RegularFile::Contents file = win::RegularFile::Read(JournalPath, kMaxSize);
    // Returns before the renaming below, as there is no file to set aside.
    if (file.status == win::RegularFile::Status::Missing)
        return std::nullopt;
    // Any other status, like contents that parse refuses, goes on to the renaming.
    if (file.status == win::RegularFile::Status::Ok) {
        if (std::optional<Contents> contents = parse(file.bytes))
            return contents;
    }
    // Kept for a look by hand, out of the way of every later start.
    const QString aside = JournalPath + QStringLiteral(".unlesbar");
    // QFile::rename doesn't overwrite an existing file, so an older one set aside has to go first.
    // Only the latest is kept.
    QFile::remove(aside);
    QFile::rename(JournalPath, aside);
    return std::nullopt;
}

// For when the contents are no longer needed. Without a journal it does nothing, and a failure is
// not reported.
void RecordJournal::Remove() const
{
    QFile::remove(JournalPath);
}
