// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PlanCommandLine.h"

#include "app/CommandLine.h"
#include "exercises/core/ExerciseKinds.h"
#include "exercises/core/TypedLimit.h"
#include "records/WorkPlan.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolPlans.h"

#include <QTextStream>

namespace {

// A plan for a week when no end is given.
constexpr int kDefaultDays = 6;

} // namespace

// Turns the options of --add-plan into a work plan and saves it in the school database. Run()
// checks class, title, dates and items in turn and leaves with one sentence and BadRequest at the
// first that is wrong. The teachers' connection is opened only for a complete plan, so a typing
// error never reaches the server. ParseDate() tries the form with the year first, then the German
// one, and returns an invalid date when neither fits; Run() tests for that.
QDate PlanCommandLine::ParseDate(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QDate iso = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
    return iso.isValid() ? iso : QDate::fromString(trimmed, QStringLiteral("dd.MM.yyyy"));
}

// problem is written only when nullopt is returned, and Run() prints it as it stands.
std::optional<WorkPlan::Item> PlanCommandLine::ParseItem(const QString &text, QString &problem)
{
    // "times-row:7:2" gives three parts. Empty parts are kept, so "times-row::2" also has three,
    // and its empty limit is refused below as no number.
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3) {
        problem = QStringLiteral("„%1“ ist kein Eintrag ART[:GRENZE]:REIHEN, z. B. times-row:7:2.").arg(text);
        return std::nullopt;
    }
    const ExerciseKind *kind = ExerciseKinds::ByName(parts.first());
    if (!kind) {
        problem =
            QStringLiteral("Unbekannte Aufgabenart „%1“ (pimo --list-kinds zeigt alle).").arg(parts.first());
        return std::nullopt;
    }
    // A limit of 0 stays when the entry names none; ExerciseCommands::Start() takes 0 as a start
    // from the menu.
    WorkPlan::Item item{kind->ShortName(), 0, 0};
    bool ok = false;
    if (parts.size() == 3) {
        // Such a kind takes only two parts. The message shows the corrected entry by leaving out
        // the middle one: NAME:10:3 becomes NAME:3.
        if (!kind->AsksLimit()) {
            problem =
                QStringLiteral("Die Aufgabenart „%1“ hat eine feste Grenze; ohne GRENZE angeben: %1:%2.")
                    .arg(parts[0], parts[2]);
            return std::nullopt;
        }
        item.Limit = parts[1].toInt(&ok);
        // 32767 is the largest qint16. The test must stand before the cast below, where 65546
        // would turn into 10 and could pass as a good limit.
        if (!ok || item.Limit < 1 || item.Limit > 32767) {
            problem = QStringLiteral("„%1“ ist keine Grenze für „%2“.").arg(parts[1], parts[0]);
            return std::nullopt;
        }
        // The general range is not enough: the kind has the last word on its own limits.
        if (const std::optional<QString> refused = TypedLimit::Problem(*kind, qint16(item.Limit))) {
            problem = QStringLiteral("%1 (%2)").arg(*refused, text);
            return std::nullopt;
        }
    }
    // The last part is the number of series with or without a limit: "times-row:2" means 2 series
    // and no limit.
    item.Series = parts.last().toInt(&ok);
    if (!ok || item.Series < 1 || item.Series > WorkPlan::MaxSeries) {
        problem = QStringLiteral("Die Zahl der Reihen in „%1“ muss zwischen 1 und %2 liegen.")
                      .arg(text)
                      .arg(WorkPlan::MaxSeries);
        return std::nullopt;
    }
    return item;
}

int PlanCommandLine::Run(const CommandLine &command, QTextStream &out, QTextStream &err)
{
    WorkPlan plan;
    plan.SchoolClass = command.Value(QStringLiteral("--class")).trimmed();
    // simplified() also folds blanks inside the text, so "Woche   3" is saved as "Woche 3"; the
    // class loses blanks only at its ends. The lengths below are measured after this.
    plan.Title = command.Value(QStringLiteral("--title")).simplified();
    if (plan.SchoolClass.isEmpty() || plan.SchoolClass.size() > WorkPlan::MaxClass)
        return CommandLine::Say(
            err,
            QStringLiteral("--class NAME fehlt: für welche Klasse ist der Plan (höchstens %1 Zeichen)?")
                .arg(WorkPlan::MaxClass),
            BadRequest);
    if (plan.Title.isEmpty() || plan.Title.size() > WorkPlan::MaxTitle)
        return CommandLine::Say(
            err,
            QStringLiteral(
                "--title TEXT fehlt: wie heißt der Plan, z. B. \"Woche 3\" (höchstens %1 Zeichen)?")
                .arg(WorkPlan::MaxTitle),
            BadRequest);
    // A date that was given but cannot be read stays invalid and is not replaced by today, so the
    // check below refuses it.
    plan.From = command.IsSet(QStringLiteral("--from")) ? ParseDate(command.Value(QStringLiteral("--from")))
                                                        : QDate::currentDate();
    // Both ends count: a plan from a Monday runs to the Sunday, seven days. Adding days to an
    // invalid date gives an invalid one again, so a bad --from is still noticed.
    plan.Until = command.IsSet(QStringLiteral("--until"))
                     ? ParseDate(command.Value(QStringLiteral("--until")))
                     : plan.From.addDays(kDefaultDays);
    if (!plan.From.isValid() || !plan.Until.isValid())
        return CommandLine::Say(
            err, QStringLiteral("Ein Datum wird als TT.MM.JJJJ oder JJJJ-MM-TT angegeben."), BadRequest);
    // Equal dates pass and make a plan for a single day.
    if (plan.Until < plan.From)
        return CommandLine::Say(err, QStringLiteral("--until liegt vor --from."), BadRequest);
    const QStringList items = command.Repeated(QStringLiteral("--item"));
    if (items.isEmpty() || items.size() > WorkPlan::MaxItems)
        return CommandLine::Say(
            err,
            QStringLiteral("Ein Plan braucht 1 bis %1 Einträge --item ART[:GRENZE]:REIHEN.")
                .arg(WorkPlan::MaxItems),
            BadRequest);
    // The entries keep the order of the command line. One bad entry drops the whole plan, of which
    // nothing has been saved yet.
    for (const QString &text : items) {
        QString problem;
        const std::optional<WorkPlan::Item> item = ParseItem(text, problem);
        if (!item)
            return CommandLine::Say(err, problem, BadRequest);
        plan.Items.append(*item);
    }

    const QString setting = SchoolConnection::ConfiguredForTeachers();
    if (setting.isEmpty())
        return CommandLine::Say(err, SchoolConnection::NoTeachersSetting(), BadRequest);
    SchoolConnection connection;
    SchoolResult result = connection.Open(setting, SchoolConnection::TimeoutSeconds * 5);
    // The plan is added only over an open connection; result then carries the outcome of whichever
    // step came last into the one check below.
    if (result.Ok()) {
        QSqlDatabase db = connection.Database();
        result = SchoolPlans::Add(db, plan);
    }
    if (!result.Ok()) {
        if (!result.Detail().isEmpty())
            qWarning("pimo: %s", qPrintable(result.ForLog()));
        return CommandLine::Say(err, result.Message(), ServerFailed);
    }
    // One arg() call fills in all four values together, so a "%2" inside a title stays as it was
    // typed.
    out << QStringLiteral("Der Plan „%1“ für die Klasse %2 ist gespeichert (%3 bis %4).\n")
               .arg(plan.Title, plan.SchoolClass, plan.From.toString(QStringLiteral("dd.MM.yyyy")),
                    plan.Until.toString(QStringLiteral("dd.MM.yyyy")));
    out.flush();
    return Done;
}
