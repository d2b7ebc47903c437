// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercises/ui/SeriesProgress.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QtMath>

namespace {

// Shows how far a series has got as a line of text with a row of stars below it. Show() turns the
// outcomes into the label's text and a list of colours, then asks for a repaint. StarsArea is an
// empty child that only reserves space in the layout; paintEvent() paints the stars on the parent
// at that place. How many fit is worked out from the current width at each paint, so a resize
// needs no new call of Show().
constexpr int kStar = 18;
constexpr int kStarGap = 4;

// Ten corners, 36 degrees apart, lie in turn on an outer and an inner circle. For a box 18 wide
// the radii are 9 and 4.05. The start at -90 degrees puts the first tip at the top, as y grows
// downwards.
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

QColor edgeOf(const QColor &fill)
{
    return fill.darker(160);
}

} // namespace

const QColor SeriesProgress::Gold(255, 200, 0);
const QColor SeriesProgress::Silver(196, 202, 214);

SeriesProgress::SeriesProgress(int textPixels, QWidget *parent)
    : QWidget(parent), CountLabel(new QLabel), StarsArea(new QWidget)
{
    QFont face = font();
    face.setPixelSize(textPixels);
    face.setBold(true);
    CountLabel->setFont(face);
    // The line at the end of a series is longer than the panel is wide.
    CountLabel->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(CountLabel);
    layout->addWidget(StarsArea);
    // The 2 extra pixels leave one above and one below the stars for their outline; paintEvent()
    // moves its origin by the same one pixel.
    StarsArea->setFixedHeight(kStar + 2);
    Show(1, 1, {}, false);
}

void SeriesProgress::Show(int number, int count, const QList<ExerciseSeries::Outcome> &outcomes, bool over)
{
    using Outcome = ExerciseSeries::Outcome;
    // The total is never below the current number: exercise 6 of a series of 5 reads "6 von 6".
    const int posed = qMax(count, number);
    // The list is built anew on each call. An outcome that earns no star adds nothing, so it can
    // be shorter than outcomes.
    StarColours.clear();
    for (const Outcome outcome : outcomes) {
        if (outcome == Outcome::FirstTry)
            StarColours.append(Gold);
        else if (outcome == Outcome::AfterRetry)
            StarColours.append(Silver);
    }
    const int firstTry = int(outcomes.count(Outcome::FirstTry));
    CountLabel->setText(over ? QStringLiteral("%1 von %2 beim ersten Mal richtig").arg(firstTry).arg(posed)
                             : QStringLiteral("Aufgabe %1 von %2").arg(number).arg(posed));
    const qsizetype stars = StarColours.size();
    StarsArea->setAccessibleName(stars == 1 ? QStringLiteral("1 Stern")
                                            : QStringLiteral("%1 Sterne").arg(stars));
    update();
}

QString SeriesProgress::Text() const
{
    return CountLabel->text();
}

int SeriesProgress::StarsDrawn() const
{
    // The last star needs no gap after it, so one gap is added to the width before dividing: 106
    // pixels give 110 / 22 = 5 places.
    const int room = qMax(1, (StarsArea->width() + kStarGap) / (kStar + kStarGap));
    // When they do not fit, the last place shows how many more there are.
    const int stars = int(StarColours.size());
    // With 5 places and 7 stars, 4 are drawn and "+3" takes the fifth place.
    return stars <= room ? stars : room - 1;
}

QSize SeriesProgress::sizeHint() const
{
    // The 4 is the layout's spacing and kStar + 2 the fixed height of StarsArea; both must change
    // together with the constructor.
    return QSize(CountLabel->sizeHint().width(), CountLabel->sizeHint().height() + 4 + kStar + 2);
}

void SeriesProgress::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint origin = StarsArea->geometry().topLeft() + QPoint(1, 1);
    const int drawn = StarsDrawn();
    for (int i = 0; i < drawn; ++i) {
        painter.setPen(QPen(edgeOf(StarColours[i]), 1.2));
        painter.setBrush(StarColours[i]);
        painter.drawPath(star(QRectF(origin + QPoint(i * (kStar + kStarGap), 0), QSizeF(kStar, kStar))));
    }
    if (StarColours.size() > drawn) {
        painter.setPen(palette().color(QPalette::WindowText));
        QFont face = font();
        face.setPixelSize(14);
        face.setBold(true);
        painter.setFont(face);
        painter.drawText(QRect(origin + QPoint(drawn * (kStar + kStarGap), 0), QSize(3 * kStar, kStar)),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("+%1").arg(StarColours.size() - drawn));
    }
}
