// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/ShowPict.h"

#include "platform/MessageBoxes.h"
#include "platform/Paths.h"
#include "platform/ScreenMetrics.h"
#include "platform/profile.h"

#include <QEvent>
#include <QFileInfo>

namespace {

const QString kSystemProfile = QStringLiteral("system.ini");
// The description of a display whose pixels are square.
const QString kSquarePixels = QStringLiteral("100,120,120");

// The display description of "system.ini"; a system without that file has square pixels, as every
// screen today has.
QString displayDescription()
{
    if (!QFileInfo::exists(win::Paths::profilePath(kSystemProfile)))
        return kSquarePixels;
    QString aspect;
    win::GetPrivateProfileString(QStringLiteral("boot.description"), QStringLiteral("aspect"), QString(),
                                 aspect, 100, kSystemProfile);
    return aspect;
}

// Palettes matter only on a palette screen; on a true-colour screen realising one changes no entry.
bool isPaletteScreen()
{
    const int colours = win::GetDeviceCaps(win::NUMCOLORS);
    return colours > 0 && colours <= 256;
}

} // namespace

ShowPict::ShowPict(const QString &fileName, QWidget *parent, int templateId)
    : TDialog(parent, templateId), PictureFile(fileName), BackgroundBrush(palette().color(QPalette::Base))
{
    // A true-colour screen reports -1 colours; only a real two-colour screen draws the picture inverted.
    const int colours = win::GetDeviceCaps(win::NUMCOLORS);
    RasterOp = (colours >= 0 && colours < 3) ? win::NOTSRCCOPY : win::SRCCOPY;
    setWindowTitle(QString());
}

void ShowPict::SetupWindow()
{
    const QString description = displayDescription();
    if (!LoadPicture())
        return;
    if (description == kSquarePixels)
        setFixedSize(PictureWidth, PictureHeight);
    // 16-bit arithmetic, truncating towards zero: a picture larger than the screen gets a negative place.
    const qint16 x = qint16((win::GetSystemMetrics(win::SM_CXSCREEN) - width()) / 2);
    const qint16 y = qint16((win::GetSystemMetrics(win::SM_CYSCREEN) - height()) / 2);
    move(x, y);
}

bool ShowPict::LoadPicture()
{
    const QString path = win::Paths::findDataFile(PictureFile);
    std::unique_ptr<win::TDib> dib = path.isEmpty() ? nullptr : win::TDib::FromFile(path);
    if (!dib) {
        win::MessageBox(this, QStringLiteral("Kann Bitmap-Datei nicht öffnen"), win::ApplicationName(),
                        win::MB_OK);
        // As a close request sent to itself: the modal run ends as soon as it has begun.
        QMetaObject::invokeMethod(
            this, [this] { close(); }, Qt::QueuedConnection);
        return false;
    }
    SetPicture(std::move(dib));
    return true;
}

void ShowPict::SetPicture(std::unique_ptr<win::TDib> dib)
{
    Picture = std::move(dib);
    PictureBitmap = Picture->Image().convertToFormat(QImage::Format_RGB32);
    PictureWidth = qint16(Picture->Width());
    PictureHeight = qint16(Picture->Height());
    UpdatePalette();
    PictureLoaded = true;
}

void ShowPict::UpdatePalette()
{
    // Realising the picture's palette again may change the colours of a palette screen: draw anew.
    if (Picture && Picture->NumColors() > 0 && isPaletteScreen())
        Invalidate(false);
}

void ShowPict::changeEvent(QEvent *event)
{
    TDialog::changeEvent(event);
    // Coming to the front, the window realises its palette again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        UpdatePalette();
}

void ShowPict::Paint(win::TDC &dc, bool, const QRect &)
{
    if (!PictureLoaded)
        return;
    const int w = width();
    const int h = height();
    dc.SelectBrush(BackgroundBrush);
    dc.BitBlt(QPoint(0, 0), PictureBitmap, QRect(0, 0, PictureWidth, PictureHeight), RasterOp);
    dc.PatBlt(QRect(PictureWidth, 0, w - PictureWidth, h));
    dc.PatBlt(QRect(0, PictureHeight, w, h - PictureHeight));
}
