// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Borderless.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace {
// A press on the window's free area moves it. The window system's own move
// comes first: it is the only way on Wayland, where a program cannot place its
// windows, and it follows the window manager's rules on X11. Where it is not
// offered (X11 without a window manager) the window follows the mouse.
class Dragger : public QObject {
public:
    explicit Dragger(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        const QEvent::Type type = event->type();
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
            return false;
        // Only now is it known to be a mouse event.
        auto *e = static_cast<QMouseEvent *>(event);
        switch (type) {
        case QEvent::MouseButtonPress:
            if (e->button() == Qt::LeftButton) {
                QWindow *handle = m_window->windowHandle();
                if (handle && handle->startSystemMove()) {
                    m_dragging = false;
                    break;
                }
                m_dragging = true;
                m_offset = e->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
            }
            break;
        case QEvent::MouseMove:
            if (m_dragging && (e->buttons() & Qt::LeftButton))
                m_window->move(e->globalPosition().toPoint() - m_offset);
            break;
        default:
            m_dragging = false;
            break;
        }
        return false;
    }

private:
    QWidget *m_window;
    QPoint m_offset;
    bool m_dragging = false;
};
} // namespace

namespace Borderless {

void paintFrame(QWidget *window)
{
    QPainter p(window);
    p.setPen(QPen(QColor(0, 0, 255), 2));
    p.drawRect(QRectF(window->rect()).adjusted(1, 1, -1, -1));
}

void makeDraggable(QWidget *window)
{
    new Dragger(window);
}

} // namespace Borderless
