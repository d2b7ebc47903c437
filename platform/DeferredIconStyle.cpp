// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <memory>

namespace win {

namespace {

// Stands for the base style's icon and asks for it at the first use that needs its pictures.
class DeferredIcon : public QIconEngine
{
public:
    DeferredIcon(QStyle *style, QStyle::StandardPixmap which) : Style(style), Which(which) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Without reading it: a standard icon is there.
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new DeferredIcon(*this); }

private:
    QIcon &icon()
    {
        if (!Read) {
            Read = true;
            if (Style)
                Icon = Style->standardIcon(Which);
        }
        return Icon;
    }

    QPointer<QStyle> Style;
    QStyle::StandardPixmap Which;
    bool Read = false;
    QIcon Icon;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle *base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                      const QWidget *widget) const
{
    // The overflow buttons' arrows depend on the program's direction alone, so they can be read later.
    if (option || (standardIcon != SP_ToolBarHorizontalExtensionButton &&
                   standardIcon != SP_ToolBarVerticalExtensionButton))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    return QIcon(new DeferredIcon(baseStyle(), standardIcon));
}

} // namespace win
