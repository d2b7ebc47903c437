// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

// A big key of the number pad, at least 48 x 48 pixels, pressed by a click or a tap on a touch screen. It
// never takes the keyboard focus, so the series dialog's own keys and buttons work as before.
class PadButton : public QPushButton
{
    Q_OBJECT

public:
    static constexpr int Side = 48;

    // key: what a press sends; text: what the key shows; name: what a screen reader says.
    PadButton(QChar key, const QString &text, const QString &name, QWidget *parent = nullptr);

    QChar Key() const { return Typed; }

protected:
    bool event(QEvent *event) override;

private:
    QChar Typed;
};
