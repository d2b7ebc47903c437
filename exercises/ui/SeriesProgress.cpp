// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/SeriesProgress.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtMath>

namespace {

constexpr int kStar = 18;
constexpr int kStarGap = 4;
const QColor kGold(255, 200, 0);
const QColor kGoldEdge(170, 110, 0);

QPainterPath star(const QRectF &box)
{
    QPainterPath path;
    const QPointF centre = box.center();
    const qreal outer = box.width() / 2;
    const qreal inner = outer * 0.45;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + 36.0 * i);
        const qreal radius = i % 2 ? inner : outer;
        const QPointF point = centre + QPointF(radius * qCos(angle), radius * qSin(angle));
        i ? path.lineTo(point) : path.moveTo(point);
    }
    path.closeSubpath();
    return path;
}

} // namespace

SeriesProgress::SeriesProgress(QWidget *parent) : QWidget(parent), text_(new QLabel), starsArea_(new QWidget)
{
    QFont face = font();
    face.setPixelSize(16);
    face.setBold(true);
    text_->setFont(face);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(text_);
    layout->addWidget(starsArea_);
    starsArea_->setFixedHeight(kStar + 2);
    Show(1, 1, 0);
}

void SeriesProgress::Show(int number, int count, int right)
{
    text_->setText(QStringLiteral("Aufgabe %1 von %2").arg(number).arg(qMax(count, number)));
    stars_ = right;
    starsArea_->setAccessibleName(right == 1 ? QStringLiteral("1 Stern")
                                             : QStringLiteral("%1 Sterne").arg(right));
    update();
}

QString SeriesProgress::Text() const
{
    return text_->text();
}

int SeriesProgress::starsDrawn() const
{
    const int room = qMax(1, (starsArea_->width() + kStarGap) / (kStar + kStarGap));
    // When they do not fit, the last place shows how many more there are.
    return stars_ <= room ? stars_ : room - 1;
}

QSize SeriesProgress::sizeHint() const
{
    return QSize(text_->sizeHint().width(), text_->sizeHint().height() + 4 + kStar + 2);
}

void SeriesProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kGoldEdge, 1.2));
    painter.setBrush(kGold);
    const QPoint origin = starsArea_->geometry().topLeft() + QPoint(1, 1);
    const int drawn = starsDrawn();
    for (int i = 0; i < drawn; ++i)
        painter.drawPath(star(QRectF(origin + QPoint(i * (kStar + kStarGap), 0), QSizeF(kStar, kStar))));
    if (stars_ > drawn) {
        painter.setPen(palette().color(QPalette::WindowText));
        QFont face = font();
        face.setPixelSize(14);
        face.setBold(true);
        painter.setFont(face);
        painter.drawText(QRect(origin + QPoint(drawn * (kStar + kStarGap), 0), QSize(3 * kStar, kStar)),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("+%1").arg(stars_ - drawn));
    }
}
