// SPDX-License-Identifier: GPL-3.0-or-later
#include "rewards/ShowPict.h"

#include "platform/MessageBoxes.h"
#include "platform/PictureLoader.h"
#include "platform/ScreenMetrics.h"
#include "platform/core/Paths.h"
#include "platform/core/profile.h"

#include <QEvent>
#include <QFileInfo>
#include <QResizeEvent>
#include <QWheelEvent>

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
    : TDialog(parent, templateId), PictureFile(fileName), BackgroundBrush(palette().color(QPalette::Base)),
      Scroller(new win::TScroller(this))
{
    connect(Scroller, &win::TScroller::Scrolled, this, [this] { Invalidate(false); });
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
    QSize size = description == kSquarePixels ? QSize(PictureWidth, PictureHeight) : this->size();
    // A window larger than the screen would put its "OK" out of reach; the picture scrolls instead.
    size = size.boundedTo(win::ScreenMetrics::available());
    setFixedSize(size);
    AdjustScroller();
    // 16-bit arithmetic, truncating towards zero: a picture larger than the screen gets a negative place.
    const qint16 x = qint16((win::GetSystemMetrics(win::SM_CXSCREEN) - width()) / 2);
    const qint16 y = qint16((win::GetSystemMetrics(win::SM_CYSCREEN) - height()) / 2);
    move(x, y);
}

bool ShowPict::LoadPicture()
{
    std::unique_ptr<win::TDib> dib = win::PictureLoader::Load(PictureFile, this);
    if (!dib) {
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

void ShowPict::resizeEvent(QResizeEvent *event)
{
    TDialog::resizeEvent(event);
    if (!isMinimized())
        AdjustScroller();
}

void ShowPict::wheelEvent(QWheelEvent *event)
{
    if (!Scroller->Wheel(event))
        TDialog::wheelEvent(event);
}

void ShowPict::AdjustScroller()
{
    if (PictureLoaded)
        Scroller->AdjustTo(QSize(PictureWidth, PictureHeight));
    Invalidate(false);
}

void ShowPict::Paint(win::TDC &dc, bool, const QRect &)
{
    if (!PictureLoaded)
        return;
    // The client rectangle moved by the scroll position: the picture's part from there on, at the origin.
    const QPoint scrolled = Scroller->Position();
    const int right = PictureWidth - scrolled.x();
    const int bottom = PictureHeight - scrolled.y();
    const int w = width();
    const int h = height();
    dc.SelectBrush(BackgroundBrush);
    dc.BitBlt(QPoint(0, 0), PictureBitmap, QRect(scrolled, QSize(right, bottom)), RasterOp);
    dc.PatBlt(QRect(right, 0, w - right, h));
    dc.PatBlt(QRect(0, bottom, w, h - bottom));
}
