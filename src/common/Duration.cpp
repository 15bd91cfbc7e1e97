// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Duration.h"

#include <algorithm>
#include <cmath>

namespace {

// Round to the nearest integer, a half to the even neighbour.
qint64 roundHalfEven(double v)
{
    // NaN and infinity count as zero seconds.
    if (!std::isfinite(v))
        return 0;
    // Far beyond any real duration; keeps the conversion to qint64 defined.
    constexpr double kLimit = 9.0e15;
    v = std::clamp(v, -kLimit, kLimit);
    double whole = std::floor(v);
    const double diff = v - whole;
    // 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3, the difference is 0.5 and -3 is odd,
    // so the result is -2.
    if (diff > 0.5 || (diff == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return qint64(whole);
}

QString partText(qint64 v)
{
    QString s = QString::number(v);
    // A single digit is padded: 5 gives "05"; -5 is already two characters and stays "-5".
    if (s.size() == 1)
        s.prepend(QLatin1Char('0'));
    return s;
}

} // namespace

qint64 DurationSeconds(DayTime start, DayTime end, DayTime pause)
{
    const DayTime worked = (end - pause) - start;
    return roundHalfEven(DayCount::toSeconds(worked));
}

QString DurationPartText(qint64 part)
{
    return partText(part);
}

QString FormatDuration(int part, DayTime start, DayTime end, DayTime pause)
{
    const qint64 n = DurationSeconds(start, end, pause);
    // Example: n = 3725 gives h = 1, m = 2, s = 5, so part 0 is "01:02:05". Parts 1 to 3 give one
    // field each, and any other part gives an empty text.
    const qint64 h = n / 3600;
    const qint64 m = (n - 3600 * h) / 60;
    const qint64 s = n - 3600 * h - 60 * m;
    switch (part) {
    case 0:
        return partText(h) + QLatin1Char(':') + partText(m) + QLatin1Char(':') + partText(s);
    case 1:
        return partText(h);
    case 2:
        return partText(m);
    case 3:
        return partText(s);
    default:
        return QString();
    }
}
