// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ScreenPlacement.h"

#include <QtGlobal>
#include <cmath>
#include <limits>

namespace {

// Rectangles in 64 bits: a stored 2147483647 plus a width overflows int.
struct Box {
    // Right and bottom are exclusive, so width is right - left.
    qint64 left, top, right, bottom; // right and bottom exclusive

    static Box of(const QRect &r)
    {
        // right is computed from left + width, not from QRect::right(), which is inclusive.
        return { r.left(), r.top(), qint64(r.left()) + r.width(), qint64(r.top()) + r.height() };
    }
    qint64 width() const { return right - left; }
    qint64 height() const { return bottom - top; }
    bool contains(const Box &b) const
    {
        return b.left >= left && b.top >= top && b.right <= right && b.bottom <= bottom;
    }
    // The overlap is 0 for rectangles that only touch or lie apart, since either w or h is then at
    // most 0.
    qint64 overlap(const Box &b) const
    {
        const qint64 w = qMin(right, b.right) - qMax(left, b.left);
        const qint64 h = qMin(bottom, b.bottom) - qMax(top, b.top);
        return w > 0 && h > 0 ? w * h : 0;
    }
    // Squared distance between the centres, in doubled coordinates.
    double distance(const Box &b) const
    {
        // Sums of the edges stand for doubled centres, which avoids halving and keeps the
        // comparisons between screens unchanged.
        const double dx = double(left + right) - double(b.left + b.right);
        const double dy = double(top + bottom) - double(b.top + b.bottom);
        return dx * dx + dy * dy;
    }
};

// Example: on a screen from 0 to 1920, a 300-wide window at 1800 moves to 1620. A 2500-wide window
// at 100 first goes to -580 and is then raised to 0.
qint64 clampInto(qint64 pos, qint64 length, qint64 lo, qint64 hi)
{
    // A window larger than the screen keeps its top or left edge on it.
    if (pos + length > hi)
        pos = hi - length;
    return qMax(pos, lo);
}

} // namespace

namespace ScreenPlacement {

QPoint onScreen(const QPoint &wanted, const QSize &size, const QList<QRect> &screens)
{
    if (screens.isEmpty())
        return wanted;
    // A size of at least 1 gives even an empty window an area that can overlap a screen.
    const Box w { wanted.x(), wanted.y(), qint64(wanted.x()) + qMax(size.width(), 1),
        qint64(wanted.y()) + qMax(size.height(), 1) };
    int best = -1;
    qint64 bestOverlap = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const Box s = Box::of(screens[i]);
        // A window wholly on any one screen is left where it was wanted.
        if (s.contains(w))
            return wanted;
        const qint64 o = s.overlap(w);
        // The strict comparison keeps the earlier screen when two overlap equally.
        if (o > bestOverlap) {
            bestOverlap = o;
            best = i;
        }
    }
    // With no overlap on any screen, the screen whose centre is nearest the window's is chosen.
    if (best < 0) {
        double nearest = std::numeric_limits<double>::max();
        for (int i = 0; i < screens.size(); ++i) {
            const double d = Box::of(screens[i]).distance(w);
            if (d < nearest) {
                nearest = d;
                best = i;
            }
        }
    }
    // best is valid here: the list is not empty, and the nearest-centre pass always picks a screen
    // because every distance is below the double maximum.
    const Box s = Box::of(screens[best]);
    return QPoint(
        int(clampInto(w.left, w.width(), s.left, s.right)), int(clampInto(w.top, w.height(), s.top, s.bottom)));
}

int roomForLeftBar(const QRect &window, int barWidth, const QList<QRect> &screens)
{
    const Box w = Box::of(window);
    const Box *home = nullptr;
    qint64 bestOverlap = 0;
    // All boxes are built before home is taken, and nothing is appended afterwards, so the pointer
    // into the list stays valid.
    QList<Box> boxes;
    boxes.reserve(screens.size());
    for (const QRect &r : screens)
        boxes.append(Box::of(r));
    for (const Box &s : boxes) {
        const qint64 o = s.overlap(w);
        if (o > bestOverlap) {
            bestOverlap = o;
            home = &s;
        }
    }
    // A window that overlaps no screen gets no room.
    if (!home)
        return 0;
    // The bar's left column lies barWidth - 1 columns left of the window's left edge. With the
    // window at 0 and a bar of 200, it is -199.
    const qint64 barLeft = w.left - barWidth + 1;
    // The bar may start on another screen to the left, as long as its top is on it.
    for (const Box &s : boxes) {
        // If that column and the window's top row lie on any screen, the bar fits as placed.
        if (barLeft >= s.left && barLeft < s.right && w.top >= s.top && w.top < s.bottom)
            return 0;
    }
    // Otherwise the window must move right by the shortfall, 199 in the example, capped at the int
    // maximum.
    return barLeft < home->left ? int(qMin<qint64>(home->left - barLeft, std::numeric_limits<int>::max())) : 0;
}

} // namespace ScreenPlacement
