// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/CompanionIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <cmath>

namespace {
// The two colours used by several images below; each image sets its own brush and any other pen
// colour.
const QColor kInk(0x20, 0x30, 0x50);
const QColor kBlue(0x1f, 0x5f, 0xbf);

// Paints the same callback twice, at device pixel ratio 1 and 2, into transparent pixmaps of size
// × size logical pixels, and adds both to one icon so that Qt can pick the sharper one for each
// screen. For size 20 the second pixmap is 40 × 40 physical pixels, while the callback still draws
// in 0 to 20 coordinates.
template <typename Paint> QIcon drawn(int size, Paint paint)
{
    QIcon icon;
    for (qreal scale : { 1.0, 2.0 }) {
        QPixmap pm(QSize(size, size) * scale);
        pm.setDevicePixelRatio(scale);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
        // The painter is ended before addPixmap so that all drawing is finished on pm before the
        // icon takes it.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

// An arc from startDeg over spanDeg with an arrow head at its end.
void arrowArc(QPainter &p, const QRectF &box, qreal startDeg, qreal spanDeg, const QColor &c)
{
    p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes angles in sixteenths of a degree, so a start of 20 becomes 320. Zero is at
    // three o'clock, and a positive span runs counter-clockwise.
    p.drawArc(box, int(startDeg * 16), int(spanDeg * 16));
    const qreal end = qDegreesToRadians(startDeg + spanDeg);
    // The tip is the point on the ellipse at the end angle. Its y is subtracted because screen y
    // grows downward. With the Sync box (centre 10,10, radius 6.5) and an end of 160°, the tip is
    // at about (3.89, 7.78).
    const QPointF tip(
        box.center().x() + box.width() / 2 * std::cos(end), box.center().y() - box.height() / 2 * std::sin(end));
    // Tangent in the direction of travel (counter-clockwise for a positive span).
    const qreal dir = spanDeg > 0 ? 1 : -1;
    // The tangent is the derivative of (cos, −sin) with respect to the angle, (−sin, −cos), turned
    // round by dir for a clockwise (negative) span.
    const QPointF tangent(-std::sin(end) * dir, -std::cos(end) * dir);
    // The tangent turned by 90°, used to spread the head's base sideways.
    const QPointF normal(tangent.y(), -tangent.x());
    QPainterPath head;
    // The head is a triangle with its point 3.5 ahead of the tip along the tangent, and its base
    // 1.5 behind the tip and 3.5 to either side.
    head.moveTo(tip + tangent * 3.5);
    head.lineTo(tip - tangent * 1.5 + normal * 3.5);
    head.lineTo(tip - tangent * 1.5 - normal * 3.5);
    head.closeSubpath();
    p.fillPath(head, c);
}
} // namespace

// A 12-pixel cross of two strokes from 3 to 9 on each axis. Round caps keep the stroke ends soft
// at both scales.
QIcon closeIcon()
{
    return drawn(12, [](QPainter &p) {
        p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(3, 3), QPointF(9, 9));
        p.drawLine(QPointF(9, 3), QPointF(3, 9));
    });
}

// Each ShortcutImage value has one case. A value outside them paints nothing and leaves both
// pixmaps transparent.
QIcon shortcutIcon(ShortcutImage image)
{
    return drawn(20, [image](QPainter &p) {
        switch (image) {
        case ShortcutImage::Status:
            // A one-line strip with a line of text: the status window.
            p.setPen(QPen(kBlue, 1.5));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(1.5, 6.5, 17, 7));
            p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(4.5, 10), QPointF(13, 10));
            break;
        case ShortcutImage::Database: {
            // A cylinder.
            p.setPen(QPen(kInk, 1));
            p.setBrush(QColor(0xe8, 0xc0, 0x50));
            const QRectF body(4.5, 4.5, 11, 11);
            QPainterPath side;
            // The side of the cylinder starts below the top ellipse at y 5.5 and runs down the
            // left edge to 15. It follows the lower half of an ellipse (arcTo from 180° over 180°,
            // through the bottom) and goes back up the right edge. It is drawn before the top
            // ellipse, which covers its upper end.
            side.moveTo(body.left(), 5.5);
            side.lineTo(body.left(), 15);
            side.arcTo(QRectF(body.left(), 12.5, body.width(), 5), 180, 180);
            side.lineTo(body.right(), 5.5);
            p.drawPath(side);
            p.setBrush(QColor(0xf6, 0xdc, 0x8a));
            p.drawEllipse(QRectF(body.left(), 3, body.width(), 5));
            p.setBrush(Qt::NoBrush);
            // The lower half of a middle ellipse, again in sixteenths of a degree, draws a band
            // across the body.
            p.drawArc(QRectF(body.left(), 7.5, body.width(), 5), 180 * 16, 180 * 16);
            break;
        }
        case ShortcutImage::Report: {
            // A printer with a sheet coming out.
            p.setPen(QPen(kInk, 1));
            p.setBrush(Qt::white);
            // Drawn in this order so that each shape covers the one before it: the sheet, then the
            // printer body over the sheet's lower part, then the output sheet over the body.
            p.drawRect(QRectF(5.5, 2.5, 9, 7));
            p.setBrush(QColor(0x90, 0x98, 0xa8));
            p.drawRoundedRect(QRectF(2.5, 8.5, 15, 6), 1.5, 1.5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(5.5, 12.5, 9, 5));
            p.drawLine(QPointF(7, 14.5), QPointF(13, 14.5));
            break;
        }
        case ShortcutImage::Correct: {
            // A pencil over a line of text.
            p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(2.5, 17.5), QPointF(10, 17.5));
            QPainterPath pencil;
            // The pencil is a closed outline from its point at the lower left up to the top right.
            // The stroke at 165 crosses the outline near the top to mark off the end.
            pencil.moveTo(3.5, 15.5);
            pencil.lineTo(4.5, 12);
            pencil.lineTo(13.5, 3);
            pencil.lineTo(16.5, 6);
            pencil.lineTo(7.5, 15);
            pencil.closeSubpath();
            p.setBrush(QColor(0xf0, 0xa0, 0x30));
            p.setPen(QPen(kInk, 1));
            p.drawPath(pencil);
            p.drawLine(QPointF(12, 4.5), QPointF(15, 7.5));
            break;
        }
        case ShortcutImage::ShowPaused:
            // A list of lines with the pause sign.
            p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
            for (qreal y : { 4.5, 9.5, 14.5 })
                p.drawLine(QPointF(2.5, y), QPointF(9.5, y));
            // With no pen, the two pause bars are filled only, without an outline.
            p.setPen(Qt::NoPen);
            p.setBrush(kBlue);
            p.drawRoundedRect(QRectF(11.5, 5, 2.5, 10), 0.8, 0.8);
            p.drawRoundedRect(QRectF(15.5, 5, 2.5, 10), 0.8, 0.8);
            break;
        case ShortcutImage::Sync:
            // Two arrows chasing each other round a circle.
            arrowArc(p, QRectF(3.5, 3.5, 13, 13), 20, 140, QColor(0x2e, 0x9e, 0x3a));
            arrowArc(p, QRectF(3.5, 3.5, 13, 13), 200, 140, kBlue);
            break;
        }
    });
}
