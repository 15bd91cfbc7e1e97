// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/windows/MainIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
// A transparent canvas of size × size logical pixels at the given device pixel ratio, used by both
// drawing functions below.
QPixmap canvas(int size, qreal scale)
{
    QPixmap pm(QSize(size, size) * scale);
    pm.setDevicePixelRatio(scale);
    pm.fill(Qt::transparent);
    return pm;
}

// Draws on a 20-pixel logical canvas with one case per BtnImage. A value that no case handles
// returns the canvas still transparent.
QPixmap draw(BtnImage image, qreal scale)
{
    QPixmap pm = canvas(20, scale);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case BtnImage::Start: {
        // A green "play" triangle.
        QPainterPath tri;
        // A triangle pointing right with corners (5,3), (17,10) and (5,17). It is filled first and
        // then outlined with the darker pen.
        tri.moveTo(5, 3);
        tri.lineTo(17, 10);
        tri.lineTo(5, 17);
        tri.closeSubpath();
        p.fillPath(tri, QColor(0x2e, 0x9e, 0x3a));
        p.setPen(QPen(QColor(0x1c, 0x6b, 0x25), 1));
        p.drawPath(tri);
        break;
    }
    case BtnImage::Stop:
        p.setPen(QPen(QColor(0x8b, 0x1a, 0x1a), 1));
        p.setBrush(QColor(0xd0, 0x30, 0x30));
        p.drawRoundedRect(QRectF(4.5, 4.5, 11, 11), 1.5, 1.5);
        break;
    case BtnImage::Pause:
    case BtnImage::PauseInactive: {
        // Both pause images share one shape; only the fill and edge colours differ.
        const bool active = image == BtnImage::Pause;
        const QColor fill = active ? QColor(0x1f, 0x5f, 0xbf) : QColor(0xc4, 0xc4, 0xc4);
        const QColor edge = active ? QColor(0x12, 0x3a, 0x78) : QColor(0x96, 0x96, 0x96);
        p.setPen(QPen(edge, 1));
        p.setBrush(fill);
        p.drawRoundedRect(QRectF(4.5, 3.5, 4, 13), 1, 1);
        p.drawRoundedRect(QRectF(11.5, 3.5, 4, 13), 1, 1);
        break;
    }
    case BtnImage::Memo: {
        // A note sheet with a folded corner and lines of text.
        QPainterPath sheet;
        sheet.moveTo(4.5, 2.5);
        sheet.lineTo(12.5, 2.5);
        sheet.lineTo(15.5, 5.5);
        sheet.lineTo(15.5, 17.5);
        sheet.lineTo(4.5, 17.5);
        sheet.closeSubpath();
        p.setPen(QPen(QColor(0x70, 0x60, 0x20), 1));
        p.setBrush(QColor(0xff, 0xf3, 0xa0));
        p.drawPath(sheet);
        p.drawLine(QPointF(12.5, 2.5), QPointF(12.5, 5.5));
        p.drawLine(QPointF(12.5, 5.5), QPointF(15.5, 5.5));
        p.setPen(QPen(QColor(0x50, 0x50, 0x50), 1));
        // Three text lines at y 8.5, 11.5 and 14.5, from y = 8, 11 and 14.
        for (int y = 8; y <= 14; y += 3)
            p.drawLine(QPointF(6.5, y + 0.5), QPointF(13.5, y + 0.5));
        break;
    }
    }
    return pm;
}

// A 10-pixel canvas. Exit draws a cross, and any other FrameIcon value draws the single minimise
// bar.
QPixmap drawFrame(FrameIcon icon, qreal scale)
{
    QPixmap pm = canvas(10, scale);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0xa0), 1.6, Qt::SolidLine, Qt::RoundCap));
    if (icon == FrameIcon::Exit) {
        p.drawLine(QPointF(2, 2), QPointF(8, 8));
        p.drawLine(QPointF(8, 2), QPointF(2, 8));
    } else {
        p.drawLine(QPointF(2, 8), QPointF(8, 8));
    }
    return pm;
}
} // namespace

// Icons are kept for the life of the process in a static hash keyed by the enum's integer value.
// Only the first call for an image draws its two pixmaps; every later call returns the stored
// icon.
QIcon mainIcon(BtnImage image)
{
    // Drawn once: the display tick sets the buttons' images every second.
    static QHash<int, QIcon> drawn;
    auto it = drawn.find(int(image));
    if (it == drawn.end()) {
        QIcon icon;
        icon.addPixmap(draw(image, 1));
        icon.addPixmap(draw(image, 2));
        it = drawn.insert(int(image), icon);
    }
    return *it;
}

// Unlike mainIcon, this draws both pixmaps again on each call and keeps nothing.
QIcon frameIcon(FrameIcon which)
{
    QIcon icon;
    icon.addPixmap(drawFrame(which, 1));
    icon.addPixmap(drawFrame(which, 2));
    return icon;
}
