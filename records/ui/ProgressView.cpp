// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ProgressView.h"

#include "platform/ButtonTexts.h"
#include "platform/core/AtomicFile.h"
#include "records/ChildProfiles.h"
#include "records/CsvExport.h"
#include "records/FactFluency.h"
#include "records/FactOverview.h"
#include "records/RecordStore.h"
#include "records/school/SchoolConnection.h"
#include "records/school/SchoolUploadState.h"
#include "records/school/ui/ClassView.h"
#include "records/ui/FactGridPages.h"
#include "records/ui/FactOverviewPage.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScatterSeries>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

const QLocale kGerman(QLocale::German, QLocale::Germany);

void showLine(QLabel *label, const QString &line)
{
    label->setText(line);
    label->setVisible(!line.isEmpty());
}

QString percent(double share)
{
    return kGerman.toString(qRound(share * 100)) + QStringLiteral(" %");
}

QString trendText(ProgressStatistics::Trend trend)
{
    switch (trend) {
    case ProgressStatistics::Trend::Better:
        return QStringLiteral("↗ besser");
    case ProgressStatistics::Trend::Same:
        return QStringLiteral("→ gleich");
    case ProgressStatistics::Trend::Worse:
        return QStringLiteral("↘ schwächer");
    case ProgressStatistics::Trend::Unknown:
        break;
    }
    return QStringLiteral("–");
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
    widget->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < headers.size(); ++column)
        widget->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    return widget;
}

void setCell(QTableWidget *widget, int row, int column, const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    if (column > 0)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    widget->setItem(row, column, item);
}

QChartView *chartView(QWidget *parent)
{
    auto *view = new QChartView(new QChart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    view->chart()->legend()->hide();
    view->chart()->setTheme(QChart::ChartThemeLight);
    view->setMinimumHeight(160);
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

} // namespace

ProgressView::ProgressView(RecordStore &store, const QString &childId, QWidget *parent, const QDate &today)
    : QDialog(parent), m_store(store), m_today(today), m_child(new QComboBox(this)),
      m_summary(new QLabel(this)), m_unsaved(new QLabel(this)), m_school(new QLabel(this)),
      m_kinds(table({QStringLiteral("Übung"), QStringLiteral("Aufgaben"),
                     QStringLiteral("beim ersten Mal richtig"), QStringLiteral("Sekunden (Median)"),
                     QStringLiteral("Trend")},
                    this)),
      m_wrong(table({QStringLiteral("Aufgabe"), QStringLiteral("wie oft falsch")}, this)),
      m_dayChart(chartView(this)), m_kindChart(chartView(this)), m_content(new QWidget(this)),
      m_tabs(new QTabWidget(this)), m_facts(new FactOverviewPage(this))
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

    auto *childLabel = new QLabel(QStringLiteral("&Kind:"), this);
    childLabel->setBuddy(m_child);
    auto *top = new QHBoxLayout;
    top->addWidget(childLabel);
    top->addWidget(m_child);
    top->addSpacing(24);
    top->addWidget(m_summary, 1);

    // The tables share the width by what they hold, the charts equally, so that the kinds' names fit.
    auto *tables = new QHBoxLayout;
    tables->addWidget(m_kinds, 3);
    tables->addWidget(m_wrong, 2);
    auto *charts = new QHBoxLayout;
    charts->addWidget(m_dayChart, 1);
    charts->addWidget(m_kindChart, 1);
    auto *content = new QVBoxLayout(m_content);
    content->setContentsMargins(0, 0, 0, 0);
    content->addLayout(tables, 1);
    content->addLayout(charts, 1);

    auto *print = new QPushButton(QStringLiteral("&Drucken..."), this);
    auto *pdf = new QPushButton(QStringLiteral("Als &PDF speichern..."), this);
    auto *csv = new QPushButton(QStringLiteral("Als &CSV-Tabelle speichern..."), this);
    auto *close = new QPushButton(win::ButtonText(QDialogButtonBox::Close), this);
    close->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(print);
    buttons->addWidget(pdf);
    buttons->addWidget(csv);
    // The teacher's view of the whole class, where the school has its shared database.
    if (!SchoolConnection::ConfiguredForTeachers().isEmpty()) {
        auto *schoolClass = new QPushButton(QStringLiteral("Kl&asse..."), this);
        buttons->addWidget(schoolClass);
        connect(schoolClass, &QPushButton::clicked, this, [this] {
            ClassView view(this, {});
            view.load(); // without its figures the view shows why
            view.exec();
        });
    }
    buttons->addStretch(1);
    buttons->addWidget(close);

    // Lines for the adults under the summary, shown only when they have something to say.
    for (QLabel *line : {m_unsaved, m_school}) {
        line->setWordWrap(true);
        line->hide();
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_unsaved);
    layout->addWidget(m_school);
    m_tabs->addTab(m_content, QStringLiteral("&Übungen"));
    m_tabs->addTab(m_facts, QStringLiteral("Auf einen &Blick"));
    layout->addWidget(m_tabs, 1);
    connect(m_facts, &FactOverviewPage::Practise, this, [this](FactPractice::Menu menu) {
        const RecordFilter filter = decode(m_child->currentData().toString());
        m_practise =
            PractiseRequest{menu, filter.who == RecordFilter::Who::ChildId ? filter.value : QString()};
        accept();
    });
    // Rows the school's server cannot take stay here; the parents learn of them here, never the child.
    if (const QString line = SchoolUploadState::Read(RecordStore::DefaultPath()).SetAsideLine();
        !line.isEmpty()) {
        auto *setAside = new QLabel(line, this);
        setAside->setObjectName(QStringLiteral("setAside"));
        setAside->setWordWrap(true);
        layout->addWidget(setAside);
    }
    layout->addLayout(buttons);
    // As large as is useful, but never larger than the screen it opens on.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1000, 700);
    resize(std::min(1000, available.width()), std::min(700, available.height() - 30));

    connect(m_child, &QComboBox::currentIndexChanged, this, &ProgressView::refresh);
    connect(print, &QPushButton::clicked, this, &ProgressView::askPrint);
    connect(pdf, &QPushButton::clicked, this, &ProgressView::askPdf);
    connect(csv, &QPushButton::clicked, this, &ProgressView::askCsv);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    refresh();
}

void ProgressView::ShowUnsaved(const QString &line)
{
    showLine(m_unsaved, line);
}

void ProgressView::ShowSchoolLine(const QString &line)
{
    showLine(m_school, line);
}

void ProgressView::refresh()
{
    const RecordFilter filter = decode(m_child->currentData().toString());
    m_statistics = ProgressStatistics::Compute(m_store, filter, m_today);
    if (m_statistics.total == 0) {
        m_summary->setText(QStringLiteral("Noch keine Aufgaben geübt."));
    } else {
        m_summary->setText(QStringLiteral("%1 Aufgaben geübt, %2 beim ersten Mal richtig.")
                               .arg(kGerman.toString(m_statistics.total),
                                    percent(double(m_statistics.firstTry) / m_statistics.total)));
    }
    if (!m_statistics.complete)
        m_summary->setText(m_summary->text() +
                           QStringLiteral(" (Der Lernstand konnte nicht ganz gelesen werden.)"));
    fillKinds();
    fillWrong();
    fillDayChart();
    fillKindChart();
    fillFacts(filter);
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

void ProgressView::fillKinds()
{
    m_kinds->setRowCount(int(m_statistics.kinds.size()));
    int row = 0;
    for (const ProgressStatistics::Kind &kind : std::as_const(m_statistics.kinds)) {
        setCell(m_kinds, row, 0, kind.title);
        setCell(m_kinds, row, 1, kGerman.toString(kind.count));
        setCell(m_kinds, row, 2, percent(kind.firstTryShare()));
        setCell(m_kinds, row, 3, kGerman.toString(kind.medianSeconds, 'f', 1));
        setCell(m_kinds, row, 4, trendText(kind.trend));
        ++row;
    }
}

void ProgressView::fillWrong()
{
    m_wrong->setRowCount(int(m_statistics.mostWrong.size()));
    int row = 0;
    for (const ProgressStatistics::Wrong &wrong : std::as_const(m_statistics.mostWrong)) {
        setCell(m_wrong, row, 0, wrong.text);
        setCell(m_wrong, row, 1, kGerman.toString(wrong.count));
        ++row;
    }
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

QString ProgressView::heading() const
{
    return QStringLiteral("Lernstand: %1, %2")
        .arg(m_child->currentText(), kGerman.toString(m_today, QLocale::LongFormat));
}

bool ProgressView::Print(QPagedPaintDevice &device)
{
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRect page = painter.viewport();
    QFont title = font();
    title.setPointSize(16);
    title.setBold(true);
    painter.setFont(title);
    const int titleHeight = painter.fontMetrics().height() * 2;
    painter.drawText(QRect(page.left(), page.top(), page.width(), titleHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, heading() + QStringLiteral(" – ") + m_summary->text());
    // The window's content, scaled onto the rest of the page with its proportions kept.
    const QRect area(page.left(), page.top() + titleHeight, page.width(), page.height() - titleHeight);
    const QSize size = m_content->size();
    const double scale = std::min(double(area.width()) / size.width(), double(area.height()) / size.height());
    painter.translate(area.topLeft());
    painter.scale(scale, scale);
    m_content->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    // Then each grid of "Auf einen Blick" on a page of its own.
    painter.resetTransform();
    const bool grids = FactGridPages::Paint(painter, device, heading(), m_facts->Overview());
    return painter.end() && grids;
}

win::WriteFailure ProgressView::SavePdf(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei; es wurde nichts geschrieben.").arg(path);
    // Whole or not at all, as a half-written PDF cannot be opened.
    QByteArray bytes;
    bool printed = false;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        writer.setTitle(heading());
        writer.setCreator(QStringLiteral("Pimo"));
        printed = Print(writer);
    }
    if (!printed)
        return QStringLiteral("Die Datei %1 konnte nicht erstellt werden.").arg(path);
    if (const win::WriteFailure reason = win::WriteNamedFile(path, bytes))
        return QStringLiteral("Die Datei %1 konnte nicht geschrieben werden: %2.").arg(path, *reason);
    return std::nullopt;
}

win::WriteFailure ProgressView::SaveCsv(const QString &path)
{
    return CsvExport::Write(m_store, decode(m_child->currentData().toString()), path);
}

void ProgressView::askPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(QStringLiteral("Lernstand drucken"));
    if (dialog.exec() == QDialog::Accepted)
        Print(printer);
}

void ProgressView::askPdf()
{
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("Lernstand als PDF speichern"),
                                     QStringLiteral("lernstand.pdf"), QStringLiteral("PDF (*.pdf)"));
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
