// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPoint>
#include <QRect>

class QWidget;

// Windows on a visible screen: stored positions from a monitor that is gone
// are brought onto one, and a window stays on one when screens come, go or
// change their size (ScreenPlacement does the geometry).
namespace ScreenGuard {

// The available rectangles of the screens there are now.
QList<QRect> availableScreens();
// Where a window of its current size can go when it wants `wanted`.
QPoint visiblePosition(const QWidget *window, const QPoint &wanted);
// Moves a visible window back onto a screen whenever the screens change.
void keepOnScreen(QWidget *window);

} // namespace ScreenGuard
