// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TBmpViewWindow.h"

#include "platform/MessageBoxes.h"
#include "platform/PictureLoader.h"
#include "platform/ScreenMetrics.h"
#include "settings/Inits.h"

#include <QResizeEvent>

// Holds a loaded picture together with the bitmap, size and palette that Paint works from.
// SetPictureName only stores the name; LoadPicture reads that file and passes the result to
// UsePicture, which replaces all the derived values at once. A failed load leaves the former
// picture in place, although the name is already the new one. The raster operation is chosen once,
// here: 2 screen colours give inverted drawing, while -1 or 256 give a plain copy.
TBmpViewWindow::TBmpViewWindow(const QString &fileName)
    : PictureFile(fileName.left(Inits::FileNameLength)), BackBrush(palette().color(QPalette::Base))
{
    // A true-colour screen reports -1 colours; only a real two-colour screen draws the picture inverted.
    const int colours = win::GetDeviceCaps(win::NUMCOLORS);
    RasterOp = (colours >= 0 && colours < 3) ? win::NOTSRCCOPY : win::SRCCOPY;
}

void TBmpViewWindow::SetupWindow()
{
    LoadPicture();
}

void TBmpViewWindow::SetPictureName(const QString &fileName)
{
    PictureFile = fileName.left(Inits::FileNameLength);
}

bool TBmpViewWindow::LoadPicture()
{
    std::unique_ptr<win::TDib> dib = win::PictureLoader::Load(PictureFile, this);
    if (!dib)
        return false;
    UsePicture(std::move(dib));
    return true;
}

void TBmpViewWindow::UsePicture(std::unique_ptr<win::TDib> dib)
{
    PictureDib = std::move(dib);
    // Cleared first, so that a picture without a colour table does not keep the palette of the one
    // before.
    PicturePalette.reset();
    if (PictureDib->NumColors() > 0)
        PicturePalette = PictureDib->Colors();
    PictureBitmap = PictureDib->Image().convertToFormat(QImage::Format_RGB32);
    PictureWidth = qint16(PictureDib->Width());
    PictureHeight = qint16(PictureDib->Height());
    ColorCount = qint16(PictureDib->NumColors());
    RealizeViewPalette(true);
}

bool TBmpViewWindow::RealizeViewPalette(bool repaint)
{
    if (!PicturePalette)
        return false;
    // Palettes matter only on palette screens; on a true-colour screen realising changes no entry,
    // so nothing needs repainting for it.
    const int colours = win::GetDeviceCaps(win::NUMCOLORS);
    const bool entriesChanged = colours > 0 && colours <= 256;
    if (entriesChanged && repaint)
        Invalidate(false);
    // True means that there is a palette, whether or not a repaint was asked for.
    return true;
}

void TBmpViewWindow::Paint(win::TDC &dc, bool, const QRect &)
{
    const int w = width();
    const int h = height();
    dc.SelectBrush(BackBrush);
    if (PictureBitmap.isNull()) {
        dc.PatBlt(QRect(0, 0, w, h));
        return;
    }
    // The two colours are set only for a plain copy; inverted drawing leaves them alone.
    if (RasterOp == win::SRCCOPY && ColorCount == 2) {
        if (PicturePalette) {
            dc.SetTextColor(QColor::fromRgb((*PicturePalette)[0]));
            dc.SetBkColor(QColor::fromRgb((*PicturePalette)[1]));
        } else {
            dc.SetBkColor(Qt::black);
            dc.SetTextColor(Qt::white);
        }
    }
    dc.BitBlt(QPoint(0, 0), PictureBitmap, QRect(0, 0, PictureWidth, PictureHeight), RasterOp);
    // A 300 by 200 picture in an 800 by 600 view leaves 500 by 600 to fill on the right and 800 by
    // 400 below; the two strips overlap in the corner.
    dc.PatBlt(QRect(PictureWidth, 0, w - PictureWidth, h));
    dc.PatBlt(QRect(0, PictureHeight, w, h - PictureHeight));
}

void TBmpViewWindow::resizeEvent(QResizeEvent *event)
{
    TWindow::resizeEvent(event);
    if (!window()->isMinimized())
        Invalidate(false);
}

void TBmpViewWindow::focusInEvent(QFocusEvent *event)
{
    TWindow::focusInEvent(event);
    RealizeViewPalette(true);
}
