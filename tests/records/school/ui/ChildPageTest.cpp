// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/school/ui/ChildPage.h"
#include "records/school/ClassFixture.h"
#include "records/school/ClassReport.h"
#include "records/ui/FactOverviewPage.h"
#include "worksheets/PdfText.h"
#include "worksheets/WorksheetKinds.h"

#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Loads one child's page from the test server under a teacher's login and compares its tables, its
// fact grids and the PDF made from them with the fixture's data. The connection goes in through
// PIMO_DATABASE, so that is set before a page loads. A page reads in the background, and its
// tables and paper are looked at only after LoadPage has seen the read succeed. A second page, for
// work without a child's name, shows what is left out then.
class ChildPageTest : public ClassFixture
{
protected:
    // Opens a child's page and waits until it has read (or not); whether it could.
    static bool LoadPage(ChildPage &page)
    {
        // The spy listens before Load() starts, so the signal cannot be missed. A timeout counts
        // as a failed read, like a signal that carries false.
        QSignalSpy loaded(&page, &ChildPage::Loaded);
        page.Load();
        EXPECT_TRUE(page.Loading()) << "read in a thread of its own";
        return loaded.wait(20000) && loaded.first().first().toBool();
    }
};

TEST_F(ChildPageTest, ChildPageHasEverySeriesWithWhatWasTyped)
{
    qputenv("PIMO_DATABASE", server->ConnectionString(QStringLiteral("meier")).toUtf8());
    ChildPage page(nullptr, QStringLiteral("2a"), QStringLiteral("00000000-0000-4000-8000-00000000000a"),
                   QStringLiteral("Anna"), KindTexts(WorksheetKinds::MenuNames()), {});
    ASSERT_TRUE(LoadPage(page));
    auto *series = page.findChild<QTableWidget *>(QStringLiteral("series"));
    ASSERT_EQ(series->rowCount(), 1);
    // The expected text goes through the same formatting as the page, so the check does not depend
    // on the computer's time zone.
    EXPECT_EQ(series->item(0, 0)->text(),
              ClassReport::Date(QDateTime(QDate(2026, 12, 22), QTime(8, 0), Qt::UTC)));
    EXPECT_EQ(series->item(0, 1)->text(), QStringLiteral("Plus › Aufgaben < 10"));
    EXPECT_EQ(series->item(0, 2)->text(), QStringLiteral("3 von 4 richtig"));
    auto *exercises = page.findChild<QTableWidget *>(QStringLiteral("exercises"));
    ASSERT_EQ(exercises->rowCount(), 4);
    EXPECT_EQ(exercises->item(0, 1)->text(), QStringLiteral("7 + 8"));
    // Both answers stay visible: 13 was typed first, then 15. The exercise ends up right but is
    // still listed under "missed" below.
    EXPECT_EQ(exercises->item(0, 2)->text(), QStringLiteral("13, 15"));
    EXPECT_EQ(exercises->item(0, 3)->text(), QStringLiteral("15"));
    EXPECT_EQ(exercises->item(0, 4)->text(), QStringLiteral("richtig nach Nochmal"));
    auto *missed = page.findChild<QTableWidget *>(QStringLiteral("missed"));
    ASSERT_EQ(missed->rowCount(), 1);
    EXPECT_EQ(missed->item(0, 0)->text(), QStringLiteral("7 + 8"));

    auto *tabs = page.findChild<QTabWidget *>();
    ASSERT_TRUE(tabs);
    EXPECT_EQ(tabs->tabText(tabs->count() - 1), QStringLiteral("Auf einen &Blick"))
        << "the child's fact grids";
    EXPECT_TRUE(page.findChild<FactOverviewPage *>());
    QTemporaryDir out;
    const QString pdf = out.filePath(QStringLiteral("anna.pdf"));
    // A false result means the PDF was written; the same holds for the other SavePdf call.
    ASSERT_FALSE(page.Paper().SavePdf(pdf));
    const QString text = PdfPages(pdf).join(u'\n');
    EXPECT_TRUE(text.contains(QStringLiteral("Anna (Klasse 2a)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("13, 15"))) << "what was typed, on paper too";
    // The grids of the window follow, each whole on a page of its own, after the series.
    const QStringList pages = PdfPages(pdf);
    const QList<FactOverview::Grid> &grids = page.findChild<FactOverviewPage *>()->Overview().Grids;
    ASSERT_FALSE(grids.isEmpty());
    // The series takes page 0, so grid i is expected on page 1 + i.
    ASSERT_EQ(pages.size(), 1 + grids.size()) << text.toStdString();
    // The colon makes this a search for the grid's heading, not for its bare title.
    EXPECT_FALSE(pages.first().contains(grids.first().Definition->TitleText() + u':'));
    for (qsizetype i = 0; i < grids.size(); ++i) {
        const QString heading =
            QStringLiteral("%1: %2").arg(grids[i].Definition->TitleText(), grids[i].Summary());
        EXPECT_TRUE(pages[1 + i].contains(heading)) << pages[1 + i].toStdString();
    }
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Plus bis 20: ")));
    EXPECT_TRUE(pages[1].contains(QStringLiteral("7 + 8"))) << "the grid's cells, drawn on paper";
    // Set PIMO_SHOT_CHILD to a file path to get a picture of the page; without it nothing is
    // shown.
    if (const QByteArray shot = qgetenv("PIMO_SHOT_CHILD"); !shot.isEmpty()) {
        page.show();
        page.grab().save(QString::fromLocal8Bit(shot));
    }

    // An empty id stands for work without a name. Its one series is still listed, but the paper
    // ends after the first page.
    ChildPage nameless(nullptr, QStringLiteral("2a"), QString(), QStringLiteral("(ohne Namen)"), KindTexts(),
                       {});
    ASSERT_TRUE(LoadPage(nameless));
    EXPECT_EQ(nameless.findChild<QTableWidget *>(QStringLiteral("series"))->rowCount(), 1);
    const QString namelessPdf = out.filePath(QStringLiteral("ohne.pdf"));
    ASSERT_FALSE(nameless.Paper().SavePdf(namelessPdf));
    EXPECT_EQ(PdfPages(namelessPdf).size(), 1) << "no child, no grids";
    qunsetenv("PIMO_DATABASE");
}

} // namespace
