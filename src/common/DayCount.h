// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

// Day-count date-times: days since 1899-12-30 00:00 local wall-clock time, the
// time of day as the fraction. Durations are held the same way (1 h = 1/24).
// This is the only module that does date arithmetic or turns times into text.
using DayTime = double;

namespace DayCount {

constexpr double kSecondsPerDay = 86400.0;

QDate zeroDate(); // 1899-12-30

DayTime fromQDateTime(const QDateTime &dt); // wall clock, no time zone
DayTime fromDate(const QDate &d); // midnight of that day
QDateTime toQDateTime(DayTime t); // local time
QDate toDate(DayTime t);
QTime toTime(DayTime t); // whole milliseconds

// Midnight of t's day.
DayTime dateOnly(DayTime t);
DayTime fromSeconds(double seconds);
double toSeconds(DayTime duration);

// Real seconds passed between two local wall-clock day counts: across a
// daylight-saving change this differs from the plain difference by an hour.
qint64 elapsedSeconds(DayTime from, DayTime to);

// The system locale's short date format with the year widened to four digits,
// so that day zero (1899-12-30) reads back as itself.
QString shortDateFormat();

QString dateText(DayTime t); // short date
QString timeText(DayTime t); // "hh:mm:ss", fractions of a second dropped
QString dateTimeText(DayTime t); // date, blank, time; the time left out at 00:00:00

// Reads texts written by dateTimeText (and a bare date or time). Empty when
// the text is not a date-time in the current formats.
std::optional<DayTime> parseDateTimeText(const QString &text);

} // namespace DayCount
