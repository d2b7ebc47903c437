// SPDX-License-Identifier: GPL-3.0-or-later
// A client context of a window puts on the screen only the part it drew on. What it drew must be on the
// screen in full all the same: a part left out would show stale pixels until the next full repaint.
#include "platform/TDC.h"
#include "platform/TWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

struct ClientDrawing
{
    const char *Name;
    std::function<void(win::TDC &)> Draw;
};

QFont overhangingFont()
{
    // Italic glyphs lean beyond their cells, an "f" on both sides.
    QFont font(QStringLiteral("Liberation Serif"));
    // A size in pixels keeps the glyphs equally large whatever the screen's resolution.
    font.setPixelSize(40);
    font.setItalic(true);
    return font;
}

QImage picture()
{
    // The size matches the source rectangles of the rows that copy it. A new QImage has undefined
    // pixels until it is filled.
    QImage image(30, 20, QImage::Format_RGB32);
    image.fill(Qt::yellow);
    return image;
}

} // namespace

TEST(TDC, WhatAClientContextDrawsReachesTheScreenInFull)
{
    const ClientDrawing rows[] = {
        {"FillRect", [](win::TDC &dc) { dc.FillRect(QRect(20, 30, 50, 10), Qt::red); }},
        {"PatBltWithTheBrush",
         [](win::TDC &dc) {
             dc.SelectBrush(Qt::green);
             dc.PatBlt(QRect(5, 5, 8, 90));
         }},
        {"OpaqueText",
         [](win::TDC &dc) {
             dc.SelectFont(overhangingFont());
             dc.SetBkColor(Qt::blue);
             dc.SetTextColor(Qt::white);
             dc.TextOut(60, 20, QStringLiteral("fjf"));
         }},
        {"TransparentTextLeaningOutOfItsCell",
         [](win::TDC &dc) {
             dc.SelectFont(overhangingFont());
             dc.SetBkMode(win::TRANSPARENT);
             dc.SetTextColor(Qt::white);
             dc.TextOut(100, 40, QStringLiteral("ff"));
         }},
        {"TextInARectangle",
         [](win::TDC &dc) {
             dc.SetTextColor(Qt::cyan);
             dc.SetBkColor(Qt::darkRed);
             dc.DrawText(QStringLiteral("Hallo Welt"), QRect(10, 60, 120, 30),
                         win::DT_CENTER | win::DT_VCENTER);
         }},
        {"CopiedPicture", [](win::TDC &dc) { dc.BitBlt(QPoint(150, 70), picture(), QRect(0, 0, 30, 20)); }},
        {"InvertedStretchedPicture",
         [](win::TDC &dc) {
             dc.StretchBlt(QRect(120, 5, 60, 30), picture(), QRect(0, 0, 30, 20), win::NOTSRCCOPY);
         }},
        {"StraightThroughThePainter",
         [](win::TDC &dc) {
             dc.painter().setPen(QPen(Qt::magenta, 3));
             dc.painter().drawLine(0, 119, 199, 0);
         }},
    };
    win::TWindow window;
    window.resize(200, 120);
    window.Create();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const ClientDrawing &row : rows) {
        SCOPED_TRACE(row.Name);
        {
            win::TDC dc = window.GetClientDC();
            dc.FillRect(QRect(0, 0, 200, 120), Qt::black);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        {
            win::TDC dc = window.GetClientDC();
            row.Draw(dc);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QImage screen =
            window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage &drawn = window.BackingImage();
        ASSERT_EQ(screen.size(), drawn.size());
        int stale = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                stale += screen.pixel(x, y) != drawn.pixel(x, y);
        EXPECT_EQ(stale, 0) << "pixels drawn but not on the screen";
    }
}

namespace {

// Paints half of itself in a colour of its own and leaves the rest to the window's background.
class HalfWindow : public win::TWindow
{
public:
    QColor Colour = Qt::red;

protected:
    void Paint(win::TDC &dc, bool, const QRect &) override { dc.FillRect(QRect(0, 0, 100, 120), Colour); }
};

QImage onScreen(QWidget &window)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// A window that keeps no picture of its own paints straight onto the screen, on its background, and
// shows a change once it is invalidated; a picture asked for later starts from what Paint draws.
TEST(TWindow, PaintsStraightOntoTheScreenUntilItsPictureIsAskedFor)
{
    HalfWindow window;
    window.resize(200, 120);
    window.Create();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QColor background = window.palette().color(QPalette::Window);
    EXPECT_EQ(onScreen(window).pixelColor(50, 60), QColor(Qt::red));
    EXPECT_EQ(onScreen(window).pixelColor(150, 60), background);

    window.Colour = Qt::blue;
    window.Invalidate(false);
    EXPECT_EQ(onScreen(window).pixelColor(50, 60), QColor(Qt::blue));

    const QImage kept = window.BackingImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(kept, onScreen(window));
}
