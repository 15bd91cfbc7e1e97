// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/DayCount.h"

#include <optional>

// The times a stopped period is saved with. Whatever the stored values or the
// clock say, the end is never before the start and the pause is never
// negative nor longer than the period.
namespace PeriodTimes {

// Real time passed from one moment to a later one; 0 when the clock shows the
// second moment before the first.
DayTime span(DayTime from, DayTime to);

struct StopTimes {
    DayTime end = 0, pause = 0, worked = 0;
};
// A period started at start and stopped at t, with pauses finished and,
// when it is paused, the start of the current pause. The end is t's date,
// hour and minute with the start's second: the period counts the whole clock
// minutes passed.
StopTimes atStop(DayTime start, DayTime t, DayTime pauses, std::optional<DayTime> pauseStart);

// Worked time of a saved period: real time from start to end less the pause,
// never below zero.
DayTime worked(DayTime start, DayTime end, DayTime pause);

} // namespace PeriodTimes
