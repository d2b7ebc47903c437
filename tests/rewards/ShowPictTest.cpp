// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/ShowPict.h"
#include "support/PictureFixture.h"
#include "support/ScreenOverride.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// These tests save generated bitmaps, open ShowPict on them and compare its size, position, pixels
// and end code with the expected ones. PictFixture supplies the directories, the fixed screen and
// the recorded message boxes; a test that needs a system.ini writes it before it constructs the
// window. Create is enough for checks of geometry, while pixel checks also call UpdateWindow
// before they read BackingImage. Tests of how the window ends go through runAlone, whose return
// value is the dialog's result. Colours work as coordinates: the pattern's pixel (x, y) is
// expected to be (x % 256, y % 256, 128), so one pixel shows which part of the picture lies there.
constexpr auto pattern = &PictureFixture::Pattern;

struct PictFixture : PictureFixture
{
    // Lives as long as the fixture. The centred positions expected in the size test count on this
    // screen being 640 x 480.
    ScreenOverride Screen;

    // The file is closed when the function returns, so the content is on disk before a window
    // constructed afterwards can look for it.
    void SystemIni(const QByteArray &content) const
    {
        QFile file(Dirs.Windows() + QStringLiteral("/system.ini"));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
    }
};

// The template is given in dialog units, and the window itself converts them to pixels. The
// expected size therefore follows the window's font instead of being a fixed number here.
QSize templateSize(const ShowPict &window)
{
    return window.MapDialogRect(QRect(0, 0, 354, 239)).size();
}

// Runs the window until it ends by itself; a window still open after a while is closed with 99.
int runAlone(ShowPict &window)
{
    // The window is the timer's context object, so a window destroyed earlier takes the pending
    // call with it. 99 differs from the results the tests expect, 1 and 2, so a window that hangs
    // fails the comparison instead of blocking the run.
    QTimer::singleShot(3000, &window, [&window] { window.EndDialog(99); });
    return window.Execute();
}

} // namespace

TEST(ShowPict, SizeFollowsTheDisplayDescription)
{
    struct Row
    {
        const char *Name;
        // A missing file and a file without the aspect key are separate cases: the first gives the
        // picture's size, the second the template's.
        const char *SystemIni; // nullptr: no system.ini at all
        QSize Picture;
        bool SizedToPicture;
    };
    const Row rows[] = {
        {"no system.ini: square pixels", nullptr, {640, 480}, true},
        {"aspect 100,120,120", "[boot.description]\r\naspect=100,120,120\r\n", {300, 200}, true},
        {"aspect 100,96,96", "[boot.description]\r\naspect=100,96,96\r\n", {300, 200}, false},
        {"system.ini without the key", "[boot]\r\nshell=progman.exe\r\n", {640, 480}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        // A new fixture for each row, so that a system.ini written for one row cannot decide the
        // next.
        PictFixture f;
        if (row.SystemIni)
            f.SystemIni(row.SystemIni);
        ShowPict window(
            f.Save(QStringLiteral("bild.bmp"), pattern(row.Picture.width(), row.Picture.height())), nullptr);
        window.Create();
        const QSize expected = row.SizedToPicture ? row.Picture : templateSize(window);
        EXPECT_EQ(window.size(), expected);
        // Centred on the 640 x 480 screen: a 300 x 200 picture gives (170, 140), and a 640 x 480
        // one gives (0, 0).
        EXPECT_EQ(window.pos(), QPoint((640 - expected.width()) / 2, (480 - expected.height()) / 2));
        EXPECT_TRUE(window.IsPictureLoaded());
        EXPECT_TRUE(f.Boxes.Displayed.empty());
    }
}

TEST(ShowPict, NoTitleBarAndAnOkButton)
{
    PictFixture f;
    ShowPict window(f.Save(QStringLiteral("bild.bmp"), pattern(400, 400)), nullptr);
    window.Create();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(window.windowTitle().isEmpty());
    // Has to stop the test on null, because the next line dereferences the button.
    ASSERT_NE(window.ControlAs<QPushButton>(1), nullptr);
    EXPECT_EQ(window.ControlAs<QPushButton>(1)->text(), QStringLiteral("OK"));
}

TEST(ShowPict, PictureTopLeftAndWindowColourRightAndBelow)
{
    PictFixture f;
    // With this aspect the window takes the template's size, which is larger than the 100 x 50
    // picture and so leaves a margin to check.
    f.SystemIni("[boot.description]\r\naspect=100,96,96\r\n");
    ShowPict window(f.Save(QStringLiteral("klein.bmp"), pattern(100, 50)), nullptr);
    window.Create();
    window.UpdateWindow();
    const QImage pixels = window.BackingImage();
    const QColor background = window.palette().color(QPalette::Base);
    const QSize size = templateSize(window);
    EXPECT_EQ(pixels.pixelColor(0, 0), QColor(0, 0, 128));
    // The last pixel of the picture; columns from 100 and rows from 50 are already background.
    EXPECT_EQ(pixels.pixelColor(99, 49), QColor(99, 49, 128));
    EXPECT_EQ(pixels.pixelColor(100, 0), background) << "right of the picture";
    EXPECT_EQ(pixels.pixelColor(0, 50), background) << "below the picture";
    EXPECT_EQ(pixels.pixelColor(size.width() - 1, size.height() - 1), background);
}

TEST(ShowPict, LargerPictureIsCutNotScaled)
{
    PictFixture f;
    f.SystemIni("[boot.description]\r\naspect=100,96,96\r\n");
    ShowPict window(f.Save(QStringLiteral("gross.bmp"), pattern(900, 700)), nullptr);
    window.Create();
    window.UpdateWindow();
    const QSize size = templateSize(window);
    const int x = size.width() - 1;
    const int y = size.height() - 1;
    // The corner must show the picture's own pixel at the same coordinates. Shrunk to fit, the
    // picture would show its far corner (899, 699) here, with red 131 and green 187.
    EXPECT_EQ(window.BackingImage().pixelColor(x, y), QColor(x % 256, y % 256, 128));
}

TEST(ShowPict, TwoColourScreenDrawsThePictureInverted)
{
    PictFixture f;
    // Declared after the fixture, so it takes effect on top of the fixture's own screen and is
    // destroyed before it.
    ScreenOverride monochrome(640, 480, 2);
    ShowPict window(f.Save(QStringLiteral("klein.bmp"), pattern(300, 300)), nullptr);
    window.Create();
    window.UpdateWindow();
    // Each component is complemented: the pattern's (10, 20, 128) becomes (245, 235, 127).
    EXPECT_EQ(window.BackingImage().pixelColor(10, 20), QColor(255 - 10, 255 - 20, 255 - 128));
}

TEST(ShowPict, NameIsUsedAsGiven)
{
    PictFixture f;
    QTemporaryDir elsewhere;
    // A full path outside the fixture's data directory; the window has to open it without putting
    // another directory in front.
    const QString withPath = elsewhere.path() + QStringLiteral("/anderswo.bmp");
    pattern(320, 240).save(withPath, "BMP");
    // 104 characters with the extension, passed on as a bare name to show that it is not cut
    // short.
    const QString longName = QStringLiteral("a").repeated(100) + QStringLiteral(".bmp");
    f.Save(longName, pattern(320, 240));
    for (const QString &name : {withPath, longName}) {
        SCOPED_TRACE(name.toStdString());
        ShowPict window(name, nullptr);
        window.Create();
        EXPECT_TRUE(window.IsPictureLoaded());
        EXPECT_EQ(window.size(), QSize(320, 240));
    }
    EXPECT_TRUE(f.Boxes.Displayed.empty());
}

TEST(ShowPict, UnreadablePictureSaysSoAndCloses)
{
    struct Row
    {
        const char *Name;
        QString FileName;
    };
    // Every row must end the same way, with one message box and result 2, whatever the reason the
    // picture cannot be read.
    const Row rows[] = {
        {"empty name (no pictures listed)", QString()},   {"missing file", QStringLiteral("fehlt.bmp")},
        {"damaged bitmap", QStringLiteral("kaputt.bmp")}, {"not a bitmap", QStringLiteral("text.bmp")},
        {"a directory", QStringLiteral("ordner.bmp")},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        PictFixture f;
        f.Save(QStringLiteral("kaputt.bmp"), pattern(64, 64));
        QFile cut(f.Dirs.DataFile(QStringLiteral("kaputt.bmp")));
        // The headers of a BMP take 54 bytes, so at 100 bytes the file still begins like a bitmap
        // but lacks most of its data.
        ASSERT_TRUE(cut.resize(100));
        ASSERT_TRUE(f.Dirs.WriteDataFile(QStringLiteral("text.bmp"), "Das ist kein Bild."));
        ASSERT_TRUE(QDir(f.Dirs.Data()).mkdir(QStringLiteral("ordner.bmp")));

        ShowPict window(row.FileName, nullptr);
        EXPECT_EQ(runAlone(window), 2) << "closes itself at once";
        EXPECT_FALSE(window.IsPictureLoaded());
        // Must hold before the entry at index 0 is read below.
        ASSERT_EQ(f.Boxes.Displayed.size(), 1u);
        EXPECT_EQ(f.Boxes.Displayed[0].Text, QString::fromUtf8("Kann Bitmap-Datei nicht öffnen"));
        EXPECT_EQ(f.Boxes.Displayed[0].Caption, win::ApplicationName());
        EXPECT_EQ(f.Boxes.Displayed[0].Type, win::MB_OK);
    }
}

TEST(ShowPict, OkEndsItWithOne)
{
    PictFixture f;
    ShowPict window(f.Save(QStringLiteral("bild.bmp"), pattern(400, 400)), nullptr);
    // The click waits for the event loop that Execute starts, so it reaches a window that is
    // already running. A click before Execute would not test how the loop ends.
    QTimer::singleShot(0, &window, [&window] { window.ControlAs<QPushButton>(1)->click(); });
    EXPECT_EQ(runAlone(window), 1);
}

// The window never grows past the screen, so that "OK" stays reachable; the picture, still unscaled,
// scrolls under it.
TEST(ShowPict, PictureLargerThanTheScreenScrollsInsideIt)
{
    PictFixture f;
    // No system.ini is written, so the window would take the picture's 4000 x 3000; the screen
    // limits it to 1024 x 768, which also puts it at the origin.
    ScreenOverride screen(1024, 768);
    ShowPict window(f.Save(QStringLiteral("riesig.bmp"), pattern(4000, 3000)), nullptr);
    window.Create();
    EXPECT_EQ(window.size(), QSize(1024, 768));
    EXPECT_EQ(window.pos(), QPoint(0, 0));
    const QPushButton *ok = window.ControlAs<QPushButton>(1);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(window.rect().contains(ok->geometry())) << "OK on the screen";
    window.UpdateWindow();
    EXPECT_EQ(window.BackingImage().pixelColor(0, 0), QColor(0, 0, 128)) << "starts at the origin";
    // Expected red is 1000 - 768 = 232 and green 700 - 512 = 188, the picture's own pixel at that
    // place.
    EXPECT_EQ(window.BackingImage().pixelColor(1000, 700), QColor(1000 % 256, 700 % 256, 128)) << "unscaled";

    // One notch towards the user: the vertical angle delta is negative, and the pixel delta is
    // left empty.
    QWheelEvent down(QPointF(500, 300), window.mapToGlobal(QPointF(500, 300)), QPoint(),
                     QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &down);
    window.UpdateWindow();
    const QColor topLeft = window.BackingImage().pixelColor(0, 0);
    // Red stands for the column and green for the row, so red 0 with green above 0 means that the
    // picture moved vertically only.
    EXPECT_EQ(topLeft.red(), 0);
    EXPECT_GT(topLeft.green(), 0) << "a turn of the wheel scrolls the picture down";
}
