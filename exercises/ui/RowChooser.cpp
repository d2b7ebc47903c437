// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/RowChooser.h"

#include "exercises/ui/PadButton.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Lets the user pick one number by button or digit key. Both ways end in Choose, which stores the
// number and accepts the dialog, so the caller reads Chosen afterwards. Closing it otherwise
// leaves the stored number unchanged.
constexpr int kColumns = 5;

// The keyboard key of a row: its digit, 0 for 10.
QChar keyOf(int row)
{
    return QChar(char16_t(u'0' + row % RowChooser::Rows));
}

} // namespace

RowChooser::RowChooser(QWidget *parent, const QString &question) : QDialog(parent)
{
    setWindowTitle(question);
    auto *layout = new QVBoxLayout(this);
    auto *asked = new QLabel(question);
    QFont face = asked->font();
    face.setPixelSize(22);
    face.setBold(true);
    asked->setFont(face);
    asked->setAlignment(Qt::AlignCenter);
    layout->addWidget(asked);
    auto *grid = new QGridLayout;
    grid->setSpacing(8);
    for (int row = 1; row <= Rows; ++row) {
        const QString number = QString::number(row);
        auto *button = new PadButton(keyOf(row), number, number);
        button->setFixedSize(Side, Side);
        connect(button, &QPushButton::clicked, this, [this, row] { Choose(row); });
        grid->addWidget(button, (row - 1) / kColumns, (row - 1) % kColumns);
    }
    layout->addLayout(grid);
    // The caption, too, is shown whole.
    setMinimumWidth(fontMetrics().horizontalAdvance(question) + 160);
}

QList<PadButton *> RowChooser::Buttons() const
{
    return findChildren<PadButton *>();
}

void RowChooser::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    // Digits of the numeric keypad count too, but not with Ctrl, Alt or Shift held; other keys,
    // such as Escape, go on to QDialog.
    if (text.size() == 1 && text[0] >= u'0' && text[0] <= u'9' &&
        !(event->modifiers() & ~Qt::KeypadModifier)) {
        const int digit = text[0].unicode() - u'0';
        Choose(digit == 0 ? Rows : digit);
        return;
    }
    QDialog::keyPressEvent(event);
}

void RowChooser::Choose(int row)
{
    // Stored before accept, so that whoever is told of the closing already finds the number.
    ChosenRow = row;
    accept();
}
