#include "recording/windows/MainIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
QPixmap draw(BtnImage image, qreal scale)
{
    QPixmap pm(QSize(20, 20) * scale);
    pm.setDevicePixelRatio(scale);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    switch (image) {
    case BtnImage::Start: {
        QPainterPath tri;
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
        const QColor c = image == BtnImage::Pause ? QColor(0x1f, 0x5f, 0xbf) : QColor(0xa8, 0xa8, 0xa8);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawRoundedRect(QRectF(5, 4, 4, 12), 1, 1);
        p.drawRoundedRect(QRectF(11, 4, 4, 12), 1, 1);
        break;
    }
    case BtnImage::Memo:
        p.setPen(QPen(QColor(0x70, 0x60, 0x20), 1));
        p.setBrush(QColor(0xff, 0xf3, 0xa0));
        p.drawRect(QRectF(4.5, 2.5, 11, 15));
        for (int y = 6; y <= 14; y += 3)
            p.drawLine(QPointF(6.5, y + 0.5), QPointF(13.5, y + 0.5));
        break;
    }
    return pm;
}
} // namespace

QIcon mainIcon(BtnImage image)
{
    QIcon icon;
    icon.addPixmap(draw(image, 1));
    icon.addPixmap(draw(image, 2));
    return icon;
}
