// Corrections of saved periods: the day's list, a save that replaces the
// period in one transaction after checking its user, and deletion.
#include "ReportsFixture.h"

#include "reports/CorrectionsLogic.h"

#include <QtTest>

class TestCorrections : public QObject {
    Q_OBJECT

private:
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
    void init() { QLocale::setDefault(QLocale(QStringLiteral("sv_SE"))); }

    // The day's periods, both midnights included; deleted client and task show
    // an empty entry label, a fee of 0 an empty cell.
    void listOfDay()
    {
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        f.addPeriod(3, ReportsFixture::at(day, 0), ReportsFixture::span(1, 20, 50), 12, 5, 100, "midnatt");
        f.addPeriod(3, ReportsFixture::at(day.addDays(1), 0), ReportsFixture::span(0, 0, 10), 99, 77, 100, "nästa");
        f.addPeriod(3, ReportsFixture::at(day.addDays(1), 0, 0, 1), ReportsFixture::span(1, 0), 12, 5, 1, "efter");
        const auto rows = Corrections::list(f.db, 3, day);
        QCOMPARE(rows.size(), 2);
        const auto &a = rows[0].cells;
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
        const auto saved = Corrections::savedRow(c, 7, "Kontor AB (12)", "Konsult (5)", "100");
        QCOMPARE(saved.cells[KorrCol::Fee], QStringLiteral("0"));
        QCOMPARE(saved.cells[KorrCol::Worked], QStringLiteral("00:00:10"));
        QCOMPARE(saved.cells[KorrCol::Id], QStringLiteral("7"));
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
        int newId = 0;
        QCOMPARE(Corrections::save(f.db, correctionOf(3, id, periodUser, day), &newId), Corrections::SaveResult::Saved);
        QVERIFY(newId > 0);
        const QString expected = QStringLiteral("%1 2026-03-10 09:00:00 13 6 200 rättad").arg(newId);
        if (periodUser == 3) {
            QCOMPARE(f.rows(3).size(), 2);
            QVERIFY(f.rows(3).contains(expected));
        } else {
            QCOMPARE(f.rows(3).size(), 1);
            QCOMPARE(f.rows(4), QStringList({ expected }));
        }
        Correction again = correctionOf(periodUser, newId, periodUser, day);
        again.note = QStringLiteral("två gånger");
        QCOMPARE(Corrections::save(f.db, again, &newId), Corrections::SaveResult::Saved);
        QCOMPARE(f.rows(periodUser).filter(QStringLiteral("rättad")).size(), 0);
        QCOMPARE(f.rows(periodUser).filter(QStringLiteral("två gånger")).size(), 1);

        // The worked time is stop - start - paused.
        TQuery q(f.db);
        q.SetSQL(QStringLiteral("SELECT TotalTid FROM %1 WHERE ID=%2").arg(PeriodTable(periodUser).quoted()).arg(newId));
        q.Open();
        QCOMPARE(qRound(DayCount::toSeconds(q.FieldDateTime(QStringLiteral("TotalTid")))), 2 * 3600 + 15 * 60);
    }

    void refusedUser_data()
    {
        QTest::addColumn<std::optional<int>>("periodUser");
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
        QCOMPARE(Corrections::save(f.db, c), Corrections::SaveResult::NoPeriodUser);
        QCOMPARE(f.rows(3), before);
    }

    // An insert that fails after the delete leaves the old row in place.
    void failingInsertKeepsPeriod()
    {
        ReportsFixture f;
        const QDate day(2026, 3, 10);
        const int id = f.addPeriod(3, ReportsFixture::at(day, 8), ReportsFixture::span(1, 0), 12, 5, 100, "kvar");
        f.exec("CREATE TRIGGER refuse BEFORE INSERT ON \"4\" BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        const QStringList before = f.rows(3);
        QVERIFY_THROWS_EXCEPTION(DbError, Corrections::save(f.db, correctionOf(3, id, 4, day)));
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
        Corrections::remove(f.db, 3, id);
        QCOMPARE(Corrections::list(f.db, 3, day).size(), 1);
        QVERIFY(Corrections::hasPassword(f.db, 5));
        QVERIFY(!Corrections::hasPassword(f.db, 3));
    }
};

QTEST_GUILESS_MAIN(TestCorrections)
#include "tst_corrections.moc"
