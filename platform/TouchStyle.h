// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

class QFormLayout;

namespace win {

// The program's style: Fusion, with every button, field and tab of the program's own windows at least
// 36 pixels high (and a button at least as wide), so that a finger hits it at every zoom. The controls of
// a dialog template keep the template's layout, which the zoom scales as a whole.
class TouchStyle : public QProxyStyle
{
    Q_OBJECT

public:
    static constexpr int kMinimumSize = 36;

    TouchStyle();
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
};

// A form's labels stand level with the fields the style made taller; call it once the rows are added.
void LevelLabels(QFormLayout &form);

} // namespace win
