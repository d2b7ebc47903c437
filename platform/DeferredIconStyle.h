// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace win {

// A style whose icons of the overflow buttons are read when first drawn or measured, not when asked for:
// every menu bar asks for its button's icon as it is made, and reading that picture makes the toolkit load
// each of its image plugins to ask whether it reads the file, in every start, for a button that a window
// wide enough for its menu never shows. What is drawn is the base style's icon, unchanged.
class DeferredIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    // Takes the base style.
    explicit DeferredIconStyle(QStyle *base);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace win
