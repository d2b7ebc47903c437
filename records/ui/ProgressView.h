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
class QTableWidget;
class RecordStore;

// "Lernstand": what a child (or everybody) practised, per exercise kind and per day, and the exercises
// most often missed; printed, saved as PDF or exported as CSV from here.
class ProgressView : public QDialog
{
    Q_OBJECT

public:
    // childId: the child shown first (empty: everybody).
    ProgressView(RecordStore &store, const QString &childId, QWidget *parent,
                 const QDate &today = QDate::currentDate());

    // The parents' line over the figures while series wait to be written ("Nicht gespeichert: ..."); empty:
    // none.
    void ShowUnsaved(const QString &line);
    QLabel *UnsavedLine() const { return m_unsaved; }

    QComboBox *ChildBox() const { return m_child; }
    QTableWidget *KindTable() const { return m_kinds; }
    QTableWidget *WrongTable() const { return m_wrong; }
    QChartView *DayChart() const { return m_dayChart; }
    QChartView *KindChart() const { return m_kindChart; }
    const ProgressStatistics &Statistics() const { return m_statistics; }
    QTabWidget *Tabs() const { return m_tabs; }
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

    // The view on pages: a title with the child's name and date, then what the window shows. False when
    // the device could not be painted on.
    bool Print(QPagedPaintDevice &device);
    // Whole or not at all.
    [[nodiscard]] win::WriteFailure SavePdf(const QString &path);
    [[nodiscard]] win::WriteFailure SaveCsv(const QString &path);

private:
    void refresh();
    void fillKinds();
    void fillWrong();
    void fillDayChart();
    void fillKindChart();
    void fillFacts(const RecordFilter &filter);
    void askPrint();
    void askPdf();
    void askCsv();
    QString heading() const;

    RecordStore &m_store;
    QDate m_today;
    ProgressStatistics m_statistics;
    QComboBox *m_child;
    QLabel *m_summary;
    QLabel *m_unsaved;
    QLabel *m_school;
    QTableWidget *m_kinds;
    QTableWidget *m_wrong;
    QChartView *m_dayChart;
    QChartView *m_kindChart;
    QWidget *m_content;
    QTabWidget *m_tabs;
    FactOverviewPage *m_facts;
    std::optional<PractiseRequest> m_practise;
};
