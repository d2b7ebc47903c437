// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheets/WorksheetBuilder.h"

#include "exercises/core/Draw.h"
#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/GeneratorTable.h"
#include "worksheets/WorksheetKinds.h"

#include <QSet>

namespace {

// Draws tried for new exercises per exercise wanted before the kind counts as used up: a kind of few
// exercises (successors up to 3) would otherwise never end the sheet.
constexpr int kAttemptsPerExercise = 50;

} // namespace

// The request's limit counts only for a kind that asks for one; otherwise it is ignored in favour
// of the kind's own. Kind must not be null.
qint16 WorksheetBuilder::Limit(const WorksheetRequest &request)
{
    return request.Kind->AsksLimit() ? request.Limit : request.Kind->Limit;
}

// The null test comes first because the limit test dereferences Kind. Only the first problem found
// is reported.
std::optional<QString> WorksheetBuilder::Check(const WorksheetRequest &request)
{
    if (!request.Kind)
        return QStringLiteral("Unbekannte Aufgabenart.");
    if (request.Count < 1 || request.Count > WorksheetRequest::MaxCount)
        return QStringLiteral("Die Anzahl der Aufgaben muss zwischen 1 und %1 liegen.")
            .arg(WorksheetRequest::MaxCount);
    if (request.Kind->AsksLimit())
        return TypedLimit::Problem(*request.Kind, request.Limit);
    return std::nullopt;
}

WorksheetItem WorksheetBuilder::Item(const Exercise &exercise)
{
    switch (exercise.Kind) {
    case Exercise::Line::Two:
        return {WorksheetItem::Shape::TwoLines,
                exercise.FirstLineText,
                exercise.DisplayText,
                {},
                exercise.Answer()};
    case Exercise::Line::Comparison:
        return {
            WorksheetItem::Shape::Comparison, {}, exercise.LeftSide, exercise.RightSide, exercise.Answer()};
    case Exercise::Line::One:
        break;
    }
    return {WorksheetItem::Shape::Line, {}, exercise.DisplayText, {}, exercise.Answer()};
}

// Recovers the shape from the text alone, testing " / " before " ? ". In "sei a = 5 / dann a + 3 =
// " the separator is at index 9, so the first line is "sei a = 5" and the question starts at index
// 12.
WorksheetItem WorksheetBuilder::Item(const QString &shownText, const QString &solution)
{
    if (const qsizetype slash = shownText.indexOf(QLatin1String(" / ")); slash >= 0)
        return {WorksheetItem::Shape::TwoLines,
                shownText.left(slash).trimmed(),
                shownText.mid(slash + 3),
                {},
                solution};
    // The blanks belong to the separator: "4 ? 1" splits into "4" and "1", while a "?" without a
    // blank on both sides leaves the text a plain line.
    if (const qsizetype slot = shownText.indexOf(QLatin1String(" ? ")); slot >= 0)
        return {WorksheetItem::Shape::Comparison,
                {},
                shownText.left(slot).trimmed(),
                shownText.mid(slot + 3).trimmed(),
                solution};
    return {WorksheetItem::Shape::Line, {}, shownText, {}, solution};
}

Worksheet WorksheetBuilder::ForChild(const QString &name, const QList<std::pair<QString, QString>> &exercises,
                                     const QString &fontFamily, bool answerKey)
{
    Worksheet sheet;
    sheet.Title = QStringLiteral("Übungsblatt für %1").arg(name);
    sheet.ChildName = name;
    sheet.AnswerKey = answerKey;
    sheet.FontFamily = fontFamily;
    for (const auto &[text, solution] : exercises)
        sheet.Items.push_back(Item(text, solution));
    return sheet;
}

// Needs a request that passed Check: Kind is dereferenced untested and Count becomes an unsigned
// size.
Worksheet WorksheetBuilder::Build(const WorksheetRequest &request)
{
    const qint16 limit = Limit(request);
    Worksheet sheet;
    sheet.Title = request.Title.isEmpty() ? WorksheetKinds::Title(*request.Kind, limit) : request.Title;
    sheet.NameAndDateLine = request.NameAndDateLine;
    sheet.AnswerKey = request.AnswerKey;
    sheet.FontFamily = request.FontFamily;

    // Both loops share this Draw, so the second goes on where the first stopped.
    Draw draw(request.Seed);
    const auto count = std::size_t(request.Count);
    QSet<QString> seen;
    // For 20 exercises this gives up after 1000 draws, however few different ones turned up.
    for (int attempt = 0; sheet.Items.size() < count && attempt < request.Count * kAttemptsPerExercise;
         ++attempt) {
        const Exercise exercise = GeneratorTable::Make(request.Kind->Generator, limit, draw);
        // An exercise that is not posed ends the sheet with what it has so far, which can be fewer
        // than asked or none.
        if (!exercise.IsPosed())
            return sheet;
        const WorksheetItem item = Item(exercise);
        // The line breaks keep the fields apart, so that "1" and "23" do not give the same key as
        // "12" and "3".
        const QString text = item.FirstLine + u'\n' + item.Question + u'\n' + item.Right;
        if (!seen.contains(text)) {
            seen.insert(text);
            sheet.Items.push_back(item);
        }
    }
    // Fewer different exercises than wanted: the rest repeat some.
    while (sheet.Items.size() < count) {
        // Repeats are accepted here, so each pass either adds an item or leaves the loop.
        const Exercise exercise = GeneratorTable::Make(request.Kind->Generator, limit, draw);
        if (!exercise.IsPosed())
            break;
        sheet.Items.push_back(Item(exercise));
    }
    return sheet;
}
