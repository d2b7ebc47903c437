// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TBmpViewWindow.h"
#include "support/PictureFixture.h"
#include "support/ScreenOverride.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

using ViewFixture = PictureFixture;
// The tests expect pixel (x, y) of such a picture to come out as QColor(x, y, 128), so a colour
// read from the window tells which picture pixel landed there.
constexpr auto pattern = &PictureFixture::Pattern;

// Sizes the window before Create and reads the image only after UpdateWindow, so the checks see a
// finished drawing of known size.
QImage show(TBmpViewWindow &view, QSize size = {200, 150})
{
    view.resize(size);
    view.Create();
    view.UpdateWindow();
    return view.BackingImage();
}

} // namespace

TEST(TBmpViewWindow, PictureTopLeftAndWindowColourRightAndBelow)
{
    ViewFixture f;
    TBmpViewWindow view(f.Save(QStringLiteral("klein.bmp"), pattern(100, 50)));
    const QImage pixels = show(view);
    const QColor window = view.palette().color(QPalette::Base);
    EXPECT_EQ(pixels.pixelColor(0, 0), QColor(0, 0, 128));
    // The picture's last pixel; (100, 0) and (0, 50) are the first ones outside, so together they
    // pin the edges exactly.
    EXPECT_EQ(pixels.pixelColor(99, 49), QColor(99, 49, 128));
    EXPECT_EQ(pixels.pixelColor(100, 0), window) << "right of the picture";
    EXPECT_EQ(pixels.pixelColor(199, 149), window);
    EXPECT_EQ(pixels.pixelColor(0, 50), window) << "below the picture";
    EXPECT_TRUE(f.Boxes.Displayed.empty());
}

TEST(TBmpViewWindow, LargerPictureIsCutNotScaled)
{
    ViewFixture f;
    TBmpViewWindow view(f.Save(QStringLiteral("gross.bmp"), pattern(300, 200)));
    const QImage pixels = show(view);
    EXPECT_EQ(pixels.pixelColor(199, 149), QColor(199, 149, 128));
    // Stretched to 200 by 150, the 300 by 200 picture would show its pixel (225, 100) here.
    EXPECT_EQ(pixels.pixelColor(150, 75), QColor(150, 75, 128));
}

TEST(TBmpViewWindow, TwoColourScreenDrawsThePictureInverted)
{
    ScreenOverride monochrome(640, 480, 2);
    ViewFixture f;
    TBmpViewWindow view(f.Save(QStringLiteral("klein.bmp"), pattern(100, 50)));
    EXPECT_EQ(view.GetRasterOp(), win::NOTSRCCOPY);
    const QImage pixels = show(view);
    // NOTSRCCOPY inverts each channel, so (10, 20, 128) becomes (245, 235, 127).
    EXPECT_EQ(pixels.pixelColor(10, 20), QColor(255 - 10, 255 - 20, 255 - 128));
}

TEST(TBmpViewWindow, TrueColourScreenCopiesThePicture)
{
    ScreenOverride trueColour(640, 480, -1);
    ViewFixture f;
    EXPECT_EQ(TBmpViewWindow(QStringLiteral("x.bmp")).GetRasterOp(), win::SRCCOPY);
}

TEST(TBmpViewWindow, UnreadablePictureGivesOneMessageAndTheWindowColour)
{
    struct Row
    {
        const char *Name;
        QByteArray Content; // empty: no file at all
    };
    // The last row passes its length because the bytes contain zeros; without the 6, QByteArray
    // would stop at the first zero, after 3 bytes.
    const Row rows[] = {
        {"missing file", {}},
        {"not a picture", "hello"},
        {"truncated header", QByteArray("BM\x36\x00\x00\x00", 6)},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // A new fixture for each row, as the single message expected below belongs to this row
        // alone.
        ViewFixture f;
        if (!row.Content.isEmpty()) {
            ASSERT_TRUE(f.Dirs.WriteDataFile(QStringLiteral("kaputt.bmp"), row.Content));
        }
        TBmpViewWindow view(QStringLiteral("kaputt.bmp"));
        const QImage pixels = show(view);
        // Stops the test here on a wrong count, since Displayed[0] must not be read from an empty
        // list.
        ASSERT_EQ(f.Boxes.Displayed.size(), 1u);
        EXPECT_EQ(f.Boxes.Displayed[0].Text, QStringLiteral("Kann Bitmap-Datei nicht öffnen"));
        EXPECT_EQ(f.Boxes.Displayed[0].Caption, QStringLiteral("Pimo für Windows V1.75"));
        EXPECT_EQ(pixels.pixelColor(5, 5), view.palette().color(QPalette::Base));
    }
}

TEST(TBmpViewWindow, FailedLoadKeepsThePreviousPictureButTakesTheName)
{
    ViewFixture f;
    TBmpViewWindow view(f.Save(QStringLiteral("gut.bmp"), pattern(100, 50)));
    show(view);
    view.SetPictureName(QStringLiteral("fehlt.bmp"));
    EXPECT_FALSE(view.LoadPicture());
    // Painted again so that the check sees a new drawing and not the one left by show.
    view.Invalidate();
    view.UpdateWindow();
    EXPECT_EQ(view.BackingImage().pixelColor(10, 20), QColor(10, 20, 128));
    EXPECT_EQ(view.GetPictureName(), QStringLiteral("fehlt.bmp"));
    EXPECT_EQ(f.Boxes.Displayed.size(), 1u);
}

TEST(TBmpViewWindow, NewPictureReplacesTheOldOne)
{
    ViewFixture f;
    // Mirrored left to right, so that its corner differs from the first picture's: x = 19 moves to
    // x = 0.
    f.Save(QStringLiteral("zwei.bmp"), QImage(pattern(20, 20).mirrored(true, false)));
    TBmpViewWindow view(f.Save(QStringLiteral("eins.bmp"), pattern(100, 50)));
    show(view);
    view.SetPictureName(QStringLiteral("ZWEI.BMP"));
    EXPECT_TRUE(view.LoadPicture()) << "file names match regardless of case";
    view.Invalidate();
    view.UpdateWindow();
    EXPECT_EQ(view.BackingImage().pixelColor(0, 0), QColor(19, 0, 128));
    // This point lay inside the old 100 by 50 picture but is outside the new 20 by 20 one, so the
    // old pixels must be gone.
    EXPECT_EQ(view.BackingImage().pixelColor(50, 10), view.palette().color(QPalette::Base));
}
