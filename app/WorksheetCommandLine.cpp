// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorksheetCommandLine.h"

#include "exercises/core/Draw.h"
#include "exercises/core/GeneratorTable.h"
#include "settings/Profile.h"
#include "worksheets/WorksheetBuilder.h"
#include "worksheets/WorksheetKinds.h"
#include "worksheets/WorksheetPdf.h"

#include <QDateTime>
#include <QTextStream>

namespace {

const QString ListOption = QStringLiteral("--list-kinds");
const QString WorksheetOption = QStringLiteral("--worksheet");

QString kindNames(bool onlyAskingLimit)
{
    QStringList names;
    for (const WorksheetKinds::Entry &entry : WorksheetKinds::All()) {
        if (!onlyAskingLimit || entry.kind->AsksLimit())
            names.append(entry.kind->ShortName());
    }
    return names.join(QStringLiteral(", "));
}

// The number after an option, or nothing when it is missing or not a number in the range.
std::optional<qint64> number(const QString &text, qint64 low, qint64 high)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

bool WorksheetCommandLine::Wants(const QStringList &arguments)
{
    return arguments.contains(ListOption) || arguments.contains(WorksheetOption);
}

int WorksheetCommandLine::Run(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    if (arguments.contains(WorksheetOption))
        return WriteWorksheet(arguments, out, err);
    return ListKinds(out);
}

int WorksheetCommandLine::ListKinds(QTextStream &out)
{
    for (const WorksheetKinds::Entry &entry : WorksheetKinds::All())
        out << entry.kind->ShortName() << '\t' << entry.text << '\n';
    out.flush();
    return Done;
}

int WorksheetCommandLine::WriteWorksheet(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const auto refuse = [&err](const QString &message) {
        err << "pimo: " << message << '\n';
        err.flush();
        return BadRequest;
    };

    WorksheetRequest request;
    request.seed = Draw::SeriesSeed(QDateTime::currentSecsSinceEpoch());
    request.fontFamily = settings::Profile::Read(settings::key::ExerciseFont);
    QString output;
    bool limitGiven = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &option = arguments[i];
        if (option == QStringLiteral("--no-key")) {
            request.answerKey = false;
            continue;
        }
        if (option != WorksheetOption && option != QStringLiteral("--limit") && option != QStringLiteral("--count") &&
            option != QStringLiteral("--seed") && option != QStringLiteral("--output"))
            return refuse(QStringLiteral("Unbekannte Option „%1“. Möglich sind --worksheet ART, --limit N, "
                                         "--count N, --seed N, --no-key und --output DATEI.pdf.")
                              .arg(option));
        if (i + 1 >= arguments.size())
            return refuse(QStringLiteral("Nach %1 fehlt ein Wert.").arg(option));
        const QString value = arguments[++i];
        if (option == WorksheetOption) {
            request.kind = ExerciseKinds::ByName(value);
            if (!request.kind)
                return refuse(QStringLiteral("Unbekannte Aufgabenart „%1“. Gültig sind: %2.").arg(value, kindNames(false)));
        } else if (option == QStringLiteral("--limit")) {
            // Out of range or not a number: the check below names the limits that would do.
            request.limit = qint16(number(value, 0, 32767).value_or(-1));
            limitGiven = true;
        } else if (option == QStringLiteral("--count")) {
            request.count = int(number(value, 0, 1000000).value_or(0));
        } else if (option == QStringLiteral("--seed")) {
            const std::optional<qint64> seed = number(value, 0, 0xFFFFFFFFLL);
            if (!seed)
                return refuse(QStringLiteral("--seed erwartet eine Zahl von 0 bis 4294967295."));
            request.seed = quint32(*seed);
        } else {
            output = value;
        }
    }
    if (limitGiven && !request.kind->AsksLimit())
        return refuse(QStringLiteral("Die Aufgabenart „%1“ hat eine feste Grenze. --limit gilt nur für: %2.")
                          .arg(request.kind->ShortName(), kindNames(true)));
    if (const std::optional<QString> problem = WorksheetBuilder::Check(request)) {
        QString message = *problem;
        if (request.kind->AsksLimit())
            message += QStringLiteral(" Gültige Grenzen für „%1“: %2 bis %3.")
                           .arg(request.kind->ShortName())
                           .arg(GeneratorTable::SmallestLimit(request.kind->Generator))
                           .arg(WorksheetRequest::MaxLimit);
        return refuse(message);
    }
    if (output.isEmpty())
        return refuse(QStringLiteral("--output DATEI.pdf fehlt: wohin soll das Arbeitsblatt?"));

    const Worksheet sheet = WorksheetBuilder::Build(request);
    if (const std::optional<QString> failure = WorksheetPdf::Write(sheet, output)) {
        err << "pimo: " << *failure << '\n';
        err.flush();
        return Failed;
    }
    out.flush();
    return Done;
}
