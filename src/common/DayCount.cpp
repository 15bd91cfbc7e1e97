// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DayCount.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace DayCount {

QDate zeroDate()
{
    return QDate(1899, 12, 30);
}

DayTime fromDate(const QDate &d)
{
    return double(zeroDate().daysTo(d));
}

// Before day zero the time of day is subtracted: 1899-12-29 06:00 is -1.25.
static DayTime compose(const QDate &d, const QTime &time)
{
    const DayTime day = fromDate(d);
    // The time of day becomes a fraction of a day: 06:00 gives 21 600 000 / 86 400 000 = 0.25.
    const double frac = time.msecsSinceStartOfDay() / (kSecondsPerDay * 1000.0);
    return day < 0 ? day - frac : day + frac;
}

DayTime fromQDateTime(const QDateTime &dt)
{
    // The value is converted to local time first, so the count is wall-clock time whatever zone dt
    // carries.
    const QDateTime local = dt.toLocalTime();
    return compose(local.date(), local.time());
}

// Negative day counts keep the time of day as the absolute fraction, so that
// -1.25 is 1899-12-29 06:00.
static void split(DayTime t, qint64 &days, qint64 &msecs)
{
    // Example: -1.25 gives whole -1 and fraction 0.25, so the result is 21 600 000 ms on day -1,
    // i.e. 1899-12-29 06:00.
    double whole = std::trunc(t);
    double frac = std::fabs(t - whole);
    msecs = qint64(std::llround(frac * kSecondsPerDay * 1000.0));
    days = qint64(whole);
    // Rounding can reach a full day: 0.9999999999 gives 86 400 000 ms, which becomes 00:00 of day
    // 1.
    if (msecs >= qint64(kSecondsPerDay) * 1000) {
        msecs -= qint64(kSecondsPerDay) * 1000;
        days += 1; // the next calendar day, also before day zero
    }
}

QDate toDate(DayTime t)
{
    qint64 days, msecs;
    split(t, days, msecs);
    return zeroDate().addDays(days);
}

QTime toTime(DayTime t)
{
    qint64 days, msecs;
    split(t, days, msecs);
    return QTime::fromMSecsSinceStartOfDay(int(msecs));
}

QDateTime toQDateTime(DayTime t)
{
    return QDateTime(toDate(t), toTime(t));
}

DayTime dateOnly(DayTime t)
{
    // The value is rounded through toDate, so a time within half a millisecond of midnight lands
    // on the next day.
    return fromDate(toDate(t));
}
DayTime fromSeconds(double seconds)
{
    return seconds / kSecondsPerDay;
}
double toSeconds(DayTime duration)
{
    return duration * kSecondsPerDay;
}

qint64 elapsedSeconds(DayTime from, DayTime to)
{
    // The difference is taken through QDateTime so that daylight-saving shifts count. Integer
    // division truncates toward zero.
    return toQDateTime(from).msecsTo(toQDateTime(to)) / 1000;
}

QString shortDateFormat()
{
    QString f = QLocale().dateFormat(QLocale::ShortFormat);
    // The lookarounds match only a lone "yy": "dd/MM/yy" becomes "dd/MM/yyyy", and an existing
    // "yyyy" is left as it is.
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    f.replace(twoDigitYear, QStringLiteral("yyyy"));
    return f;
}

QString dateText(DayTime t)
{
    return QLocale().toString(toDate(t), shortDateFormat());
}

QString timeText(DayTime t)
{
    const QTime time = toTime(t);
    // The time is rebuilt without milliseconds, so 10:00:00.600 shows as 10:00:00; it is
    // truncated, not rounded.
    return QTime(time.hour(), time.minute(), time.second()).toString(QStringLiteral("hh:mm:ss"));
}

QString dateTimeText(DayTime t)
{
    const QString time = timeText(t);
    if (time == QLatin1String("00:00:00"))
        return dateText(t);
    return dateText(t) + QLatin1Char(' ') + time;
}

std::optional<DayTime> parseDateTimeText(const QString &text)
{
    // The date part is lazy, followed by optional blanks and H:mm or H:mm:ss at the end. For
    // "2024-01-05 7:30", group 3 is empty, so the "H:mm" format is used.
    static const QRegularExpression withTime(QStringLiteral("^(.*?)\\s*(\\d{1,2}:\\d{2}(:\\d{2})?)$"));
    const QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    QString datePart = s;
    QTime time(0, 0);
    const auto m = withTime.match(s);
    if (m.hasMatch()) {
        datePart = m.captured(1);
        const QString t = m.captured(2);
        time = QTime::fromString(t, m.captured(3).isEmpty() ? QStringLiteral("H:mm") : QStringLiteral("H:mm:ss"));
        // An impossible time such as 25:00 fails the whole parse.
        if (!time.isValid())
            return std::nullopt;
    }
    // A bare time falls on day zero: "06:00" gives 0.25.
    QDate day = zeroDate();
    if (!datePart.isEmpty()) {
        day = QLocale().toDate(datePart, shortDateFormat());
        if (!day.isValid())
            return std::nullopt;
    }
    return compose(day, time);
}

} // namespace DayCount
