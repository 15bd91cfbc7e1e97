// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FontScale.h"

#include <QtGlobal>
#include <cmath>

namespace FontScale {

double factor(int lineHeight, int sampleWidth)
{
    return qMax(1.0, qMax(double(lineHeight) / kDesignLineHeight, double(sampleWidth) / kDesignSampleWidth));
}

int scaled(int length, double factor)
{
    return int(std::lround(length * factor));
}

QRect scaled(const QRect &r, double factor)
{
    // Edges are scaled, not the size, so that neighbours stay neighbours.
    const int left = scaled(r.left(), factor);
    const int top = scaled(r.top(), factor);
    return QRect(left, top, scaled(r.left() + r.width(), factor) - left, scaled(r.top() + r.height(), factor) - top);
}

} // namespace FontScale
