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

// Shows the practice record of everybody, of one child or of practice without a name, and prints
// or saves what is chosen. The child box is the single source of that choice: Filter() decodes its
// current item, and Refresh computes Figures from it and refills every tab. Print and PDF reuse
// Figures and the fact overview on show, while the CSV file is written straight from the store
// with the same filter. The day handed to the constructor serves the figures, the chart, the
// report and the file name alike. This helper hides a label whose line is empty, so that it takes
// no room.
void showLine(QLabel *label, const QString &line)
{
    label->setText(line);
    label->setVisible(!line.isEmpty());
}

// Who the view shows, kept in the child box's items.
QString encode(const RecordFilter &filter)
{
    // The inverse of decode. The "id:" in front keeps a child's id apart from the two fixed words,
    // even if the id itself were "all".
    switch (filter.Whose) {
    case RecordFilter::Who::NoName:
        return QStringLiteral("noname");
    case RecordFilter::Who::ChildId:
        return QStringLiteral("id:") + filter.Value;
    default:
        return QStringLiteral("all");
    }
}

// mid(3) cuts off "id:", three characters, so "id:7" gives the child with the id 7. Data of no
// known form, also that of a box without a current item, means everybody.
RecordFilter decode(const QString &data)
{
    if (data == QLatin1String("noname"))
        return RecordFilter::NoName();
    if (data.startsWith(QLatin1String("id:")))
        return RecordFilter::ChildId(data.mid(3));
    return RecordFilter::All();
}

// A table for reading only: no editing and no selection. The first column, which holds the text,
// takes the spare width and the others are as wide as their contents. It starts without rows; the
// Fill methods set the number.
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

// The row has to exist already, as setItem does not add one; callers set the row count first. The
// table owns the items and deletes the old one when a cell is filled again, so refilling needs no
// clearing.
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

// The empty chart is only a placeholder until Refresh fills the view; freshChart then replaces it.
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
    // setChart hands the old chart back to the caller instead of deleting it. It is deleted only
    // after the view has let go of it; without the delete, each change of the child would leave a
    // chart behind.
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

// Builds every widget first and connects the child box near the end, so that choosing the starting
// child triggers no Refresh on half a window. The one call of Refresh at the end fills it all.
ProgressView::ProgressView(RecordStore &store, const QString &childId, QWidget *parent, const QDate &today)
    : QDialog(parent), Store(store), Today(today), Child(new QComboBox(this)), Summary(new QLabel(this)),
      Unsaved(new QLabel(this)), School(new QLabel(this)), Pages(new QTabWidget(this)),
      Children(table(ProgressReport::ChildHeaders(), this)),
      Kinds(table(ProgressReport::KindHeaders(), this)),
      Wrong(table({QStringLiteral("Aufgabe: eingegeben"), QStringLiteral("wie oft falsch")}, this)),
      PerDayChart(chartView(this)), PerKindChart(chartView(this)),
      HistoryModel(new SeriesHistoryModel(store, this)), HistoryTable(new QTableView(this)),
      FactsPage(new FactOverviewPage(this))
{
    setWindowTitle(QStringLiteral("Lernstand"));
    Child->addItem(QStringLiteral("Alle Kinder"), encode(RecordFilter::All()));
    Child->addItem(QStringLiteral("Ohne Namen geübt"), encode(RecordFilter::NoName()));
    for (const ChildProfile &child : ChildProfiles::All())
        Child->addItem(child.Name, encode(RecordFilter::ChildId(child.Id)));
    // findData gives -1 for an id without a profile; std::max turns that into 0, the entry for
    // everybody.
    if (!childId.isEmpty())
        Child->setCurrentIndex(std::max(0, Child->findData(encode(RecordFilter::ChildId(childId)))));
    QFont summaryFont = Summary->font();
    summaryFont.setPointSize(summaryFont.pointSize() + 2);
    Summary->setFont(summaryFont);
    Summary->setWordWrap(true);

    auto *childLabel = new QLabel(QStringLiteral("&Kind:"), this);
    childLabel->setBuddy(Child);
    auto *top = new QHBoxLayout;
    top->addWidget(childLabel);
    top->addWidget(Child);
    top->addSpacing(16);
    top->addWidget(Summary, 1);

    // "Übersicht": the children (with everybody), the kinds and the most missed; each part can be made
    // larger by its handle.
    QWidget *overview = page(Pages);
    auto *tables = new QSplitter(Qt::Vertical, overview);
    tables->setChildrenCollapsible(false);
    tables->addWidget(Children);
    tables->addWidget(Kinds);
    tables->addWidget(Wrong);
    overview->layout()->addWidget(tables);
    Pages->addTab(overview, QStringLiteral("&Übungen"));
    Pages->addTab(FactsPage, QStringLiteral("Auf einen &Blick"));
    // The series cannot start from inside this window. The request is kept in Requested and the
    // window closes; it has to be stored before accept(), which ends exec(). Only a chosen child
    // gives the request an id.
    connect(FactsPage, &FactOverviewPage::Practise, this, [this](FactPractice::Menu menu) {
        const RecordFilter who = Filter();
        Requested = PractiseRequest{menu, who.Whose == RecordFilter::Who::ChildId ? who.Value : QString()};
        accept();
    });

    QWidget *charts = page(Pages);
    charts->layout()->addWidget(PerKindChart);
    charts->layout()->addWidget(PerDayChart);
    Pages->addTab(charts, QStringLiteral("Dia&gramme"));

    // "Verlauf": every series, read page by page as the list scrolls.
    QWidget *history = page(Pages);
    HistoryTable->setModel(HistoryModel);
    HistoryTable->verticalHeader()->hide();
    HistoryTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    HistoryTable->setSelectionMode(QAbstractItemView::SingleSelection);
    HistoryTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HistoryTable->setWordWrap(false);
    HistoryTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the line above, which sets the mode of all columns and would overwrite this
    // one.
    HistoryTable->horizontalHeader()->setSectionResizeMode(SeriesHistoryModel::Kind, QHeaderView::Stretch);
    HistoryTable->verticalHeader()->setDefaultSectionSize(HistoryTable->fontMetrics().height() + 8);
    auto *hint =
        new QLabel(QStringLiteral("Doppelklick (oder Eingabetaste) auf eine Reihe zeigt ihre Aufgaben "
                                  "mit allem, was eingegeben wurde."),
                   history);
    hint->setWordWrap(true);
    history->layout()->addWidget(HistoryTable);
    history->layout()->addWidget(hint);
    Pages->addTab(history, QStringLiteral("&Verlauf"));
    connect(HistoryTable, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex &index) { ShowSeries(index.row()); });
    // Lets eventFilter see the table's keys first, so that Enter opens a series.
    HistoryTable->installEventFilter(this);

    auto *print = new QPushButton(QStringLiteral("&Drucken..."), this);
    auto *pdf = new QPushButton(QStringLiteral("Als &PDF speichern..."), this);
    auto *csv = new QPushButton(QStringLiteral("Als &CSV-Tabelle speichern..."), this);
    auto *close = new QPushButton(win::ButtonText(QDialogButtonBox::Close), this);
    // As the default button it answers to Enter from wherever the key is not used up, which is why
    // eventFilter keeps the table's Enter to itself.
    close->setDefault(true);
    QList<QPushButton *> buttons{print, pdf, csv};
    // The teacher's view of the whole class, where the school has its shared database.
    if (!SchoolConnection::ConfiguredForTeachers().isEmpty()) {
        auto *schoolClass = new QPushButton(QStringLiteral("Kl&asse..."), this);
        buttons.append(schoolClass);
        connect(schoolClass, &QPushButton::clicked, this, [this] {
            ClassView view(this, {});
            view.Load(); // without its figures the view shows why
            view.exec();
        });
    }
    // On a narrow screen the buttons take two rows rather than leave the window.
    const QSize available = win::ScreenMetrics::available();
    const bool narrow = available.width() < 900;
    auto *buttonRows = new QGridLayout;
    // On a narrow screen two buttons go in each row: button 2 lands in row 1, column 0, button 3
    // beside it. On a wide one they all stand in row 0.
    for (int i = 0; i < buttons.size(); ++i)
        buttonRows->addWidget(buttons[i], narrow ? i / 2 : 0, narrow ? i % 2 : i);
    // An empty stretching column pushes Close to the right edge. With three buttons on a wide
    // screen they fill columns 0 to 2, column 3 stretches and Close is in 4.
    buttonRows->setColumnStretch(narrow ? 2 : int(buttons.size()), 1);
    // When narrow, Close joins the last row in use: (3 - 1) / 2 and (4 - 1) / 2 both give row 1.
    buttonRows->addWidget(close, narrow ? (int(buttons.size()) - 1) / 2 : 0,
                          narrow ? 3 : int(buttons.size()) + 1);

    // Lines for the adults under the summary, shown only when they have something to say.
    for (QLabel *line : {Unsaved, School}) {
        line->setWordWrap(true);
        line->hide();
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Unsaved);
    layout->addWidget(School);
    layout->addWidget(Pages, 1);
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

    // From here on a change of the child refills everything.
    connect(Child, &QComboBox::currentIndexChanged, this, &ProgressView::Refresh);
    connect(print, &QPushButton::clicked, this, &ProgressView::AskPrint);
    connect(pdf, &QPushButton::clicked, this, &ProgressView::AskPdf);
    connect(csv, &QPushButton::clicked, this, &ProgressView::AskCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    Refresh();
}

ProgressView::~ProgressView() = default;

void ProgressView::ShowUnsaved(const QString &line)
{
    showLine(Unsaved, line);
}

void ProgressView::ShowSchoolLine(const QString &line)
{
    showLine(School, line);
}

// Read from the box each time and not stored, so what is shown, printed and exported cannot drift
// apart.
RecordFilter ProgressView::Filter() const
{
    return decode(Child->currentData().toString());
}

// Compute comes first, as the Fill methods for tables and charts only read Figures. FillFacts and
// the history ask the store themselves and get the same filter.
void ProgressView::Refresh()
{
    const RecordFilter who = Filter();
    Figures = ProgressStatistics::Compute(Store, who, Today);
    Summary->setText(ProgressReport::Summary(Figures));
    FillChildren();
    FillKinds();
    FillWrong();
    FillDayChart();
    FillKindChart();
    FillFacts(who);
    HistoryModel->SetFilter(who, who.Whose == RecordFilter::Who::All);
    // The column is hidden, not removed, so the column numbers of SeriesHistoryModel stay valid.
    HistoryTable->setColumnHidden(SeriesHistoryModel::Child, who.Whose != RecordFilter::Who::All);
}

void ProgressView::FillFacts(const RecordFilter &filter)
{
    const double sureSeconds = FactFluency::SureSeconds();
    // One child, or practice without a name, gets a grid of its own with the button to practise.
    // Everybody's grid has none, as there would be no single child to practise.
    if (filter.Whose != RecordFilter::Who::All) {
        FactsPage->Show(FactOverview::OfChild(Store.Facts(filter.Value), sureSeconds), true);
        return;
    }
    // Every child set up, and the children of the record whose profile is gone; not practice without a name.
    QHash<QString, FactTable::Facts> all = Store.FactsOfAll();
    all.remove(QStringLiteral(""));
    // value() gives empty facts for a child without any, and insert puts them back under the id. A
    // child who has not practised is thus passed on too, while the facts of the others stay as
    // they are.
    for (const ChildProfile &child : ChildProfiles::All())
        all.insert(child.Id, all.value(child.Id));
    FactsPage->Show(FactOverview::OfChildren(all.values(), sureSeconds), false);
}

void ProgressView::FillChildren()
{
    // Everybody's view begins with one line per child, above the sums.
    const bool everybody = Filter().Whose == RecordFilter::Who::All && !Figures.Children.isEmpty();
    Children->setVisible(everybody);
    // The rows are dropped as well as hidden, so that no figures of the last choice remain in the
    // table.
    if (!everybody) {
        Children->setRowCount(0);
        return;
    }
    // One row more than there are children, for the bold total: with three children they fill rows
    // 0 to 2 and the total goes into row 3.
    Children->setRowCount(int(Figures.Children.size()) + 1);
    int row = 0;
    for (const ProgressStatistics::Child &child : std::as_const(Figures.Children))
        setRow(Children, row++, ProgressReport::ChildCells(child));
    setRow(Children, row, ProgressReport::TotalCells(Figures), true);
}

void ProgressView::FillKinds()
{
    // Also removes what is left over when the new choice has fewer kinds than the last.
    Kinds->setRowCount(int(Figures.Kinds.size()));
    int row = 0;
    for (const ProgressStatistics::Kind &kind : std::as_const(Figures.Kinds))
        setRow(Kinds, row++, ProgressReport::KindCells(kind));
}

void ProgressView::FillWrong()
{
    Wrong->setRowCount(int(Figures.MostWrong.size()));
    int row = 0;
    for (const ProgressStatistics::Wrong &wrong : std::as_const(Figures.MostWrong))
        setRow(Wrong, row++, {wrong.Text, german::Number(wrong.Count)});
}

// Draws the days as a line with dots on it. A line alone would show nothing for a single day, as
// it needs two points; the dot still does.
void ProgressView::FillDayChart()
{
    QChart *chart = freshChart(PerDayChart, QStringLiteral("Beim ersten Mal richtig, je Tag"));
    auto *line = new QLineSeries;
    auto *points = new QScatterSeries;
    points->setMarkerSize(8);
    for (const ProgressStatistics::Day &day : std::as_const(Figures.Days)) {
        // Noon puts the point in the middle of its day, between the axis' start at midnight and
        // its end at 23:59, so that neither the first nor the last day sits on the edge.
        const qreal x = QDateTime(day.Date, QTime(12, 0)).toMSecsSinceEpoch();
        line->append(x, day.FirstTryShare() * 100);
        points->append(x, day.FirstTryShare() * 100);
    }
    chart->addSeries(line);
    chart->addSeries(points);
    // The theme gives each series its own colour when it is added, so the dots can take the line's
    // colour only now.
    points->setColor(line->color());
    auto *days = new QDateTimeAxis;
    days->setFormat(QStringLiteral("dd.MM."));
    // Today counts as one of the days, hence 1 - ChartDays: a span of 7 days would start six days
    // ago. The range is fixed, so days without practice show as gaps in time and are not squeezed
    // out.
    days->setRange(QDateTime(Today.addDays(1 - ProgressStatistics::ChartDays), QTime(0, 0)),
                   QDateTime(Today, QTime(23, 59)));
    // Every second week, so that the dates fit under the chart.
    days->setTickCount(5);
    auto *share = new QValueAxis;
    share->setRange(0, 100);
    share->setLabelFormat(QStringLiteral("%d %"));
    share->setTickCount(6);
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(share, Qt::AlignLeft);
    // Axes and series must both belong to the chart before they are attached. Without this step
    // the points would not follow the ranges set above.
    for (QAbstractSeries *series :
         {static_cast<QAbstractSeries *>(line), static_cast<QAbstractSeries *>(points)}) {
        series->attachAxis(days);
        series->attachAxis(share);
    }
}

// A horizontal bar chart counts its categories from the bottom up, so the kinds are added last to
// first: A, B, C go in as C, B, A and A ends up on top. Values and titles are filled in the same
// loop, as they are matched by position alone.
void ProgressView::FillKindChart()
{
    QChart *chart = freshChart(PerKindChart, QStringLiteral("Beim ersten Mal richtig, je Übung"));
    auto *bars = new QHorizontalBarSeries;
    auto *set = new QBarSet(QStringLiteral("beim ersten Mal richtig"));
    QStringList titles;
    // From the top down in the order of the table.
    for (auto kind = Figures.Kinds.crbegin(); kind != Figures.Kinds.crend(); ++kind) {
        // Whole percents, as the table shows them.
        *set << qRound(kind->FirstTryShare() * 100);
        titles << kind->Title;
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

// Enter in the history opens the current series. Returning true uses the key up; otherwise it
// could go on to the dialog, whose default button closes the window. Everything else is passed to
// QDialog unchanged.
bool ProgressView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == HistoryTable && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Without a current row this passes -1, which ShowSeries turns away.
            ShowSeries(HistoryTable->currentIndex().row());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Reached by double click and by Enter. The list holds only summaries, so the exercises are read
// from the store here, for the one series opened.
void ProgressView::ShowSeries(int row)
{
    if (row < 0 || row >= HistoryModel->rowCount())
        return;
    const SeriesSummary &line = HistoryModel->SeriesAt(row);
    const std::optional<SeriesRecord> series = Store.SeriesWithExercises(line.Id);
    // The store can fail to give a series that the list still shows; the parent is told and the
    // list stays as it was.
    if (!series) {
        QMessageBox::warning(this, QStringLiteral("Lernstand"),
                             QStringLiteral("Diese Reihe konnte nicht gelesen werden."));
        return;
    }
    SeriesDetailsDialog dialog(*series, SeriesHistoryModel::KindText(line), this);
    dialog.exec();
}

// Builds the report anew for each call from Figures and the fact overview on show. The series are
// read from the store at this moment with the same filter. Returns whether the report could be
// printed.
bool ProgressView::Print(QPagedPaintDevice &device)
{
    return ProgressReport::Make(Figures, Store, Filter(), Child->currentText(), Today, FactsPage->Overview())
        .Print(device);
}

win::WriteFailure ProgressView::SavePdf(const QString &path)
{
    return ProgressReport::Make(Figures, Store, Filter(), Child->currentText(), Today, FactsPage->Overview())
        .SavePdf(path);
}

// The export takes neither Figures nor the report, only the filter, and so covers the child chosen
// in the box.
win::WriteFailure ProgressView::SaveCsv(const QString &path)
{
    return CsvExport::Write(Store, Filter(), path);
}

// The name follows the child box: for everybody it is "lernstand-Alle-Kinder-" with the date. The
// home folder stands in when the system names no documents folder.
QString ProgressView::DefaultPdfPath() const
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents.isEmpty() ? QDir::homePath() : documents)
        .filePath(ProgressReport::FileName(Child->currentText(), Today));
}

void ProgressView::AskPrint()
{
    // The printer's own page size (A4 in most places), laid out by the report inside its margins.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Lernstand drucken"));
    // Print runs only after the dialog was accepted, so cancelling neither prints nor warns.
    if (dialog.exec() == QDialog::Accepted && !Print(printer))
        QMessageBox::warning(this, QStringLiteral("Lernstand"),
                             QStringLiteral("Der Lernstand konnte nicht gedruckt werden."));
}

void ProgressView::AskPdf()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Lernstand als PDF speichern"),
                                                      DefaultPdfPath(), QStringLiteral("PDF (*.pdf)"));
    // An empty path means that the dialog was cancelled, which is no failure and gets no message.
    if (path.isEmpty())
        return;
    // A WriteFailure that is set holds the text for the user; an unset one means that the file was
    // written.
    if (const win::WriteFailure problem = SavePdf(path))
        QMessageBox::warning(this, QStringLiteral("Lernstand"), *problem);
}

void ProgressView::AskCsv()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Lernstand als Tabelle speichern"),
                                     QStringLiteral("lernstand.csv"), QStringLiteral("CSV-Tabelle (*.csv)"));
    if (path.isEmpty())
        return;
    // As with the PDF, the window speaks up only on a failure and stays open either way.
    if (const win::WriteFailure problem = SaveCsv(path))
        QMessageBox::warning(this, QStringLiteral("Lernstand"), *problem);
}
