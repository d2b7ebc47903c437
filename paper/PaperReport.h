// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/core/AtomicFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPainter;
class QRectF;

// A report laid out for paper, not a picture of a window: on every page a header with the title and the
// date, and a footer with the page number; below it the blocks one after another. Tables go on over as
// many pages as their rows need, their header repeated; charts are drawn as vectors with every label.
// The page is the device's own (A4 for a PDF), inside margins of 15 mm. Sizes are in points.
class PaperReport
{
public:
    static constexpr double MarginMillimetres = 15;

    PaperReport(QString title, QString date);
    ~PaperReport();
    PaperReport(PaperReport &&) noexcept;
    PaperReport &operator=(PaperReport &&) noexcept;

    QString Title() const { return ReportTitle; }

    // A heading of a part, kept on one page with what follows it.
    void AddHeading(const QString &text);
    void AddParagraph(const QString &text);

    struct Column
    {
        QString Header;
        double Weight = 1;  // share of the width
        bool Right = false; // numbers stand right-aligned
    };
    // Every row, each cell wrapped into its column.
    void AddTable(const QList<Column> &columns, const QList<QStringList> &rows);

    struct Bar
    {
        QString Label;
        double Value = 0;  // 0 to the chart's maximum
        QString ValueText; // written at the bar's end
    };
    // Horizontal bars from 0 to maximum, with a scale of ticks labelled by tickText.
    void AddBarChart(const QString &title, const QList<Bar> &bars, double maximum,
                     const std::function<QString(double)> &tickText);

    // A page of its own (under the header), drawn by the caller into the area in points: for pictures
    // that make no sense cut in two, such as a grid of facts.
    using PageDrawer = std::function<void(QPainter &, const QRectF &area)>;
    void AddPage(const QString &heading, PageDrawer draw);

    // Lays the report out on the device's pages. False when the device could not be painted on.
    bool Print(QPagedPaintDevice &device) const;
    // Writes an A4 PDF as a whole or not at all; the German reason why not.
    [[nodiscard]] win::WriteFailure SavePdf(const QString &path) const;

    // The report's fonts, scaled for a painter whose unit is a point.
    static constexpr double BodyPoints = 9.5;

private:
    struct Block;

    QString ReportTitle;
    QString Date;
    QList<std::shared_ptr<Block>> Blocks;
};
