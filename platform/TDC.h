// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

namespace win {

constexpr quint32 SRCCOPY = 0x00CC0020;
constexpr quint32 NOTSRCCOPY = 0x00330008;
constexpr quint32 PATCOPY = 0x00F00021;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

constexpr unsigned DT_LEFT = 0x0000;
constexpr unsigned DT_CENTER = 0x0001;
constexpr unsigned DT_RIGHT = 0x0002;
constexpr unsigned DT_VCENTER = 0x0004;
constexpr unsigned DT_BOTTOM = 0x0008;
constexpr unsigned DT_WORDBREAK = 0x0010;
constexpr unsigned DT_SINGLELINE = 0x0020;

// A device context: draws into an image with the state of the old graphics interface (brush, text
// colour, background colour and mode, font). When it belongs to a window, the window shows what was
// drawn once the context goes away: only the part drawn on, so that typing one digit does not repaint
// the whole window.
class TDC
{
public:
    explicit TDC(QImage &target, QWidget *showOnEnd = nullptr);
    // Straight onto a window, from its paint event.
    explicit TDC(QWidget &window);
    TDC(TDC &&other) noexcept;
    TDC(const TDC &) = delete;
    TDC &operator=(const TDC &) = delete;
    ~TDC();

    void SelectBrush(const QColor &color) { brush_ = color; }
    void SelectFont(const QFont &font);
    void SetTextColor(const QColor &color) { textColor_ = color; }
    void SetBkColor(const QColor &color) { bkColor_ = color; }
    void SetBkMode(int mode) { bkMode_ = mode; }

    // PATCOPY fills with the selected brush.
    void PatBlt(const QRect &rect, quint32 rop = PATCOPY);
    void FillRect(const QRect &rect, const QColor &color);
    // Copies the source rectangle unscaled to dest (cut at the image's edges).
    void BitBlt(const QPoint &dest, const QImage &source, const QRect &sourceRect, quint32 rop = SRCCOPY);
    void StretchBlt(const QRect &dest, const QImage &source, const QRect &sourceRect, quint32 rop = SRCCOPY);
    void DrawImage(const QPoint &dest, const QImage &image);

    // y is the top of the character cell.
    void TextOut(int x, int y, const QString &text);
    QSize GetTextExtent(const QString &text) const;
    void DrawText(const QString &text, const QRect &rect, unsigned format);

    // Drawing straight through the painter escapes the bookkeeping of what was drawn on, so the window
    // then shows all of it.
    QPainter &painter()
    {
        drawnAll_ = true;
        return *painter_;
    }
    // In logical pixels, whatever the image's device pixel ratio.
    QRect Bounds() const { return QRect(QPoint(0, 0), logicalSize_); }

private:
    QPaintDevice *target_;
    QSize logicalSize_;
    QPointer<QWidget> showOnEnd_;
    std::unique_ptr<QPainter> painter_;
    QColor brush_ = Qt::white;
    QColor textColor_ = Qt::black;
    QColor bkColor_ = Qt::white;
    int bkMode_ = OPAQUE;
    // What the window has to show anew when the context goes away.
    QRect drawn_;
    bool drawnAll_ = false;

    void setUp(qreal ratio);
    void drawnOn(const QRect &rect) { drawn_ |= rect; }
};

} // namespace win
