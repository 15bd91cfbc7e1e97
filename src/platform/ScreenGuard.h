// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>

class QWidget;

// Windows on a visible screen: stored positions from a monitor that is gone
// are brought onto one, and a window stays on one when screens come, go or
// change their size (ScreenPlacement does the geometry).
namespace ScreenGuard {

// The screens a window is kept on: their available rectangles now, and a
// signal after one came, went or changed its size. The desktop's by
// default; tests give their own.
class Screens : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual QList<QRect> available() const = 0;

signals:
    void changed();
};

// The desktop's screens, one object for the application (made on first use).
Screens &desktop();

// The available rectangles of the desktop's screens there are now.
QList<QRect> availableScreens();
// Where a window of its current size can go when it wants `wanted`.
QPoint visiblePosition(const QWidget *window, const QPoint &wanted);
// Whenever the screens change, a visible window that is no longer wholly on
// one of them is moved back onto one; a window wholly on one stays where it is.
void keepOnScreen(QWidget *window, Screens &screens = desktop());

} // namespace ScreenGuard
