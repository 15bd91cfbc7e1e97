// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QList>
#include <QPoint>
#include <QRect>

// Where a window goes so that it can be seen: positions are stored between
// runs, and the screen they were taken on may be gone or smaller by now.
// Pure geometry on the screens' available rectangles, so it is tested without
// a display.
namespace ScreenPlacement {

// The top-left corner for a window of this size wanted at `wanted`. A window
// that lies wholly on one screen keeps its place; one that hangs over an edge
// is pulled onto the screen it overlaps most; one that overlaps no screen
// (a removed monitor, 2147483647) is pulled onto the nearest screen. A window
// larger than its screen keeps its top-left corner on it. Without screens the
// wanted position is answered unchanged.
QPoint onScreen(const QPoint &wanted, const QSize &size, const QList<QRect> &screens);

// How far a window must move to the right so that a bar of `barWidth` docked
// against its left edge (bar left = window left - barWidth + 1) stays on the
// screen the window is on. 0 when there is room.
int roomForLeftBar(const QRect &window, int barWidth, const QList<QRect> &screens);

} // namespace ScreenPlacement
