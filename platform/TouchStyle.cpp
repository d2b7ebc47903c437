// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TouchStyle.h"

#include "platform/TDialog.h"

#include <QStyleFactory>

namespace win {

namespace {

bool inTemplate(const QWidget *widget)
{
    return widget && qobject_cast<const TDialog *>(widget->window());
}

} // namespace

TouchStyle::TouchStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QSize TouchStyle::sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                                   const QWidget *widget) const
{
    const QSize natural = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (inTemplate(widget))
        return natural;
    switch (type) {
    case CT_PushButton:
    case CT_ToolButton:
        return natural.expandedTo(QSize(kMinimumSize, kMinimumSize));
    case CT_CheckBox:
    case CT_RadioButton:
    case CT_LineEdit:
    case CT_ComboBox:
    case CT_SpinBox:
    case CT_TabBarTab:
        return natural.expandedTo(QSize(0, kMinimumSize));
    default:
        return natural;
    }
}

} // namespace win
