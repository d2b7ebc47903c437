// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "app/ClassExport.h"
#include "app/PlanCommandLine.h"
#include "app/ProjectRCVersion.h"
#include "app/ResultsExport.h"
#include "platform/core/Installer.h"
#include "platform/core/ResourceScript.h"
#include "records/RecordStore.h"
#include "records/school/SchoolCheck.h"
#include "records/school/SchoolCommand.h"
#include "records/school/SchoolDatabaseInit.h"
#include "records/school/SchoolThread.h"
#include "settings/Keys.h"
#include "speech/SpeakToFile.h"

#include <QCoreApplication>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// Checks the command line against one table of options and runs the commands that need no window.
// The constructor walks the arguments once and keeps each option with its words in GivenOptions,
// or stops with a sentence in Error. AnswerWithoutDisplay() then reports that error, or runs the
// first command it finds set, and returns the exit code. The usage text is built from the same
// table, so a new row appears in --help by itself.
struct Option
{
    // Written with its dashes, because findOption() compares the whole argument.
    const char *Name;
    // Only text for the usage and the messages: "NAME ANMELDUNG" stands for two words because its
    // row also sets ValueCount to 2.
    const char *ValueName; // nullptr: the option takes no value
    const char *Help;
    int ValueCount = 1;   // the words that follow it, when it takes a value
    bool Repeats = false; // may be given more than once (each a value of its own)
};

// Pimo's own options, in the order of the usage text.
constexpr Option kOptions[] = {
    {"--help", nullptr, "zeigt diese Hilfe und endet"},
    {"--version", nullptr, "zeigt die Version und endet"},
    {"--minimized", nullptr, "startet das Hauptfenster als Symbol"},
    {"-iconic", nullptr, "wie --minimized"},
    {"--maximized", nullptr, "wird angenommen; das Hauptfenster startet in normaler Größe"},
    {"--show-joke", "N", "zeigt nur den Witz aus Witzdatei N"},
    {"--show-picture", "DATEI", "zeigt nur das Belohnungsbild DATEI"},
    {"--speak-to", "DATEI.wav TEXT", "schreibt TEXT, wie Pimo ihn vorliest, in DATEI.wav und endet", 2},
    {"--list-kinds", nullptr, "zeigt alle Aufgabenarten: Kurzname, Tabulator, Menütext"},
    {"--worksheet", "ART",
     "schreibt ein Arbeitsblatt der Aufgabenart ART (ohne Fenster); missed: die meistverfehlten Aufgaben "
     "eines Kindes"},
    {"--limit", "N", "die Grenze einer Aufgabenart, die eine erfragt (vorgegeben wie in ihrer Abfrage)"},
    {"--count", "N", "die Zahl der Aufgaben, 1 bis 100 (vorgegeben 20)"},
    {"--seed", "N", "macht das Arbeitsblatt wiederholbar"},
    {"--no-key", nullptr, "ohne Lösungsblatt"},
    {"--output", "DATEI.pdf", "wohin das Arbeitsblatt geschrieben wird"},
    {"--init-school-database", nullptr,
     "richtet die Schul-Datenbank ein ([Schule] Datenbank= oder PIMO_DATABASE) und endet"},
    {"--assign-computer", "NAME ANMELDUNG",
     "gibt den Rechnernamen NAME der Schüleranmeldung ANMELDUNG (wie --init-school-database) und endet", 2},
    {"--check-school-database", nullptr,
     "prüft für dieses Konto die Verbindung zur Schul-Datenbank, eine Zeile je Schritt, und endet "
     "(0: alles gut, 1: ein Problem, 2: nichts eingestellt)"},
    {"--export-results", "DATEI.csv",
     "schreibt den Lernstand als Tabelle (\"-\": Standardausgabe) und endet"},
    {"--child", "NAME",
     "mit --export-results: nur den Lernstand dieses Kindes; mit --worksheet missed: das Kind"},
    {"--export-class", "DATEI.csv",
     "schreibt die Klassenübersicht der Schul-Datenbank als Tabelle (\"-\": Standardausgabe) und endet"},
    {"--class", "NAME", "mit --export-class: nur diese Klasse; mit --add-plan: die Klasse des Plans"},
    {"--add-plan", nullptr,
     "legt in der Schul-Datenbank einen Arbeitsplan an (mit --class, --title, --item) und endet"},
    {"--title", "TEXT", "mit --add-plan: der Name des Plans, z. B. \"Woche 3\""},
    {"--from", "DATUM", "mit --add-plan: erster Tag (TT.MM.JJJJ oder JJJJ-MM-TT; vorgegeben heute)"},
    {"--until", "DATUM", "mit --add-plan: letzter Tag (vorgegeben sechs Tage nach --from)"},
    {"--item", "ART[:GRENZE]:REIHEN", "mit --add-plan: so viele Reihen einer Aufgabenart (mehrmals möglich)",
     1, true},
};

// Qt's own options (QGuiApplication and QApplication take them out of the arguments); they pass
// unchecked, so that "pimo -platform offscreen" keeps working.
constexpr const char *kQtOptionsWithValue[] = {"platform",
                                               "platformpluginpath",
                                               "platformtheme",
                                               "plugin",
                                               "display",
                                               "geometry",
                                               "qwindowgeometry",
                                               "qwindowicon",
                                               "qwindowtitle",
                                               "title",
                                               "name",
                                               "style",
                                               "stylesheet",
                                               "session",
                                               "qmljsdebugger"};
// Nothing after these belongs to them, so the parser steps over the option word alone.
constexpr const char *kQtOptionsAlone[] = {"reverse", "widgetcount", "nograb",
                                           "dograb",  "sync",        "testability"};

constexpr int kExitDone = 0;
// The same number as ClassExport::NotConfigured, so a bad option gives 2 whichever of the two
// places notices it.
constexpr int kExitUsage = 2;

// The whole argument must match, so "--limit=5" finds nothing; a value is always a word of its
// own. The pointer leads into the constant table and stays valid as long as the program runs;
// nullptr means that Pimo has no such option.
const Option *findOption(const QString &argument)
{
    const auto found =
        std::find_if(std::begin(kOptions), std::end(kOptions),
                     [&argument](const Option &option) { return argument == QLatin1String(option.Name); });
    return found == std::end(kOptions) ? nullptr : found;
}

// Qt accepts its options with one or two dashes; 0: no Qt option, 1: one alone, 2: one with a value.
int qtOptionArity(const QString &argument)
{
    QStringView name(argument);
    if (!name.startsWith(QLatin1Char('-')))
        return 0;
    // Both "--platform" and "-platform" become "platform", the form in which the two lists hold
    // the names.
    name = name.sliced(name.startsWith(QLatin1String("--")) ? 2 : 1);
    const auto is = [name](const char *qtName) { return name == QLatin1String(qtName); };
    // The number counts the option word itself: "-platform offscreen" gives 2, and the constructor
    // moves on by one extra word.
    if (std::any_of(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue), is))
        return 2;
    if (std::any_of(std::begin(kQtOptionsAlone), std::end(kQtOptionsAlone), is))
        return 1;
    return 0;
}

// An option's value is never empty and never another option: "--output --no-key" forgot the file and
// must not write one named "--no-key". Any word with two dashes counts as an option; one dash alone
// ("-" for standard output, "-7 + 5 = ?" to be spoken) is a value unless it names an option. A file whose
// name begins with dashes is given as "./--name".
QString valueProblem(const Option &option, const QStringList &values)
{
    for (const QString &value : values) {
        // A quoted shell variable that is not set arrives like this, as a word without characters.
        // It is tested first so that the message does not quote an empty option name.
        if (value.isEmpty())
            return QStringLiteral("Die Option %1 braucht einen Wert (%2), keinen leeren.")
                .arg(QLatin1String(option.Name), QLatin1String(option.ValueName));
        // The two lookups catch options with a single dash: "-iconic" through Pimo's table,
        // "-style" through Qt's lists. "-7 + 5 = ?" passes all three tests and stays a value.
        if (value.startsWith(QLatin1String("--")) || findOption(value) || qtOptionArity(value))
            return QStringLiteral("Die Option %1 braucht einen Wert (%2), nicht die Option „%3“. "
                                  "Eine Datei, deren Name mit - beginnt, als ./%3 angeben.")
                .arg(QLatin1String(option.Name), QLatin1String(option.ValueName), value);
    }
    // An empty string means no problem. The constructor assigns it to Error as it is, and its loop
    // goes on.
    return {};
}

// Qt SQL loads its drivers only with an application object; a console one needs no display.
class ConsoleApplication
{
public:
    ConsoleApplication()
    {
        // Qt allows one application object at a time. If there is one already, Application stays
        // empty and the destructor leaves the existing object alone.
        if (!QCoreApplication::instance())
            Application.emplace(Argc, Argv);
        QCoreApplication::setApplicationName(QStringLiteral("pimo"));
    }

private:
    // QCoreApplication keeps referring to the count and the argument array for as long as it
    // lives. They are therefore members, and they stand before Application so that they are built
    // before it and destroyed after it.
    int Argc = 1;
    // Four letters and the closing zero, in an array of its own because argv wants writable
    // characters.
    char ProgramName[5] = "pimo";
    // The null pointer after the last argument is what C programs expect at argv[argc].
    char *Argv[2] = {ProgramName, nullptr};
    std::optional<QCoreApplication> Application;
};

// Writes UTF-8 whatever the locale is. The flush brings the text out before anything that is
// written later through another stream.
void print(FILE *stream, const QString &text)
{
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace

CommandLine::CommandLine(const QStringList &arguments)
{
    // i counts words, not options: each branch moves it past the words it has used. It starts at 1
    // to leave out the program's name, and the loop ends at the first error, so only that one is
    // reported.
    for (qsizetype i = 1; i < arguments.size() && Error.isEmpty(); ++i) {
        const QString &argument = arguments[i];
        // Pimo's table is asked before Qt's lists. "--title" is therefore the title of a plan,
        // while "-title" with one dash falls through to Qt's window title.
        if (const Option *option = findOption(argument)) {
            // Given twice, one of the two would be dropped without a word; which one was meant is unknown.
            if (IsSet(argument) && !option->Repeats) {
                Error = QStringLiteral("Die Option %1 ist mehrmals angegeben.").arg(argument);
                break;
            }
            if (!option->ValueName) {
                // Kept without words, so IsSet() finds the option and Value() gives an empty
                // string.
                GivenOptions.append({argument, {}});
                continue;
            }
            // "pimo --speak-to a.wav" has 3 words and the option at 1: 1 + 2 >= 3, so the text is
            // missing. With the text there are 4 words, and the test lets it pass. This must come
            // before mid(), which would just return fewer words.
            if (i + option->ValueCount >= arguments.size()) {
                Error = QStringLiteral("Die Option %1 braucht einen Wert (%2).")
                            .arg(argument, QLatin1String(option->ValueName));
                break;
            }
            const QStringList values = arguments.mid(i + 1, option->ValueCount);
            Error = valueProblem(*option, values);
            // The option is kept even when its value was refused. No command runs on it, because
            // the error ends the loop and AnswerWithoutDisplay() looks at the error first.
            GivenOptions.append({argument, values});
            // Stops on the last value; the loop's own step then reaches the next argument.
            i += option->ValueCount;
            continue;
        }
        if (const int arity = qtOptionArity(argument)) {
            // Adds nothing for an option alone and one for an option with a value. If that value
            // is missing at the end, i passes the size and the loop ends.
            i += arity - 1;
            continue;
        }
        // Anything else that is not an option is ignored, as it always was.
        if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-"))
            Error = QStringLiteral("Unbekannte Option: %1").arg(argument);
    }
}

// When several commands are given, the order of the checks decides: the first one found runs and
// the others are passed over without a message. A new command has to be placed with that in mind.
std::optional<int> CommandLine::AnswerWithoutDisplay() const
{
    // Errors come before --help, so "pimo --help --foo" reports --foo and gives 2.
    if (!Error.isEmpty()) {
        print(stderr,
              QStringLiteral("pimo: %1\n\"pimo --help\" zeigt, welche Optionen es gibt.\n").arg(Error));
        return kExitUsage;
    }
    if (IsSet(QStringLiteral("--help"))) {
        print(stdout, Usage());
        return kExitDone;
    }
    if (IsSet(QStringLiteral("--version"))) {
        print(stdout, Version() + QLatin1Char('\n'));
        return kExitDone;
    }
    // --child may be left out; Run() then receives an empty name.
    if (IsSet(QStringLiteral("--export-results")))
        return ResultsExport::Run(Value(QStringLiteral("--export-results")),
                                  Value(QStringLiteral("--child")));
    if (IsSet(QStringLiteral("--speak-to"))) {
        // Both words are there, because the option's row asks for two and the constructor refuses
        // fewer.
        const QStringList values = Values(QStringLiteral("--speak-to"));
        return speech::SpeakToFile::Run(values[0], values[1]);
    }
    if (IsSet(QStringLiteral("--add-plan"))) {
        // A named object, so that it lives until the command has returned. The streams declared
        // after it are destroyed before it.
        const ConsoleApplication application;
        QTextStream out(stdout);
        QTextStream err(stderr);
        return PlanCommandLine::Run(*this, out, err);
    }
    if (IsSet(QStringLiteral("--export-class"))) {
        const ConsoleApplication application;
        // The constructor refuses an empty value but lets blanks through, so a class name of
        // blanks alone ends here, before any connection. Without --class the value is empty too,
        // but IsSet() is false and every class is exported.
        if (Value(QStringLiteral("--class")).trimmed().isEmpty() && IsSet(QStringLiteral("--class"))) {
            print(stderr, QStringLiteral("pimo: --class braucht den Namen einer Klasse.\n"));
            return kExitUsage;
        }
        QTextStream err(stderr);
        return ClassExport::Run(Value(QStringLiteral("--export-class")), Value(QStringLiteral("--class")),
                                err);
    }
    const bool init = IsSet(QStringLiteral("--init-school-database"));
    const bool assign = IsSet(QStringLiteral("--assign-computer"));
    if (init || assign || IsSet(QStringLiteral("--check-school-database"))) {
        const ConsoleApplication application;
        QTextStream out(stdout);
        QTextStream err(stderr);
        // The account's settings as the program will use them: an account checked before its first start
        // gets the school's default profile now, as that start would give it.
        if (!init && !assign)
            win::InstallDefaultProfile(settings::ProfileName);
        // Empty unless --assign-computer was given. Only the assign branch below indexes it, and
        // there it has two words.
        const QStringList values = Values(QStringLiteral("--assign-computer"));
        // --init-school-database wins over --assign-computer, and both win over the check.
        const int code =
            init     ? SchoolDatabaseInit::Run(out, err)
            : assign ? SchoolDatabaseInit::AssignComputer(values[0], values[1], out, err)
                     : SchoolCommand::Run(
                           out, err, [path = RecordStore::DefaultPath()](QTextStream &out, QTextStream &) {
                               return SchoolCheck::Run(path, out);
                           });
        // A server that never answered holds a thread that nothing can end; the process ends without it.
        if (SchoolThread::AnyAbandoned()) {
            // The text streams are emptied first, since they write into the stdio streams, and
            // fflush(nullptr) then empties those. The other order could leave text behind, because
            // _Exit() need not flush anything.
            out.flush();
            err.flush();
            std::fflush(nullptr);
            // Leaves without destructors or exit handlers, so nothing on the way out can wait for
            // the thread that is still held.
            std::_Exit(code);
        }
        return code;
    }
    // Options such as --minimized or --worksheet were accepted but are not answered here; they can
    // still be read through IsSet() and Value().
    return std::nullopt;
}

// The constructor also calls this while it is still reading, to find an option given twice; it
// then sees only the options before the current one. Names are compared as typed: "-iconic" does
// not make "--minimized" set.
bool CommandLine::IsSet(const QString &option) const
{
    return std::any_of(GivenOptions.cbegin(), GivenOptions.cend(),
                       [&option](const Given &given) { return given.Name == option; });
}

// Empty both for an option that was not given and for one that takes no value; IsSet() tells them
// apart. Of an option that repeats, this is the first value only.
QString CommandLine::Value(const QString &option) const
{
    return Values(option).value(0);
}

// Takes the first word of each occurrence, which suits a repeating option with one value: "--item
// a:1 --item b:2" gives a:1 and b:2. The list is empty when the option was not given.
QStringList CommandLine::Repeated(const QString &option) const
{
    QStringList values;
    for (const Given &given : GivenOptions) {
        if (given.Name == option)
            values.append(given.Words.value(0));
    }
    return values;
}

// Stops at the first occurrence; the later ones of a repeating option are reached through
// Repeated(). Check IsSet() before indexing, since an option that was not given yields an empty
// list.
QStringList CommandLine::Values(const QString &option) const
{
    const auto found = std::find_if(GivenOptions.cbegin(), GivenOptions.cend(),
                                    [&option](const Given &given) { return given.Name == option; });
    return found == GivenOptions.cend() ? QStringList() : found->Words;
}

int CommandLine::Say(QTextStream &err, const QString &message, int code)
{
    err << "pimo: " << message << '\n';
    // The sentence goes out at once, so it is not lost when the process later leaves through
    // _Exit().
    err.flush();
    return code;
}

QString CommandLine::Usage()
{
    QString text = QStringLiteral("Aufruf: pimo [OPTION]\n"
                                  "Pimo, Rechenübungen für Kinder der ersten Schuljahre.\n"
                                  "Ohne Option startet das Programm.\n\n"
                                  "Optionen:\n");
    for (const Option &option : kOptions) {
        QString left = QLatin1String(option.Name);
        if (option.ValueName)
            left += QLatin1Char(' ') + QLatin1String(option.ValueName);
        // The negative width pads on the right to 27 characters, so the help texts line up:
        // "--version" has 9 and gets 18 blanks. The help texts contain umlauts and are read as
        // UTF-8; the names are plain ASCII.
        text += QStringLiteral("  %1%2\n").arg(left, -27).arg(QString::fromUtf8(option.Help));
    }
    return text;
}

QString CommandLine::Version()
{
    const ProjectRCVersion version(win::ResourceScript::application());
    const QString *name = nullptr;
    const QString *number = nullptr;
    // Both parts are needed. If either query fails, the bare program name is returned, so
    // --version still prints a line.
    if (version.QueryProductName(name) && version.QueryProductVersion(number))
        return QStringLiteral("%1 %2").arg(*name, *number);
    return QStringLiteral("pimo");
}
