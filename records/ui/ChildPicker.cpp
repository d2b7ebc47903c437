// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ChildPicker.h"

#include "records/ui/ChildPictures.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Asks who practises, with a grid of large buttons: one for each child and a last one for
// practising without a name. A click stores the child, if there is one, and accepts the dialog.
// Each button sends its key presses through the dialog's event filter, which turns arrow keys into
// steps along the button list by way of MoveFocus. The list order and the number of columns must
// therefore match the grid.
constexpr int kPictureSize = 96;
constexpr int kButtonSize = 170;
constexpr int kMaxColumns = 4;

// Makes one square button. A null picture gives a button with text only, which serves both "Ohne
// Namen" and a child whose picture could not be loaded.
QToolButton *bigButton(const QString &text, const QPixmap &picture, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    if (!picture.isNull()) {
        button->setIcon(picture);
        button->setIconSize(QSize(kPictureSize, kPictureSize));
    }
    button->setFixedSize(kButtonSize, kButtonSize);
    QFont font = button->font();
    font.setPointSize(16);
    font.setBold(true);
    button->setFont(font);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setAutoRaise(false);
    return button;
}

} // namespace

// The extra button counts for the columns: two children give three columns, while six children
// give seven buttons in rows of four and three.
ChildPicker::ChildPicker(const QList<ChildProfile> &children, QWidget *parent)
    : QDialog(parent), Children(children), Columns(std::min<int>(kMaxColumns, int(children.size()) + 1))
{
    setWindowTitle(QStringLiteral("Wer übt heute?"));
    // The chosen button must stand out clearly for a child moving with the arrow keys.
    setStyleSheet(
        QStringLiteral("QToolButton { border: 2px solid #b8c4d6; border-radius: 14px; background: white; "
                       "padding: 6px; }"
                       "QToolButton:hover { background: #eef4ff; }"
                       "QToolButton:focus { border: 5px solid #1f6fd1; background: #dceaff; }"
                       "QToolButton:pressed { background: #c4dcff; }"));
    auto *heading = new QLabel(QStringLiteral("Wer übt heute?"), this);
    QFont font = heading->font();
    font.setPointSize(24);
    font.setBold(true);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);

    auto *grid = new QGridLayout;
    grid->setSpacing(16);
    // Runs one past the last child; that extra round makes "Ohne Namen", and Children must not be
    // indexed in it.
    for (qsizetype i = 0; i <= Children.size(); ++i) {
        const bool withoutName = i == Children.size();
        QToolButton *button =
            withoutName
                ? bigButton(QStringLiteral("Ohne Namen"), QPixmap(), this)
                : bigButton(Children[i].Name, ChildPictures::Load(Children[i].Picture, kPictureSize), this);
        connect(button, &QToolButton::clicked, this, [this, i, withoutName] {
            // "Ohne Namen" also accepts but leaves ChosenChild untouched.
            if (!withoutName)
                ChosenChild = Children[i];
            accept();
        });
        button->installEventFilter(this);
        // With four columns, button 5 lands in row 1, column 1, both counted from 0.
        grid->addWidget(button, int(i) / Columns, int(i) % Columns);
        ChoiceButtons.append(button);
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 24, 32, 32);
    layout->setSpacing(24);
    layout->addWidget(heading);
    layout->addLayout(grid);
    // There is at least the button without a name, so first() is valid even for an empty list of
    // children.
    ChoiceButtons.first()->setFocus();
}

// Moves the focus by that many places in the list and stays put when the target lies outside it.
// With seven buttons in four columns, down from 2 reaches 6, but down from 3 would be 7 and does
// nothing. A step right from 3 goes on to 4 in the next row. If no choice button has the focus,
// the first one gets it.
void ChildPicker::MoveFocus(int step)
{
    const qsizetype current = ChoiceButtons.indexOf(qobject_cast<QToolButton *>(focusWidget()));
    const qsizetype next = current < 0 ? 0 : current + step;
    if (next >= 0 && next < ChoiceButtons.size())
        ChoiceButtons[next]->setFocus();
}

// Handles the keys before the buttons see them. Returning true ends the event there, so an arrow
// key moves the focus once, by the rules of MoveFocus.
bool ChildPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Left:
        MoveFocus(-1);
        return true;
    case Qt::Key_Right:
        MoveFocus(1);
        return true;
    case Qt::Key_Up:
        MoveFocus(-Columns);
        return true;
    case Qt::Key_Down:
        MoveFocus(Columns);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Clicks the button that has the focus, since a tool button does not react to Enter by
        // itself.
        if (auto *button = qobject_cast<QToolButton *>(watched))
            button->click();
        return true;
    default:
        // Escape reaches the dialog, which rejects: practice without a name.
        return QDialog::eventFilter(watched, event);
    }
}
