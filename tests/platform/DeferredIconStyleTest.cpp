// SPDX-License-Identifier: GPL-3.0-or-later
// The overflow buttons' icons, read when first used, are the base style's icons; other icons are the base
// style's as they were.
#include "platform/DeferredIconStyle.h"

#include <QIcon>
#include <QImage>
#include <QMenuBar>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <memory>

namespace {

QImage picture(const QIcon &icon, int size)
{
    return icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(DeferredIconStyle, DrawsTheBaseStylesIcons)
{
    const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
    win::DeferredIconStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QMenuBar bar;
    for (const QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxWarning}) {
        SCOPED_TRACE(int(which));
        const QIcon expected = base->standardIcon(which, nullptr, &bar);
        const QIcon icon = style.standardIcon(which, nullptr, &bar);
        ASSERT_FALSE(expected.isNull());
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(icon.availableSizes(), expected.availableSizes());
        for (const int size : {16, 32})
            EXPECT_EQ(picture(icon, size), picture(expected, size));
    }
}
