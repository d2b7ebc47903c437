// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TouchStyle.h"

#include "platform/TDialog.h"

#include <QFormLayout>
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

// The form lays a label out no higher than its own text needs and at the row's top, so a label as high
// as its one-line field centres its text beside the field's. Beside a list it stays at the top.
void LevelLabels(QFormLayout &form)
{
    for (int row = 0; row < form.rowCount(); ++row) {
        QLayoutItem *label = form.itemAt(row, QFormLayout::LabelRole);
        QLayoutItem *field = form.itemAt(row, QFormLayout::FieldRole);
        if (!label || !label->widget() || !field)
            continue;
        // A widget not yet in a window counts as hidden to its layout item, so ask the widget itself.
        const int height = (field->widget() ? field->widget()->sizeHint() : field->sizeHint()).height();
        if (height <= 2 * TouchStyle::kMinimumSize)
            label->widget()->setMinimumHeight(height);
    }
}

} // namespace win
