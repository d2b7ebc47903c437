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

qint16 WorksheetBuilder::Limit(const WorksheetRequest &request)
{
    return request.kind->AsksLimit() ? request.limit : request.kind->Limit;
}

std::optional<QString> WorksheetBuilder::Check(const WorksheetRequest &request)
{
    if (!request.kind)
        return QStringLiteral("Unbekannte Aufgabenart.");
    if (request.count < 1 || request.count > WorksheetRequest::MaxCount)
        return QStringLiteral("Die Anzahl der Aufgaben muss zwischen 1 und %1 liegen.")
            .arg(WorksheetRequest::MaxCount);
    if (request.kind->AsksLimit())
        return TypedLimit::Problem(*request.kind, request.limit);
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

WorksheetItem WorksheetBuilder::Item(const QString &shownText, const QString &solution)
{
    if (const qsizetype slash = shownText.indexOf(QLatin1String(" / ")); slash >= 0)
        return {WorksheetItem::Shape::TwoLines,
                shownText.left(slash).trimmed(),
                shownText.mid(slash + 3),
                {},
                solution};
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
    sheet.title = QStringLiteral("Übungsblatt für %1").arg(name);
    sheet.childName = name;
    sheet.answerKey = answerKey;
    sheet.fontFamily = fontFamily;
    for (const auto &[text, solution] : exercises)
        sheet.items.push_back(Item(text, solution));
    return sheet;
}

Worksheet WorksheetBuilder::Build(const WorksheetRequest &request)
{
    const qint16 limit = Limit(request);
    Worksheet sheet;
    sheet.title = request.title.isEmpty() ? WorksheetKinds::Title(*request.kind, limit) : request.title;
    sheet.nameAndDateLine = request.nameAndDateLine;
    sheet.answerKey = request.answerKey;
    sheet.fontFamily = request.fontFamily;

    Draw draw(request.seed);
    const auto count = std::size_t(request.count);
    QSet<QString> seen;
    for (int attempt = 0; sheet.items.size() < count && attempt < request.count * kAttemptsPerExercise;
         ++attempt) {
        const Exercise exercise = GeneratorTable::Make(request.kind->Generator, limit, draw);
        if (!exercise.IsPosed())
            return sheet;
        const WorksheetItem item = Item(exercise);
        const QString text = item.firstLine + u'\n' + item.question + u'\n' + item.right;
        if (!seen.contains(text)) {
            seen.insert(text);
            sheet.items.push_back(item);
        }
    }
    // Fewer different exercises than wanted: the rest repeat some.
    while (sheet.items.size() < count) {
        const Exercise exercise = GeneratorTable::Make(request.kind->Generator, limit, draw);
        if (!exercise.IsPosed())
            break;
        sheet.items.push_back(Item(exercise));
    }
    return sheet;
}
