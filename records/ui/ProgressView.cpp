// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ProgressView.h"

#include "platform/ButtonTexts.h"
#include "platform/ScreenMetrics.h"
#include "records/ChildProfiles.h"
#include "records/CsvExport.h"
#include "records/FactFluency.h"
#include "records/FactOverview.h"
#include "records/GermanText.h"
#include "records/RecordStore.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolUploadState.h"
#include "records/school/ui/ClassView.h"
#include "records/ui/FactOverviewPage.h"
#include "records/ui/ProgressReport.h"
#include "records/ui/SeriesDetailsDialog.h"
#include "records/ui/SeriesHistoryModel.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QKeyEvent>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSplitter>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

namespace {

void showLine(QLabel *label, const QString &line)
{
    label->setText(line);
    label->setVisible(!line.isEmpty());
}

// Who the view shows, kept in the child box's items.
QString encode(const RecordFilter &filter)
{
    switch (filter.who) {
    case RecordFilter::Who::NoName:
        return QStringLiteral("noname");
    case RecordFilter::Who::ChildId:
        return QStringLiteral("id:") + filter.value;
    default:
        return QStringLiteral("all");
    }
}

RecordFilter decode(const QString &data)
{
    if (data == QLatin1String("noname"))
        return RecordFilter::noName();
    if (data.startsWith(QLatin1String("id:")))
        return RecordFilter::childId(data.mid(3));
    return RecordFilter::all();
}

QTableWidget *table(const QStringList &headers, QWidget *parent)
{
    auto *widget = new QTableWidget(0, int(headers.size()), parent);
    widget->setHorizontalHeaderLabels(headers);
    widget->verticalHeader()->hide();
    widget->verticalHeader()->setDefaultSectionSize(widget->fontMetrics().height() + 8);
    widget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    widget->setSelectionMode(QAbstractItemView::NoSelection);
    widget->setWordWrap(false);
    widget->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < headers.size(); ++column)
        widget->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    return widget;
}

void setRow(QTableWidget *widget, int row, const QStringList &cells, bool bold = false)
{
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells[column]);
        if (column > 0)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        widget->setItem(row, column, item);
    }
}

QChartView *chartView(QWidget *parent)
{
    auto *view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->hide();
    view->chart()->setTheme(QChart::ChartThemeLight);
    // Two charts share the tab: on a low screen they make do with less, so that the window and its
    // buttons, a finger high, stay on the screen.
    view->setMinimumHeight(std::clamp(win::ScreenMetrics::available().height() / 5, 90, 140));
    return view;
}

// A new chart for the view, as the old one's series and axes go with it.
QChart *freshChart(QChartView *view, const QString &title)
{
    auto *chart = new QChart;
    chart->setTheme(QChart::ChartThemeLight);
    chart->legend()->hide();
    chart->setTitle(title);
    QFont font = chart->titleFont();
    font.setBold(true);
    chart->setTitleFont(font);
    QChart *old = view->chart();
    view->setChart(chart);
    delete old;
    return chart;
}

QWidget *page(QWidget *parent)
{
    auto *widget = new QWidget(parent);
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(6, 6, 6, 6);
    return widget;
}

} // namespace

ProgressView::ProgressView(RecordStore &store, const QString &childId, QWidget *parent, const QDate &today)
    : QDialog(parent), m_store(store), m_today(today), m_child(new QComboBox(this)),
      m_summary(new QLabel(this)), m_unsaved(new QLabel(this)), m_school(new QLabel(this)),
      m_tabs(new QTabWidget(this)), m_children(table(ProgressReport::ChildHeaders(), this)),
      m_kinds(table(ProgressReport::KindHeaders(), this)),
      m_wrong(table({QStringLiteral("Aufgabe: eingegeben"), QStringLiteral("wie oft falsch")}, this)),
      m_dayChart(chartView(this)), m_kindChart(chartView(this)),
      m_history(new SeriesHistoryModel(store, this)), m_historyView(new QTableView(this)),
      m_facts(new FactOverviewPage(this))
{
    setWindowTitle(QStringLiteral("Lernstand"));
    m_child->addItem(QStringLiteral("Alle Kinder"), encode(RecordFilter::all()));
    m_child->addItem(QStringLiteral("Ohne Namen geübt"), encode(RecordFilter::noName()));
    for (const ChildProfile &child : ChildProfiles::All())
        m_child->addItem(child.name, encode(RecordFilter::childId(child.id)));
    if (!childId.isEmpty())
        m_child->setCurrentIndex(std::max(0, m_child->findData(encode(RecordFilter::childId(childId)))));
    QFont summaryFont = m_summary->font();
    summaryFont.setPointSize(summaryFont.pointSize() + 2);
    m_summary->setFont(summaryFont);
    m_summary->setWordWrap(true);

    auto *childLabel = new QLabel(QStringLiteral("&Kind:"), this);
    childLabel->setBuddy(m_child);
    auto *top = new QHBoxLayout;
    top->addWidget(childLabel);
    top->addWidget(m_child);
    top->addSpacing(16);
    top->addWidget(m_summary, 1);

    // "Übersicht": the children (with everybody), the kinds and the most missed; each part can be made
    // larger by its handle.
    QWidget *overview = page(m_tabs);
    auto *tables = new QSplitter(Qt::Vertical, overview);
    tables->setChildrenCollapsible(false);
    tables->addWidget(m_children);
    tables->addWidget(m_kinds);
    tables->addWidget(m_wrong);
    overview->layout()->addWidget(tables);
    m_tabs->addTab(overview, QStringLiteral("&Übungen"));
    m_tabs->addTab(m_facts, QStringLiteral("Auf einen &Blick"));
    connect(m_facts, &FactOverviewPage::Practise, this, [this](FactPractice::Menu menu) {
        const RecordFilter who = filter();
        m_practise = PractiseRequest{menu, who.who == RecordFilter::Who::ChildId ? who.value : QString()};
        accept();
    });

    QWidget *charts = page(m_tabs);
    charts->layout()->addWidget(m_kindChart);
    charts->layout()->addWidget(m_dayChart);
    m_tabs->addTab(charts, QStringLiteral("Dia&gramme"));

    // "Verlauf": every series, read page by page as the list scrolls.
    QWidget *history = page(m_tabs);
    m_historyView->setModel(m_history);
    m_historyView->verticalHeader()->hide();
    m_historyView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_historyView->setSelectionMode(QAbstractItemView::SingleSelection);
    m_historyView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_historyView->setWordWrap(false);
    m_historyView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_historyView->horizontalHeader()->setSectionResizeMode(SeriesHistoryModel::Kind, QHeaderView::Stretch);
    m_historyView->verticalHeader()->setDefaultSectionSize(m_historyView->fontMetrics().height() + 8);
    auto *hint =
        new QLabel(QStringLiteral("Doppelklick (oder Eingabetaste) auf eine Reihe zeigt ihre Aufgaben "
                                  "mit allem, was eingegeben wurde."),
                   history);
    hint->setWordWrap(true);
    history->layout()->addWidget(m_historyView);
    history->layout()->addWidget(hint);
    m_tabs->addTab(history, QStringLiteral("&Verlauf"));
    connect(m_historyView, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { ShowSeries(index.row()); });
    m_historyView->installEventFilter(this);

    auto *print = new QPushButton(QStringLiteral("&Drucken..."), this);
    auto *pdf = new QPushButton(QStringLiteral("Als &PDF speichern..."), this);
    auto *csv = new QPushButton(QStringLiteral("Als &CSV-Tabelle speichern..."), this);
    auto *close = new QPushButton(win::ButtonText(QDialogButtonBox::Close), this);
    close->setDefault(true);
    QList<QPushButton *> buttons{print, pdf, csv};
    // The teacher's view of the whole class, where the school has its shared database.
    if (!SchoolConnection::ConfiguredForTeachers().isEmpty()) {
        auto *schoolClass = new QPushButton(QStringLiteral("Kl&asse..."), this);
        buttons.append(schoolClass);
        connect(schoolClass, &QPushButton::clicked, this, [this] {
            ClassView view(this, {});
            view.load(); // without its figures the view shows why
            view.exec();
        });
    }
    // On a narrow screen the buttons take two rows rather than leave the window.
    const QSize available = win::ScreenMetrics::available();
    const bool narrow = available.width() < 900;
    auto *buttonRows = new QGridLayout;
    for (int i = 0; i < buttons.size(); ++i)
        buttonRows->addWidget(buttons[i], narrow ? i / 2 : 0, narrow ? i % 2 : i);
    buttonRows->setColumnStretch(narrow ? 2 : int(buttons.size()), 1);
    buttonRows->addWidget(close, narrow ? (int(buttons.size()) - 1) / 2 : 0,
                          narrow ? 3 : int(buttons.size()) + 1);

    // Lines for the adults under the summary, shown only when they have something to say.
    for (QLabel *line : {m_unsaved, m_school}) {
        line->setWordWrap(true);
        line->hide();
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_unsaved);
    layout->addWidget(m_school);
    layout->addWidget(m_tabs, 1);
    // Rows the school's server cannot take stay here; the parents learn of them here, never the child.
    if (const QString line = SchoolUploadState::Read(RecordStore::DefaultPath()).SetAsideLine();
        !line.isEmpty()) {
        auto *setAside = new QLabel(line, this);
        setAside->setObjectName(QStringLiteral("setAside"));
        setAside->setWordWrap(true);
        layout->addWidget(setAside);
    }
    layout->addLayout(buttonRows);
    // As large as is useful, but never larger than the screen it opens on.
    resize(std::min(1000, available.width() - 20), std::min(700, available.height() - 40));

    connect(m_child, &QComboBox::currentIndexChanged, this, &ProgressView::refresh);
    connect(print, &QPushButton::clicked, this, &ProgressView::askPrint);
    connect(pdf, &QPushButton::clicked, this, &ProgressView::askPdf);
    connect(csv, &QPushButton::clicked, this, &ProgressView::askCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
}

ProgressView::~ProgressView() = default;

void ProgressView::ShowUnsaved(const QString &line)
{
    showLine(m_unsaved, line);
}

void ProgressView::ShowSchoolLine(const QString &line)
{
    showLine(m_school, line);
}

RecordFilter ProgressView::filter() const
{
    return decode(m_child->currentData().toString());
}

void ProgressView::refresh()
{
    const RecordFilter who = filter();
    m_statistics = ProgressStatistics::Compute(m_store, who, m_today);
    m_summary->setText(ProgressReport::Summary(m_statistics));
    fillChildren();
    fillKinds();
    fillWrong();
    fillDayChart();
    fillKindChart();
    fillFacts(who);
    m_history->SetFilter(who, who.who == RecordFilter::Who::All);
    m_historyView->setColumnHidden(SeriesHistoryModel::Child, who.who != RecordFilter::Who::All);
}

void ProgressView::fillFacts(const RecordFilter &filter)
{
    const double sureSeconds = FactFluency::SureSeconds();
    if (filter.who != RecordFilter::Who::All) {
        m_facts->Show(FactOverview::OfChild(m_store.Facts(filter.value), sureSeconds), true);
        return;
    }
    // Every child set up, and the children of the record whose profile is gone; not practice without a name.
    QHash<QString, FactTable::Facts> all = m_store.FactsOfAll();
    all.remove(QStringLiteral(""));
    for (const ChildProfile &child : ChildProfiles::All())
        all.insert(child.id, all.value(child.id));
    m_facts->Show(FactOverview::OfChildren(all.values(), sureSeconds), false);
}

void ProgressView::fillChildren()
{
    // Everybody's view begins with one line per child, above the sums.
    const bool everybody = filter().who == RecordFilter::Who::All && !m_statistics.children.isEmpty();
    m_children->setVisible(everybody);
    if (!everybody) {
        m_children->setRowCount(0);
        return;
    }
    m_children->setRowCount(int(m_statistics.children.size()) + 1);
    int row = 0;
    for (const ProgressStatistics::Child &child : std::as_const(m_statistics.children))
        setRow(m_children, row++, ProgressReport::ChildCells(child));
    setRow(m_children, row, ProgressReport::TotalCells(m_statistics), true);
}

void ProgressView::fillKinds()
{
    m_kinds->setRowCount(int(m_statistics.kinds.size()));
    int row = 0;
    for (const ProgressStatistics::Kind &kind : std::as_const(m_statistics.kinds))
        setRow(m_kinds, row++, ProgressReport::KindCells(kind));
}

void ProgressView::fillWrong()
{
    m_wrong->setRowCount(int(m_statistics.mostWrong.size()));
    int row = 0;
    for (const ProgressStatistics::Wrong &wrong : std::as_const(m_statistics.mostWrong))
        setRow(m_wrong, row++, {wrong.text, german::Number(wrong.count)});
}

void ProgressView::fillDayChart()
{
    QChart *chart = freshChart(m_dayChart, QStringLiteral("Beim ersten Mal richtig, je Tag"));
    auto *line = new QLineSeries;
    auto *points = new QScatterSeries;
    points->setMarkerSize(8);
    for (const ProgressStatistics::Day &day : std::as_const(m_statistics.days)) {
        const qreal x = QDateTime(day.day, QTime(12, 0)).toMSecsSinceEpoch();
        line->append(x, day.firstTryShare() * 100);
        points->append(x, day.firstTryShare() * 100);
    }
    chart->addSeries(line);
    chart->addSeries(points);
    points->setColor(line->color());
    auto *days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("dd.MM."));
    days->setRange(QDateTime(m_today.addDays(1 - ProgressStatistics::ChartDays), QTime(0, 0)),
                   QDateTime(m_today, QTime(23, 59)));
    // Every second week, so that the dates fit under the chart.
    days->setTickCount(5);
    auto *share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d %"));
    share->setTickCount(6);
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(share, Qt::AlignLeft);
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(line), static_cast<QAbstractSeries *>(points)}) {
        series->attachAxis(days);
        series->attachAxis(share);
    }
}

void ProgressView::fillKindChart()
{
    QChart *chart = freshChart(m_kindChart, QStringLiteral("Beim ersten Mal richtig, je Übung"));
    auto *bars = new QHorizontalBarSeries;
    auto *set = new QBarSet(QStringLiteral("beim ersten Mal richtig"));
    QStringList titles;
    // From the top down in the order of the table.
    for (auto kind = m_statistics.kinds.crbegin(); kind != m_statistics.kinds.crend(); ++kind) {
        // Whole percents, as the table shows them.
        *set << qRound(kind->firstTryShare() * 100);
        titles << kind->title;
    }
    bars->append(set);
    bars->setLabelsVisible(true);
    bars->setLabelsFormat(QStringLiteral("@value %"));
    chart->addSeries(bars);
    auto *kinds = new QBarCategoryAxis;
    kinds->append(titles);
    auto *share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d %"));
    chart->addAxis(kinds, Qt::AlignLeft);
    chart->addAxis(share, Qt::AlignBottom);
    bars->attachAxis(kinds);
    bars->attachAxis(share);
}

bool ProgressView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_historyView && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ShowSeries(m_historyView->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ProgressView::ShowSeries(int row)
{
    if (row < 0 || row >= m_history->rowCount())
        return;
    const SeriesSummary &line = m_history->SeriesAt(row);
    const std::optional<SeriesRecord> series = m_store.SeriesWithExercises(line.id);
    if (!series) {
        QMessageBox::warning(this, QStringLiteral("Lernstand"),
                             QStringLiteral("Diese Reihe konnte nicht gelesen werden."));
        return;
    }
    SeriesDetailsDialog dialog(*series, SeriesHistoryModel::KindText(line), this);
    dialog.exec();
}

bool ProgressView::Print(QPagedPaintDevice &device)
{
    return ProgressReport::Make(m_statistics, m_store, filter(), m_child->currentText(), m_today,
                                m_facts->Overview())
        .Print(device);
}

win::WriteFailure ProgressView::SavePdf(const QString &path)
{
    return ProgressReport::Make(m_statistics, m_store, filter(), m_child->currentText(), m_today,
                                m_facts->Overview())
        .SavePdf(path);
}

win::WriteFailure ProgressView::SaveCsv(const QString &path)
{
    return CsvExport::Write(m_store, filter(), path);
}

QString ProgressView::DefaultPdfPath() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents.isEmpty() ? QDir::homePath() : documents)
        .filePath(ProgressReport::FileName(m_child->currentText(), m_today));
}

void ProgressView::askPrint()
{
    // The printer's own page size (A4 in most places), laid out by the report inside its margins.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Lernstand drucken"));
    if (dialog.exec() == QDialog::Accepted && !Print(printer))
        QMessageBox::warning(this, QStringLiteral("Lernstand"),
                             QStringLiteral("Der Lernstand konnte nicht gedruckt werden."));
}

void ProgressView::askPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Lernstand als PDF speichern"),
                                                      DefaultPdfPath(), QStringLiteral("PDF (*.pdf)"));
    if (path.isEmpty())
        return;
    if (const win::WriteFailure problem = SavePdf(path))
        QMessageBox::warning(this, QStringLiteral("Lernstand"), *problem);
}

void ProgressView::askCsv()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Lernstand als Tabelle speichern"),
                                     QStringLiteral("lernstand.csv"), QStringLiteral("CSV-Tabelle (*.csv)"));
    if (path.isEmpty())
        return;
    if (const win::WriteFailure problem = SaveCsv(path))
        QMessageBox::warning(this, QStringLiteral("Lernstand"), *problem);
}
