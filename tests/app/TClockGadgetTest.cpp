// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TDateGadget.h"
#include "app/TTimeGadget.h"
#include "support/Fakes.h"
#include "support/ScreenOverride.h"

#include <gtest/gtest.h>

// Checks the time and date gadgets from the text they form to the pixels they paint. Where the
// text matters, a FakeClock set up before the gadget supplies the moment, so results don't depend
// on the real time. Size, timer and text are asked of gadgets that were only constructed; the
// painting is checked on the image that Render returns.
TEST(ClockGadgets, TextsOfTimeAndDate)
{
    struct Row
    {
        const char *Name;
        QDateTime At;
        const char *Time;
        const char *Date;
    };
    // Seconds are dropped, not rounded: 23:59:59 must still read "23:59" with the old date. The
    // date text begins with a space and has colons between its parts.
    const Row rows[] = {
        {"morning", QDateTime(QDate(2026, 12, 22), QTime(9, 5)), "09:05", " 22:12:2026"},
        {"midnight", QDateTime(QDate(2026, 1, 1), QTime(0, 0)), "00:00", " 01:01:2026"},
        {"minute before midnight", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), "23:59", " 31:12:1999"},
        {"7 March 1996", QDateTime(QDate(1996, 3, 7), QTime(14, 30)), "14:30", " 07:03:1996"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        FakeClock clock(row.At);
        EXPECT_EQ(TTimeGadget(32, win::TGadget::Border::Recessed).Text(), QString::fromLatin1(row.Time));
        EXPECT_EQ(TDateGadget(32, win::TGadget::Border::Recessed).Text(), QString::fromLatin1(row.Date));
    }
}

TEST(ClockGadgets, SizesFollowBorderAndCaptionMetrics)
{
    // Stays in force for the whole test, so the exact sizes don't hang on the screen of the
    // machine running it.
    ScreenOverride screen;
    const TTimeGadget time(32, win::TGadget::Border::Recessed);
    const TDateGadget date(32, win::TGadget::Border::Recessed);
    EXPECT_EQ(time.size(), QSize(60, 22));
    EXPECT_EQ(date.size(), QSize(100, 22));
}

TEST(ClockGadgets, EachOwnsAHiddenTimerWindowRunningFromConstruction)
{
    const TTimeGadget time(32, win::TGadget::Border::Recessed);
    const TDateGadget date(32, win::TGadget::Border::Recessed);
    EXPECT_EQ(time.TimerWindow().GetClassName(), QStringLiteral("TimerClass"));
    EXPECT_EQ(date.TimerWindow().GetClassName(), QStringLiteral("DateClass"));
    // Different numbers, 1 and 2, tell the two timers apart when both gadgets exist together.
    EXPECT_EQ(time.TimerWindow().GetTimerNumber(), 1);
    EXPECT_EQ(date.TimerWindow().GetTimerNumber(), 2);
    EXPECT_NE(time.TimerWindow().GetTimerId(), 0);
    EXPECT_NE(date.TimerWindow().GetTimerId(), 0);
}

TEST(ClockGadgets, PaintShowsTheTextInsideTheBorder)
{
    FakeClock clock(QDateTime(QDate(1996, 3, 7), QTime(9, 5)));
    TTimeGadget gadget(32, win::TGadget::Border::Recessed);
    const QImage image = gadget.Render();
    const QColor background = gadget.palette().color(QPalette::Window);
    // Some pixel in the middle is drawn by the text.
    bool textDrawn = false;
    // One differing pixel in the middle row is enough, so the check doesn't depend on the font or
    // the shape of the digits.
    for (int x = 10; x < 50; ++x)
        textDrawn = textDrawn || image.pixelColor(x, image.height() / 2) != background;
    EXPECT_TRUE(textDrawn);
    // Recessed: dark above and left, light below and right.
    EXPECT_EQ(image.pixel(30, 0), gadget.palette().color(QPalette::Shadow).rgb());
    // The edges are probed away from the corners, where dark and light sides meet.
    EXPECT_EQ(image.pixel(0, 11), gadget.palette().color(QPalette::Shadow).rgb());
    EXPECT_EQ(image.pixel(30, image.height() - 1), gadget.palette().color(QPalette::Light).rgb());
    EXPECT_EQ(image.pixel(image.width() - 1, 11), gadget.palette().color(QPalette::Light).rgb());
}
