// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/aclock/ClockFace.h"

#include <QPainter>
#include <QPainterPath>
#include <QTime>
#include <QTimer>

#include <utility>

#include <algorithm>
#include <cmath>

namespace {

// Draws the clock anew once a second from the system time. The constructor's timer only asks for a
// repaint; paintEvent reads the time and paints dial, hands and digits from it, so no time is kept
// between ticks. The dial is drawn around an origin moved to its centre, with nearly all sizes as
// fractions of the radius, and drawHand turns that system for each hand. These colours are shared
// by the hands and the digits below, which ties the two readings together.
const QColor kHourHand(0x1f, 0x4e, 0xa8);
const QColor kMinuteHand(0xd0, 0x30, 0x30);
const QColor kSecondHand(0x40, 0x40, 0x40);

// A hand from the centre, pointing at angle degrees clockwise from twelve.
void drawHand(QPainter &painter, double angle, double length, double width, const QColor &colour)
{
    // Without save and restore the rotations would add up and the next hand would start from this
    // one's angle.
    painter.save();
    painter.rotate(angle);
    QPainterPath hand;
    // The hand starts behind the centre, with a tail of 12 % of its length. It points along
    // negative y, which is up, so angle 0 is twelve.
    hand.moveTo(-width / 2, length * 0.12);
    // The sides end half a width before the tip, which gives the hand its point.
    hand.lineTo(-width / 2, -length + width / 2);
    hand.lineTo(0, -length);
    hand.lineTo(width / 2, -length + width / 2);
    hand.lineTo(width / 2, length * 0.12);
    hand.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(hand);
    painter.restore();
}

} // namespace

ClockFace::ClockFace(QWidget *parent) : QWidget(parent)
{
    auto *timer = new QTimer(this);
    // update has several overloads; the empty qOverload picks the one without arguments.
    connect(timer, &QTimer::timeout, this, qOverload<>(&QWidget::update));
    timer->start(1000);
    setMinimumSize(220, 250);
}

void ClockFace::paintEvent(QPaintEvent *)
{
    // Read once, so that the hands and the digits show the same second.
    const QTime now = QTime::currentTime();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(0xf4, 0xf1, 0xe8));

    // The lowest ninth is kept for the digits and the dial takes the largest square above. At 360
    // × 400 that is 44 for the text, a side of 356 and a radius of 174.
    const int textHeight = height() / 9;
    const int side = std::min(width(), height() - textHeight);
    // The 4 pixels leave room for the outer half of the rim's line, 2.6 pixels at a radius of 174.
    const double radius = side / 2.0 - 4;
    painter.save();
    painter.translate(width() / 2.0, (height() - textHeight) / 2.0);

    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), radius * 0.03));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(0, 0), radius, radius);

    // Minute ticks, thicker at the hours.
    for (int minute = 0; minute < 60; ++minute) {
        const bool hour = minute % 5 == 0;
        painter.save();
        painter.rotate(minute * 6.0);
        painter.setPen(QPen(Qt::black, hour ? radius * 0.025 : radius * 0.008, Qt::SolidLine, Qt::RoundCap));
        // All ticks start at 0.80 of the radius; those at the hours reach further in.
        painter.drawLine(QPointF(0, -radius * 0.80), QPointF(0, -radius * (hour ? 0.70 : 0.76)));
        painter.restore();
    }

    // Hours big inside the ticks, minutes small outside them.
    QFont hourFont = font();
    // The lower bound keeps the font size positive, which setPixelSize needs.
    hourFont.setPixelSize(std::max(8, int(radius * 0.17)));
    hourFont.setBold(true);
    QFont minuteFont = font();
    minuteFont.setPixelSize(std::max(6, int(radius * 0.075)));
    for (int hour = 1; hour <= 12; ++hour) {
        // The places are worked out with sine and cosine instead of turning the painter, so the
        // numbers stay upright. Three o'clock is 90 degrees: x = 0.56 of the radius, y = 0.
        const double angle = hour * 30.0 * M_PI / 180.0;
        const QPointF hourAt(std::sin(angle) * radius * 0.56, -std::cos(angle) * radius * 0.56);
        const QPointF minuteAt(std::sin(angle) * radius * 0.895, -std::cos(angle) * radius * 0.895);
        painter.setFont(hourFont);
        painter.setPen(Qt::black);
        const QRectF hourBox(hourAt.x() - radius * 0.2, hourAt.y() - radius * 0.12, radius * 0.4,
                             radius * 0.24);
        painter.drawText(hourBox, Qt::AlignCenter, QString::number(hour));
        painter.setFont(minuteFont);
        painter.setPen(QColor(0x70, 0x70, 0x70));
        const QRectF minuteBox(minuteAt.x() - radius * 0.1, minuteAt.y() - radius * 0.06, radius * 0.2,
                               radius * 0.12);
        // At twelve 60 % 60 gives 0, printed as "00"; at one it is "05".
        painter.drawText(minuteBox, Qt::AlignCenter, QString::number(hour * 5 % 60).rightJustified(2, u'0'));
    }

    const double minutes = now.minute() + now.second() / 60.0;
    // The hour hand moves on with the minutes: at 15:30 it stands at (3 + 0.5) * 30 = 105 degrees.
    drawHand(painter, (now.hour() % 12 + minutes / 60.0) * 30.0, radius * 0.45, radius * 0.07, kHourHand);
    drawHand(painter, minutes * 6.0, radius * 0.72, radius * 0.045, kMinuteHand);
    drawHand(painter, now.second() * 6.0, radius * 0.78, radius * 0.012, kSecondHand);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kSecondHand);
    // The hub is drawn last, over the crossing of the hands.
    painter.drawEllipse(QPointF(0, 0), radius * 0.035, radius * 0.035);
    // Back to the widget's own coordinates, which the digits use.
    painter.restore();

    QFont digitalFont = font();
    digitalFont.setPixelSize(std::max(8, int(textHeight * 0.6)));
    digitalFont.setBold(true);
    painter.setFont(digitalFont);
    const QString hours = QString::number(now.hour());
    const QString colon = QStringLiteral(":");
    const QString minutesText = now.toString(QStringLiteral("mm"));
    const QString suffix = QStringLiteral(" Uhr");
    const QFontMetrics metrics(digitalFont);
    int x = (width() - metrics.horizontalAdvance(hours + colon + minutesText + suffix)) / 2;
    // drawText takes the baseline, so the text is centred by its ascent and descent. With height
    // 400, strip 44, ascent 24 and descent 6 it lies at 356 + 31 = 387.
    const int baseline = height() - textHeight + (textHeight + metrics.ascent() - metrics.descent()) / 2;
    // The pairs hold references, so each string must be a named local that outlives the loop.
    const std::pair<const QString &, QColor> parts[] = {
        {hours, kHourHand}, {colon, Qt::black}, {minutesText, kMinuteHand}, {suffix, Qt::black}};
    for (const auto &[text, colour] : parts) {
        painter.setPen(colour);
        painter.drawText(x, baseline, text);
        x += metrics.horizontalAdvance(text);
    }
}
