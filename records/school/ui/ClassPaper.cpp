// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/ClassPaper.h"

#include "records/school/ExerciseStatement.h"
#include "records/school/UploadAge.h"
#include "records/ui/FactGridPages.h"
#include "worksheets/WorksheetKinds.h"

#include "platform/MessageBoxes.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace {

// The date under which a paper appears: 3 January 2027 becomes "03.01.2027".
QString day(const QDate &today)
{
    return today.toString(QStringLiteral("dd.MM.yyyy"));
}

// Joins headers and weights by position. A header without a weight gets 1, and the flag is set
// from index rightFrom on: three headers with {3, 1, 2} and rightFrom 1 give weights 3, 1, 2 and
// flags false, true, true. A rightFrom equal to the number of headers sets no flag.
QList<PaperReport::Column> columns(const QStringList &headers, const QList<double> &weights, int rightFrom)
{
    QList<PaperReport::Column> list;
    for (qsizetype i = 0; i < headers.size(); ++i)
        list.append({headers[i], weights.value(i, 1), i >= rightFrom});
    return list;
}

} // namespace

// Puts the sections of the class view one after the other: children, hardest exercises, work plans
// if there are rows for them, computers. schoolClass selects the figures, while shown appears in
// the title alone.
PaperReport ClassPaper::Overview(const ClassReport &report, const QString &schoolClass, const QString &shown,
                                 const KindTexts &texts, const QDate &today)
{
    PaperReport paper(QStringLiteral("Klasse %1").arg(shown), day(today));
    // This one list sets both the headers and the cells of each child's line, so the two have the
    // same number and order of columns.
    const QStringList kinds = report.Kinds(schoolClass, texts);
    QStringList headers{QStringLiteral("Klasse"), QStringLiteral("Kind")};
    for (const QString &kind : kinds)
        headers << texts.Text(kind);
    QList<QStringList> rows;
    for (const ClassReport::ChildRow &row : report.ChildRows(schoolClass)) {
        QStringList line{row.SchoolClass, row.Child};
        for (const QString &kind : kinds) {
            // A child who has not practised this kind gets default figures instead of being
            // skipped; a skipped cell would shift the rest of the line to the left.
            const ClassReport::ChildKind figures = row.Kinds.value(kind);
            // The parentheses are needed: + binds tighter than ?:, so without them the cell text
            // would be added to the empty string alone and lost for weak figures.
            line << (ClassReport::IsWeak(figures) ? QStringLiteral("▼ ") : QString()) +
                        ClassReport::Cell(figures);
        }
        rows.append(line);
    }
    paper.AddHeading(QStringLiteral("Kinder: beim ersten Mal richtig"));
    paper.AddParagraph(
        QStringLiteral("Anteil der Aufgaben, die beim ersten Versuch richtig gelöst wurden, in "
                       "Klammern die Zahl der Aufgaben; ▼: unter %1 %.")
            .arg(ClassReport::WeakPercent));
    // Weights are given for class and child; each kind falls back to 1. With three kinds the
    // weights are 0.8, 1.6, 1, 1, 1, and the flag starts at the first kind.
    paper.AddTable(columns(headers, {0.8, 1.6}, 2), rows);

    // The same list serves each section in turn, so it must be emptied before the next is filled.
    rows.clear();
    for (const ClassReport::HardExercise &hard : report.Hardest(schoolClass))
        rows.append(
            {ExerciseStatement::Of(hard.Text), QString::number(hard.Posed), QString::number(hard.Missed)});
    paper.AddHeading(QStringLiteral("Schwierigste Aufgaben"));
    paper.AddTable(columns({QStringLiteral("Aufgabe"), QStringLiteral("Gestellt"),
                            QStringLiteral("Nicht beim ersten Mal richtig")},
                           {3, 1, 2}, 1),
                   rows);

    rows.clear();
    for (const SchoolPlans::PlanProgress &entry : report.Plans(schoolClass)) {
        // One row per child of the plan. A plan without children adds none, so the section can be
        // missing although plans exist.
        for (const SchoolPlans::ChildProgress &child : entry.Children) {
            QStringList items;
            // Walks the items of the plan, not the played figures: where Played has no entry for
            // an item, value gives a default and the item is still listed.
            for (qsizetype i = 0; i < entry.Plan.Items.size(); ++i)
                items << ClassReport::ItemText(entry.Plan.Items[i], child.Played.value(i), texts);
            rows.append({entry.Plan.Title, entry.Plan.SchoolClass, child.Child,
                         WorkPlan::StatusName(ClassReport::StatusOf(entry.Plan, child.Played)),
                         items.join(QStringLiteral("; "))});
        }
    }
    if (!rows.isEmpty()) {
        paper.AddHeading(QStringLiteral("Arbeitspläne"));
        paper.AddTable(columns({QStringLiteral("Plan"), QStringLiteral("Klasse"), QStringLiteral("Kind"),
                                QStringLiteral("Stand"), QStringLiteral("Im Einzelnen")},
                               {1.2, 0.6, 1.2, 1, 3}, 5),
                       rows);
    }

    rows.clear();
    // Taken once, so that the age and the silence of each computer are measured from the same
    // moment, and in UTC.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const ClassReport::Computer &computer : report.Computers(schoolClass))
        rows.append({computer.Name, computer.SchoolClass,
                     (UploadAge::Silent(computer.LastUpload, now) ? QStringLiteral("! ") : QString()) +
                         UploadAge::Words(computer.LastUpload, now),
                     QString::number(computer.Rows)});
    paper.AddHeading(QStringLiteral("Computer"));
    // Four columns with the flag from index 3 on, so it is set for the number of results alone.
    paper.AddTable(columns({QStringLiteral("Computer"), QStringLiteral("Klasse"),
                            QStringLiteral("Zuletzt hochgeladen"), QStringLiteral("Gesendete Ergebnisse")},
                           {1.5, 0.8, 1.5, 1}, 3),
                   rows);
    return paper;
}

// Begins with the most missed exercises, goes through the series in the report's order and ends
// with the fact grids. The name becomes the title, which AskPrint and AskPdf use again for the
// document name, the dialogs and the file.
PaperReport ClassPaper::Child(const ChildReport &report, const FactOverview &facts, const QString &name,
                              const KindTexts &texts, const QDate &today)
{
    PaperReport paper(name, day(today));
    QList<QStringList> rows;
    for (const ChildReport::Missed &missed : report.MostMissedList())
        rows.append({ExerciseStatement::Of(missed.Text), QString::number(missed.Posed),
                     QString::number(missed.Misses)});
    paper.AddHeading(QStringLiteral("Am häufigsten falsch"));
    paper.AddTable(columns({QStringLiteral("Aufgabe"), QStringLiteral("Gestellt"),
                            QStringLiteral("Nicht beim ersten Mal richtig")},
                           {3, 1, 2}, 1),
                   rows);
    // Each series gets its own heading and table, also one without exercises, whose table then has
    // no rows.
    for (const SeriesRecord &series : report.Series()) {
        paper.AddHeading(QStringLiteral("%1 – %2 – %3")
                             .arg(ClassReport::Date(series.StartedAt), texts.Text(series.Kind),
                                  ChildReport::Result(series)));
        // Without this, each table would repeat the exercises of the series before it, and the
        // first one the most missed list.
        rows.clear();
        for (const ExerciseRecord &exercise : series.Exercises)
            rows.append({QString::number(exercise.Seq), ExerciseStatement::Posed(exercise.Text),
                         ChildReport::Typed(exercise), exercise.Solution,
                         outcome::germanName(exercise.Outcome)});
        paper.AddTable(
            columns({QStringLiteral("Nr."), QStringLiteral("Aufgabe"), QStringLiteral("Eingegeben"),
                     QStringLiteral("Lösung"), QStringLiteral("Wie")},
                    {0.4, 2, 1.4, 0.8, 1.6}, 5),
            rows);
    }
    FactGridPages::AddPages(paper, facts);
    return paper;
}

// Offers a name and writes nothing. The title and the date are joined by a space before
// WorksheetKinds::FileName turns them into a file name; the ISO form of the date puts the files of
// one title in order of time when sorted by name.
QString ClassPaper::ProposedFile(const QString &title, const QDate &today)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist, so its presence is checked as
    // well as the empty answer.
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(WorksheetKinds::FileName(title + u' ' + today.toString(Qt::ISODate)));
}

// Shows the print dialog and then prints. paper is a finished report, so a printer chosen here
// changes its layout but not its figures.
void ClassPaper::AskPrint(QWidget *parent, const PaperReport &paper)
{
    // The printer's own page size, laid out by the report inside its margins.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(paper.Title());
    // The dialog writes the teacher's choices into printer, so the same object must be handed to
    // Print afterwards.
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("%1 drucken").arg(paper.Title()));
    // Print is reached only after the dialog was accepted; cancelling prints nothing and shows no
    // message.
    if (dialog.exec() == QDialog::Accepted && !paper.Print(printer))
        win::MessageBox(parent, QStringLiteral("%1 konnte nicht gedruckt werden.").arg(paper.Title()));
}

void ClassPaper::AskPdf(QWidget *parent, const PaperReport &paper, const QDate &today)
{
    const QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("%1 als PDF speichern").arg(paper.Title()),
                                     ProposedFile(paper.Title(), today), QStringLiteral("PDF (*.pdf)"));
    // An empty path means that the file dialog was cancelled, which is no failure and needs no
    // message.
    if (path.isEmpty())
        return;
    // The returned value counts as true when writing failed and then holds the text for the box.
    if (const win::WriteFailure problem = paper.SavePdf(path))
        win::MessageBox(parent, *problem);
}
