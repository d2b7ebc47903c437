// SPDX-License-Identifier: GPL-3.0-or-later
// On an enlarged screen a window keeps its logical size and draws into a picture of the screen's
// resolution, so text is drawn at the enlarged size instead of being a stretched small bitmap.
#include "platform/DeviceImage.h"
#include "platform/TDC.h"
#include "platform/TWindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// This test program runs as Pimo does at Zoom=200; the variable is read when the application starts.
const bool enlarged = (qputenv("QT_SCALE_FACTOR", "2"), true);

class Board : public win::TWindow
{
protected:
    void Paint(win::TDC &dc, bool, const QRect &) override
    {
        dc.FillRect(dc.Bounds(), Qt::black);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(30);
        dc.SelectFont(font);
        dc.SetBkMode(win::TRANSPARENT);
        dc.SetTextColor(Qt::red);
        dc.TextOut(10, 10, QStringLiteral("7 + 5 = 12"));
    }
};

// Counts the 2 x 2 blocks of device pixels whose four pixels are not all alike: none in a picture that was
// drawn small and doubled.
int detailedBlocks(const QImage &image)
{
    int count = 0;
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            if (image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p || image.pixel(x + 1, y + 1) != p)
                ++count;
        }
    return count;
}

} // namespace

TEST(DeviceImage, AWindowDrawsAtTheScreensResolution)
{
    ASSERT_TRUE(enlarged);
    ASSERT_DOUBLE_EQ(qApp->devicePixelRatio(), 2.0);
    Board board;
    board.resize(200, 60);
    board.Create();
    board.UpdateWindow();
    const QImage &image = board.BackingImage();
    EXPECT_EQ(image.size(), QSize(400, 120));
    EXPECT_EQ(win::DeviceImage::LogicalSize(image), QSize(200, 60));
    {
        win::TDC dc = board.GetClientDC();
        EXPECT_EQ(dc.Bounds(), QRect(0, 0, 200, 60)) << "drawing keeps logical pixels";
        dc.FillRect(QRect(190, 50, 10, 10), Qt::green);
    }
    EXPECT_EQ(image.pixelColor(399, 119), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(379, 99), QColor(Qt::black));
    EXPECT_GT(detailedBlocks(image.copy(0, 0, 360, 110)), 20) << "the text is sharp, not a doubled bitmap";
}

TEST(DeviceImage, FollowsAWindowThatGrows)
{
    Board board;
    board.resize(50, 20);
    board.Create();
    board.UpdateWindow();
    board.resize(80, 30);
    board.UpdateWindow();
    EXPECT_TRUE(win::DeviceImage::Fits(board.BackingImage(), board));
    EXPECT_EQ(board.BackingImage().size(), QSize(160, 60));
}

// The faces of the icon buttons and of the menu come in a drawing of their own for an enlarged screen: at
// twice the size they have detail finer than two device pixels, where a doubled small picture has none.
TEST(DeviceImage, PicturesLoadTheirVariantForTheScreen)
{
    for (const char *file : {":/module/button_happy.png", ":/module/button_plain.png",
                             ":/module/face_smile.bmp", ":/module/face_frown.bmp"}) {
        SCOPED_TRACE(file);
        const QString face = QString::fromLatin1(file);
        const QImage shown = win::DeviceImage::Load(face);
        ASSERT_FALSE(shown.isNull());
        EXPECT_EQ(shown.devicePixelRatio(), 2.0);
        EXPECT_EQ(win::DeviceImage::LogicalSize(shown), QImage(face).size());
        EXPECT_GT(detailedBlocks(shown.convertToFormat(QImage::Format_ARGB32)), 10);
    }
    const QImage plain = win::DeviceImage::Load(QStringLiteral(":/module/pimo.png"));
    EXPECT_EQ(plain.devicePixelRatio(), 1.0) << "a picture without a variant is taken as it is";
}

// A picture is read by the reader of its suffix, and one whose suffix says another format still reads as
// the toolkit finds it.
TEST(DeviceImage, ReadsAPictureByItsSuffixOrElseByItsContent)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString misnamed = dir.filePath(QStringLiteral("pimo.bmp"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(":/module/pimo.png"), misnamed));
    const QImage expected(QStringLiteral(":/module/pimo.png"));
    ASSERT_FALSE(expected.isNull());
    const struct
    {
        QString Path;
        bool Readable;
    } cases[] = {
        {QStringLiteral(":/module/pimo.png"), true},
        {misnamed, true},
        {dir.filePath(QStringLiteral("missing.png")), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Path.toStdString());
        const QImage read = win::DeviceImage::Read(c.Path);
        EXPECT_EQ(read.isNull(), !c.Readable);
        if (c.Readable) {
            EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32),
                      expected.convertToFormat(QImage::Format_ARGB32));
        }
    }
}
