// SPDX-License-Identifier: GPL-3.0-or-later
// Corrections of saved periods: the day's list, a save that replaces the
// period in one transaction after checking its user, and deletion.
#include "ReportsFixture.h"

#include "common/Duration.h"
#include "reports/CorrectionsLogic.h"

#include <QtTest>
#include <ctime>

namespace {
// Daylight-saving changes are part of what is tested: Swedish time, set before
// anything reads the time zone.
const bool kSwedishTime = [] {
    // Setting TZ and calling tzset in a static initializer puts the C library in Stockholm time
    // before any test runs, which the daylight-saving rows depend on.
    qputenv("TZ", "Europe/Stockholm");
    tzset();
    return true;
}();
} // namespace

class TestCorrections : public QObject {
    Q_OBJECT

private:
    // The correction runs from 09:00 to 11:30 with a 15-minute pause on client 13, task 6, at
    // price 200, giving 2 h 15 min worked. listUser is the table the period is read from, and
    // periodUser is the user who gets it.
    static Correction correctionOf(int listUser, int id, int periodUser, const QDate &day)
    {
        Correction c;
        c.listUser = listUser;
        c.id = id;
        c.periodUser = periodUser;
        c.start = ReportsFixture::at(day, 9);
        c.stop = ReportsFixture::at(day, 11, 30);
        c.paused = ReportsFixture::span(0, 15);
        c.client = 13;
        c.task = 6;
        c.price = 200;
        c.note = QStringLiteral("rättad");
        return c;
    }

private slots:
    // init runs before every test function, so each one starts with Swedish number and date
    // formats.
    void init() { QLocale::setDefault(QLocale(QStringLiteral("sv_SE"))); }

    // The day's periods, both midnights included; deleted client and task show
    // an empty entry label, a fee of 0 an empty cell.
    void listOfDay()
    {
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        f.addPeriod(3, ReportsFixture::at(day, 0), ReportsFixture::span(1, 20, 50), 12, 5, 100, "midnatt");
        f.addPeriod(3, ReportsFixture::at(day.addDays(1), 0), ReportsFixture::span(0, 0, 10), 99, 77, 100, "nästa");
        // This period starts one second after the next midnight and falls outside the day, which
        // leaves 2 rows.
        f.addPeriod(3, ReportsFixture::at(day.addDays(1), 0, 0, 1), ReportsFixture::span(1, 0), 12, 5, 1, "efter");
        const auto rows = Corrections::list(f.db, 3, day);
        QCOMPARE(rows.size(), 2);
        const auto &a = rows[0].cells;
        // A start at exactly midnight shows only the date.
        QCOMPARE(a[KorrCol::TimeIn], QStringLiteral("2026-03-10"));
        QCOMPARE(a[KorrCol::TimeOut], QStringLiteral("2026-03-10 01:20:50"));
        QCOMPARE(a[KorrCol::Worked], QStringLiteral("01:20:50"));
        QCOMPARE(a[KorrCol::Client], QStringLiteral("Kontor AB (12)"));
        QCOMPARE(a[KorrCol::Task], QStringLiteral("Konsult (5)"));
        // With seconds: 1.3472 h x 100
        QCOMPARE(a[KorrCol::Fee], QStringLiteral("135"));
        QCOMPARE(a[KorrCol::Paused], QStringLiteral("00:00:00"));
        const auto &b = rows[1].cells;
        QCOMPARE(b[KorrCol::Note], QStringLiteral("nästa"));
        QCOMPARE(b[KorrCol::Client], QStringLiteral(" ()"));
        QCOMPARE(b[KorrCol::Task], QStringLiteral(" ()"));
        QCOMPARE(b[KorrCol::Fee], QString()); // 10 s at 100 rounds to 0

        // Right after a save the row shows the fee even when it is 0.
        Correction c;
        c.start = ReportsFixture::at(day, 8);
        c.stop = c.start + ReportsFixture::span(0, 0, 10);
        c.price = 100;
        // savedRow builds the row from the correction and the given ID, labels and price text,
        // without reading the database.
        const auto saved = Corrections::savedRow(c, 7, "Kontor AB (12)", "Konsult (5)", "100");
        // 10 s at 100 is about 0.28, which rounds to 0; right after a save the fee is shown as "0"
        // rather than left empty.
        QCOMPARE(saved.cells[KorrCol::Fee], QStringLiteral("0"));
        QCOMPARE(saved.cells[KorrCol::Worked], QStringLiteral("00:00:10"));
        QCOMPARE(saved.id, 7);
    }

    void save_data()
    {
        QTest::addColumn<int>("periodUser");
        QTest::newRow("same user") << 3;
        QTest::newRow("moved to another user") << 4;
    }
    // The corrected period replaces the old row; saving the new row again
    // never leaves two copies.
    void save()
    {
        QFETCH(int, periodUser);
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        const int id = f.addPeriod(3, ReportsFixture::at(day, 8), ReportsFixture::span(1, 0), 12, 5, 100, "gammal");
        f.addPeriod(3, ReportsFixture::at(day, 14), ReportsFixture::span(1, 0), 12, 5, 100, "orörd");
        // save writes the ID of the inserted row into newId.
        int newId = 0;
        QCOMPARE(Corrections::save(f.db, correctionOf(3, id, periodUser, day), &newId), Corrections::SaveResult::Saved);
        QVERIFY(newId > 0);
        const QString expected = QStringLiteral("%1 2026-03-10 09:00:00 13 6 200 rättad").arg(newId);
        // For the same user, the old row is replaced and "orörd" stays, giving 2 rows; after a
        // move, only "orörd" is left in table 3 and user 4 holds the new row.
        if (periodUser == 3) {
            QCOMPARE(f.rows(3).size(), 2);
            QVERIFY(f.rows(3).contains(expected));
        } else {
            QCOMPARE(f.rows(3).size(), 1);
            QCOMPARE(f.rows(4), QStringList({ expected }));
        }
        // Correcting the new row again deletes it, so no "rättad" copy remains.
        Correction again = correctionOf(periodUser, newId, periodUser, day);
        again.note = QStringLiteral("två gånger");
        QCOMPARE(Corrections::save(f.db, again, &newId), Corrections::SaveResult::Saved);
        QCOMPARE(f.rows(periodUser).filter(QStringLiteral("rättad")).size(), 0);
        QCOMPARE(f.rows(periodUser).filter(QStringLiteral("två gånger")).size(), 1);

        // The worked time is stop - start - paused.
        TQuery q(f.db);
        q.SetSQL(
            QStringLiteral("SELECT TotalTid FROM %1 WHERE ID=%2").arg(PeriodTable(periodUser).quoted()).arg(newId));
        q.Open();
        // 11:30 - 09:00 - 00:15 = 2 h 15 min = 8100 s; qRound absorbs the rounding error of a
        // stored fraction of a day.
        QCOMPARE(qRound(DayCount::toSeconds(q.FieldDateTime(QStringLiteral("TotalTid")))), 2 * 3600 + 15 * 60);
    }

    void savedTimes_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("stop");
        QTest::addColumn<int>("pausedMinutes");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("workedMinutes");
        const QDate day(2026, 3, 10), spring(2026, 3, 29), autumn(2026, 10, 25);
        const auto t = [](const QDate &d, int h, int m = 0, int s = 0) { return QDateTime(d, QTime(h, m, s)); };
        // Results are stored and compared as int, cast from SaveResult.
        const int saved = int(Corrections::SaveResult::Saved);
        const int backwards = int(Corrections::SaveResult::StopBeforeStart);
        const int tooLong = int(Corrections::SaveResult::PauseLongerThanPeriod);
        QTest::newRow("ordinary") << t(day, 9) << t(day, 11, 30) << 15 << saved << 135;
        QTest::newRow("no time at all") << t(day, 9) << t(day, 9) << 0 << saved << 0;
        // A pause exactly as long as the period gives 0 worked and is accepted; only a longer
        // pause (61 against 60) is refused.
        QTest::newRow("pause as long as the period") << t(day, 9) << t(day, 10) << 60 << saved << 0;
        // 02:00 becomes 03:00: three hours on the clock, two of them real.
        QTest::newRow("spring change") << t(spring, 1, 30) << t(spring, 4, 30) << 0 << saved << 120;
        // On the clock this is 01:00 to 05:00, but only 3 real hours pass; less 30 minutes of
        // pause, that gives 150.
        QTest::newRow("spring change, paused") << t(spring, 1) << t(spring, 5) << 30 << saved << 150;
        // 03:00 becomes 02:00 again: two hours on the clock, three real ones.
        QTest::newRow("autumn change") << t(autumn, 1, 30) << t(autumn, 3, 30) << 0 << saved << 180;
        // With no clock change, 23:00 to 01:00 the next day is 120 minutes.
        QTest::newRow("over midnight") << t(day, 23) << t(day.addDays(1), 1) << 0 << saved << 120;
        QTest::newRow("stop before start") << t(day, 11, 30) << t(day, 9) << 0 << backwards << 0;
        // Even a stop one second before the start is refused.
        QTest::newRow("stop a second before start") << t(day, 9) << t(day, 8, 59, 59) << 0 << backwards << 0;
        QTest::newRow("stop on the day before") << t(day, 9) << t(day.addDays(-1), 10) << 0 << backwards << 0;
        QTest::newRow("pause longer than the period") << t(day, 9) << t(day, 10) << 61 << tooLong << 0;
        // A 150-minute pause exceeds the 120 real minutes, though not the 180 clock minutes, so it
        // is refused.
        QTest::newRow("spring change, pause longer than real time")
            << t(spring, 1, 30) << t(spring, 4, 30) << 150 << tooLong << 0;
    }
    // Worked time is the real time between start and stop less the pause, as
    // a stop counts it; times no clock could measure are refused and nothing
    // is written.
    void savedTimes()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, stop);
        QFETCH(int, pausedMinutes);
        QFETCH(int, result);
        QFETCH(int, workedMinutes);
        // Confirms that the zone set when the file was loaded is still in effect.
        QCOMPARE(qEnvironmentVariable("TZ"), QStringLiteral("Europe/Stockholm"));
        ReportsFixture f;
        // The stored period starts at the row's start time and is replaced by the correction.
        const int id = f.addPeriod(3, DayCount::fromQDateTime(start), ReportsFixture::span(1, 0), 12, 5, 100, "gammal");
        const QStringList before = f.rows(3);
        Correction c = correctionOf(3, id, 3, start.date());
        c.start = DayCount::fromQDateTime(start);
        c.stop = DayCount::fromQDateTime(stop);
        c.paused = ReportsFixture::span(0, pausedMinutes);
        // checkTimes on its own gives the same result that save returns.
        QCOMPARE(int(Corrections::checkTimes(c)), result);
        int newId = 0;
        QCOMPARE(int(Corrections::save(f.db, c, &newId)), result);
        if (result != int(Corrections::SaveResult::Saved)) {
            // On a refusal, the user's rows are exactly as they were.
            QCOMPARE(f.rows(3), before);
            return;
        }
        TQuery q(f.db);
        q.SetSQL(QStringLiteral("SELECT DatumTidIn, DatumTidUt, TotalTid, PauseTid FROM %1 WHERE ID=%2")
                     .arg(PeriodTable(3).quoted())
                     .arg(newId));
        q.Open();
        QCOMPARE(qRound(DayCount::toSeconds(q.FieldDateTime(QStringLiteral("TotalTid")))), workedMinutes * 60);
        QCOMPARE(qRound(DayCount::toSeconds(q.FieldDateTime(QStringLiteral("PauseTid")))), pausedMinutes * 60);
        // Start and stop read back as the same local times, including across a clock change.
        QCOMPARE(DayCount::toQDateTime(q.FieldDateTime(QStringLiteral("DatumTidIn"))), start);
        QCOMPARE(DayCount::toQDateTime(q.FieldDateTime(QStringLiteral("DatumTidUt"))), stop);
        // The row shown after the save says the same as the stored one.
        const CorrectionRow shown = Corrections::savedRow(c, newId, "Bygg HB (13)", "Ritning (6)", "200");
        // The row shown after the save uses FormatDuration and feeText on the same worked minutes
        // that were stored.
        QCOMPARE(shown.cells[KorrCol::Worked], FormatDuration(0, 0, ReportsFixture::span(0, workedMinutes), 0));
        QCOMPARE(shown.cells[KorrCol::Fee], Corrections::feeText(ReportsFixture::span(0, workedMinutes), 200));
    }

    void refusedUser_data()
    {
        QTest::addColumn<std::optional<int>>("periodUser");
        // An empty optional means no user was chosen; 42 is not a user in the fixture.
        QTest::newRow("none chosen") << std::optional<int>();
        QTest::newRow("no such user") << std::optional<int>(42);
    }
    // A period whose user cannot take it is refused before anything is written.
    void refusedUser()
    {
        QFETCH(std::optional<int>, periodUser);
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        const int id = f.addPeriod(3, ReportsFixture::at(day, 8), ReportsFixture::span(1, 0), 12, 5, 100, "kvar");
        const QStringList before = f.rows(3);
        Correction c = correctionOf(3, id, 3, day);
        c.periodUser = periodUser;
        // The call passes no newId pointer; the refusal comes before any write.
        QCOMPARE(Corrections::save(f.db, c), Corrections::SaveResult::NoPeriodUser);
        QCOMPARE(f.rows(3), before);
    }

    // An insert that fails after the delete leaves the old row in place.
    void failingInsertKeepsPeriod()
    {
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        const int id = f.addPeriod(3, ReportsFixture::at(day, 8), ReportsFixture::span(1, 0), 12, 5, 100, "kvar");
        // The trigger aborts every insert into user 4's table, so moving the period there fails
        // after the delete from user 3, and save throws DbError.
        f.exec("CREATE TRIGGER refuse BEFORE INSERT ON \"4\" BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        const QStringList before = f.rows(3);
        QVERIFY_THROWS_EXCEPTION(DbError, Corrections::save(f.db, correctionOf(3, id, 4, day)));
        // User 3's row is back, so the delete and the failed insert were undone together.
        QCOMPARE(f.rows(3), before);
        QVERIFY(f.rows(4).isEmpty());
        // The connection is usable afterwards (no transaction left open).
        f.addPeriod(3, ReportsFixture::at(day, 9), ReportsFixture::span(1, 0), 12, 5, 100, "sedan");
        QCOMPARE(f.rows(3).size(), 2);
    }

    void removePeriod()
    {
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        const int id = f.addPeriod(3, ReportsFixture::at(day, 8), ReportsFixture::span(1, 0), 12, 5, 100, "bort");
        f.addPeriod(3, ReportsFixture::at(day, 9), ReportsFixture::span(1, 0), 12, 5, 100, "kvar");
        // remove deletes one row, by ID, from user 3's table, leaving the other period of that
        // day.
        Corrections::remove(f.db, 3, id);
        QCOMPARE(Corrections::list(f.db, 3, day).size(), 1);
        // User 5's psw is 'x' and user 3's is empty, which gives true and false.
        QVERIFY(Corrections::hasPassword(f.db, 5));
        QVERIFY(!Corrections::hasPassword(f.db, 3));
    }
};

QTEST_GUILESS_MAIN(TestCorrections)
#include "tst_corrections.moc"
