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
    QLabel *UnsavedLine() const { return m_unsaved; }

    QComboBox *ChildBox() const { return m_child; }
    QLabel *SummaryLabel() const { return m_summary; }
    QTabWidget *Tabs() const { return m_tabs; }
    QTableWidget *ChildTable() const { return m_children; }
    QTableWidget *KindTable() const { return m_kinds; }
    QTableWidget *WrongTable() const { return m_wrong; }
    QChartView *DayChart() const { return m_dayChart; }
    QChartView *KindChart() const { return m_kindChart; }
    QTableView *HistoryView() const { return m_historyView; }
    SeriesHistoryModel *History() const { return m_history; }
    const ProgressStatistics &Statistics() const { return m_statistics; }
    FactOverviewPage *Facts() const { return m_facts; }

    // What "Üben" on "Auf einen Blick" asked for once the view has closed: the series of a menu's facts
    // not yet sure, for the child chosen (empty id: without a name).
    struct PractiseRequest
    {
        FactPractice::Menu menu;
        QString childId;
    };
    const std::optional<PractiseRequest> &Practise() const { return m_practise; }

    // "Schule: zuletzt hochgeladen …" under the summary, where a school's database is set.
    void ShowSchoolLine(const QString &line);
    QLabel *SchoolLine() const { return m_school; }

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
    void refresh();
    void fillChildren();
    void fillKinds();
    void fillWrong();
    void fillDayChart();
    void fillKindChart();
    void fillFacts(const RecordFilter &filter);
    void askPrint();
    void askPdf();
    void askCsv();
    RecordFilter filter() const;

    RecordStore &m_store;
    QDate m_today;
    ProgressStatistics m_statistics;
    QComboBox *m_child;
    QLabel *m_summary;
    QLabel *m_unsaved;
    QLabel *m_school;
    QTabWidget *m_tabs;
    QTableWidget *m_children;
    QTableWidget *m_kinds;
    QTableWidget *m_wrong;
    QChartView *m_dayChart;
    QChartView *m_kindChart;
    SeriesHistoryModel *m_history;
    QTableView *m_historyView;
    FactOverviewPage *m_facts;
    std::optional<PractiseRequest> m_practise;
};
