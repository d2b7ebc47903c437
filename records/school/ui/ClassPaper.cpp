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

QString day(const QDate &today)
{
    return today.toString(QStringLiteral("dd.MM.yyyy"));
}

QList<PaperReport::Column> columns(const QStringList &headers, const QList<double> &weights, int rightFrom)
{
    QList<PaperReport::Column> list;
    for (qsizetype i = 0; i < headers.size(); ++i)
        list.append({headers[i], weights.value(i, 1), i >= rightFrom});
    return list;
}

} // namespace

PaperReport ClassPaper::Overview(const ClassReport &report, const QString &schoolClass, const QString &shown,
                                 const KindTexts &texts, const QDate &today)
{
    PaperReport paper(QStringLiteral("Klasse %1").arg(shown), day(today));
    const QStringList kinds = report.kinds(schoolClass, texts);
    QStringList headers{QStringLiteral("Klasse"), QStringLiteral("Kind")};
    for (const QString &kind : kinds)
        headers << texts.text(kind);
    QList<QStringList> rows;
    for (const ClassReport::ChildRow &row : report.childRows(schoolClass)) {
        QStringList line{row.schoolClass, row.child};
        for (const QString &kind : kinds) {
            const ClassReport::ChildKind figures = row.kinds.value(kind);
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
    paper.AddTable(columns(headers, {0.8, 1.6}, 2), rows);

    rows.clear();
    for (const ClassReport::HardExercise &hard : report.hardest(schoolClass))
        rows.append(
            {ExerciseStatement::Of(hard.text), QString::number(hard.posed), QString::number(hard.missed)});
    paper.AddHeading(QStringLiteral("Schwierigste Aufgaben"));
    paper.AddTable(columns({QStringLiteral("Aufgabe"), QStringLiteral("Gestellt"),
                            QStringLiteral("Nicht beim ersten Mal richtig")},
                           {3, 1, 2}, 1),
                   rows);

    rows.clear();
    for (const SchoolPlans::PlanProgress &entry : report.plans(schoolClass)) {
        for (const SchoolPlans::ChildProgress &child : entry.children) {
            QStringList items;
            for (qsizetype i = 0; i < entry.plan.items.size(); ++i)
                items << ClassReport::ItemText(entry.plan.items[i], child.played.value(i), texts);
            rows.append({entry.plan.title, entry.plan.schoolClass, child.child,
                         WorkPlan::StatusName(ClassReport::StatusOf(entry.plan, child.played)),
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
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const ClassReport::Computer &computer : report.computers(schoolClass))
        rows.append({computer.name, computer.schoolClass,
                     (UploadAge::Silent(computer.lastUpload, now) ? QStringLiteral("! ") : QString()) +
                         UploadAge::Words(computer.lastUpload, now),
                     QString::number(computer.rows)});
    paper.AddHeading(QStringLiteral("Computer"));
    paper.AddTable(columns({QStringLiteral("Computer"), QStringLiteral("Klasse"),
                            QStringLiteral("Zuletzt hochgeladen"), QStringLiteral("Gesendete Ergebnisse")},
                           {1.5, 0.8, 1.5, 1}, 3),
                   rows);
    return paper;
}

PaperReport ClassPaper::Child(const ChildReport &report, const FactOverview &facts, const QString &name,
                              const KindTexts &texts, const QDate &today)
{
    PaperReport paper(name, day(today));
    QList<QStringList> rows;
    for (const ChildReport::Missed &missed : report.mostMissed())
        rows.append({ExerciseStatement::Of(missed.text), QString::number(missed.posed),
                     QString::number(missed.missed)});
    paper.AddHeading(QStringLiteral("Am häufigsten falsch"));
    paper.AddTable(columns({QStringLiteral("Aufgabe"), QStringLiteral("Gestellt"),
                            QStringLiteral("Nicht beim ersten Mal richtig")},
                           {3, 1, 2}, 1),
                   rows);
    for (const SeriesRecord &series : report.series()) {
        paper.AddHeading(QStringLiteral("%1 – %2 – %3")
                             .arg(ClassReport::Date(series.startedAt), texts.text(series.kind),
                                  ChildReport::Result(series)));
        rows.clear();
        for (const ExerciseRecord &exercise : series.exercises)
            rows.append({QString::number(exercise.seq), ExerciseStatement::Posed(exercise.text),
                         ChildReport::Typed(exercise), exercise.solution,
                         outcome::germanName(exercise.outcome)});
        paper.AddTable(
            columns({QStringLiteral("Nr."), QStringLiteral("Aufgabe"), QStringLiteral("Eingegeben"),
                     QStringLiteral("Lösung"), QStringLiteral("Wie")},
                    {0.4, 2, 1.4, 0.8, 1.6}, 5),
            rows);
    }
    FactGridPages::AddPages(paper, facts);
    return paper;
}

QString ClassPaper::ProposedFile(const QString &title, const QDate &today)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return QDir(folder).filePath(WorksheetKinds::FileName(title + u' ' + today.toString(Qt::ISODate)));
}

void ClassPaper::AskPrint(QWidget *parent, const PaperReport &paper)
{
    // The printer's own page size, laid out by the report inside its margins.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(paper.Title());
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("%1 drucken").arg(paper.Title()));
    if (dialog.exec() == QDialog::Accepted && !paper.Print(printer))
        win::MessageBox(parent, QStringLiteral("%1 konnte nicht gedruckt werden.").arg(paper.Title()));
}

void ClassPaper::AskPdf(QWidget *parent, const PaperReport &paper, const QDate &today)
{
    const QString path =
        QFileDialog::getSaveFileName(parent, QStringLiteral("%1 als PDF speichern").arg(paper.Title()),
                                     ProposedFile(paper.Title(), today), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (const win::WriteFailure problem = paper.SavePdf(path))
        win::MessageBox(parent, *problem);
}
