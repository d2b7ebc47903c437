// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/AtomicFile.h"
#include "records/FactPractice.h"
#include "records/ProgressStatistics.h"

#include <QDialog>

class FactOverviewPage;
class QChartView;
class QComboBox;
class QLabel;
class QPagedPaintDevice;
class QTabWidget;
class QTableView;
class QTableWidget;
class RecordStore;
class SeriesHistoryModel;

// "Lernstand": what a child (or everybody) practised, per child, per exercise kind and per day, the
// exercises most often missed with what was typed, each fact at a glance, and every series in the
// history; printed or saved as PDF (laid out for paper) or exported as CSV from here.
class ProgressView : public QDialog
{
    Q_OBJECT

public:
    // childId: the child shown first (empty: everybody).
    ProgressView(RecordStore &store, const QString &childId, QWidget *parent,
                 const QDate &today = QDate::currentDate());
    ~ProgressView() override;

    // The parents' line over the figures while series wait to be written ("Nicht gespeichert: ..."); empty:
    // none.
    void ShowUnsaved(const QString &line);
    QLabel *UnsavedLine() const { return Unsaved; }

    QComboBox *ChildBox() const { return Child; }
    QLabel *SummaryLabel() const { return Summary; }
    QTabWidget *Tabs() const { return Pages; }
    QTableWidget *ChildTable() const { return Children; }
    QTableWidget *KindTable() const { return Kinds; }
    QTableWidget *WrongTable() const { return Wrong; }
    QChartView *DayChart() const { return PerDayChart; }
    QChartView *KindChart() const { return PerKindChart; }
    QTableView *HistoryView() const { return HistoryTable; }
    SeriesHistoryModel *History() const { return HistoryModel; }
    const ProgressStatistics &Statistics() const { return Figures; }
    FactOverviewPage *Facts() const { return FactsPage; }

    // What "Üben" on "Auf einen Blick" asked for once the view has closed: the series of a menu's facts
    // not yet sure, for the child chosen (empty id: without a name).
    struct PractiseRequest
    {
        FactPractice::Menu Menu;
        QString ChildId;
    };
    const std::optional<PractiseRequest> &Practise() const { return Requested; }

    // "Schule: zuletzt hochgeladen …" under the summary, where a school's database is set.
    void ShowSchoolLine(const QString &line);
    QLabel *SchoolLine() const { return School; }

    // The report laid out for paper on the device's pages. False when the device could not be painted on.
    bool Print(QPagedPaintDevice &device);
    // Whole or not at all.
    [[nodiscard]] win::WriteFailure SavePdf(const QString &path);
    [[nodiscard]] win::WriteFailure SaveCsv(const QString &path);
    // What the PDF's file dialog offers: "lernstand-<Kind>-<JJJJ-MM-TT>.pdf" in the documents folder.
    QString DefaultPdfPath() const;
    // The exercises of the history's series in that row, with what the child typed.
    void ShowSeries(int row);

protected:
    // Enter on a series of the history opens it, instead of closing the view by its default button.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Refresh();
    void FillChildren();
    void FillKinds();
    void FillWrong();
    void FillDayChart();
    void FillKindChart();
    void FillFacts(const RecordFilter &filter);
    void AskPrint();
    void AskPdf();
    void AskCsv();
    RecordFilter Filter() const;

    RecordStore &Store;
    QDate Today;
    ProgressStatistics Figures;
    QComboBox *Child;
    QLabel *Summary;
    QLabel *Unsaved;
    QLabel *School;
    QTabWidget *Pages;
    QTableWidget *Children;
    QTableWidget *Kinds;
    QTableWidget *Wrong;
    QChartView *PerDayChart;
    QChartView *PerKindChart;
    SeriesHistoryModel *HistoryModel;
    QTableView *HistoryTable;
    FactOverviewPage *FactsPage;
    std::optional<PractiseRequest> Requested;
};
