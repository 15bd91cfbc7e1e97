// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "common/DayCount.h"
#include <QString>

// Text of the worked time end - pause - start, rounded to whole seconds (a half
// to the even neighbour). part 0: "hh:mm:ss" (hours unbounded, each part at
// least two digits); 1, 2, 3: the hours, minutes or seconds part alone.
// Negative durations give zero or negative parts ("00:-1:-30").
QString FormatDuration(int part, DayTime start, DayTime end, DayTime pause);

// The whole seconds FormatDuration shows for a duration, and one of its parts
// as text (at least two digits): for callers that format many durations.
qint64 DurationSeconds(DayTime start, DayTime end, DayTime pause);
QString DurationPartText(qint64 part);
