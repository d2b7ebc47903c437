// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/IconButton.h"

#include "platform/DeviceImage.h"
#include "platform/TDialog.h"
#include "platform/core/ResourceScript.h"

#include <QEvent>
#include <QFontInfo>
#include <QPainter>

#include <algorithm>

IconButton::IconButton(win::TDialog *dialog, int controlId, int iconId)
    : QAbstractButton(dialog), Icon(win::DeviceImage::Load(win::ResourceScript::application().resourceFile(
                                   QStringLiteral("ICON"), iconId)))
{
    dialog->ReplaceControl(controlId, this);
    SetupWindow();
}

void IconButton::SetupWindow()
{
    SkipFace = false;
    Layout();
}

void IconButton::Layout()
{
    // What lies under a button that was never drawn is the grey of the dialog behind it.
    if (!win::DeviceImage::Fits(Surface, *this)) {
        Surface = win::DeviceImage::For(*this);
        Surface.fill(FaceBrush);
    }
    LaidOutText = text();
    IconPos = QPoint(8, (height() - 32) / 2);
    // The text is centred in the part of the button right of the icon, x = 40 onwards, and keeps 3 pixels
    // to the edge and its shadow; a text too long for that moves left, and only when it still does not fit
    // is it drawn a little smaller.
    constexpr int textLeft = 40;
    constexpr int edge = 4;
    constexpr int margin = 3;
    const int textRight = width() - edge - margin;
    TextFont = font();
    win::TDC dc(Surface);
    dc.SelectFont(TextFont);
    QSize extent = dc.GetTextExtent(ShownText());
    for (int pixels = QFontInfo(TextFont).pixelSize() - 1;
         extent.width() > textRight - textLeft && pixels >= 6; --pixels) {
        TextFont.setPixelSize(pixels);
        dc.SelectFont(TextFont);
        extent = dc.GetTextExtent(ShownText());
    }
    const int centred = (width() - textLeft - extent.width()) / 2 + textLeft;
    TextPos = QPoint(std::max(textLeft, std::min(centred, textRight - extent.width())),
                     (height() - extent.height()) / 2);
    EntireDue = true;
}

QString IconButton::ShownText() const
{
    const QString shown = text();
    return shown.startsWith(QLatin1Char('&')) ? shown.mid(1) : shown;
}

void IconButton::EvSetFocus()
{
    SkipFace = true;
    Focused = true;
    DrawItem(ODA_FOCUS);
    update();
}

void IconButton::EvKillFocus()
{
    SkipFace = true;
    Focused = false;
    DrawItem(ODA_FOCUS);
    update();
}

void IconButton::EvActivate()
{
    SkipFace = false;
}

void IconButton::Invalidate()
{
    EntireDue = true;
    update();
}

void IconButton::Reset()
{
    Focused = false;
    DrawnDown = false;
    SkipFace = false;
    // Laid out for this text and size already: only the picture is as a new button's.
    if (win::DeviceImage::Fits(Surface, *this) && LaidOutText == text()) {
        Surface.fill(FaceBrush);
        EntireDue = true;
    } else {
        Surface = QImage();
        Layout();
    }
    update();
}

QImage IconButton::Render()
{
    CatchUp();
    return Surface;
}

void IconButton::CatchUp()
{
    if (!win::DeviceImage::Fits(Surface, *this) || LaidOutText != text())
        Layout();
    if (EntireDue) {
        EntireDue = false;
        DrawnDown = isDown();
        DrawItem(ODA_DRAWENTIRE);
    } else if (DrawnDown != isDown()) {
        DrawnDown = isDown();
        DrawItem(ODA_SELECT);
    }
}

void IconButton::paintEvent(QPaintEvent *)
{
    CatchUp();
    QPainter(this).drawImage(0, 0, Surface);
}

void IconButton::focusInEvent(QFocusEvent *event)
{
    EvSetFocus();
    QAbstractButton::focusInEvent(event);
}

void IconButton::focusOutEvent(QFocusEvent *event)
{
    EvKillFocus();
    // Losing the focus also lets go of a pressed button; the next catch-up draws it released.
    QAbstractButton::focusOutEvent(event);
}

void IconButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        Layout();
    QAbstractButton::changeEvent(event);
}

void IconButton::DrawItem(Action action)
{
    const unsigned state = (isDown() ? ODS_SELECTED : 0) | (Focused ? ODS_FOCUS : 0);
    win::TDC dc(Surface);
    dc.SelectFont(TextFont);
    switch (action) {
    case ODA_DRAWENTIRE:
        ODADrawEntire(dc, state);
        break;
    case ODA_SELECT:
        ODASelect(dc, state);
        break;
    case ODA_FOCUS:
        ODAFocus(dc, state);
        break;
    }
}

void IconButton::ODADrawEntire(win::TDC &dc, unsigned state)
{
    const int l = 0, t = 0, r = dc.Bounds().width(), b = dc.Bounds().height();
    Frame(dc, l, t, r, b, FaceBrush);
    Frame(dc, l + 1, t + 1, r - 1, b - 1, FrameBrush);
    Fill(dc, l + 2, b - 4, r - 4, b - 2, ShadowBrush);
    Fill(dc, r - 4, t + 4, r - 2, b - 2, ShadowBrush);
    if (!SkipFace) {
        Fill(dc, l + 4, t + 4, r - 4, b - 4, FaceBrush);
        dc.DrawImage(IconPos, Icon);
        dc.SetBkColor(FaceBrush);
    }
    SkipFace = false;
    ODASelect(dc, state);
    ODAFocus(dc, state);
}

void IconButton::ODASelect(win::TDC &dc, unsigned state)
{
    const int l = 0, t = 0, r = dc.Bounds().width(), b = dc.Bounds().height();
    if (state & ODS_SELECTED) {
        // Pressed: a flat edge, two black pixels, then two grey; the text stays as it is.
        for (int i = 0; i < 2; ++i) {
            Frame(dc, l + i, t + i, r - i, b - i, FrameBrush);
            Frame(dc, l + 2 + i, t + 2 + i, r - 2 - i, b - 2 - i, FaceBrush);
        }
        return;
    }
    // Released: raised, white at top and left, grey at bottom and right, the corners cut by a grey pixel.
    Frame(dc, l, t, r, b, FrameBrush);
    Frame(dc, l + 1, t + 1, r - 1, b - 1, FrameBrush);
    Fill(dc, l + 2, b - 4, r - 4, b - 2, ShadowBrush);
    Fill(dc, r - 4, t + 4, r - 2, b - 2, ShadowBrush);
    Fill(dc, l + 2, t + 2, r - 2, t + 4, HighlightBrush);
    Fill(dc, r - 3, t + 3, r - 2, t + 4, ShadowBrush);
    Fill(dc, l + 2, t + 2, l + 4, b - 2, HighlightBrush);
    Fill(dc, l + 3, b - 3, l + 4, b - 2, ShadowBrush);
    ODAFocus(dc, state);
}

void IconButton::ODAFocus(win::TDC &dc, unsigned state)
{
    const int l = 0, t = 0, r = dc.Bounds().width(), b = dc.Bounds().height();
    dc.SetBkColor(FaceBrush);
    if (state & ODS_FOCUS) {
        for (int i = 0; i < 2; ++i)
            Frame(dc, l + i, t + i, r - i, b - i, FrameBrush);
        dc.SetTextColor(QColor(255, 0, 0));
    } else {
        dc.SetTextColor(QColor(0, 0, 0));
    }
    dc.TextOut(TextPos.x(), TextPos.y(), ShownText());
}

void IconButton::Frame(win::TDC &dc, int l, int t, int r, int b, const QColor &brush)
{
    Fill(dc, l, t, r, t + 1, brush);
    Fill(dc, l, b - 1, r, b, brush);
    Fill(dc, l, t, l + 1, b, brush);
    Fill(dc, r - 1, t, r, b, brush);
}

void IconButton::Fill(win::TDC &dc, int l, int t, int r, int b, const QColor &brush)
{
    if (r > l && b > t)
        dc.FillRect(QRect(l, t, r - l, b - t), brush);
}
