// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording/PeriodTimes.h"

#include <QTime>
#include <algorithm>

namespace PeriodTimes {

DayTime span(DayTime from, DayTime to)
{
    return DayCount::fromSeconds(double(std::max<qint64>(0, DayCount::elapsedSeconds(from, to))));
}

StopTimes atStop(DayTime start, DayTime t, DayTime pauses, std::optional<DayTime> pauseStart)
{
    // A clock set back behind the start makes a period of no length, never
    // one that ends before it starts.
    if (DayCount::elapsedSeconds(start, t) < 0)
        t = start;
    DayTime pause = std::max(0.0, pauses);
    if (pauseStart)
        pause += span(std::max(*pauseStart, start), t);
    // The end is the stop's date, hour and minute with the start's second, so
    // that the period counts the whole clock minutes passed.
    const QTime st = DayCount::toTime(start), nt = DayCount::toTime(t);
    DayTime end = DayCount::dateOnly(t) + DayCount::fromSeconds(nt.hour() * 3600 + nt.minute() * 60 + st.second());
    if (DayCount::elapsedSeconds(start, end) < 0)
        end = start; // only across a daylight-saving change back
    const DayTime length = span(start, end);
    pause = std::min(pause, length);
    return { end, pause, length - pause };
}

DayTime worked(DayTime start, DayTime end, DayTime pause)
{
    return std::max(0.0, span(start, end) - pause);
}
} // namespace PeriodTimes
