// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorksheetCommandLine.h"

#include "app/CommandLine.h"
#include "exercises/core/Draw.h"
#include "exercises/core/GeneratorTable.h"
#include "exercises/core/TypedLimit.h"
#include "records/ChildProfiles.h"
#include "records/FactFluency.h"
#include "records/MissedExercises.h"
#include "records/RecordStore.h"
#include "settings/Profile.h"
#include "worksheets/WorksheetBuilder.h"
#include "worksheets/WorksheetKinds.h"
#include "worksheets/WorksheetPdf.h"

#include <QDateTime>
#include <QTextStream>

#include <optional>

namespace {

// Turns command line options into a PDF worksheet or a list of the exercise kinds. Run prints the
// list only when --worksheet is not given as well; otherwise WriteWorksheet checks the options in
// turn. It hands the kind "missed" on to WriteChildSheet, which takes its exercises from the
// stored records instead of a generator. Both stop at the first problem with a German message and
// an exit code, so the PDF is written only after the options have passed.
const QString ListOption = QStringLiteral("--list-kinds");
const QString WorksheetOption = QStringLiteral("--worksheet");
const QString LimitOption = QStringLiteral("--limit");
const QString CountOption = QStringLiteral("--count");
const QString SeedOption = QStringLiteral("--seed");
const QString NoKeyOption = QStringLiteral("--no-key");
const QString OutputOption = QStringLiteral("--output");
const QString ChildOption = QStringLiteral("--child");
// The sheet of the exercises a child missed most often, beside the kinds.
const QString MissedKind = QStringLiteral("missed");

// With onlyAskingLimit set, the list names the kinds that accept --limit. "missed" is left out of
// it, because WriteChildSheet refuses that option.
QString kindNames(bool onlyAskingLimit)
{
    QStringList names;
    for (const WorksheetKinds::Entry &entry : WorksheetKinds::All()) {
        if (!onlyAskingLimit || entry.Kind->AsksLimit())
            names.append(entry.Kind->ShortName());
    }
    if (!onlyAskingLimit)
        names.append(MissedKind + QStringLiteral(" (mit --child NAME)"));
    return names.join(QStringLiteral(", "));
}

// A decimal number within the range, or nothing.
std::optional<qint64> number(const QString &text, qint64 low, qint64 high)
{
    // Text such as "12x", an empty text or a number beyond 64 bits sets ok to false and so gives
    // nothing, just like a value outside the range.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

// One of these options is enough: --seed alone leads to Run, which then reports that --worksheet
// is missing.
bool WorksheetCommandLine::Wants(const CommandLine &command)
{
    for (const QString &option :
         {ListOption, WorksheetOption, LimitOption, CountOption, SeedOption, NoKeyOption, OutputOption}) {
        if (command.IsSet(option))
            return true;
    }
    return false;
}

int WorksheetCommandLine::Run(const CommandLine &command, QTextStream &out, QTextStream &err)
{
    if (command.IsSet(ListOption) && !command.IsSet(WorksheetOption))
        return ListKinds(out);
    return WriteWorksheet(command, err);
}

int WorksheetCommandLine::ListKinds(QTextStream &out)
{
    for (const WorksheetKinds::Entry &entry : WorksheetKinds::All())
        out << entry.Kind->ShortName() << '\t' << entry.Text << '\n';
    out.flush();
    return Done;
}

int WorksheetCommandLine::WriteWorksheet(const CommandLine &command, QTextStream &err)
{
    const auto refuse = [&err](const QString &message) { return CommandLine::Say(err, message, BadRequest); };

    WorksheetRequest request;
    if (!command.IsSet(WorksheetOption))
        return refuse(QStringLiteral("--worksheet ART fehlt. Gültige Arten: %1.").arg(kindNames(false)));
    const QString kind = command.Value(WorksheetOption);
    // Tested before the lookup by name, since "missed" stands beside the exercise kinds and has a
    // path of its own.
    if (kind == MissedKind)
        return WriteChildSheet(command, err);
    request.Kind = ExerciseKinds::ByName(kind);
    if (!request.Kind)
        return refuse(
            QStringLiteral("Unbekannte Aufgabenart „%1“. Gültig sind: %2.").arg(kind, kindNames(false)));
    // Without --limit, what the kind's limit query offers.
    request.Limit = TypedLimit::PresetOf(*request.Kind);
    if (command.IsSet(LimitOption)) {
        if (!request.Kind->AsksLimit())
            return refuse(
                QStringLiteral("Die Aufgabenart „%1“ hat eine feste Grenze. --limit gilt nur für: %2.")
                    .arg(kind, kindNames(true)));
        // Not a number: below every smallest limit, so the check below names the limits that would do.
        request.Limit = qint16(number(command.Value(LimitOption), 0, 32767).value_or(-1));
    }
    // A count that cannot be read becomes 0 and is left to the check below, as the limit of -1 is.
    // Without --count the request keeps its default.
    if (command.IsSet(CountOption))
        request.Count = int(number(command.Value(CountOption), 0, 1000000).value_or(0));
    if (const std::optional<QString> problem = WorksheetBuilder::Check(request)) {
        QString message = *problem;
        // The range of limits is added to whatever problem was found, provided that the kind asks
        // for a limit.
        if (request.Kind->AsksLimit())
            message += QStringLiteral(" Gültige Grenzen für „%1“: %2 bis %3.")
                           .arg(kind)
                           .arg(GeneratorTable::SmallestLimit(request.Kind->Generator))
                           .arg(TypedLimit::LargestOf(*request.Kind));
        return refuse(message);
    }
    // The current second gives the seed unless --seed replaces it.
    request.Seed = Draw::SeriesSeed(QDateTime::currentSecsSinceEpoch());
    if (command.IsSet(SeedOption)) {
        // Read as 64 bits, so that 4294967296 is refused instead of wrapping round to 0 in the
        // quint32 below.
        const std::optional<qint64> seed = number(command.Value(SeedOption), 0, 0xFFFFFFFFLL);
        if (!seed)
            return refuse(QStringLiteral("--seed erwartet eine Zahl von 0 bis 4294967295."));
        request.Seed = quint32(*seed);
    }
    request.AnswerKey = !command.IsSet(NoKeyOption);
    request.FontFamily = settings::Profile::Read(settings::key::ExerciseFont);
    const QString output = command.Value(OutputOption);
    if (output.isEmpty())
        return refuse(QStringLiteral("--output DATEI.pdf fehlt: wohin soll das Arbeitsblatt?"));

    // A failure carries its message and ends with Failed, which lets a caller tell it from a wrong
    // option, BadRequest.
    if (const win::WriteFailure failure = WorksheetPdf::Write(WorksheetBuilder::Build(request), output))
        return CommandLine::Say(err, *failure, Failed);
    return Done;
}

int WorksheetCommandLine::WriteChildSheet(const CommandLine &command, QTextStream &err)
{
    const auto say = [&err](const QString &message, int code) {
        return CommandLine::Say(err, message, code);
    };
    // A name made of blanks only counts as missing.
    const QString name = command.Value(ChildOption).trimmed();
    if (name.isEmpty())
        return say(QStringLiteral("--worksheet missed braucht --child NAME: für welches Kind?"), BadRequest);
    // Refused rather than ignored: the exercises come from the records, so there is no limit or
    // seed to apply.
    if (command.IsSet(LimitOption) || command.IsSet(SeedOption))
        return say(QStringLiteral("--limit und --seed gelten nicht für --worksheet missed."), BadRequest);
    int count = WorksheetRequest::DefaultCount;
    if (command.IsSet(CountOption)) {
        // The range is checked on the spot, because this path does not go through
        // WorksheetBuilder::Check.
        const std::optional<qint64> given = number(command.Value(CountOption), 1, WorksheetRequest::MaxCount);
        if (!given)
            return say(QStringLiteral("Die Anzahl der Aufgaben muss zwischen 1 und %1 liegen.")
                           .arg(WorksheetRequest::MaxCount),
                       BadRequest);
        count = int(*given);
    }
    const QString output = command.Value(OutputOption);
    if (output.isEmpty())
        return say(QStringLiteral("--output DATEI.pdf fehlt: wohin soll das Arbeitsblatt?"), BadRequest);
    // A child of that name now, else the rows stored under that name (of a child deleted since).
    const std::optional<ChildProfile> child = ChildProfiles::ByName(name);
    // Empty when no child has this name now; the filter below then goes by the name instead of the
    // id.
    const QString id = child ? child->Id : QString();
    RecordStore store(RecordStore::DefaultPath(), RecordStore::Access::ReadOnly);
    bool complete = true;
    QList<std::pair<QString, QString>> exercises;
    for (const MissedExercises::Entry &entry :
         MissedExercises::ForChild(store, child ? RecordFilter::ChildId(id) : RecordFilter::ChildName(name),
                                   id, count, FactFluency::SureSeconds(), &complete))
        exercises.append({entry.Text, entry.Solution});
    // Must come before the test for an empty list: records that could not be read would otherwise
    // be reported as a child with nothing to practise.
    if (!complete)
        return say(
            QStringLiteral("Der Lernstand ist nicht lesbar: %1.").arg(RecordState::Reason(store.Problem())),
            Failed);
    // The options were right but there is nothing to print, hence Failed and not BadRequest.
    if (exercises.isEmpty())
        return say(QStringLiteral(
                       "Für „%1“ gibt es keine falsch gelösten Aufgaben und keine Grundaufgaben, die noch "
                       "nicht sicher sind.")
                       .arg(name),
                   Failed);
    // The name comes from the child's profile if there is one, else from the option as trimmed
    // above.
    const Worksheet sheet = WorksheetBuilder::ForChild(child ? child->Name : name, exercises,
                                                       settings::Profile::Read(settings::key::ExerciseFont),
                                                       !command.IsSet(NoKeyOption));
    if (const std::optional<QString> failure = WorksheetPdf::Write(sheet, output))
        return say(*failure, Failed);
    return Done;
}
