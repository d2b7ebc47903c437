// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/ui/ChildBadge.h"

#include "records/ui/ChildPictures.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Shows the practising child in a corner of its parent window. SetChild fills or hides the badge,
// and Place computes its size and position from the contents. The event filter on the parent calls
// Place again at each resize, so the parent must not be null. A left click is passed on as
// Clicked.
constexpr int kInset = 8;
} // namespace

ChildBadge::ChildBadge(QWidget *parent)
    : QWidget(parent), Picture(new QLabel(this)), NameLabel(new QLabel(this))
{
    QFont font = NameLabel->font();
    font.setPointSize(18);
    font.setBold(true);
    NameLabel->setFont(font);
    Picture->setFixedSize(PictureSize, PictureSize);
    Picture->setAlignment(Qt::AlignCenter);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 6, 14, 6);
    layout->setSpacing(10);
    layout->addWidget(Picture);
    layout->addWidget(NameLabel);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Kind wechseln"));
    // Follows its window's size, so that it stays in the corner.
    parent->installEventFilter(this);
    // Hidden explicitly, so that showing the parent does not show an empty badge before SetChild
    // names a child.
    hide();
}

void ChildBadge::SetChild(const std::optional<ChildProfile> &child)
{
    if (!child) {
        hide();
        return;
    }
    NameLabel->setText(child->Name);
    const QPixmap picture = ChildPictures::Load(child->Picture, PictureSize);
    Picture->setPixmap(picture);
    // Without a picture the label is hidden, and the layout then leaves no gap before the name.
    Picture->setVisible(!picture.isNull());
    adjustSize();
    // Must follow the new text and picture, because Place works from the size they ask for.
    Place();
    show();
    raise();
}

// The label keeps the last child's text after hiding, so visibility decides. Asking relative to
// the parent gives the name even while the window itself is not shown yet.
QString ChildBadge::Name() const
{
    return isVisibleTo(parentWidget()) ? NameLabel->text() : QString();
}

bool ChildBadge::HasPicture() const
{
    return Picture->isVisibleTo(this);
}

void ChildBadge::Place()
{
    const QWidget *window = parentWidget();
    // A long name on a small window keeps the picture in view and cuts nothing: the badge is never wider
    // than the window.
    resize(std::min(sizeHint().width(), window->width() - 2 * kInset), sizeHint().height());
    // In a window 800 wide, a badge of 200 starts at 800 - 200 - 8 = 592.
    move(window->width() - width() - kInset, kInset);
}

bool ChildBadge::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Place();
    return QWidget::eventFilter(watched, event);
}

void ChildBadge::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the badge does not count, so a press can be taken back by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT Clicked();
}

void ChildBadge::paintEvent(QPaintEvent *)
{
    // Readable over any background picture.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1f, 0x6f, 0xd1), 2));
    painter.setBrush(QColor(255, 255, 255, 230));
    // The pen is 2 wide and centred on the outline; one pixel inwards keeps the border from being
    // clipped.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
}
