// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "paper/PaperReport.h"
#include "records/FactOverview.h"
#include "records/school/ChildReport.h"
#include "records/school/ClassReport.h"
#include "records/school/KindTexts.h"

#include <QDate>
#include <QString>

class QWidget;

// The class view and a child's page on paper, as the record's report lays it out: tables with all their
// rows, the same words as the windows.
class ClassPaper
{
public:
    // schoolClass empty: all classes; shown: what the class box says ("2a", "Alle Klassen").
    static PaperReport Overview(const ClassReport &report, const QString &schoolClass, const QString &shown,
                                const KindTexts &texts, const QDate &today);
    // A child's page ends with its fact grids, one page each (none for practice without a name).
    static PaperReport Child(const ChildReport &report, const FactOverview &facts, const QString &name,
                             const KindTexts &texts, const QDate &today);
    // "Klasse-2a-2027-01-03.pdf" in the documents folder (the home folder when there is none).
    static QString ProposedFile(const QString &title, const QDate &today);
    // "Drucken..." and "Als PDF speichern..." of either window: asks for the printer or the file, then
    // says in a box what went wrong, if anything.
    static void AskPrint(QWidget *parent, const PaperReport &paper);
    static void AskPdf(QWidget *parent, const PaperReport &paper, const QDate &today);
};
