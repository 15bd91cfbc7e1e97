// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/DayCount.h"

#include <QLocale>
#include <QTest>
#include <ctime>

namespace {

// Local time must be Stockholm's before Qt reads the time zone for the first time.
const bool kStockholm = [] {
    // The initializer of a namespace-scope constant runs during static initialization, before
    // main. Setting TZ and calling tzset there fixes local time for the C library and for every
    // QDateTime the test builds. The expected offsets, the OLE day counts and the daylight-saving
    // cases below all assume Stockholm wall-clock time.
    qputenv("TZ", "Europe/Stockholm");
    tzset();
    return true;
}();

// One millisecond expressed as a fraction of a day. textRoundTrip uses it as the allowed error,
// and the rounding rows use 0.3 of it to land just short of midnight.
constexpr double kOneMs = 1.0 / (DayCount::kSecondsPerDay * 1000.0);

// Builds a QDateTime with the default local time spec, so every expected value is Stockholm
// wall-clock time, including across daylight-saving changes.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

} // namespace

// These are data-driven QtTest cases. Each *_data slot fills a table, and the slot of the same
// name without the suffix runs once per row, reading the columns with QFETCH.
class TstDayCount : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void conversions_data();
    void conversions();
    void roundingToNextDay_data();
    void roundingToNextDay();
    void fromUtcIsWallClock();
    void durations();
    void textRoundTrip_data();
    void textRoundTrip();
    void textForm_data();
    void textForm();
    void parseRejects_data();
    void parseRejects();
    void parseBareTime();
    void elapsedAcrossDst_data();
    void elapsedAcrossDst();
};

void TstDayCount::initTestCase()
{
    // Checks that the initializer ran before any test case.
    QVERIFY(kStockholm);
    // A January offset of 3600 s and a July offset of 7200 s confirm that winter and summer time
    // are both in effect. Without them, the daylight-saving rows would test nothing.
    QCOMPARE(local(2026, 1, 15).offsetFromUtc(), 3600);
    QCOMPARE(local(2026, 7, 15).offsetFromUtc(), 7200);
}

// Day counts as the database stores them (the OLE convention: before day zero
// the fraction is the time of day counted back from the whole day).
void TstDayCount::conversions_data()
{
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<double>("days");

    QTest::newRow("day zero") << local(1899, 12, 30) << 0.0;
    QTest::newRow("day zero noon") << local(1899, 12, 30, 12) << 0.5;
    QTest::newRow("1900-01-01") << local(1900, 1, 1) << 2.0;
    // 2000-01-01 is 36526 days after 1899-12-30, and 06:00 adds 6/24 = 0.25.
    QTest::newRow("2000-01-01 06:00") << local(2000, 1, 1, 6) << 36526.25;
    QTest::newRow("2026-01-15 18:00") << local(2026, 1, 15, 18) << 46037.75;
    QTest::newRow("day before zero") << local(1899, 12, 29) << -1.0;
    // The whole part -1 picks the day and the time adds 0.25 away from zero, giving -1.25, not
    // -0.75.
    QTest::newRow("day before zero 06:00") << local(1899, 12, 29, 6) << -1.25;
    // 1899-12-28 is day -2, and 18:00 is 0.75 of a day, so the value is -2.75.
    QTest::newRow("two days before 18:00") << local(1899, 12, 28, 18) << -2.75;
}

void TstDayCount::conversions()
{
    QFETCH(QDateTime, dateTime);
    QFETCH(double, days);

    QCOMPARE(DayCount::fromQDateTime(dateTime), days);
    QCOMPARE(DayCount::toQDateTime(days), dateTime);
    QCOMPARE(DayCount::toDate(days), dateTime.date());
    QCOMPARE(DayCount::toTime(days), dateTime.time());
    // For -1.25, dateOnly must give -1.0, the date of 1899-12-29, and not the -2.0 that rounding
    // down would give.
    QCOMPARE(DayCount::dateOnly(days), DayCount::fromDate(dateTime.date()));
}

// A time a fraction of a millisecond before midnight belongs to the next
// calendar day, on either side of day zero.
void TstDayCount::roundingToNextDay_data()
{
    QTest::addColumn<double>("days");
    QTest::addColumn<QDateTime>("expected");

    // 0.3 ms before 1.0 reads as 23:59:59.9997 on day zero. Rounding to milliseconds carries it to
    // 1899-12-31 00:00.
    QTest::newRow("day zero") << 1.0 - 0.3 * kOneMs << local(1899, 12, 31);
    QTest::newRow("2026") << 46037.0 - 0.3 * kOneMs << local(2026, 1, 15);
    // Counted back from day -1 (1899-12-29), the time is 0.3 ms short of a whole day. It carries
    // forward to midnight of 1899-12-30.
    QTest::newRow("day -1") << -1.0 - (1.0 - 0.3 * kOneMs) << local(1899, 12, 30);
    QTest::newRow("day -2") << -2.0 - (1.0 - 0.3 * kOneMs) << local(1899, 12, 29);
}

void TstDayCount::roundingToNextDay()
{
    QFETCH(double, days);
    QFETCH(QDateTime, expected);
    // The expected value is midnight on the next date, not 23:59:59.999 on the previous one.
    QCOMPARE(DayCount::toQDateTime(days), expected);
}

void TstDayCount::fromUtcIsWallClock()
{
    const QDateTime utc(QDate(2026, 7, 1), QTime(8, 0), Qt::UTC);
    // 08:00 UTC on 1 July is 10:00 at the summer offset of 7200 s. Converting a UTC value must
    // therefore count the local wall clock, not the UTC one.
    QCOMPARE(DayCount::fromQDateTime(utc), DayCount::fromQDateTime(local(2026, 7, 1, 10)));
}

void TstDayCount::durations()
{
    QCOMPARE(DayCount::fromSeconds(3600), 1.0 / 24);
    QCOMPARE(DayCount::toSeconds(0.5), 43200.0);
    // 90.25 s survives the trip through a day fraction as 00:01:30.250, so toTime keeps the
    // milliseconds.
    QCOMPARE(DayCount::toTime(DayCount::fromSeconds(90.25)), QTime(0, 1, 30, 250));
}

void TstDayCount::textRoundTrip_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDateTime>("dateTime");

    // 2026-03-29 and 2026-10-25 are the daylight-saving change days used in elapsedAcrossDst. The
    // list covers midnight on one and the last whole second of the other.
    const QList<QPair<const char *, QDateTime>> times = {
        { "day zero", local(1899, 12, 30) },
        { "day zero with time", local(1899, 12, 30, 1, 2, 4) },
        { "morning", local(2026, 1, 15, 9, 5, 7) },
        { "evening", local(2026, 10, 25, 23, 59, 59) },
        { "midnight", local(2026, 3, 29) },
        { "before day zero", local(1899, 12, 29, 6) },
    };
    // Four locales times six times give 24 rows, each named after both.
    for (const char *loc : { "sv_SE", "en_US", "de_DE", "C" }) {
        for (const auto &[name, dt] : times)
            QTest::addRow("%s %s", loc, name) << QString::fromLatin1(loc) << dt;
    }
}

void TstDayCount::textRoundTrip()
{
    QFETCH(QString, localeName);
    QFETCH(QDateTime, dateTime);
    // This sets the process-wide default locale. Every row sets its own, so the outcome does not
    // depend on which row ran before.
    QLocale::setDefault(QLocale(localeName));

    const DayTime t = DayCount::fromQDateTime(dateTime);
    const QString text = DayCount::dateTimeText(t);
    const auto back = DayCount::parseDateTimeText(text);
    QVERIFY2(back.has_value(), qPrintable(text));
    QCOMPARE(DayCount::toQDateTime(*back), dateTime);
    // The inputs are whole seconds, and the text drops fractions. A correct round trip therefore
    // lands within a millisecond of the original count.
    QVERIFY2(std::abs(*back - t) < kOneMs, qPrintable(text));

    // Parsing the date-only text must give the whole-day value. For "before day zero" (-1.25) that
    // is -1.0. value_or(-1e9) turns a failed parse into a mismatch instead of reading an empty
    // optional.
    QCOMPARE(DayCount::parseDateTimeText(DayCount::dateText(t)).value_or(-1e9), DayCount::dateOnly(t));
}

void TstDayCount::textForm_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QDateTime>("dateTime");
    QTest::addColumn<QString>("text");

    QTest::newRow("sv_SE") << "sv_SE" << local(2026, 1, 5, 9, 5, 7) << "2026-01-05 09:05:07";
    QTest::newRow("sv_SE midnight") << "sv_SE" << local(2026, 1, 5) << "2026-01-05";
    // 999 ms is cut off, not rounded up into 09:05:08.
    QTest::newRow("sv_SE fraction dropped") << "sv_SE" << local(2026, 1, 5, 9, 5, 7, 999) << "2026-01-05 09:05:07";
    // With fewer than a whole second past midnight the time part is omitted, as it is for exact
    // midnight.
    QTest::newRow("sv_SE under a second past midnight") << "sv_SE" << local(2026, 1, 5, 0, 0, 0, 600) << "2026-01-05";
    QTest::newRow("en_US day zero") << "en_US" << local(1899, 12, 30) << "12/30/1899";
    // en_US writes the date without leading zeros, but the time is still 24-hour.
    QTest::newRow("en_US afternoon") << "en_US" << local(2026, 1, 5, 15, 0, 1) << "1/5/2026 15:00:01";
    QTest::newRow("de_DE day zero") << "de_DE" << local(1899, 12, 30, 0, 0, 1) << "30.12.1899 00:00:01";
    QTest::newRow("C") << "C" << local(2026, 1, 5, 9, 5, 7) << "5 Jan 2026 09:05:07";
}

void TstDayCount::textForm()
{
    QFETCH(QString, localeName);
    QFETCH(QDateTime, dateTime);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(localeName));
    QCOMPARE(DayCount::dateTimeText(DayCount::fromQDateTime(dateTime)), text);
}

void TstDayCount::parseRejects_data()
{
    QTest::addColumn<QString>("localeName");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "sv_SE"
                           << "";
    QTest::newRow("blank") << "sv_SE"
                           << "   ";
    QTest::newRow("word") << "sv_SE"
                          << "igår";
    QTest::newRow("month 13") << "sv_SE"
                              << "2026-13-01";
    QTest::newRow("hour 25") << "sv_SE"
                             << "2026-01-05 25:00:00";
    QTest::newRow("other locale's date") << "sv_SE"
                                         << "1/5/2026";
    // A two-digit year must be rejected rather than guessed as 1926 or 2026.
    QTest::newRow("en_US two-digit year widened") << "en_US"
                                                  << "1/5/26 10:00:00";
    // Parsing follows only the default locale's date form, so the Swedish ISO-style date fails
    // under de_DE.
    QTest::newRow("de_DE Swedish date") << "de_DE"
                                        << "2026-01-05";
}

void TstDayCount::parseRejects()
{
    QFETCH(QString, localeName);
    QFETCH(QString, text);
    QLocale::setDefault(QLocale(localeName));
    QVERIFY(!DayCount::parseDateTimeText(text).has_value());
}

void TstDayCount::parseBareTime()
{
    QLocale::setDefault(QLocale(QStringLiteral("sv_SE")));
    // A time with no date counts from day zero, so 06:00 gives 0.25.
    QCOMPARE(DayCount::parseDateTimeText(QStringLiteral("06:00:00")).value_or(-1), 0.25);
    // Seconds may be left out. The result matches the conversions row for the same instant.
    QCOMPARE(DayCount::parseDateTimeText(QStringLiteral("2026-01-15 18:00")).value_or(-1), 46037.75);
}

void TstDayCount::elapsedAcrossDst_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<qint64>("seconds");

    QTest::newRow("ordinary day") << local(2026, 1, 15, 1, 30) << local(2026, 1, 15, 3, 30) << qint64(7200);
    // Clocks jump from 02:00 to 03:00 that night, so two wall-clock hours are only 3600 real
    // seconds.
    QTest::newRow("spring forward") << local(2026, 3, 29, 1, 30) << local(2026, 3, 29, 3, 30) << qint64(3600);
    // The 02:00–03:00 hour repeats on this night, so the same wall-clock span takes three real
    // hours.
    QTest::newRow("fall back") << local(2026, 10, 25, 1, 30) << local(2026, 10, 25, 3, 30) << qint64(3 * 3600);
    // Going back from 29 to 28 March crosses the lost hour, which gives 23 hours with a negative
    // sign because `to` is earlier.
    QTest::newRow("backwards over spring")
        << local(2026, 3, 29, 3, 30) << local(2026, 3, 28, 3, 30) << qint64(-23 * 3600);
}

void TstDayCount::elapsedAcrossDst()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(qint64, seconds);
    // Multiplying the plain day-count difference by the day length would give 7200 for all three
    // forward rows. Only real elapsed time separates them.
    QCOMPARE(DayCount::elapsedSeconds(DayCount::fromQDateTime(from), DayCount::fromQDateTime(to)), seconds);
}

// Creates a QCoreApplication without GUI support and runs every private slot in declaration order.
QTEST_GUILESS_MAIN(TstDayCount)
#include "tst_daycount.moc"
