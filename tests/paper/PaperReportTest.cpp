// SPDX-License-Identifier: GPL-3.0-or-later
#include "paper/PaperReport.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// What poppler reads back from the PDF, as a parent's viewer would show it.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // This also fails when the program cannot be started, so the poppler tools must be installed.
    // The failure is recorded but the function goes on and returns whatever output there is.
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString words(const QString &text)
{
    // Line breaks and runs of blanks become single blanks, so a text that the layout wrapped over
    // several lines can be found in one piece.
    return text.simplified();
}

// Builds a report with a long title, a paragraph, a table, a bar chart and a page drawn by a
// callback. Only the table grows with the argument; the chart has 39 bars each time. The tests
// search for these texts literally, so a change here needs one there.
PaperReport sample(int rows)
{
    PaperReport report(
        QStringLiteral("Lernstand: Anna-Lena Maximiliane Müller-Lüdenscheidt, alle Übungen seit "
                       "dem ersten Schultag"),
        QStringLiteral("2. Januar 2027"));
    report.AddParagraph(QStringLiteral("1.234 Aufgaben geübt, 87 % beim ersten Mal richtig."));
    report.AddHeading(QStringLiteral("Je Übung"));
    QList<QStringList> table;
    for (int i = 1; i <= rows; ++i)
        table.append({QStringLiteral("Zeile %1").arg(i), QString::number(i)});
    report.AddTable({{QStringLiteral("Übung"), 3}, {QStringLiteral("Aufgaben"), 1, true}}, table);
    QList<PaperReport::Bar> bars;
    for (int i = 1; i <= 39; ++i)
        bars.append({QStringLiteral("Plus › Aufgaben mit einer Unbekannten Nummer %1").arg(i), double(i),
                     QStringLiteral("%1 %").arg(i)});
    report.AddBarChart(QStringLiteral("Beim ersten Mal richtig, je Übung"), bars, 100,
                       [](double value) { return QStringLiteral("%1 %").arg(value); });
    report.AddPage(QStringLiteral("Eine eigene Seite"), [](QPainter &painter, const QRectF &area) {
        painter.drawRect(area.adjusted(10, 10, -10, -10));
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("Mitte der Seite"));
    });
    return report;
}

// Path is built from Dir, so Dir must stay declared first: members are initialised in that order.
// Each test gets a directory of its own, which is removed with the fixture.
class PaperReportTest : public testing::Test
{
protected:
    QTemporaryDir Dir;
    QString Path = Dir.filePath(QStringLiteral("bericht.pdf"));
};

// The heading is never cut, every table row and every bar label is on paper, on numbered pages.
TEST_F(PaperReportTest, EverythingIsOnPaper)
{
    // An empty result means the file was saved; otherwise it holds the reason.
    ASSERT_EQ(sample(300).SavePdf(Path), std::nullopt);
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), Path, QStringLiteral("-")});
    EXPECT_TRUE(
        words(text).contains(QStringLiteral("Lernstand: Anna-Lena Maximiliane Müller-Lüdenscheidt, alle "
                                            "Übungen seit dem ersten Schultag")))
        << text.left(400).toStdString();
    // The character after the number matters: without it "Zeile 1" would be found in "Zeile 10"
    // and a lost row would go unnoticed.
    for (int i = 1; i <= 300; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Zeile %1\n").arg(i)) ||
                    text.contains(QStringLiteral("Zeile %1 ").arg(i)))
            << i;
    // Labels may be wrapped, so the search runs on the folded text. The closing blank keeps number
    // 1 from matching 10 to 19.
    for (int i = 1; i <= 39; ++i)
        EXPECT_TRUE(words(text).contains(QStringLiteral("Unbekannten Nummer %1 ").arg(i))) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("Mitte der Seite")));
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Seite 1 von (\\d+)")).match(text);
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_GE(pages.captured(1).toInt(), 4);
    // The total comes from the first page's footer, and both places take it: with 7 pages the text
    // must hold "Seite 7 von 7", so the last page was reached.
    EXPECT_TRUE(text.contains(QStringLiteral("Seite %1 von %1").arg(pages.captured(1))));
}

// A4, nothing within 15 mm of the edge, and drawn as vectors: no raster image at all.
TEST_F(PaperReportTest, A4WithMarginsAndNoPictures)
{
    ASSERT_EQ(sample(60).SavePdf(Path), std::nullopt);
    const QString info = run(QStringLiteral("pdfinfo"), {Path});
    EXPECT_TRUE(info.contains(QStringLiteral("(A4)"))) << info.toStdString();
    const QString images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), Path});
    // pdfimages prints two heading lines even for a file without images, so a third line would be
    // an image.
    EXPECT_LE(images.trimmed().split(QLatin1Char('\n')).size(), 2) << images.toStdString();

    const QString boxes =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), Path, QStringLiteral("-")});
    // 15 mm are 15 / 25.4 * 72 = 42.52 points; half a point is allowed for rounding, which leaves
    // 42.02.
    const double margin = 15 / 25.4 * 72 - 0.5;
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\""));
    int seen = 0;
    for (auto it = word.globalMatch(boxes); it.hasNext(); ++seen) {
        const QRegularExpressionMatch m = it.next();
        EXPECT_GE(m.captured(1).toDouble(), margin);
        EXPECT_GE(m.captured(2).toDouble(), margin);
        // A4 measures 595.28 by 841.89 points, with y counted from the top here, so words must end
        // by 553.26 across and 799.87 down.
        EXPECT_LE(m.captured(3).toDouble(), 595.28 - margin);
        EXPECT_LE(m.captured(4).toDouble(), 841.89 - margin);
    }
    // Guards the loop above, which would pass without checking anything if the pattern matched no
    // word.
    EXPECT_GT(seen, 100);
}

// A place that cannot take the file gets a German reason and no half-written file.
TEST_F(PaperReportTest, UnwritablePlaceIsToldInGerman)
{
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const QString missing = Dir.filePath(QStringLiteral("fehlt/bericht.pdf"));
    const win::WriteFailure problem = sample(5).SavePdf(missing);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->startsWith(QStringLiteral("Die Datei "))) << problem->toStdString();
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(sample(5).SavePdf(Dir.path())) << "a folder is no file";
}

} // namespace
